#pragma once

#include <QString>

class Recordset;

// Access to the catalogues of population and wind files: the working catalogues POPs and WND
// (files offered to datasets, in PopFilesDir and WndFilesDir) and the library catalogues PLIST
// and SLIST (files kept in PopLibDir and WindLibDir), with the names that may become file names.
namespace Catalogues {

enum class FileKind { Population, Wind };

// Closes and opens the recordset again so that it holds what other recordsets stored; a close
// of a recordset that is not open, or a failed open, is passed over.
void reopenFresh(Recordset& rs);

// Searches the whole recordset, from its first row, for a row whose field equals `name`
// without regard to letter case; the row found becomes current. An empty recordset finds
// nothing.
bool findName(Recordset& rs, const QString& field, const QString& name);

// Whether the current row's field is `name` exactly, letter case included: the very name is
// taken.
bool isExactName(const Recordset& rs, const QString& field, const QString& name);

// Names that may become file names: a population or wind name is one or more of letters,
// digits, "_" and "-" (a dataset prefix follows isDatasetPrefix of datasets/DatasetNames.h).
bool isPopWindName(const QString& name);

// Shows "Illegal File Name." (exclamation, title "Error").
void sayIllegalFileName();

// Says so when a typed or proposed name fails its check; true when it passes.
bool acceptPopWindName(const QString& name);
bool acceptDatasetPrefix(const QString& prefix);

// The file of a catalogued name: its kind's working or library folder, the name and ".POP" or
// ".WND". A name that fails isPopWindName is never made into a path: BadFileName is thrown.
QString workingFilePath(FileKind kind, const QString& name);
QString libraryFilePath(FileKind kind, const QString& name);

// Whether the path names an entry directly inside `folder` (no "..", no subfolder).
bool liesInFolder(const QString& path, const QString& folder);

} // namespace Catalogues
