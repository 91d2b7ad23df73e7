#include "datasets/ExecuteStep.h"

#include "datasets/DatasetNames.h"
#include "datasets/RunResults.h"
#include "datasets/SaveData.h"
#include "frame/BusyGuard.h"
#include "frame/Clock.h"
#include "frame/Controller.h"
#include "frame/ErrorLog.h"
#include "frame/ExecCmd.h"
#include "frame/Global.h"
#include "frame/MH_Replacements.h"
#include "frame/MarkRefusal.h"
#include "frame/Prompter.h"
#include "frame/ResultFiles.h"
#include "frame/RunLock.h"
#include "frame/RunRecord.h"
#include "runtime/Dates.h"
#include "runtime/DocumentLock.h"
#include "runtime/FileKind.h"
#include "runtime/Numbers.h"
#include "runtime/PathCase.h"
#include "runtime/ReadingFile.h"
#include "runtime/ReplacingFile.h"
#include "runtime/RuntimeError.h"
#include "runtime/Text.h"
#include "runtime/TextFile.h"
#include "runtime/WritePermission.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <iterator>
#include <optional>
#include <utility>

#include <sys/stat.h>
#include <unistd.h>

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

QString windFile(const QStringList& lines) {
    return Trim(lineAt(lines, 3));
}

QString populationFile(const QStringList& lines) {
    return Trim(lineAt(lines, 4));
}

