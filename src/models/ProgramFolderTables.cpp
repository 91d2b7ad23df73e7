/*
 * Turns each way a program-folder table can fail (absent, unreadable, damaged rows, or only a
 * header line) into a problem sentence appended to the caller's list. Most of these sentences end
 * with the restore advice. readProgramFolderTable first checks that the file is there, then reads
 * it through readCsvTable, and calls it empty only when the read reported nothing else. Problems
 * only accumulate, so one call can add several.
 */
#include "models/ProgramFolderTables.h"

#include "models/FileAtName.h"
#include "runtime/PathCase.h"
#include "runtime/RuntimeError.h"

namespace models {

namespace {

// The mend a user of the program folder can follow: the tables ship with the program, and its
// distribution (a program folder as it was installed) holds them whole.
QString restore(const QString& file) {
    // The advice is appended right after a problem's full stop, which is why it opens with a
    // space.
    return QStringLiteral(" Restore it: copy %1 from the TORIX-PC distribution of this version (a "
                          "program folder as it was installed) into the program folder, "
                          "replacing the copy there.")
        .arg(file);
}

} // namespace

// Returns `empty` unchanged, so a caller can test the call and add the problem in one step.
bool refuseEmptyTable(bool empty, const QString& what, const QString& file, QStringList& problems) {
    if (!empty) return false;
    problems << QStringLiteral("%1 %2 holds its header line and no row: the program folder's "
                               "copy is damaged.")
                        .arg(what, file) +
                    restore(file);
    return true;
}

bool refuseAbsentTable(const QString& folder, const char* name, const QString& what,
                       QStringList& problems) {
    const QString file = QLatin1String(name);
    const QString problem =
        programFolderFileProblem(rt::resolveCase(folder + file), what + QLatin1Char(' ') + file);
    if (problem.isEmpty()) return false;
    problems << problem + restore(file);
    return true;
}

QList<CsvTableRow> readProgramFolderTable(const QString& folder, const char* name,
                                          const QString& what, const QList<CsvColumn>& columns,
                                          QStringList& problems) {
    if (refuseAbsentTable(folder, name, what, problems)) return {};
    // The same case-resolved path is computed again, as refuseAbsentTable does not hand its path
    // back.
    const QString path = rt::resolveCase(folder + QLatin1String(name));
    const QString table = what + QLatin1Char(' ');
    QStringList found;
    try {
        const QList<CsvTableRow> read = readCsvTable(path, columns, found);
        for (const QString& problem : std::as_const(found))
            problems << table + problem + QLatin1Char('.') + restore(QLatin1String(name));
        // Empty is reported only when the read found no fault, so a damaged table with no good row
        // is not also called empty.
        if (found.isEmpty()) refuseEmptyTable(read.isEmpty(), what, QLatin1String(name), problems);
        // Rows read before any damage are returned together with the problems.
        return read;
    } catch (const RuntimeError& e) {
        // A read that throws gets its description and no restore advice, and yields no rows.
        problems << table + QLatin1String(name) + QStringLiteral(" cannot be read: ") +
                        e.description() + QLatin1Char('.');
        return {};
    }
}

} // namespace models
