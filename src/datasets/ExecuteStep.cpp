#include "datasets/ExecuteStep.h"

#include "datasets/DatasetNames.h"
#include "datasets/RunResults.h"
#include "frame/BusyGuard.h"
#include "frame/Clock.h"
#include "frame/Controller.h"
#include "frame/ErrorLog.h"
#include "frame/ExecCmd.h"
#include "frame/Global.h"
#include "frame/MH_Replacements.h"
#include "frame/Prompter.h"
#include "frame/ResultFiles.h"
#include "frame/RunLock.h"
#include "runtime/Dates.h"
#include "runtime/Numbers.h"
#include "runtime/PathCase.h"
#include "runtime/ReplacingFile.h"
#include "runtime/RuntimeError.h"
#include "runtime/Text.h"
#include "runtime/TextFile.h"

#include <QFileInfo>
#include <QTemporaryFile>

#include <iterator>

using namespace rt;

namespace {

constexpr const char* Module = "Globals";
const QChar CR(13);
const char* const Programs[] = {"Prestep", "Plumex", "Summex"};
constexpr int ErrorFileLinesShown = 20;

QString datasetFile() {
    return DatasetDir + DatasetPrefix + QStringLiteral(".dat");
}

// Line n (from 1) of the file; a file too short fails as reading past its end does.
const QString& lineAt(const QStringList& lines, int n) {
    if (n < 1 || n > lines.size())
        throw RuntimeError(ErrNo::InputPastEnd, QStringLiteral("Input past end of file"));
    return lines[n - 1];
}

// The dataset's file as the step's and Prestep's messages name it: its path as it lies on the
// disk, from the program folder when it lies in it.
QString datasetShown() {
    return shownPath(datasetFile());
}

// The problems of the dataset file that keep the programs from running, each followed by CR,
// in the order of the lines they stand on. Copies the wind and population files into the
// program folder as it goes.
QString problemsOf(const QStringList& lines) {
    QString problems;
    const auto add = [&](const QString& problem) { problems += problem + CR; };

    // The programs write their results under the prefix of line 2.
    const QString filePrefix = Trim(Mid(lineAt(lines, 2), 31).section(QLatin1Char('.'), 0, 0));
    if (filePrefix.compare(DatasetPrefix, Qt::CaseInsensitive) != 0)
        add(QStringLiteral("Dataset file names prefix ") + filePrefix + QStringLiteral(", not ") +
            DatasetPrefix + QStringLiteral("; save the dataset first."));

    // A site file the dataset names is copied into the program folder as the programs' input.
    const auto siteFile = [&](const QString& path, const char* missing, const char* absent,
                              const char* input) {
        if (path.isEmpty())
            add(QLatin1String(missing));
        else if (!MhFileExists(path))
            add(QLatin1String(absent));
        else
            copyFileReplacing(path, ProgDir + QLatin1String(input));
    };
    siteFile(Trim(lineAt(lines, 3)), "Wind File Missing", "Selected Wind File Does Not Exist",
             "INPUT.WND");
    const QString population = Trim(lineAt(lines, 4));
    if (Trim(Mid(lineAt(lines, 8), 29, 2)).isEmpty()) add(QStringLiteral("State File Missing"));
    if (Mid(lineAt(lines, 13), 10, 1) == QLatin1String("1"))
        siteFile(population, "Population File Missing", "Selected Pop File Does Not Exist",
                 "INPUT.POP");

    // The source lines and the plume-grid line lie between the source count and the nuclides:
    // a count that is no count of sources places the nuclide count nowhere.
    constexpr int SourceCountLine = 19, MaxSources = 6;
    const QString sourceCount = Trim(lineAt(lines, SourceCountLine));
    const double sources = Val(sourceCount);
    if (!(sources >= 1 && sources <= MaxSources)) {
        add(QStringLiteral("Source Count \"%1\" Is Not 1 to %2 (%3 line %4)")
                .arg(sourceCount)
                .arg(MaxSources)
                .arg(datasetShown())
                .arg(SourceCountLine));
        return problems;
    }
    const int skipped = CInt(sources + 1);
    if (Val(lineAt(lines, SourceCountLine + skipped + 1)) == 0)
        add(QStringLiteral("No Nuclides Selected"));
    return problems;
}

// Line 1 with the run date in its last-run field, columns 31 to 54.
QString stampedFirstLine(const QString& line, const QString& runDate) {
    return padRight(Left(line, 30), 30) + padRight(Trim(runDate), 24);
}

// How a program's run ended: what went wrong, the empty text when it ran to a normal end, and
// whether the program itself reported it (in "Error.Fil" and its synopsis).
struct ProgramEnd {
    QString failure;
    bool reported = false;
};

ProgramEnd endOf(const ExecResult& run, const QString& name, const QString& path) {
    const QString program = QStringLiteral("Program ");
    switch (run.ending) {
    case ExecResult::Ending::NotStarted:
        return {program + path + QStringLiteral(" could not be started.")};
    case ExecResult::Ending::Crashed:
        return {program + name + QStringLiteral(" ended abnormally.")};
    case ExecResult::Ending::Exited:
        break;
    }
    const QString errorFile = resolveCase(ProgDir + QStringLiteral("Error.Fil"));
    if (QFileInfo(errorFile).isFile())
        return {program + name + QStringLiteral(" reported:") + CR +
                    readLines(errorFile).mid(0, ErrorFileLinesShown).join(CR),
                run.exitCode != 0};
    if (run.exitCode != 0)
        return {program + name + QStringLiteral(" ended with exit code ") +
                QString::number(run.exitCode) + QLatin1Char('.')};
    return {};
}

// Writes the failure to "Error.Fil" where the program left none, so that the file always says
// why the last run stopped and the preview can show it later. A file that cannot be written
// leaves the preview without the reason; the failure is reported all the same.
void keepFailure(const QString& failure) {
    const QString errorFile = ProgDir + QStringLiteral("Error.Fil");
    if (QFileInfo(resolveCase(errorFile)).isFile()) return;
    try {
        LineWriter out(errorFile, LineWriter::Output);
        for (const QString& line : failure.split(CR))
            out.writeLine(line);
        out.commit();
    } catch (const RuntimeError&) {
    }
}

// Runs the three programs one after the other, each to its end, and stops at the first that
// fails, since the next would read its missing output. No failure when all ran.
ProgramEnd runPrograms() {
    BusyGuard busy;
    const int count = int(std::size(Programs));
    for (int i = 0; i < count; ++i) {
        const QString name = QLatin1String(Programs[i]);
        const QString path = ProgDir + name;
        const QStringList arguments = i == 0 ? QStringList{datasetShown()} : QStringList{};
        ProgramEnd end = endOf(ExecCmd(path, arguments, ProgDir), name, path);
        if (end.failure.isEmpty()) continue;
        keepFailure(end.failure);
        if (i < count - 1)
            end.failure += CR + QStringLiteral("The programs after it were not run.");
        return end;
    }
    return {};
}

// Why no new file can be made in the folder; empty when one can.
QString whyNotWritable(const QString& folder) {
    QTemporaryFile probe(resolveCase(folder) + QStringLiteral("/.torix-probe-XXXXXX"));
    return probe.open() ? QString() : probe.errorString();
}

// Tells the user that the run cannot begin, and why.
void sayCannotExecute(const QString& why, const QString& title) {
    prompter().beep();
    prompter().msgBox(QStringLiteral("Can not Execute Dataset - ") + DatasetName + CR + why,
                      MsgButtons::OKOnly, MsgIcon::Exclamation, title);
}

// Another instance runs a dataset in the program folder, and `why` names it.
void sayRunInProgress(const QString& why) {
    sayCannotExecute(why, QStringLiteral("Run In Progress"));
}

// The folders the step and the programs write in take new files; otherwise says which does
// not, as the programs could not even say why they stopped.
bool foldersWritable() {
    const struct {
        const QString& folder;
        const char* what;
    } folders[] = {{ProgDir, "program folder"}, {OutputDir, "output folder"}};
    for (const auto& f : folders) {
        const QString why = whyNotWritable(f.folder);
        if (why.isEmpty()) continue;
        sayCannotExecute(QStringLiteral("The ") + QLatin1String(f.what) + QLatin1Char(' ') +
                             f.folder + QStringLiteral(" cannot be written: ") + why +
                             QLatin1Char('.'),
                         QStringLiteral("Folder Not Writable"));
        return false;
    }
    return true;
}

// The dataset file takes the run-date stamp; otherwise says why not before the run changes
// anything. The stamp's own writer is opened and dropped, so that a folder that takes no new
// file is found as well as a file or link it refuses.
bool datasetWritable() {
    const QString file = resolveCase(datasetFile());
    ReplacingFile stamp(file, ReplacingFile::Link::Followed);
    if (stamp.open()) return true;
    sayCannotExecute(QStringLiteral("The dataset file ") + file +
                         QStringLiteral(" cannot be written: ") + stamp.errorString() +
                         QLatin1Char('.'),
                     QStringLiteral("Dataset Not Writable"));
    return false;
}

} // namespace

