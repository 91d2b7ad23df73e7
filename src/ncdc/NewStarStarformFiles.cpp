// The set-up window's control file commands: Save File Format, Process and Load File Format.
#include "frame/BusyGuard.h"
#include "frame/Controller.h"
#include "frame/ErrorLog.h"
#include "frame/Prompter.h"
#include "ncdc/ControlFile.h"
#include "ncdc/NewStarStarform.h"
#include "ncdc/Refusals.h"
#include "ncdc/StationCatalogue.h"
#include "runtime/PathCase.h"
#include "runtime/RuntimeError.h"
#include "runtime/Text.h"
#include "runtime/TextFile.h"
#include "star/core/NewStarGlobal.h"
#include "star/core/StarNames.h"

#include <QCheckBox>
#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QRadioButton>

namespace {

constexpr const char* Module = "NewStarStarForm";
const QString Extension = QStringLiteral(".NWO");

// The name tests of the writers; each refusal names the command on its first line.
bool nameAccepted(const QString& name, const QString& aborted) {
    const QString problem = nameProblem(
        name, {NameCheck::TooManyAfterPeriod, NameCheck::NothingBeforePeriod, NameCheck::Illegal});
    if (problem.isEmpty()) return true;
    refuse({aborted, problem});
    return false;
}

const QString ControlFile = QStringLiteral("control file");

// Writes the control file; a failure is told under the command's first line.
bool written(const QString& path, const ControlSettings& settings, const QString& aborted) {
    try {
        BusyGuard busy;
        writeControlFile(path, settings);
        return true;
    } catch (const RuntimeError&) {
        refuse({aborted, QStringLiteral("File Could Not Be Written.")});
        return false;
    }
}

// The writers ask for a name that may be new; Load for a file that exists.
QString chosenName(const char* title, const QString& fileName, const char* filter, bool mustExist) {
    return prompter().openFileName({.title = QLatin1String(title),
                                    .fileName = fileName,
                                    .filter = QLatin1String(filter),
                                    .mustExist = mustExist});
}

} // namespace

ControlSettings NewStarStarform::settings() const {
    ControlSettings s;
    if (const std::optional<QString> line = selectedLine())
        s.station = rt::Trim(numberField(*line));
    s.year = YearText->text();
    s.title = DescText->text();
    s.latitude = LatText->text();
    s.longitude = LongText->text();
    s.zone = ZoneCombo->currentText();
    for (int i = 1; i <= 5 && s.model == 0; ++i)
        if (msopt[i]->isChecked()) s.model = i;
    s.monthly = MonthChk->isChecked();
    for (int i = 1; i <= 12; ++i)
        s.months[size_t(i - 1)] = monthck[i]->isChecked();
    return s;
}

bool NewStarStarform::settingsWritable() const {
    const QStringList problems = controlProblems(settings());
    if (problems.isEmpty()) return true;
    refuseCollected(FillOutOrSelectHeading, problems, QStringLiteral("File Save Aborted"));
    return false;
}

void NewStarStarform::SaveOpt_Click() {
    handled("SaveOpt_Click", Module, [&] {
        if (!settingsWritable()) return;
        const QString name =
            rt::Trim(chosenName("Name of File To Save NCDC File Format As", {},
                                "*.NWO  NCDC File Format Files|*.NWO|*.*  All Files|*.*", false));
        const QString aborted = QStringLiteral("Save Station Procedure Aborted.");
        if (name.isEmpty() || !nameAccepted(name, aborted)) return;
        const QString path = starnames::completed(name, Extension);
        if (!mayOverwrite(path, QStringLiteral("Save File Format Procedure Aborted."), ControlFile))
            return;
        written(path, settings(), aborted);
    });
}

void NewStarStarform::RunButt_Click() {
    handled("RunButt_Click", Module, [&] {
        if (!settingsWritable()) return;
        const QString name =
            rt::Trim(chosenName("File To Save NCDC File Format As", NewStar.NwoFileName,
                                "*.Nwo  Input Files|*.nwo|*.*  All Files|*.*", false));
        NewStar.NwoFileName = name;
        if (name.isEmpty()) {
            prompter().beep();
            if (prompter().msgBox(QStringLiteral("No File Selected.  Data Will Not Be Saved") +
                                      QChar(13) + QStringLiteral("Continue?"),
                                  MsgButtons::YesNo, MsgIcon::Question,
                                  QStringLiteral("Information")) != MsgResult::Yes)
                return;
        } else {
            const QString aborted = QStringLiteral("Run Star Program Procedure Aborted.");
            if (!nameAccepted(name, aborted)) return;
            const QString path = starnames::completed(name, Extension);
            NewStar.NwoFileName = path;
            // A mark (chattr) before the question, as no answer gets past it.
            if (refusedAsProgramFile(path, aborted) ||
                refusedAsMarked(rt::resolveCase(path), ControlFile, aborted))
                return;
            // A file the user keeps goes to the run window as it is.
            if (overwriteAllowed(path) && !written(path, settings(), aborted)) return;
        }
        hide();
        controller()->LoadNewStarRunForm();
    });
}

void NewStarStarform::LoadOpt_Click() {
    handled("LoadOpt_Click", Module, [&] {
        const QString chosen =
            chosenName("NCDC File Format To Load", {},
                       "*.Nwo  NCDC File Format Files|*.Nwo|*.*  All Files|*.*", true);
        const QString name = rt::Trim(chosen);
        if (name.isEmpty()) return;
        const QString aborted = QStringLiteral("Load Station Procedure Aborted.");
        if (const QString problem = nameProblem(name, {NameCheck::Exists, NameCheck::Illegal});
            !problem.isEmpty()) {
            refuse({aborted, problem});
            return;
        }
        // A file that cannot be read reads as an empty line, whose station is unknown.
        QString line;
        try {
            line = rt::readLines(name).value(0);
        } catch (const RuntimeError&) {
        }
        const auto read = readControlLine(line, stationsIn(NewStar, chosenOrder()));
        if (const auto* refused = std::get_if<LoadRefusal>(&read)) {
            if (refused->beep) prompter().beep();
            prompter().msgBox(refused->text, MsgButtons::OKOnly, MsgIcon::Exclamation,
                              refused->title);
            return;
        }
        fillFrom(std::get<LoadedControl>(read), chosen);
    });
}

void NewStarStarform::fillFrom(const LoadedControl& loaded, const QString& fileName) {
    for (int i = 1; i <= 12; ++i)
        monthck[i]->setChecked(false);
    StationList->setCurrentRow(loaded.position);
    YearText->setText(loaded.year);
    SOFO[loaded.outputOption]->setChecked(true);
    LatText->setText(loaded.latitude);
    DescText->setText(loaded.title);
    LongText->setText(loaded.longitude);
    ZoneCombo->setCurrentIndex(loaded.zoneIndex);
    if (loaded.model >= 1) msopt[loaded.model]->setChecked(true);
    MonthChk->setChecked(loaded.monthly);
    NewStar.NwoFileName = fileName;
    for (int i = 1; i <= 12; ++i)
        if (loaded.months[size_t(i - 1)]) monthck[i]->setChecked(true);
}
