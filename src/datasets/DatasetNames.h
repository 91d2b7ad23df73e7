#pragma once

#include <QChar>
#include <QString>

// The names a dataset file may carry. A prefix (the file name without ".dat", also the base name
// of the run's result files) is 1 to 8 letters, digits or underscores, so it is a plain file
// name on every system and can never widen a "prefix.*" deletion of result files.

constexpr int MaxPrefixLength = 8;

// A letter A to Z in either case, a digit or the underscore.
bool isPrefixCharacter(QChar c);

// 1 to MaxPrefixLength prefix characters.
bool isDatasetPrefix(const QString& text);

// The prefix of a dataset file's name ("Site_1.DAT" gives "Site_1"): a prefix followed by ".dat"
// in any letter case; the empty text for any other name.
QString prefixOfDatasetFile(const QString& fileName);

// True when `path`, or the file at the end of its links, is one of the program folder's own
// files (rt::isProgramFile in ProgDir: the model input, the template, the database, the
// programs, the logs, ...), however a path names it.
bool isProgramFile(const QString& path);

// True when a dataset `prefix` in `folder` would be one of the program folder's own files: the
// model input or the template ("Input" or "Blank" in the program folder).
bool isProgramFileName(const QString& folder, const QString& prefix);

// Tells the user that a dataset cannot take such a name.
void sayProgramFileName();

// Tells the user, under `heading` (what was aborted), that `path`, chosen for a file to write,
// names one of the program folder's own files (title "Reserved Name").
void sayProgramFile(const QString& heading, const QString& path);

// A file as messages name it: its path as it lies on the disk, from the program folder when it
// lies in it ("Datasets/torix.dat").
QString shownPath(const QString& file);