bool ExecProgs(bool deleteOldResults) {
    return handled("ExecProgs", Module, [&] {
        if (!foldersWritable()) return false;
        // Held from before the first file of the program folder is written until the run's
        // record is settled.
        RunLock lock(DatasetName, DatasetPrefix);
        if (!lock.held()) {
            sayRunInProgress(lock.refusal());
            return false;
        }
        if (!datasetWritable()) return false;
        if (settleUnfinishedRun(DatasetPrefix) == UnfinishedRun::Live) {
            sayRunInProgress(runningElsewhere(DatasetName, DatasetPrefix));
            return false;
        }
        QStringList lines = readLines(datasetFile());
        const QString problems = problemsOf(lines);
        if (!problems.isEmpty()) {
            lock.release();
            prompter().beep();
            prompter().msgBox(
                QStringLiteral("Can not Execute Dataset - ") + DatasetName + CR +
                    QStringLiteral("The Following Errors have been Found:") + CR + CR + problems,
                MsgButtons::OKOnly, MsgIcon::Exclamation, QStringLiteral("Missing Values"));
            return false;
        }

        // What the preview shows now stays what it shows should the run fail.
        const ResultFiles::OneRun shownBefore =
            deleteOldResults ? ResultFiles::OneRun{} : ResultFiles::oneRun();

        // The stamped file replaces the dataset file in one step.
        const QDateTime runTime = Clock::now();
        lines[0] = stampedFirstLine(lines[0], RunDateText(runTime));
        LineWriter stamped(datasetFile(), LineWriter::Output, ReplacingFile::Link::Followed);
        for (const QString& line : std::as_const(lines))
            stamped.writeLine(line);
        stamped.commit();

        // The copy replaces the model input only when complete, and a dataset that is the
        // model input itself (catalogued before such names were refused) stays as it is.
        if (!MhCopyFile(datasetFile(), ProgDir + QStringLiteral("Input.Dat"))) return false;
        MhKillfiles(ProgDir + QStringLiteral("Error.Fil"));

        // The output folder holds one run's results at every end: the earlier run's stay aside
        // until this run has completed.
        RunResults results(deleteOldResults, runTime, shownBefore);
        const ProgramEnd end = runPrograms();
        if (end.failure.isEmpty()) {
            results.completed();
            return true;
        }
        results.failed(end.failure, end.reported, ResultFiles::errorFileReason());
        lock.release();
        prompter().msgBox(QStringLiteral("Can not Complete Run of Dataset - ") + DatasetName + CR +
                              end.failure,
                          MsgButtons::OKOnly, MsgIcon::Exclamation, QStringLiteral("Run Failed"));
        return false;
    });
}

