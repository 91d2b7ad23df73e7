#pragma once

#include "frame/ResultFiles.h"
#include "frame/RunRecord.h"
#include "runtime/WritePermission.h"

#include <QString>

#include <functional>
#include <optional>

// The open dataset's result files around one run of the computation programs, so that the
// output folder holds the files of one run: the run's own when it completes, the earlier run's
// whole or the failure's synopsis when it does not. Every step is recorded first in the
// dataset's run record (frame/RunRecord.h), so that a run cut short by the end of the program
// is settled on the next start, and the preview knows the files of the run by their content.
class RunResults {
public:
    // Before the run: writes the record of the run started at `runTime` (its date as the dataset
    // file's last-run field carries it, RunDateText), then, with `deleteOld`, deletes
    // every file of the dataset's prefix, or else moves its result files aside, each to a hidden
    // name of its own in the output folder (a link is moved as the link), until the run ends.
    // `shownBefore`, what the preview showed before, stays what it shows when the run fails.
    // Throws RuntimeError when the record cannot be written (nothing moved), or a file cannot be
    // deleted or moved aside (every file moved then back, the run recorded as failed); a failure
    // is never shown here, so that the caller can let go of the program folder first.
    RunResults(bool deleteOld, const QDateTime& runTime, const ResultFiles::OneRun& shownBefore);
    // A run that was not ended by completed() or failed() fails.
    ~RunResults();
    RunResults(const RunResults&) = delete;
    RunResults& operator=(const RunResults&) = delete;

    // The run completed: its files stand. A file moved aside comes back where the run wrote
    // none of its name, as the question about old results warns, and is dropped otherwise.
    void completed();

    // The run did not complete (`failure` says why, one line a CR, and `reason` in short): none
    // of its result files stays as a result. The files moved aside come back whole; when there
    // were none, the run's synopsis stays to say why there are no results: the failing program's
    // own when `programReported`, else one written here from `failure`.
    void failed(const QString& failure, bool programReported, const QString& reason);

private:
    void settle();

    RunRecord record_;
    bool ended_ = false;
};

// The files of the open dataset that a run takes out of the output folder before its programs
// run: with `deleteOld` every file of the dataset's prefix, deleted, else its result files,
// moved aside.
QStringList oldResultsTakenOut(bool deleteOld);

// How the dataset's last run stood: ended, settled here after it had been cut short, or under
// way in another instance of the program.
enum class UnfinishedRun { None, Settled, Live };

// Settles the dataset's run that its record shows unfinished, when no process that lives runs
// it: a run cut short before its outcome was recorded fails (the earlier results back whole and
// every file of the run removed, or, with none kept, a synopsis saying that it was cut short),
// a run whose outcome was recorded is brought to that outcome. Throws RuntimeError when a file
// cannot be put in its place; the record then stays unfinished for the next try.
UnfinishedRun settleUnfinishedRun(const QString& prefix);

// An earlier result that the dataset's unfinished run kept aside and that the system would not
// let its settling move from its hidden name, put back or dropped: the hidden file and why
// (rt::removalRefusal).
struct KeptAsideRefusal {
    QString file;
    rt::RemovalRefusal refused;
};

// The first such file of the dataset's run that its record shows unfinished, when no process
// that lives runs it, asked without changing anything; none when nothing stands in the way of
// its settling.
std::optional<KeptAsideRefusal> keptAsideRefusal(const QString& prefix);

// Settles the unfinished runs of every dataset, as the program starts; a failure is logged for
// each record and the others are settled all the same. A run whose kept-aside results cannot be
// moved (keptAsideRefusal) is left as it is, to be named when its dataset is executed or
// previewed. Then removes the hidden files of run
// records that writers killed on the way left in the output folder (".<record>.<8 hex
// digits>.saving" of a record of any dataset prefix): this user's regular files that no writer
// holds, never a link, a folder or another kind of file.
void settleUnfinishedRuns();

// The moments of a run at which a test can stop the program: the record written, a file moved
// aside, a file settled after the programs ended.
enum class RunStage { Recorded, MovedAside, Settled };
void setRunStageObserver(std::function<void(RunStage)> observer);
