#include "models/CoefficientTables.h"

#include "models/InputChecks.h"
#include "models/ProgramFolderTables.h"
#include "runtime/CsvTable.h"
#include "runtime/PathCase.h"
#include "runtime/RuntimeError.h"

#include <QFileInfo>

namespace models {

namespace {

using Holds = CsvColumn::Holds;

QString key(const QString& nuclide, const QString& type = {}) {
    return nuclide.trimmed().toLower() + QLatin1Char('|') + type.trimmed().toUpper();
}

// The rows of a table in `folder`, or none with a problem for each thing wrong with it.
QList<CsvTableRow> rows(const QString& folder, const char* name, const QList<CsvColumn>& columns,
                        QStringList& problems) {
    const QString path = rt::resolveCase(folder + QLatin1String(name));
    const QString what = QStringLiteral("The dose coefficient table");
    const QString table = what + QLatin1Char(' ');
    if (!QFileInfo(path).isFile()) {
        problems << table + QLatin1String(name) +
                        QStringLiteral(" is missing from the program folder.");
        return {};
    }
    QStringList found;
    try {
        const QList<CsvTableRow> read = readCsvTable(path, columns, found);
        for (const QString& problem : std::as_const(found))
            problems << table + problem + QLatin1Char('.');
        if (found.isEmpty()) refuseEmptyTable(read.isEmpty(), what, QLatin1String(name), problems);
        return read;
    } catch (const RuntimeError& e) {
        problems << table + QLatin1String(name) + QStringLiteral(" cannot be read: ") +
                        e.description() + QLatin1Char('.');
        return {};
    }
}

} // namespace

CoefficientTables CoefficientTables::read(const QString& folder, QStringList& problems) {
    CoefficientTables t;
    const QList<CsvColumn> external = {
        {QStringLiteral("NUCLIDE"), Holds::Key},
        {QStringLiteral("AIR_SUBMERSION_Sv_m3_per_Bq_s"), Holds::Number},
        {QStringLiteral("GROUND_SURFACE_Sv_m2_per_Bq_s"), Holds::Number}};
    for (const CsvTableRow& row : rows(folder, ExternalFile, external, problems)) {
        const ExternalCoefficients c{row.keys[0], row.numbers[0], row.numbers[1]};
        checkTableRecord(ExternalFile, row.line, c, problems);
        t.external_.insert(key(c.nuclide), c);
    }
    const QList<CsvColumn> inhalation = {{QStringLiteral("NUCLIDE"), Holds::Key},
                                         {QStringLiteral("TYPE"), Holds::Key},
                                         {QStringLiteral("E_INH_Sv_per_Bq"), Holds::Number},
                                         {QStringLiteral("F1"), Holds::Number}};
    for (const CsvTableRow& row : rows(folder, InhalationFile, inhalation, problems)) {
        const InhalationCoefficient c{row.keys[0], row.keys[1].toUpper(), row.numbers[0],
                                      row.numbers[1]};
        checkTableRecord(InhalationFile, row.line, c, problems);
        t.inhalation_.insert(key(c.nuclide, c.type), c);
    }
    return t;
}

const ExternalCoefficients* CoefficientTables::external(const QString& nuclide) const {
    const auto it = external_.constFind(key(nuclide));
    return it == external_.constEnd() ? nullptr : &*it;
}

const InhalationCoefficient* CoefficientTables::inhalation(const QString& nuclide,
                                                           const QString& type) const {
    const auto it = inhalation_.constFind(key(nuclide, type));
    return it == inhalation_.constEnd() ? nullptr : &*it;
}

} // namespace models
