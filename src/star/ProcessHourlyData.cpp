#include "star/ProcessHourlyData.h"

#include "frame/BusyGuard.h"
#include "frame/ErrorLog.h"
#include "frame/MH_Replacements.h"
#include "frame/Prompter.h"
#include "runtime/Text.h"
#include "star/core/NewStarGlobal.h"
#include "star/core/ProcessingRun.h"
#include "star/core/StarNames.h"

namespace {

const QChar CR(13);

void show(const QString& text) {
    prompter().msgBox(text, MsgButtons::OKOnly, MsgIcon::Exclamation, QStringLiteral("Error"));
}

void refuse(const QString& problem) {
    prompter().beep();
    show(QStringLiteral("Process Data Procedure Aborted.") + CR + problem);
}

// The hourly file of the run, or the empty text when it was cancelled or refused.
QString chooseMetFile() {
    const QString chosen =
        prompter().openFileName({QStringLiteral("Name of Meteorological File To Get Data From"),
                                 {},
                                 {},
                                 QStringLiteral("*.y*  Met. Files|*.y*|*.*  All Files|*.*")});
    const QString name = rt::Trim(chosen);
    if (name.isEmpty()) return {};
    if (!MhFileExists(name)) {
        refuse(starnames::DoesNotExist);
        return {};
    }
    if (starnames::tooManyAfterPeriod(name)) {
        refuse(starnames::TooManyAfterPeriod);
        return {};
    }
    if (starnames::illegal(name)) {
        refuse(starnames::IllegalName);
        return {};
    }
    return chosen;
}

} // namespace

bool ProcessHourlyData(const CalcInfoValues& values, NewStarGlobal& state) {
    const QString file = chooseMetFile();
    if (file.isEmpty()) return false;
    state.MetFileName = file;

    ProcessingOutcome outcome;
    {
        BusyGuard busy;
        outcome = processHourlyFile(values, state);
    }
    switch (outcome.kind) {
    case ProcessingOutcome::Kind::Failed:
        Err.Number = outcome.errorNumber;
        Err.Description = outcome.errorDescription;
        LogError(outcome.procedure, outcome.module);
        return false;
    case ProcessingOutcome::Kind::Refused:
    case ProcessingOutcome::Kind::Stopped:
        show(outcome.message);
        return false;
    case ProcessingOutcome::Kind::Completed:
        if (!outcome.message.isEmpty()) show(outcome.message);
        return true;
    }
    return false;
}