// The problems of the dataset file that keep the programs from running, each followed by CR,
// in the order of the lines they stand on.
QString problemsOf(const QStringList& lines) {
    QString problems;
    const auto add = [&](const QString& problem) { problems += problem + CR; };

    // The programs write their results under the prefix of line 2.
    const QString filePrefix = Trim(Mid(lineAt(lines, 2), 31).section(QLatin1Char('.'), 0, 0));
    if (filePrefix.compare(DatasetPrefix, Qt::CaseInsensitive) != 0)
        add(QStringLiteral("Dataset file names prefix ") + filePrefix + QStringLiteral(", not ") +
            DatasetPrefix + QStringLiteral("; save the dataset first."));

    // A site file the dataset names, which the run copies into the program folder.
    const auto siteFile = [&](const QString& path, const char* missing, const char* absent) {
        if (path.isEmpty())
            add(QLatin1String(missing));
        else if (!MhFileExists(path))
            add(QLatin1String(absent));
    };
    siteFile(windFile(lines), "Wind File Missing", "Selected Wind File Does Not Exist");
    if (Trim(Mid(lineAt(lines, 8), 29, 2)).isEmpty()) add(QStringLiteral("State File Missing"));
    if (isPopulationRun(lines))
        siteFile(populationFile(lines), "Population File Missing",
                 "Selected Pop File Does Not Exist");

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

// Copies the dataset's wind file, and for a population run its population file, into the program
// folder as the programs' input.
void copySiteFiles(const QStringList& lines) {
    copyFileReplacing(windFile(lines), ProgDir + QStringLiteral("INPUT.WND"));
    if (isPopulationRun(lines))
        copyFileReplacing(populationFile(lines), ProgDir + QStringLiteral("INPUT.POP"));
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

// What keeps the run from beginning: the reason, after the dataset's name, the title, and what
// the user can do about it (empty when the reason says it).
struct Refusal {
    QString why;
    QString title;
    QString mend;
};

const QLatin1String RunInProgress("Run In Progress");
const QLatin1String FileNotWritable("File Not Writable");
const QLatin1String ExecuteAgain(", then execute the dataset again.");
const QLatin1String PreviewAgain(", then preview the dataset again.");
// The mend of what lies at the name of a file the run reads or writes and is no file it can use
// (a fifo, a folder, a device, a socket, a link where none may be), which the run never removes.
const QString RemoveIt = QStringLiteral("Remove it") + ExecuteAgain;
// For a file that is marked (chattr) so that no one may change or remove it.
const QString LiftTheMark = askToLiftTheMark() + ExecuteAgain;

// The folders the step and the programs write in take new files, as the programs could not even
// say why they stopped. What lies at a folder's name instead of a folder is named for what it is,
// and a folder's mark, which lets no file be renamed into place there.
std::optional<Refusal> folderRefusal() {
    const struct {
        const QString& folder;
        const char* what;
    } folders[] = {{ProgDir, "program folder"}, {OutputDir, "output folder"}};
    for (const auto& f : folders) {
        const QString folder = resolveCase(f.folder);
        const QString why = whyNoNewFile(folder);
        if (why.isEmpty()) continue;
        const QFileInfo named(QDir::cleanPath(folder));
        QString mend;
        if (!named.isDir() && (named.exists() || named.isSymLink()))
            mend = QStringLiteral("Remove it and make a folder of that name in its place") +
                   ExecuteAgain;
        else if (!markOf(named.canonicalFilePath()).isEmpty())
            mend = LiftTheMark;
        return Refusal{QStringLiteral("The ") + QLatin1String(f.what) + QLatin1Char(' ') +
                           f.folder + QStringLiteral(" cannot be written: ") + why +
                           QLatin1Char('.'),
                       QStringLiteral("Folder Not Writable"), mend};
    }
    return std::nullopt;
}

// The status of what lies at the name, not followed through a link; none when nothing does.
std::optional<struct stat> statusAt(const QString& path) {
    struct stat status {};
    if (::lstat(QFile::encodeName(path).constData(), &status) != 0) return std::nullopt;
    return status;
}

// The program folder's lock taken, or why it cannot be: another run holds it, which the user
// waits for; its file system keeps no locks, which a program folder on a local disk mends; or its
// file cannot be used, which for a lock file the user may not write (another user's that keeps
// others out) its owner can mend, and for anything else at its name, a link included, the user.
std::optional<Refusal> lockRefusal(std::optional<RunLock>& lock) {
    const std::optional<RunLockRefusal> refused = takeRunLock(lock, DatasetName, DatasetPrefix);
    if (!refused) return std::nullopt;
    return Refusal{refused->why, refused->title, refused->mend(ExecuteAgain)};
}

// The dataset file cannot be written, and why: the run's stamp could not be put in place. What to
// do is what a save of it would say.
Refusal datasetNotWritable(const QString& file, const QString& why) {
    return Refusal{QStringLiteral("The dataset file ") + file +
                       QStringLiteral(" cannot be written: ") + why + QLatin1Char('.'),
                   QStringLiteral("Dataset Not Writable"), notWritableMend(file)};
}

// The dataset file takes the run-date stamp, as its writer finds it, the folder of the file it
// replaces taking the writer's new file.
std::optional<Refusal> datasetRefusal() {
    const QString file = resolveCase(datasetFile());
    const QString why = datasetWriteRefusal(file, ReplacingFile::Link::Followed);
    if (why.isEmpty()) return std::nullopt;
    return datasetNotWritable(file, why);
}

// The mend of a file that a folder with the sticky bit keeps for its owner.
QString askOwnerToRemove(const struct stat& status) {
    return QStringLiteral("Ask its owner, ") + userName(status.st_uid) +
           QStringLiteral(", to remove it") + ExecuteAgain;
}

// What the user can do about a file of the program's own that the run may not replace: what is
// no file there, and one that no one may write, any user of the folder may remove, as every run
// writes it anew; one that a folder with the sticky bit keeps for another user only that user
// can remove.
QString ownFileMend(const QString& file) {
    const std::optional<struct stat> status = statusAt(file);
    if (status && !S_ISREG(status->st_mode) && !S_ISLNK(status->st_mode)) return RemoveIt;
    if (!markRefusal(file).isEmpty()) return LiftTheMark;
    if (!status) return {};
    if (S_ISREG(status->st_mode) && !anyoneMayWrite(*status))
        return QStringLiteral("Every run writes this file anew: remove it, or give it write "
                              "permission") +
               ExecuteAgain;
    if (status->st_uid == ::geteuid()) return {};
    return askOwnerToRemove(*status);
}

// What the user can do about a file the run or its programs remove that the system would not let
// go: one marked so, or kept for another user by its folder; a folder that takes no change is
// named with its own reason.
QString removalMend(const RemovalRefusal& refused, const QString& file) {
    switch (refused.kind) {
    case RemovalRefusal::Kind::Marked:
        return LiftTheMark;
    case RemovalRefusal::Kind::Owner:
        if (const std::optional<struct stat> status = statusAt(file))
            return askOwnerToRemove(*status);
        break;
    case RemovalRefusal::Kind::None:
    case RemovalRefusal::Kind::Folder:
        break;
    }
    return {};
}

// A file the run or its programs write, in the folders found to take new files, as refusals name
// it.
struct RunFile {
    QString path;
    const char* what;
    // Read before it is written: the run record, to settle a run cut short.
    bool read = false;
    // Handed on from one program to the next, each removing its own before it writes it.
    bool handedOn = false;
};

// Every file the run writes, in this order: the model's input files, the programs' error file,
// the run's record, the dataset's seven results, which the run deletes or moves aside before the
// programs write them anew, and the files the programs hand on to each other in the program
// folder.
QList<RunFile> runFiles(const QStringList& lines) {
    const auto inProgDir = [](const char* name) {
        return resolveCase(ProgDir + QLatin1String(name));
    };
    QList<RunFile> files{{inProgDir("INPUT.WND"), "wind input"}};
    if (isPopulationRun(lines)) files.append({inProgDir("INPUT.POP"), "population input"});
    files.append({{inProgDir("Input.Dat"), "model input"},
                  {inProgDir("Error.Fil"), "error file"},
                  {runRecordPath(DatasetPrefix), "run record", true}});
    for (int i = 0; i < ResultFiles::Count; ++i)
        files.append({resolveCase(ResultFiles::path(i)), "result file"});
    files.append({{inProgDir("Prepared.bin"), "prepared input", false, true},
                  {inProgDir("Dispersion.bin"), "dispersion tables", false, true}});
    return files;
}

// What lies at the names of the run's files that neither the run nor its programs can replace
// or remove (a fifo, a folder, a device, a socket), and a link at a file read first that leads to
// one, which its reader would refuse: all named at once, as the run never removes what it did not
// make, with what to do.
std::optional<Refusal> nonFileRefusal(const QList<RunFile>& files) {
    QStringList found;
    QString title;
    for (const RunFile& f : files) {
        const QString named = QStringLiteral("The ") + QLatin1String(f.what) + QLatin1Char(' ');
        const std::optional<struct stat> status = statusAt(f.path);
        if (status && !S_ISREG(status->st_mode) && !S_ISLNK(status->st_mode)) {
            found << named + f.path + QStringLiteral(" cannot be written: it is ") +
                         fileKind(status->st_mode) + QLatin1Char('.');
            if (title.isEmpty()) title = FileNotWritable;
        } else if (const QString why = f.read ? ReadingFile::refusal(f.path) : QString();
                   !why.isEmpty()) {
            found << named + readFailure(f.path, why).description() + QLatin1Char('.');
            if (title.isEmpty()) title = QStringLiteral("File Not Readable");
        }
    }
    if (found.isEmpty()) return std::nullopt;
    return Refusal{found.join(CR), title,
                   QLatin1String(found.size() == 1 ? "Remove it" : "Remove them") + ExecuteAgain};
}

// The first of the run's files that its writer would refuse, as the writer finds it, a link at
// its name replaced whole; for a file a program hands on, which it removes before it writes its
// own, whether the system would let the program remove it. With what to do.
std::optional<Refusal> runFileRefusal(const QList<RunFile>& files) {
    for (const RunFile& f : files) {
        QString why, mend;
        if (f.handedOn) {
            const RemovalRefusal refused = removalRefusal(f.path);
            why = refused.why;
            mend = removalMend(refused, f.path);
        } else {
            why = ReplacingFile::refusal(f.path, ReplacingFile::Link::Replaced);
            mend = ownFileMend(f.path);
        }
        if (why.isEmpty()) continue;
        return Refusal{QStringLiteral("The ") + QLatin1String(f.what) + QLatin1Char(' ') + f.path +
                           QStringLiteral(" cannot be written: ") + why + QLatin1Char('.'),
                       FileNotWritable, mend};
    }
    return std::nullopt;
}

// What the run deletes or moves before its programs run, as the system would let it: "Error.Fil"
// and, once the user's answer is known, the dataset's old results (every file of its prefix when
// `deleteOldResults`, else its result files, moved aside). One that cannot go, marked so, in a
// folder that takes no change or kept for another user by its folder, is named with why.
std::optional<Refusal> deletionRefusal(std::optional<bool> deleteOldResults) {
    struct Removed {
        QString file;
        const char* what;
        bool movedAside;
    };
    QList<Removed> files;
    if (const QString errorFile = resolveCase(ProgDir + QStringLiteral("Error.Fil"));
        QFileInfo(errorFile).isFile())
        files.append({errorFile, "error file", false});
    if (deleteOldResults)
        for (const QString& file : oldResultsTakenOut(*deleteOldResults))
            files.append({file, "old result", !*deleteOldResults});
    for (const Removed& r : std::as_const(files)) {
        const RemovalRefusal refused = removalRefusal(r.file);
        if (refused.kind == RemovalRefusal::Kind::None) continue;
        return Refusal{QStringLiteral("The ") + QLatin1String(r.what) + QLatin1Char(' ') + r.file +
                           (r.movedAside ? QStringLiteral(" cannot be moved aside for the run: ")
                                         : QStringLiteral(" cannot be deleted: ")) +
                           refused.why + QLatin1Char('.'),
                       r.movedAside ? QStringLiteral("File Not Movable")
                                    : QStringLiteral("File Not Deletable"),
                       removalMend(refused, r.file)};
    }
    return std::nullopt;
}

// The dataset file locked against saves from before the run reads it until its stamp is in
// place, so that the run checks, copies and stamps one text, and a save lands whole, before the
// run reads the file or after the stamp. A save, or another run, that holds it past the wait is
// named.
std::optional<Refusal> datasetLockRefusal(std::optional<DocumentLock>& lock) {
    const QString file = resolveCase(datasetFile());
    lock.emplace(ReplacingFile::replacedFile(file, ReplacingFile::Link::Followed));
    if (lock->refusal().isEmpty()) return std::nullopt;
    // A lock the file system refuses for this user keeps the stamp out as a read-only file does.
    if (!lock->inUse()) return datasetNotWritable(file, lock->refusal());
    return Refusal{QStringLiteral("The dataset file ") + file + QStringLiteral(" is in use: ") +
                       lock->refusal() + QLatin1Char('.'),
                   QStringLiteral("Dataset In Use"),
                   QStringLiteral("Execute the dataset again once that program has finished "
                                  "with it.")};
}

// What a run holds from its first checks: the program folder's run lock until the run's record is
// settled, and the dataset file's lock until the stamp is in place. Both are let go before every
// message.
struct RunHold {
    std::optional<RunLock> run;
    std::optional<DocumentLock> dataset;

    void release() {
        dataset.reset();
        run.reset();
    }
};

// Takes the program folder's run lock and the dataset file's lock and reads the dataset file's
// lines when nothing stands in the way of the run, checked in this order: the folders take new
// files, no other run holds the folder and its lock file can be used, the run may write the
// dataset file, no save holds it, the run may delete or move aside what it deletes or moves (the
// old results as `deleteOldResults` says, none before the user has answered), nothing but files
// and links lies at the names of the files it and its programs write (all named at once), it may
// write every other file it writes, and its programs may remove the files they hand on. Creates,
// writes and removes nothing but the lock file.
std::optional<Refusal> runRefusal(RunHold& hold, QStringList& lines,
                                  std::optional<bool> deleteOldResults) {
    if (std::optional<Refusal> folder = folderRefusal()) return folder;
    if (std::optional<Refusal> locked = lockRefusal(hold.run)) return locked;
    if (std::optional<Refusal> dataset = datasetRefusal()) return dataset;
    if (std::optional<Refusal> inUse = datasetLockRefusal(hold.dataset)) return inUse;
    lines = readLines(datasetFile());
    if (std::optional<Refusal> removal = deletionRefusal(deleteOldResults)) return removal;
    const QList<RunFile> files = runFiles(lines);
    if (std::optional<Refusal> nonFiles = nonFileRefusal(files)) return nonFiles;
    return runFileRefusal(files);
}

// A run of the dataset cut short is settled before the dataset is run or previewed, its earlier
// results put back from where it kept them aside: one the system would not let go from there is
// named, with what to do (`again`: ", then execute the dataset again."), before anything is
// settled.
std::optional<Refusal> putBackRefusal(QLatin1String again) {
    const std::optional<KeptAsideRefusal> kept = keptAsideRefusal(DatasetPrefix);
    if (!kept) return std::nullopt;
    return Refusal{QStringLiteral("The earlier result ") + kept->file +
                       QStringLiteral(", kept aside by a run of this dataset that was cut short, "
                                      "cannot be put back: ") +
                       kept->refused.why + QLatin1Char('.'),
                   QStringLiteral("File Not Movable"),
                   kept->refused.kind == RemovalRefusal::Kind::Marked ? askToLiftTheMark() + again
                                                                      : QString()};
}

// Settles a run of the dataset that was cut short, once nothing else stands in the way; refused,
// with nothing changed, while another instance of the program runs the dataset.
std::optional<Refusal> settleRefusal() {
    if (settleUnfinishedRun(DatasetPrefix) != UnfinishedRun::Live) return std::nullopt;
    const RunLockRefusal running{runningElsewhere(DatasetName, DatasetPrefix), RunInProgress,
                                 RunLockRefusal::Running};
    return Refusal{running.why, running.title, running.mend(ExecuteAgain)};
}

// Tells the user that the dataset cannot be executed or previewed (`step`), why and what to do.
void sayRefusal(const char* step, const Refusal& refusal) {
    prompter().beep();
    prompter().msgBox(QStringLiteral("Can not ") + QLatin1String(step) +
                          QStringLiteral(" Dataset - ") + DatasetName + CR + refusal.why +
                          (refusal.mend.isEmpty() ? QString() : CR + refusal.mend),
                      MsgButtons::OKOnly, MsgIcon::Exclamation, refusal.title);
}

// Tells the user that the run cannot begin, why and what to do, the locks let go first.
void sayCannotExecute(RunHold& hold, const Refusal& refusal) {
    hold.release();
    sayRefusal("Execute", refusal);
}

} // namespace

bool ExecProgs(bool deleteOldResults) {
    return handled("ExecProgs", Module, [&] {
        // Held from before the first file of the program folder is written until the run's
        // record is settled, and let go before every message: a failure unwinds past it before
        // it is logged. Every refusal comes before anything is written, copied or deleted.
        RunHold hold;
        QStringList lines;
        std::optional<Refusal> refusal = runRefusal(hold, lines, deleteOldResults);
        if (!refusal) {
            if (const QString problems = problemsOf(lines); !problems.isEmpty())
                refusal = Refusal{QStringLiteral("The Following Errors have been Found:") + CR +
                                      CR + problems,
                                  QStringLiteral("Missing Values"),
                                  {}};
        }
        if (!refusal) refusal = putBackRefusal(ExecuteAgain);
        if (!refusal) refusal = settleRefusal();
        if (refusal) {
            sayCannotExecute(hold, *refusal);
            return false;
        }
        copySiteFiles(lines);

        // What the preview shows now stays what it shows should the run fail.
        const ResultFiles::OneRun shownBefore =
            deleteOldResults ? ResultFiles::OneRun{} : ResultFiles::oneRun();

        // The stamped lines replace the dataset file in one step, under the lock taken before
        // they were read, and are the model input: a save since waits for the stamp and lands
        // after it, whole. The model input is replaced only when complete. An error file that
        // cannot go ends the run: the programs' reports would be mistaken for it.
        const QDateTime runTime = Clock::now();
        lines[0] = stampedFirstLine(lines[0], RunDateText(runTime));
        const auto writeLines = [&](LineWriter& out) {
            for (const QString& line : std::as_const(lines))
                out.writeLine(line);
        };
        LineWriter stamped(datasetFile(), LineWriter::Output, ReplacingFile::Link::Followed);
        writeLines(stamped);
        stamped.commit(*hold.dataset);
        hold.dataset.reset();
        LineWriter modelInput(ProgDir + QStringLiteral("Input.Dat"), LineWriter::Output);
        writeLines(modelInput);
        modelInput.commit();
        deleteFiles(ProgDir + QStringLiteral("Error.Fil"));

        // The output folder holds one run's results at every end: the earlier run's stay aside
        // until this run has completed.
        RunResults results(deleteOldResults, runTime, shownBefore);
        const ProgramEnd end = runPrograms();
        if (end.failure.isEmpty()) {
            results.completed();
            return true;
        }
        results.failed(end.failure, end.reported, ResultFiles::errorFileReason());
        hold.release();
        prompter().msgBox(QStringLiteral("Can not Complete Run of Dataset - ") + DatasetName + CR +
                              end.failure,
                          MsgButtons::OKOnly, MsgIcon::Exclamation, QStringLiteral("Run Failed"));
        return false;
    });
}

bool ExecuteChosenDataset() {
    // A run that cannot begin is refused before the question, and the files of a run cut short
    // are no old results to ask about. The locks are let go while the question is up; the old
    // results are checked once it is answered, as the answer takes them out.
    if (!handled("ExecProgs", Module, [] {
            RunHold hold;
            QStringList lines;
            std::optional<Refusal> refusal = runRefusal(hold, lines, std::nullopt);
            if (!refusal) refusal = putBackRefusal(ExecuteAgain);
            if (!refusal) refusal = settleRefusal();
            if (refusal) sayCannotExecute(hold, *refusal);
            return !refusal;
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
        // The run a record at the name stood for cannot be known while it cannot be read, nor
        // settled while what it kept aside cannot be put back.
        std::optional<Refusal> refusal;
        if (const QString why = runRecordRefusal(DatasetPrefix); !why.isEmpty())
            refusal = Refusal{QStringLiteral("The run record ") + why + QLatin1Char('.'),
                              QStringLiteral("File Not Readable"),
                              QStringLiteral("Remove it") + PreviewAgain};
        else
            refusal = putBackRefusal(PreviewAgain);
        if (refusal) {
            sayRefusal("Preview", *refusal);
            controller.ResetMenu2();
            return false;
        }
        settleUnfinishedRun(DatasetPrefix);
        if (ResultFiles::anyExists()) return controller.LoadPreviewForm() != nullptr;
        prompter().beep();
        // Result names that hold no file are named rather than passed over.
        if (const QStringList unreadable = ResultFiles::unreadable(); !unreadable.isEmpty())
            prompter().msgBox(QStringLiteral("Can not Preview Dataset - ") + DatasetName + CR +
                                  unreadable.join(CR),
                              MsgButtons::OKOnly, MsgIcon::Exclamation,
                              QStringLiteral("File Not Readable"));
        else
            prompter().msgBox(
                QStringLiteral("There are no Output Files Associated with This Dataset") + CR +
                    QStringLiteral("Please Choose Another Dataset"),
                MsgButtons::OKOnly, MsgIcon::Information, QStringLiteral("No Output Files"));
        controller.ResetMenu2();
        return false;
    });
}
