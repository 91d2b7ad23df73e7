#include "models/ProgramFolderTables.h"

namespace models {

bool refuseEmptyTable(bool empty, const QString& what, const QString& file, QStringList& problems) {
    if (!empty) return false;
    // The build assembles the program folder, refreshing the program's own files and keeping the
    // user's (datasets, wind and population files, libraries).
    problems << QStringLiteral("%1 %2 holds its header line and no row: the program folder's "
                               "copy is damaged. Restore it: building the program again "
                               "(scripts/run) puts the shipped table back and keeps your "
                               "datasets and files.")
                    .arg(what, file);
    return true;
}

} // namespace models
