#pragma once

#include <QDateTime>
#include <QString>
#include <QStringList>

#include <array>

// The seven result files of a run, OutputDir + DatasetPrefix + an extension, in their fixed
// order, with the captions the preview gives them.
namespace ResultFiles {

struct Kind {
    const char* extension;
    const char* tabCaption;
    const char* boxCaption;
};

constexpr int Count = 7;
const std::array<Kind, Count>& kinds();

// The open dataset's result file of the index.
QString path(int index);

// True when a normal file of that name exists, its case aside (folders and hidden files do not
// count).
bool exists(const QString& path);

// True when the open dataset has any of the seven.
bool anyExists();

// The run a result file is of: the run date its first line ends with, after "Run " (the date the
// execute step stamped into the model input; "-" for a run without one). The empty text for a
// file whose first line carries none.
QString runOf(const QString& path);

// The result files of one run, the one the preview shows.
struct OneRun {
    std::array<bool, Count> shown{}; // the file exists and is of `run`
    QString run;                     // its date, as the files' first lines carry it
    QDateTime time;                  // the same to the second, where its run record gives it
    // What the user should know about the files of other runs: the files of earlier runs that
    // are not shown, and a last run of the dataset that did not complete, with its reason. Each
    // run is named by its date, to the second where another run named shares its minute and
    // its record gives it. Empty when nothing.
    QString note;
};

// The open dataset's results of one run. The dataset's last run is the one its last-run field
// names, or a later run that the run record or a file's first line names (the field is then
// older than the results: the file was put back from an older copy, or another dataset of the
// prefix ran since). With the execute step's record of that run (RunRecord.h), the files the
// run left, compared by content, or, when it failed over earlier results, the files shown
// before it. Results without a record (of earlier versions) are told apart by the run dates of
// their first lines: those of the last run when any file is of it, else of the run of the file
// written last. A file the record names by its content is of the run the record says, whatever
// its first line. Files of any other run are left out and named in the note. Only regular files
// are results; the note names what else the result names hold (unreadable). Throws
// RuntimeError when the run record's name holds no regular file.
OneRun oneRun();

// What the open dataset's result names hold that is no regular file (a fifo, a folder, a device,
// a socket, or a link to one), which the preview cannot show: a line for each, "The result file
// .../TORIX.SUM cannot be read: it is a named pipe (fifo).", then what to do, "Remove it, then
// execute the dataset again." Empty when there is none.
QStringList unreadable();

// Why the last run stopped, as "Error.Fil" in the program folder says: its first lines joined and
// cut short to fit the preview's note. Empty when there is no such regular file.
QString errorFileReason();

} // namespace ResultFiles
