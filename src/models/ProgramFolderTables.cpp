#include "models/ProgramFolderTables.h"

#include "runtime/PathCase.h"
#include "runtime/RuntimeError.h"

#include <QFileInfo>

namespace models {

namespace {

// The build assembles the program folder, refreshing the program's own files and keeping the
// user's (datasets, wind and population files, libraries).
const QLatin1String Restore(" Restore it: building the program again (scripts/run) puts the "
                            "shipped table back and keeps your datasets and files.");

} // namespace

bool refuseEmptyTable(bool empty, const QString& what, const QString& file, QStringList& problems) {
    if (!empty) return false;
    problems << QStringLiteral("%1 %2 holds its header line and no row: the program folder's "
                               "copy is damaged.")
                        .arg(what, file) +
                    Restore;
    return true;
}

QList<CsvTableRow> readProgramFolderTable(const QString& folder, const char* name,
                                          const QString& what, const QList<CsvColumn>& columns,
                                          QStringList& problems) {
    const QString path = rt::resolveCase(folder + QLatin1String(name));
    const QString table = what + QLatin1Char(' ');
    if (!QFileInfo(path).isFile()) {
        problems << table + QLatin1String(name) +
                        QStringLiteral(" is missing from the program folder.") + Restore;
        return {};
    }
    QStringList found;
    try {
        const QList<CsvTableRow> read = readCsvTable(path, columns, found);
        for (const QString& problem : std::as_const(found))
            problems << table + problem + QLatin1Char('.') + Restore;
        if (found.isEmpty()) refuseEmptyTable(read.isEmpty(), what, QLatin1String(name), problems);
        return read;
    } catch (const RuntimeError& e) {
        problems << table + QLatin1String(name) + QStringLiteral(" cannot be read: ") +
                        e.description() + QLatin1Char('.');
        return {};
    }
}

} // namespace models
