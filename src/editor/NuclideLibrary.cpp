#include "editor/NuclideLibrary.h"

#include "frame/DE.h"
#include "frame/Misc.h"
#include "runtime/RuntimeError.h"

namespace NuclideLibrary {

namespace {

// Every value of `field`, from the first row to the end; the rows stay on the first row.
QStringList column(Recordset& rows, const QString& field) {
    QStringList values;
    for (int r = 0; r < rows.recordCount(); ++r) {
        rows.moveTo(r);
        values << nullAsBlank(rows.value(field));
    }
    if (!values.isEmpty()) rows.moveFirst();
    return values;
}

// The field of the first row; fails when there is none.
QString firstValue(Recordset& rows, const QString& field) {
    rows.moveFirst();
    return nullAsBlank(rows.value(field));
}

QString notNull(const QVariant& value) {
    if (value.isNull())
        throw RuntimeError(ErrNo::InvalidUseOfNull, QStringLiteral("Invalid use of Null"));
    return value.toString();
}

} // namespace

QStringList nuclides(DE& de) {
    de.POINTER();
    return column(de.rsPOINTER, QStringLiteral("NUCLIDE"));
}

bool holds(DE& de, const QString& nuclide) {
    de.GetNuclideDefaults(nuclide);
    return de.rsGetNuclideDefaults.recordCount() > 0;
}

Defaults defaults(DE& de, const QString& nuclide) {
    de.GetNuclideDefaults(nuclide);
    Recordset& row = de.rsGetNuclideDefaults;
    row.moveFirst();
    return {notNull(row.value(QStringLiteral("DEF_SIZE"))),
            notNull(row.value(QStringLiteral("def_fms"))),
            notNull(row.value(QStringLiteral("def_cform")))};
}

QStringList chemicalForms(DE& de, const QString& nuclide) {
    de.SelectForm(nuclide);
    return column(de.rsSelectForm, QStringLiteral("CFORM"));
}

QString size(DE& de, const QString& nuclide, const QString& form) {
    de.SelectSize(nuclide, form);
    return firstValue(de.rsSelectSize, QStringLiteral("SIZE"));
}

QStringList types(DE& de, const QString& nuclide, const QString& form) {
    de.SelectType(nuclide, form);
    return firstValue(de.rsSelectType, QStringLiteral("FMS")).split(QLatin1Char(','));
}

} // namespace NuclideLibrary
