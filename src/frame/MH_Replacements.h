#pragma once

#include "runtime/ReplacingFile.h"

#include <QString>
#include <QStringList>

// Copying, finding and deleting files. None of them lets a failure reach its caller: each logs
// it and returns a harmless result. Names are matched without regard to case; hidden files
// (dot-files) and folders never match.

// Copies `source` to `target`, creating or replacing the target. True when it copied; copying a
// file onto itself does nothing and succeeds. The target is replaced only by a complete copy. A
// target that is a link is itself replaced by the copy, or, with `link` Followed (a user's
// document), written through to the file it names. A target the user may not write is refused.
bool MhCopyFile(const QString& source, const QString& target,
                rt::ReplacingFile::Link link = rt::ReplacingFile::Link::Replaced);

// Copies as MhCopyFile does, but leaves a failure (RuntimeError, naming the file and why) to its
// caller.
void copyFileReplacing(const QString& source, const QString& target,
                       rt::ReplacingFile::Link link = rt::ReplacingFile::Link::Replaced);

// True when a file matches the path, whose file name may hold the wildcards "*" and "?".
bool MhFileExists(const QString& pathOrPattern);

// Deletes the file the path names, or with a name of the form prefix + ".*" every file of that
// literal prefix with any extension. The prefix is never read as a pattern, so a name taken
// from user text cannot widen what is deleted: a name holding "*" or "?" elsewhere that names
// no file is an invalid call (logged).
void MhKillfiles(const QString& pathOrPattern);

// Deletes as MhKillfiles does, but leaves a failure (RuntimeError) to its caller.
void deleteFiles(const QString& pathOrPattern);

// The files deleteFiles would delete, deleting nothing; an invalid call as for deleteFiles.
QStringList filesToDelete(const QString& pathOrPattern);