bool ExecuteChosenDataset() {
    // A run that cannot begin is refused before the question, and the files of a run cut short
    // are no old results to ask about.
    if (!handled("ExecProgs", Module, [] {
            const RunLock lock(DatasetName, DatasetPrefix);
            if (!lock.held()) {
                sayRunInProgress(lock.refusal());
                return false;
            }
            settleUnfinishedRun(DatasetPrefix);
            return true;
        }))
        return false;
    bool deleteOldResults = true;
    if (MhFileExists(OutputDir + DatasetPrefix + QStringLiteral(".*")))
        deleteOldResults =
            prompter().msgBox(QStringLiteral("Output Files Exist for ") + DatasetPrefix +
                                  QStringLiteral(".") + CR + QStringLiteral("Delete these files?") +
                                  CR +
                                  QStringLiteral("Warning If Not deleted, any output files that "
                                                 "are not being generated and still exist will "
                                                 "be shown in Print #preview."),
                              MsgButtons::YesNo, MsgIcon::Question,
                              QStringLiteral("Output Files Exist")) == MsgResult::Yes;
    return ExecProgs(deleteOldResults);
}

bool LoadPreview(Controller& controller) {
    return handled("LoadPreview", Module, [&] {
        settleUnfinishedRun(DatasetPrefix);
        if (ResultFiles::anyExists()) return controller.LoadPreviewForm() != nullptr;
        prompter().beep();
        prompter().msgBox(QStringLiteral("There are no Output Files Associated with This Dataset") +
                              CR + QStringLiteral("Please Choose Another Dataset"),
                          MsgButtons::OKOnly, MsgIcon::Information,
                          QStringLiteral("No Output Files"));
        controller.ResetMenu2();
        return false;
    });
}
