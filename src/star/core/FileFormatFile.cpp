#include "star/core/FileFormatFile.h"

#include "runtime/Text.h"
#include "runtime/TextFile.h"
#include "star/core/CalcInfoValues.h"
#include "star/core/HourlyLayout.h"
#include "star/core/NewStarGlobal.h"

#include <vector>

namespace {

using Box = QString CalcInfoValues::*;

const QString None = QStringLiteral("NONE");

bool isSolar(const QString& method) {
    return method == SolarRadiation;
}

// The boxes of lines 2, 6 and 7 in the order of their fields, for a method.
std::vector<Box> siteBoxes(const QString& method) {
    std::vector<Box> boxes{&CalcInfoValues::SiteText, &CalcInfoValues::LatText,
                           &CalcInfoValues::LongText, &CalcInfoValues::TzCombo};
    if (!isSolar(method)) boxes.push_back(&CalcInfoValues::Ztext);
    return boxes;
}

std::vector<Box> placeBoxes(const QString& method) {
    std::vector<Box> boxes{
        &CalcInfoValues::Yeartext1,    &CalcInfoValues::YearText2,    &CalcInfoValues::MonthText1,
        &CalcInfoValues::Monthtext2,   &CalcInfoValues::DayText1,     &CalcInfoValues::DayText2,
        &CalcInfoValues::WindDirText1, &CalcInfoValues::WindDirtext2, &CalcInfoValues::WindStrtext1,
        &CalcInfoValues::WindStrtext2, &CalcInfoValues::MethText1,    &CalcInfoValues::MethText2,
        &CalcInfoValues::HourText1,    &CalcInfoValues::HourText2,
    };
    if (isSolar(method)) {
        boxes.push_back(&CalcInfoValues::DeltaText1);
        boxes.push_back(&CalcInfoValues::DeltaText2);
    }
    return boxes;
}

std::vector<Box> codeBoxes(const QString& method) {
    std::vector<Box> boxes{&CalcInfoValues::CalmText, &CalcInfoValues::MissWDText,
                           &CalcInfoValues::MissWSText, &CalcInfoValues::MissMethText};
    if (isSolar(method)) boxes.push_back(&CalcInfoValues::MissDeltaText);
    return boxes;
}

QString joined(const CalcInfoValues& values, const std::vector<Box>& boxes) {
    QStringList fields;
    for (Box box : boxes)
        fields << rt::Trim(values.*box);
    return fields.join(u',');
}

// Fields are taken as they stand, blanks included.
void split(const QString& line, CalcInfoValues& values, const std::vector<Box>& boxes) {
    const QStringList fields = line.split(u',');
    for (size_t i = 0; i < boxes.size() && i < size_t(fields.size()); ++i)
        values.*boxes[i] = fields[qsizetype(i)];
}

QString textOrNone(const QString& text) {
    return text.isEmpty() ? None : text;
}

QString noneOrTrimmed(const QString& line) {
    return line == None ? QString() : rt::Trim(line);
}

} // namespace

QString fileFormatExtension(const QString& metMethod) {
    if (metMethod == SigmaA) return QStringLiteral(".lwo");
    if (metMethod == SigmaE) return QStringLiteral(".vwo");
    if (metMethod == SolarRadiation) return QStringLiteral(".swo");
    return {};
}

QStringList fileFormatLines(const CalcInfoValues& values, const NewStarGlobal& state) {
    const QString& method = state.MetMethod;
    QString units;
    if (values.MphOPt)
        units = QStringLiteral("Mph");
    else if (values.MsecOpt)
        units = QStringLiteral("MSec");
    else if (values.KnotsOPt)
        units = QStringLiteral("Knots");
    return {method,
            joined(values, siteBoxes(method)),
            state.ReadMode,
            textOrNone(values.Delimittext),
            textOrNone(values.FieldsText),
            joined(values, placeBoxes(method)),
            joined(values, codeBoxes(method)),
            units};
}

void writeFileFormat(const QString& path, const CalcInfoValues& values,
                     const NewStarGlobal& state) {
    rt::LineWriter out(path, rt::LineWriter::Output, rt::ReplacingFile::Link::Followed);
    for (const QString& line : fileFormatLines(values, state))
        out.writeLine(line);
    out.commit();
}

QString fileFormatProblem(const QStringList& lines) {
    if (lines.size() < 8) return QStringLiteral("File Has %1 Lines, 8 Expected").arg(lines.size());
    const QString& method = lines[0];
    if (method != SigmaA && method != SigmaE && method != SolarRadiation)
        return QStringLiteral("Line 1 Is Not a Method Name");
    const struct {
        int line;
        size_t expected;
    } counts[] = {{2, siteBoxes(method).size()},
                  {6, placeBoxes(method).size()},
                  {7, codeBoxes(method).size()}};
    for (const auto& c : counts) {
        const qsizetype found = lines[c.line - 1].count(u',') + 1;
        if (size_t(found) != c.expected)
            return QStringLiteral("Line %1 Has %2 Fields, %3 Expected")
                .arg(c.line)
                .arg(found)
                .arg(c.expected);
    }
    return {};
}

void Load_Gen_Info(const QStringList& lines, CalcInfoValues& values, NewStarGlobal& state) {
    state.MetMethod = lines[0];
    values.Heighttext = QStringLiteral("10");
    split(lines[1], values, siteBoxes(state.MetMethod));
}

void Load_Format_Info(const QStringList& lines, CalcInfoValues& values, NewStarGlobal& state) {
    state.ReadMode = rt::Trim(lines[2]);
    values.ColOPt = state.ReadMode == QStringLiteral("Col");
    values.CommaOpt = !values.ColOPt;
    if (values.ColOPt)
        applyColumnLayout(values, state);
    else
        applyDelimitedLayout(values, state);
    values.Delimittext = noneOrTrimmed(lines[3]);
    values.FieldsText = noneOrTrimmed(lines[4]);
    split(lines[5], values, placeBoxes(state.MetMethod));
}

void Load_Calm_Info(const QStringList& lines, CalcInfoValues& values, const NewStarGlobal& state) {
    split(lines[6], values, codeBoxes(state.MetMethod));
}

void Load_WindSp_Info(const QStringList& lines, CalcInfoValues& values) {
    const QString& units = lines[7];
    if (rt::Trim(units).isEmpty()) {
        values.MphOPt = values.MsecOpt = values.KnotsOPt = false;
    } else if (units == QStringLiteral("Mph") || units == QStringLiteral("MSec") ||
               units == QStringLiteral("Knots")) {
        values.MphOPt = units == QStringLiteral("Mph");
        values.MsecOpt = units == QStringLiteral("MSec");
        values.KnotsOPt = units == QStringLiteral("Knots");
    }
}

void loadFileFormat(const QStringList& lines, CalcInfoValues& values, NewStarGlobal& state) {
    Load_Gen_Info(lines, values, state);
    Load_Format_Info(lines, values, state);
    Load_Calm_Info(lines, values, state);
    Load_WindSp_Info(lines, values);
}
