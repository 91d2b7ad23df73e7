/*
 * Reads the two dose coefficient tables from the program folder and answers lookups into them.
 * read fetches each table's rows through readProgramFolderTable with its columns named. It checks
 * each record with checkTableRecord and stores it in a hash under the key that key builds.
 * external and inhalation build the same key from their arguments and return a pointer to the
 * stored row, or null. Problems are appended to the list the caller passes in.
 */
#include "models/CoefficientTables.h"

#include "models/InputChecks.h"
#include "models/ProgramFolderTables.h"

namespace models {

namespace {

using Holds = CsvColumn::Holds;

// The nuclide is trimmed and lower-cased, and the type is trimmed and upper-cased; the two are
// joined by "|". For example, " Cs-137 " and "f" give "cs-137|F". External keys have an empty
// type, so they end in "|".
QString key(const QString& nuclide, const QString& type = {}) {
    return nuclide.trimmed().toLower() + QLatin1Char('|') + type.trimmed().toUpper();
}

const QString Table = QStringLiteral("The dose coefficient table");

} // namespace

CoefficientTables CoefficientTables::read(const QString& folder, QStringList& problems) {
    CoefficientTables t;
    const QList<CsvColumn> external = {
        {QStringLiteral("NUCLIDE"), Holds::Key},
        {QStringLiteral("AIR_SUBMERSION_Sv_m3_per_Bq_s"), Holds::Number},
        {QStringLiteral("GROUND_SURFACE_Sv_m2_per_Bq_s"), Holds::Number}};
    for (const CsvTableRow& row :
         readProgramFolderTable(folder, ExternalFile, Table, external, problems)) {
        // keys and numbers are indexed in the order the Key and Number columns are listed above.
        const ExternalCoefficients c{row.keys[0], row.numbers[0], row.numbers[1]};
        checkTableRecord(ExternalFile, row.line, c, problems);
        // insert keeps the last row stored under a key.
        t.external_.insert(key(c.nuclide), c);
    }
    const QList<CsvColumn> inhalation = {{QStringLiteral("NUCLIDE"), Holds::Key},
                                         {QStringLiteral("TYPE"), Holds::Key},
                                         {QStringLiteral("E_INH_Sv_per_Bq"), Holds::Number},
                                         {QStringLiteral("F1"), Holds::Number}};
    for (const CsvTableRow& row :
         readProgramFolderTable(folder, InhalationFile, Table, inhalation, problems)) {
        // The type is stored upper-cased, as the key upper-cases it, so the row's type matches its
        // key.
        const InhalationCoefficient c{row.keys[0], row.keys[1].toUpper(), row.numbers[0],
                                      row.numbers[1]};
        checkTableRecord(InhalationFile, row.line, c, problems);
        t.inhalation_.insert(key(c.nuclide, c.type), c);
    }
    return t;
}

const ExternalCoefficients* CoefficientTables::external(const QString& nuclide) const {
    const auto it = external_.constFind(key(nuclide));
    // Null when no row has the key. Otherwise the pointer refers to the row held in this object's
    // hash.
    return it == external_.constEnd() ? nullptr : &*it;
}

const InhalationCoefficient* CoefficientTables::inhalation(const QString& nuclide,
                                                           const QString& type) const {
    const auto it = inhalation_.constFind(key(nuclide, type));
    return it == inhalation_.constEnd() ? nullptr : &*it;
}

} // namespace models
