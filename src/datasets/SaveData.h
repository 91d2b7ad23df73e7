#pragma once

#include <QString>

class DE;
struct DatasetValues;

// Writes the dataset the editor holds (`values`, its nuclide rows included) to `path` (trimmed
// of blanks first); the file is replaced only when it was written whole. True when it was saved.
bool SaveData(const QString& path, DatasetValues& values, DE& de);
