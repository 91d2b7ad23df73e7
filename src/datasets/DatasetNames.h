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

// The program folder keeps two files of the dataset format for itself: the model input
// "Input.Dat", which every run replaces, and the template "Blank.Dat", from which every new
// dataset starts. True when a dataset `prefix` in `folder` would be one of them: the folder is
// the program folder and the prefix "Input" or "Blank", letter case ignored as file names are.
bool isProgramFileName(const QString& folder, const QString& prefix);

// Tells the user that a dataset cannot take such a name.
void sayProgramFileName();

// A file as messages name it: its path as it lies on the disk, from the program folder when it
// lies in it ("Datasets/torix.dat").
QString shownPath(const QString& file);
