#include "star/FileFormatDialogs.h"

#include "frame/ErrorLog.h"
#include "frame/Global.h"
#include "frame/MH_Replacements.h"
#include "frame/Prompter.h"
#include "runtime/Text.h"
#include "runtime/TextFile.h"
#include "star/StarRefusals.h"
#include "star/core/CalcInfoValues.h"
#include "star/core/FileFormatFile.h"
#include "star/core/NewStarGlobal.h"
#include "star/core/StarNames.h"

namespace {

const char* const Module = "NewStarCalcInfoForm";

const QString SaveAborted = QStringLiteral("Save File Format Procedure Aborted.");
const QString LoadAborted = QStringLiteral("Load File Format Procedure Aborted.");

} // namespace

void SaveFileFormat(const CalcInfoValues& values, const NewStarGlobal& state) {
    handled("SaveOpt_Click", Module, [&] {
        if (values.SiteText.contains(u',')) {
            refuse({SaveAborted, QStringLiteral("Site Name Must Not Contain a Comma")});
            return;
        }
        const QString extension = fileFormatExtension(state.MetMethod);
        const QString pattern = u'*' + extension;
        const QString chosen = prompter().openFileName(
            {.title = QStringLiteral("Name of File to Save File Format to"),
             .folder = StarDir,
             .filter = extension.isEmpty() ? QString()
                                           : pattern + u'|' + pattern + QStringLiteral("|*.*|*.*"),
             .mustExist = false});
        const QString name = rt::Trim(chosen);
        if (name.isEmpty()) return;
        if (starnames::tooManyAfterPeriod(name))
            return refuse({SaveAborted, starnames::TooManyAfterPeriod});
        if (starnames::nothingBeforePeriod(name))
            return refuse({SaveAborted, starnames::NothingBeforePeriod});
        if (starnames::illegal(name)) return refuse({SaveAborted, starnames::IllegalName});

        const QString path = starnames::completed(name, extension);
        if (!starnames::hasPeriod(path)) return; // another method word names no extension
        if (!mayOverwrite(path, SaveAborted, QStringLiteral("file-format file"))) return;
        try {
            writeFileFormat(path, values, state);
        } catch (const RuntimeError&) {
            refuse({SaveAborted, QStringLiteral("File Could Not Be Written.")});
        }
    });
}

bool LoadFileFormat(CalcInfoValues& values, NewStarGlobal& state) {
    return handled("LoadWsOpt_Click", Module, [&] {
        const QString chosen = prompter().openFileName(
            {QStringLiteral("Name of File Format to Load"),
             {},
             {},
             QStringLiteral("*.vwo;*.lwo;*.swo|*.vwo;*.lwo;*.swo|*.*|*.*")});
        const QString name = rt::Trim(chosen);
        if (name.isEmpty()) return false;
        if (!MhFileExists(name)) {
            refuse({LoadAborted, starnames::DoesNotExist});
            return false;
        }
        if (starnames::tooManyAfterPeriod(name)) {
            refuse({LoadAborted, starnames::TooManyAfterPeriod});
            return false;
        }
        if (starnames::illegal(name)) {
            refuse({LoadAborted, starnames::IllegalName});
            return false;
        }
        const QStringList lines = rt::readLines(name);
        const QString problem = fileFormatProblem(lines);
        if (!problem.isEmpty()) {
            refuse({LoadAborted, problem});
            return false;
        }
        loadFileFormat(lines, values, state);
        return true;
    });
}
