#pragma once

#include "datasets/DatasetChecks.h"
#include "runtime/ReplacingFile.h"

#include <QString>

#include <optional>

class ChainLookup;
class ChainProgress;
class DE;
struct DatasetValues;

// What a save came to.
struct SaveOutcome {
    // The dataset file was replaced by the new one and the catalogue comments stored.
    bool written = false;
    // Written with every step of the writer done: the save succeeded.
    bool saved = false;
    // The check that refused the save; its message has been shown.
    std::optional<DatasetCheckFailure> refusal;
};

// Saves the dataset the editor holds (`values`, its nuclide rows included) to `path`, trimmed
// of blanks, for the open dataset (DatasetDir, DatasetPrefix):
//  - nothing at all while other long work holds the busy guard (a save already in work);
//  - the checks at save, which tidy `values` and report a refusal themselves;
//  - a file or backup that the writer would refuse (datasetWriteRefusal: one the user may not
//    write, a folder, a link that leads nowhere, one a mark (chattr) on it or its folder keeps from
//    being written, one on a file system mounted read-only or in a folder that takes no new file)
//    fails the save before anything is written: it is logged ("SaveData", "Globals") and named
//    with why in a message ("Dataset Not Writable") with what to do (notWritableMend);
//  - the catalogue row of DatasetDir and DatasetPrefix is found next; without one the save
//    fails before anything is written;
//  - a temporary is made beside the file, and the text made whole, with the decay chains
//    (`lookup`) and their ingrowth (shown by `progress`) under the busy guard; only then, under
//    the file's rt::DocumentLock, is the text given the run date the file holds (where the file's
//    title line names the open dataset: a run in another window since it was read keeps its
//    stamp, and values.LastRunDate takes it) and written to the temporary, the old file copied to
//    the backup (the path with "Bak" for its last three characters), and the new one put in its
//    place; a failure up to here leaves the file and the backup as they were. A file that another
//    program holds longer than a writer waits (a run stamping it) fails the save, logged and named
//    with what holds it in a message ("Dataset In Use"); one that its file system will not lock for
//    this user fails it as a file the writer refuses does ("Dataset Not Writable"). A file that is
//    a link is written through to the file it names, the link staying a link; a backup that is a
//    link is replaced by the copy;
//  - the trimmed comments are stored in the catalogue row.
// Steps of the writer that failed and were passed over (from the first nuclide block on) leave
// the file in place and are logged together once ("SaveData", "Globals"); the save then counts
// as failed. Other failures leave the function (RuntimeError) for the caller's handler.
SaveOutcome SaveData(const QString& path, DatasetValues& values, DE& de, ChainLookup& lookup,
                     ChainProgress& progress);

// Why the save's writer, or a run's stamp, would refuse the dataset file at `path`, followed
// through its links, or its backup, replaced (`link`), before anything is written: what
// rt::ReplacingFile::refusal names, or, where the file replaced may be written, its file system
// mounted read-only ("its file system /mnt/data is mounted read-only") or its folder taking no
// new file for the writer ("the folder /x takes no new file: Permission denied"). Empty when
// nothing stands in the way.
QString datasetWriteRefusal(const QString& path, rt::ReplacingFile::Link link);

// What the user can do about the dataset file or its backup at `file`, which a save or a run's
// stamp may not write: save it under another name with Save Dataset As; where a mark (chattr)
// stands in the way, have it lifted, or save under another name for the file's own mark and in
// another folder for its folder's, as the folder refuses every new name too; where its file
// system is mounted read-only, save it in a folder on another file system, or have that one
// mounted for writing; where its folder takes no new file for this user (its permissions), ask
// for write permission on the folder, or save it in another folder. Save and Execute give it
// alike.
QString notWritableMend(const QString& file);
