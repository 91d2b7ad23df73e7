#include "star/StarFileDialogs.h"

#include "frame/BusyGuard.h"
#include "frame/Global.h"
#include "frame/MH_Replacements.h"
#include "frame/Prompter.h"
#include "runtime/PathCase.h"
#include "runtime/RuntimeError.h"
#include "runtime/Text.h"
#include "star/StarRefusals.h"
#include "star/core/NewStarGlobal.h"
#include "star/core/StarFile.h"
#include "star/core/StarNames.h"

namespace {

const QChar CR(13);
const QString ErrorTitle = QStringLiteral("Error");

// Asks whether to give up saving after `problem`; true for Yes.
bool giveUp(const QString& problem, const QString& title) {
    prompter().beep();
    return prompter().msgBox(problem + CR + QStringLiteral("Star Data will not be saved") + CR +
                                 QStringLiteral("Continue?"),
                             MsgButtons::YesNo, MsgIcon::Question, title) == MsgResult::Yes;
}

void refuseView(const QString& problem) {
    prompter().beep();
    prompter().msgBox(QStringLiteral("View Distribution Procedure Aborted.") + CR + problem,
                      MsgButtons::OKOnly, MsgIcon::Exclamation, ErrorTitle);
}

} // namespace

void SaveStarData(const NewStarGlobal& state) {
    for (;;) {
        const QString chosen = prompter().openFileName(
            {.title = QStringLiteral("Name To Save STAR Data File to"),
             .folder = StarDir,
             .filter = QStringLiteral("*.str  Star Files|*.str|*.*  All Files|*.*"),
             .mustExist = false});
        const QString name = rt::Trim(chosen);
        if (name.isEmpty()) {
            if (giveUp(QStringLiteral("No File Selected"), QStringLiteral("Information"))) return;
            continue;
        }
        if (starnames::tooManyAfterPeriod(name)) {
            if (giveUp(starnames::TooManyAfterPeriod, ErrorTitle)) return;
            continue;
        }
        if (starnames::illegal(name)) {
            if (giveUp(starnames::IllegalName, ErrorTitle)) return;
            continue;
        }
        const QString path = starnames::completed(name, QStringLiteral(".str"));
        // The name is asked again, as after No to overwriting.
        if (refusedAsProgramFile(path, QStringLiteral("Star Data will not be saved"))) continue;
        // Before the question, as no answer gets past a mark.
        if (const QStringList marked =
                markedFileLines(rt::resolveCase(path), QStringLiteral("STAR file"));
            !marked.isEmpty()) {
            if (giveUp(marked.join(CR), ErrorTitle)) return;
            continue;
        }
        if (MhFileExists(path)) {
            prompter().beep();
            if (prompter().msgBox(
                    path + QStringLiteral(" Exists.") + CR + QStringLiteral("OverWrite?"),
                    MsgButtons::YesNo, MsgIcon::Question, ErrorTitle) != MsgResult::Yes)
                continue;
        }
        try {
            writeStarFile(path, state.StarFreq);
            return;
        } catch (const RuntimeError&) {
            if (giveUp(QStringLiteral("Star Data File Could Not Be Written"), ErrorTitle)) return;
        }
    }
}

bool ViewDistribution(NewStarGlobal& state) {
    const QString chosen =
        prompter().openFileName({QStringLiteral("Name of STAR File To View"),
                                 {},
                                 {},
                                 QStringLiteral("*.STR  STAR Files|*.Str|*.*  All Files|*.*")});
    const QString name = rt::Trim(chosen);
    if (name.isEmpty()) return false;
    if (starnames::tooManyAfterPeriod(name)) {
        refuseView(starnames::TooManyAfterPeriod);
        return false;
    }
    if (starnames::nothingBeforePeriod(name)) {
        refuseView(starnames::NothingBeforePeriod);
        return false;
    }
    if (starnames::illegal(name)) {
        refuseView(starnames::IllegalName);
        return false;
    }
    return ReadStarFileForView(name, state);
}

bool ReadStarFileForView(const QString& path, NewStarGlobal& state) {
    std::optional<StarFreqArray> freq;
    {
        BusyGuard busy;
        state.StarFileName = path;
        freq = readStarFile(path);
    }
    if (!freq) {
        prompter().msgBox(QStringLiteral("File Does not contain all the Data") + CR +
                              QStringLiteral("View Distribution Aborted"),
                          MsgButtons::OKOnly, MsgIcon::Exclamation, ErrorTitle);
        return false;
    }
    state.StarFreq = *freq;
    return true;
}
