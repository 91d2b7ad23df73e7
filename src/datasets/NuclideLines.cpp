#include "datasets/NuclideLines.h"

#include "database/DE.h"
#include "datasets/FixedColumns.h"
#include "frame/Misc.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"
#include "runtime/TextFile.h"

using namespace rt;
using namespace FixedColumns;

namespace {

// The current row's value as plain text; empty when there is no current row or no value.
QString fieldText(const Recordset& rs, const char* field) {
    try {
        if (!rs.isOpen() || rs.bof() || rs.eof()) return {};
        return nullAsBlank(rs.value(QString::fromLatin1(field)));
    } catch (...) {
        return {};
    }
}

// The lower-case exponent form: formatted, stripped of blanks, lower-cased.
QString lowerExponent(const QString& text) {
    return Trim(Format(text, ExponentForm)).toLower();
}

// Makes `rs` stand on the first row whose NUCLIDE is `nuclide` (and, when given, whose FMS is
// `type`), or at its end when there is none.
// A row that cannot be found leaves its fields blank, with a warning on standard error.
void lookUp(Recordset& rs, const QString& nuclide, const QString* type = nullptr) {
    try {
        if (!rs.isOpen()) rs.open();
        rs.filter(QStringLiteral("NUCLIDE"), nuclide);
        if (type && !rs.eof()) rs.find(QStringLiteral("FMS"), *type);
        if (rs.eof())
            qWarning("No %s row for nuclide %s%s%s: its fields are left blank",
                     qPrintable(rs.name()), qPrintable(nuclide), type ? " of type " : "",
                     type ? qPrintable(*type) : "");
    } catch (...) {
        qWarning("The %s table could not be searched for nuclide %s: its fields are left blank",
                 qPrintable(rs.name()), qPrintable(nuclide));
    }
}

} // namespace

void PrintEField(LineWriter& out, const QString& value) {
    out.write(field10(Format(value, ExponentForm)));
}

void PrintNuclideHeader(DE& de, const QString& nuclide, const QString& type, const QString& size,
                        LineWriter& out, const QString& chain) {
    const QString name = Trim(nuclide);
    const QString fms = Trim(type);
    QString sizeText = Trim(size);
    if (!sizeText.isEmpty() && !sizeText.contains(QLatin1Char('.'))) sizeText += QLatin1Char('.');
    QString chainText = Trim(chain);
    if (chainText.isEmpty()) chainText = QStringLiteral("0");

    lookUp(de.rsPOINTER, name);
    lookUp(de.rsNUC_CLAS, name, &fms);

    // An empty type still takes its column, so the fields after it stay in place.
    out.writeLine(padRight(name, 8) + Space(11) + padRight(fms, 1) + field10(sizeText) +
                  field10(lowerExponent(fieldText(de.rsPOINTER, "DEF_INH"))) +
                  field10(lowerExponent(fieldText(de.rsPOINTER, "GI_ING"))) +
                  field10(lowerExponent(fieldText(de.rsNUC_CLAS, "LAMSUR"))) + field10(chainText));
}

QString precipitationField(const QString& annPrecText) {
    return Format(Trim(annPrecText), TwoDecimals);
}

void PrintNuclideFactors(const QString& annPrecText, DE& de, const QString& chemicalForm,
                         LineWriter& out) {
    const QString sc = fieldText(de.rsNUC_CLAS, "SC");
    QString scavenging;
    if (!sc.isEmpty()) {
        try {
            scavenging = lowerExponent(CStr(Val(precipitationField(annPrecText)) * Val(sc)));
        } catch (...) {
            // A precipitation too large to read leaves the term blank.
        }
    }
    out.writeLine(field10(scavenging) + field10(Trim(fieldText(de.rsNUC_CLAS, "VD"))) +
                  field10(lowerExponent(fieldText(de.rsNUC_CLAS, "VG"))));

    QString line = padLeft(Trim(chemicalForm), 20);
    for (const char* field : {"B_vs", "B_vas", "F_m", "F_f", "lamda"})
        line += field10(Format(fieldText(de.rsPOINTER, field), ExponentForm));
    out.writeLine(line);
}

void PrintElementBlock(DE& de, const QString& nuclide, LineWriter& out) {
    const QString name = Trim(nuclide);
    lookUp(de.rsPOINTER, name);
    out.writeLine(padRight(name, 8) + padLeft(fieldText(de.rsPOINTER, "ELEMENT"), 12) +
                  field10(fieldText(de.rsPOINTER, "NUC_REC")));
    out.writeLine(QString(field10(QStringLiteral("00"))).repeated(6));
    out.writeLine(QString(field10(QStringLiteral("0.000e+00"))).repeated(5));
}
