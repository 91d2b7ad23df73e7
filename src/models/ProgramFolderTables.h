#pragma once

#include "runtime/CsvTable.h"

#include <QList>
#include <QString>
#include <QStringList>

// What Prestep holds every table of the program folder to: the tables ship whole with the
// program, so one that is missing, damaged or holds its header line and no row was harmed after
// the installation, and a run on it would leave out every value it gives (an external dose
// coefficient table cut so lowered a total dose tenfold). Each problem names the table and the
// mend: copying the table from the program's distribution.
namespace models {

// Adds the refusal of the table `file`, which problems call `what` ("The decay data"), to
// `problems` when it holds no row (`empty`). Returns `empty`.
bool refuseEmptyTable(bool empty, const QString& what, const QString& file, QStringList& problems);

// Adds the refusal of the table `name` in `folder` (with its trailing "/") to `problems` when
// nothing is at its name or no file ("it is a named pipe (fifo)"); true when it did.
bool refuseAbsentTable(const QString& folder, const char* name, const QString& what,
                       QStringList& problems);

// The rows of the table `name` in the program folder `folder` (with its trailing "/"), its
// columns found by name (readCsvTable), with a problem for each thing wrong when it is missing,
// unreadable, damaged (the rows before the damage are still given, for the caller's checks) or
// without a row.
QList<CsvTableRow> readProgramFolderTable(const QString& folder, const char* name,
                                          const QString& what, const QList<CsvColumn>& columns,
                                          QStringList& problems);

} // namespace models
