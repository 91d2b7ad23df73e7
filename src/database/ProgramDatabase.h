#pragma once

#include <QString>

class DbConnection;

// The program database is built from the shipped schema (":/schema.sql", which stamps its
// version as the SQLite user_version) and the seed rows of every ":/seed/<TABLE>.csv" that
// names a table (header row = field names, an empty field = Null).

// The schema version this program knows.
int programSchemaVersion();

// Builds the database at `dbPath`. The file appears only when complete: it is built in a
// rt::ReplacingFile's hidden file beside the target, created exclusively, and renamed into place
// once on the disk. Throws RuntimeError when the target exists, a seed file does not fit its
// table or the database cannot be written.
void createProgramDatabase(const QString& dbPath);

// Brings a database of an older schema version up to the program's in one transaction: creates
// the tables and fields it lacks (a new table gets its seed rows), makes the views anew and
// reloads the shipped library tables from their seed rows, keeping every row of the user's
// tables (catalogues, library lists, working tables). A current database is left alone; a
// newer one is refused with RuntimeError and left unchanged.
void upgradeProgramDatabase(DbConnection& db);
void upgradeProgramDatabase(const QString& dbPath);
