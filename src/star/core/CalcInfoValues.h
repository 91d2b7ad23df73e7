#pragma once

#include <QString>

#include <array>

// What the hourly data processing window holds, as its boxes and options name it: the window
// copies its controls into this value type before a command and back out after one (loading a
// file-format file, the layout switches, Clear). The defaults are the window's after loading.
struct CalcInfoValues {
    // Site.
    QString SiteText;
    QString LatText;
    QString LongText;
    QString TzCombo = QStringLiteral("00"); // the time zone list's text
    QString Ztext;                          // roughness length in cm
    QString Heighttext = QStringLiteral("10");

    // Layout.
    bool ColOPt = true;
    bool CommaOpt = false;
    QString Delimittext;
    QString FieldsText;
    QString Yeartext1, YearText2;
    QString MonthText1, Monthtext2;
    QString DayText1, DayText2;
    QString HourText1, HourText2;
    QString WindDirText1, WindDirtext2;
    QString WindStrtext1, WindStrtext2;
    QString MethText1, MethText2;
    QString DeltaText1, DeltaText2;

    // Wind speed units.
    bool MphOPt = false;
    bool MsecOpt = false;
    bool KnotsOPt = false;

    // Calm and missing-value codes.
    QString CalmText = QStringLiteral("0");
    QString MissWDText = QStringLiteral("-999");
    QString MissWSText = QStringLiteral("-999");
    QString MissMethText = QStringLiteral("-999");
    QString MissDeltaText = QStringLiteral("-999");

    bool operator==(const CalcInfoValues&) const = default;
};

// The eight parameters with a place in a line, in the order of FieldColumns.
enum class Param { Year, Month, Day, Hour, WindDir, WindSpeed, MethValue, DeltaT };
inline constexpr std::array<Param, 8> AllParams{Param::Year,      Param::Month,   Param::Day,
                                                Param::Hour,      Param::WindDir, Param::WindSpeed,
                                                Param::MethValue, Param::DeltaT};

// The start and end boxes of a parameter.
QString& startBox(CalcInfoValues& values, Param param);
QString& endBox(CalcInfoValues& values, Param param);
const QString& startBox(const CalcInfoValues& values, Param param);
const QString& endBox(const CalcInfoValues& values, Param param);

// The name messages use for a parameter; the method value is named by the method word.
QString paramName(Param param, const QString& metMethod);

// The FieldColumns index of a parameter's start entry (its end entry follows).
inline int startEntry(Param param) {
    return 2 * int(param);
}
