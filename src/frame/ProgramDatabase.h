#pragma once

#include <QString>

// Builds the program database at `dbPath` from the shipped schema (":/schema.sql") and the seed
// rows of every ":/seed/<TABLE>.csv" that names a table (header row = field names, an empty
// field = Null). The file appears only when complete: it is built beside the target and then
// renamed. Throws RuntimeError when the target exists, a seed file does not fit its table or
// the database cannot be written.
void createProgramDatabase(const QString& dbPath);
