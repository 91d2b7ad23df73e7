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
#include "frame/RunRecord.h"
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
#include <optional>
#include <utility>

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

// A population run reads the population file, which the run copies as "INPUT.POP".
bool isPopulationRun(const QStringList& lines) {
    return Mid(lineAt(lines, 13), 10, 1) == QLatin1String("1");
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
    if (isPopulationRun(lines))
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

// What keeps the run from beginning: the reason, after the dataset's name, and the title.
struct Refusal {
    QString why;
    QString title;
};

const QLatin1String RunInProgress("Run In Progress");

// Why no new file can be made in the folder; empty when one can.
QString whyNotWritable(const QString& folder) {
    QTemporaryFile probe(resolveCase(folder) + QStringLiteral("/.torix-probe-XXXXXX"));
    return probe.open() ? QString() : probe.errorString();
}

// The folders the step and the programs write in take new files, as the programs could not even
// say why they stopped.
std::optional<Refusal> folderRefusal() {
    const struct {
        const QString& folder;
        const char* what;
    } folders[] = {{ProgDir, "program folder"}, {OutputDir, "output folder"}};
    for (const auto& f : folders) {
        const QString why = whyNotWritable(f.folder);
        if (why.isEmpty()) continue;
        return Refusal{QStringLiteral("The ") + QLatin1String(f.what) + QLatin1Char(' ') +
                           f.folder + QStringLiteral(" cannot be written: ") + why +
                           QLatin1Char('.'),
                       QStringLiteral("Folder Not Writable")};
    }
    return std::nullopt;
}

// The dataset file takes the run-date stamp. The stamp's own writer is opened and dropped, so that
// a folder that takes no new file beside it is found as well as a file or link it refuses.
std::optional<Refusal> datasetRefusal() {
    const QString file = resolveCase(datasetFile());
    ReplacingFile stamp(file, ReplacingFile::Link::Followed);
    if (stamp.open()) return std::nullopt;
    return Refusal{QStringLiteral("The dataset file ") + file +
                       QStringLiteral(" cannot be written: ") + stamp.errorString() +
                       QLatin1Char('.'),
                   QStringLiteral("Dataset Not Writable")};
}

// Every other file the run writes, in the folders found to take new files, as its writer finds
// it: the model's input files, the programs' error file, the run's record and the dataset's seven
// results, which the run deletes or moves aside before the programs write them anew. Each is
// replaced whole, a link at its name included, and refused as its writer would refuse it.
std::optional<Refusal> runFileRefusal(const QStringList& lines) {
    const auto inProgDir = [](const char* name) {
        return resolveCase(ProgDir + QLatin1String(name));
    };
    QList<std::pair<QString, const char*>> files{{inProgDir("INPUT.WND"), "wind input"}};
    if (isPopulationRun(lines)) files.append({inProgDir("INPUT.POP"), "population input"});
    files.append({{inProgDir("Input.Dat"), "model input"},
                  {inProgDir("Error.Fil"), "error file"},
                  {runRecordPath(DatasetPrefix), "run record"}});
    for (int i = 0; i < ResultFiles::Count; ++i)
        files.append({resolveCase(ResultFiles::path(i)), "result file"});
    for (const auto& [file, what] : std::as_const(files)) {
        const QString why = ReplacingFile::refusal(file, ReplacingFile::Link::Replaced);
        if (why.isEmpty()) continue;
        return Refusal{QStringLiteral("The ") + QLatin1String(what) + QLatin1Char(' ') + file +
                           QStringLiteral(" cannot be written: ") + why + QLatin1Char('.'),
                       QStringLiteral("File Not Writable")};
    }
    return std::nullopt;
}

// Tells the user that the run cannot begin, and why.
void sayCannotExecute(const Refusal& refusal) {
    prompter().beep();
    prompter().msgBox(QStringLiteral("Can not Execute Dataset - ") + DatasetName + CR + refusal.why,
                      MsgButtons::OKOnly, MsgIcon::Exclamation, refusal.title);
}

// Takes the program folder's run lock and reads the dataset file's lines when the run may begin,
// checked in this order: the folders take new files, no other run holds the folder, the run may
// write the dataset file and every other file it writes, and no other instance runs the dataset.
// A run of the dataset cut short is settled last, its record known to be one the run may write.
// Otherwise says why, the lock let go first, and changes nothing.
bool takeRun(std::optional<RunLock>& lock, QStringList& lines) {
    const std::optional<Refusal> refusal = [&]() -> std::optional<Refusal> {
        if (std::optional<Refusal> folder = folderRefusal()) return folder;
        lock.emplace(DatasetName, DatasetPrefix);
        if (!lock->held()) return Refusal{lock->refusal(), RunInProgress};
        if (std::optional<Refusal> dataset = datasetRefusal()) return dataset;
        lines = readLines(datasetFile());
        if (std::optional<Refusal> file = runFileRefusal(lines)) return file;
        if (settleUnfinishedRun(DatasetPrefix) == UnfinishedRun::Live)
            return Refusal{runningElsewhere(DatasetName, DatasetPrefix), RunInProgress};
        return std::nullopt;
    }();
    if (!refusal) return true;
    lock.reset();
    sayCannotExecute(*refusal);
    return false;
}

} // namespace

bool ExecProgs(bool deleteOldResults) {
    return handled("ExecProgs", Module, [&] {
        // Held from before the first file of the program folder is written until the run's
        // record is settled, and let go before every message: a failure unwinds past it before
        // it is logged.
        std::optional<RunLock> lock;
        QStringList lines;
        if (!takeRun(lock, lines)) return false;
        const QString problems = problemsOf(lines);
        if (!problems.isEmpty()) {
            lock.reset();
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
        copyFileReplacing(datasetFile(), ProgDir + QStringLiteral("Input.Dat"));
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
        lock.reset();
        prompter().msgBox(QStringLiteral("Can not Complete Run of Dataset - ") + DatasetName + CR +
                              end.failure,
                          MsgButtons::OKOnly, MsgIcon::Exclamation, QStringLiteral("Run Failed"));
        return false;
    });
}

bool ExecuteChosenDataset() {
    // A run that cannot begin is refused before the question, and the files of a run cut short
    // are no old results to ask about. The lock is let go while the question is up.
    if (!handled("ExecProgs", Module, [] {
            std::optional<RunLock> lock;
            QStringList lines;
            return takeRun(lock, lines);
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
