#include "datasets/DatasetWriter.h"

#include "database/DE.h"
#include "datasets/DatasetValues.h"
#include "datasets/FixedColumns.h"
#include "datasets/NuclideLines.h"
#include "datasets/PassOver.h"
#include "datasets/TitleLine.h"
#include "frame/Clock.h"
#include "frame/Global.h"
#include "frame/Misc.h"
#include "runtime/Dates.h"
#include "runtime/Numbers.h"
#include "runtime/RuntimeError.h"
#include "runtime/Text.h"
#include "runtime/TextFile.h"

#include <algorithm>

using namespace rt;
using namespace FixedColumns;

namespace {

QString flag(bool on) {
    return on ? QStringLiteral("1") : QStringLiteral("0");
}

// Line 1. The save date is the current time to the minute.
QString savedDateLine(DatasetValues& values) {
    const QDateTime now = Clock::now();
    const QTime time = now.time();
    values.DatasetSaveDate = QDateTime(now.date(), QTime(time.hour(), time.minute()));
    return dateLine(values.DatasetSaveDate, values.LastRunDate);
}

QString windPath(const DatasetValues& values) {
    if (values.WinDirRadBut) return WndFilesDir + Trim(values.FileCombo) + QStringLiteral(".WND");
    return Trim(values.FileLabel);
}

QString populationFile(const DatasetValues& values) {
    if (values.PopDirRadBut) return PopFilesDir + Trim(values.File2Combo) + QStringLiteral(".POP");
    return values.File2Label;
}

QString plumeCode(const QString& plumeType) {
    if (plumeType == u"Bouyant") return QStringLiteral("0");
    if (plumeType == u"Momentum") return QStringLiteral("1");
    if (plumeType == u"Fixed") return QStringLiteral("2");
    return QStringLiteral("3");
}

// The distance count of line 13 and the three distance lines.
struct Distances {
    int count = 0;
    QStringList lines;
};

// Lines 14 to 16 hold 8, 8 and 4 fields, each value right-aligned in 6 between the blanks
// given.
QStringList distanceLines(const QStringList& values, const QString& lead, const QString& before,
                          const QString& after) {
    QStringList lines;
    for (auto [first, size] : {std::pair{0, 8}, {8, 8}, {16, 4}}) {
        QString line = lead;
        for (int k = first; k < first + size; ++k)
            line += before + padLeft(values[k], 6) + after;
        lines << line;
    }
    return lines;
}

// An individual run: the count is the number of leading boxes that hold a value; every box's
// own text is written.
Distances individualDistances(const DatasetValues& values) {
    Distances result;
    result.count = 20;
    QStringList fields;
    for (int i = 0; i < 20; ++i) {
        const QString text = Trim(values.distText[i]);
        if (result.count == 20 && (text.isEmpty() || Val(text) == 0)) result.count = i;
        fields << (text.isEmpty() ? QStringLiteral("0") : text);
    }
    result.lines = distanceLines(fields, QString(), Space(4), QString());
    return result;
}

// A population run: the midpoints in metres of the population file's rings.
Distances populationDistances(const DatasetValues& values) {
    LineReader file(populationFile(values));
    QStringList head;
    for (int i = 0; i < 4; ++i)
        head << file.readLine();

    Distances result;
    result.count = CInt(Val(Mid(head[0], 68)));
    // Distance k (1 to 20) in km: field m of line 2, 3 or 4.
    const auto km = [&](int k) {
        const int line = 1 + (k - 1) / 8;
        const int m = k - (line - 1) * 8;
        return Val(Mid(head[line], 10 * m - 5, 6));
    };
    QStringList fields;
    for (int k = 1; k <= 20; ++k) {
        if (k > result.count)
            fields << QStringLiteral("0");
        else if (k == 1)
            fields << CStr(km(1) / 2 * 1000);
        else
            fields << CStr((km(k - 1) + km(k)) / 2 * 1000);
    }
    result.lines = distanceLines(fields, Space(4), QString(), Space(4));
    return result;
}

// Line 17. A temperature of 200 or less is taken as Celsius and written in kelvin.
QString weatherLine(const DatasetValues& values) {
    QString temperature = Format(Trim(values.AnnTempText), TwoDecimals);
    if (Val(temperature) <= 200) temperature = Format(Val(temperature) + 273.16, TwoDecimals);
    return Space(5) + padLeft(Trim(values.HgtLidText), 5) + field10(temperature) +
           field10(precipitationField(values.AnnPrecText)) +
           field10(Format(Trim(values.HumidityText), TwoDecimals));
}

QString sourceLine(const DatasetValues& values, int index) {
    // The field the plume type does not use holds 0 ("0.000E+00").
    const QString plume = Format(Trim(values.PlumeGrid[index]), ExponentForm);
    QString velocity = ExponentForm, heat = ExponentForm;
    if (values.PlumeType == u"Bouyant")
        heat = plume;
    else if (values.PlumeType == u"Momentum")
        velocity = plume;
    return field10(Format(Trim(values.ExitGridH[index]), TwoDecimals)) +
           field10(Format(Trim(values.ExitGridD[index]), TwoDecimals)) + field10(velocity) +
           field10(heat);
}

// Run, site, meteorological and source lines: line 1 to the plume-grid line.
void writeRunSiteSourceLines(LineWriter& out, DatasetValues& values) {
    out.writeLine(savedDateLine(values));
    const QString prefix = Trim(DatasetPrefix);
    out.writeLine(titleLine(DatasetName, prefix) +
                  Space(std::max<qsizetype>(0, 12 - prefix.size())));
    out.writeLine(windPath(values));
    out.writeLine(values.PopRadBut ? Trim(populationFile(values)) : QString());
    out.writeLine(Trim(values.FacilText));
    out.writeLine(Trim(values.Add1Text));
    out.writeLine(Trim(values.Add2Text));
    out.writeLine(padRight(Trim(values.CityText), 25) + Space(3) +
                  padRight(Trim(values.StateAbbrev), 2) + Space(10) +
                  padRight(Trim(values.ZipText), 10));
    out.writeLine(padRight(Trim(values.SrcCatText), 40) + Space(6) +
                  padRight(Trim(values.YearCombo), 4));
    out.writeLine(values.Comm1Text);
    out.writeLine(values.Comm2Text);
    out.writeLine(Format(values.txtDecayTime, QStringLiteral("0.0000")) + QLatin1Char(',') +
                  Format(values.txtShortDecayTime, QStringLiteral("0.0000")));

    const Distances distances =
        values.PopRadBut ? populationDistances(values) : individualDistances(values);
    QString runOptions;
    for (const QString& option :
         {flag(values.PopRadBut), flag(values.AreaRadBut), plumeCode(values.PlumeType),
          flag(!values.ConcYesRadBut), flag(!values.ChiYesRadBut)})
        runOptions += Space(9) + option;
    out.writeLine(runOptions + Space(8) + padLeft(CStr(distances.count), 2));
    for (const QString& line : distances.lines)
        out.writeLine(line);

    out.writeLine(weatherLine(values));
    out.writeLine(field10(Format(values.ILocText, QStringLiteral("0"))) +
                  field10(Format(values.JLocText, QStringLiteral("0"))));
    out.writeLine(field10(Trim(values.SrcCntCombo)));
    const int sources = sourceCount(values);
    if (sources > 6)
        throw RuntimeError(ErrNo::SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
    for (int i = 0; i < sources; ++i)
        out.writeLine(sourceLine(values, i));
    QString plumeGrid;
    for (const QString& box : values.PlumeGrid)
        plumeGrid += field10(Format(Trim(box), ExponentForm));
    out.writeLine(plumeGrid);
}

bool isChainMember(const NuclideRow& row) {
    const QString chain = Trim(row.CHAIN);
    return !chain.isEmpty() && chain != u"0";
}

void writeNuclideCountLine(LineWriter& out, const QList<NuclideRow>& rows) {
    const bool radonAlone = std::any_of(rows.begin(), rows.end(), [](const NuclideRow& row) {
        return isRadon222(row.NUCLIDE) && Trim(row.CHAIN) == u"0";
    });
    const bool chains = std::any_of(rows.begin(), rows.end(), isChainMember);
    out.writeLine(field10(CStr(rows.size())) + Space(9) + flag(radonAlone) + Space(9) +
                  flag(chains));
}

void writeNuclideBlock(LineWriter& out, const DatasetValues& values, const NuclideRow& row,
                       DE& de) {
    passOverFailure(
        [&] { PrintNuclideHeader(de, row.NUCLIDE, row.FMS, row.SIZE, out, row.CHAIN); });
    passOverFailure([&] {
        // Sources beyond the dataset's count release nothing.
        const int sources = sourceCount(values);
        for (int i = 0; i < 6; ++i)
            PrintEField(out, i < sources ? row.REL[i] : TwoDecimals);
        out.writeLine();
    });
    passOverFailure([&] { PrintNuclideFactors(values.AnnPrecText, de, row.CFORM, out); });
}

QString fractionFields(const QString& home, const QString& area, const QString& imported) {
    QString line;
    for (const QString* text : {&home, &area, &imported})
        line += field10(Format(Trim(*text), TwoDecimals));
    return line;
}

QString yesNo(bool yes) {
    return yes ? QStringLiteral("T") : QStringLiteral("F");
}

} // namespace

QString dateLine(const QDateTime& saved, const QString& runDate) {
    return padRight(GeneralDate(saved), 24) + Space(6) + padRight(Trim(runDate), 24);
}

void writeDataset(LineWriter& out, DatasetValues& values, DE& de,
                  const ChainSectionWriter& chainSection) {
    writeRunSiteSourceLines(out, values);
    const QList<NuclideRow>& rows = values.Nuclides;
    writeNuclideCountLine(out, rows);

    // From the first nuclide block on, a failing step is passed over so that the file is always
    // completed with its tags.
    passOverFailure([&] { de.POINTER(); });
    passOverFailure([&] { de.NUC_CLAS(); });
    for (const NuclideRow& row : rows)
        writeNuclideBlock(out, values, row, de);
    for (Recordset* rs : {&de.rsPOINTER, &de.rsNUC_CLAS, &de.rsNUC_SIZE})
        if (rs->isOpen()) passOverFailure([&] { rs->clearFilter(); });

    passOverFailure([&] {
        out.writeLine(fractionFields(values.VegHomeText, values.VegAreaText, values.VegImpText) +
                      field10(Trim(values.SourceText)));
    });
    passOverFailure([&] {
        out.writeLine(fractionFields(values.MilkHomeText, values.MilkAreaText, values.MilkImpText));
    });
    passOverFailure([&] {
        out.writeLine(fractionFields(values.MeatHomeText, values.MeatAreaText, values.MeatImpText));
    });
    passOverFailure([&] {
        out.writeLine(yesNo(values.OrganDoseYesBut) + Space(9) + yesNo(values.DRFYesRadBut) +
                      Space(9) + yesNo(values.ConcYesRadBut) + Space(9) +
                      yesNo(values.ChiYesRadBut));
    });
    passOverFailure([&] {
        out.writeLine(field10(Trim(values.BeefDenText)) + field10(Trim(values.MilkDenText)) +
                      field10(Trim(values.VegDenText)));
    });

    for (const NuclideRow& row : rows)
        passOverFailure([&] { PrintElementBlock(de, row.NUCLIDE, out); });
    passOverFailure([&] { de.rsPOINTER.clearFilter(); });

    if (chainSection && !radonOnly(rows)) passOverFailure([&] { chainSection(out); });

    passOverFailure([&] { out.writeLine(QStringLiteral("--DecayStep--") + values.txtDataStep); });
    passOverFailure([&] {
        out.writeLine(QStringLiteral("--LimitChildren--") + flag(values.chkLimitNuclides));
    });
    passOverFailure([&] { out.writeLine(QStringLiteral("--Children--") + values.txtLength); });
}

bool isRadon222(const QString& nuclide) {
    return nuclide.compare(u"Rn-222", Qt::CaseInsensitive) == 0;
}

int sourceCount(const DatasetValues& values) {
    return CInt(Val(values.SrcCntCombo));
}

bool radonOnly(const QList<NuclideRow>& rows) {
    return std::all_of(rows.begin(), rows.end(),
                       [](const NuclideRow& row) { return isRadon222(row.NUCLIDE); });
}

QList<NuclideRow> readNuclideTable(DE& de) {
    de.Nuclide();
    Recordset& rs = de.rsNuclide;
    QList<NuclideRow> rows;
    const auto text = [&](const QString& field) { return nullAsBlank(rs.value(field)); };
    for (int r = 0; r < rs.recordCount(); ++r) {
        rs.moveTo(r);
        NuclideRow row;
        row.NUCLIDE = text(QStringLiteral("NUCLIDE"));
        for (int i = 0; i < 6; ++i)
            row.REL[i] = text(QStringLiteral("REL") + CStr(i + 1));
        row.SIZE = text(QStringLiteral("SIZE"));
        row.CHAIN = text(QStringLiteral("CHAIN"));
        row.FMS = text(QStringLiteral("FMS"));
        row.CFORM = text(QStringLiteral("CFORM"));
        rows << row;
    }
    if (!rows.isEmpty()) rs.moveFirst();
    return rows;
}
