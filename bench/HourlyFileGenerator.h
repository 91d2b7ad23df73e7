#pragma once

#include "star/core/CalcInfoValues.h"
#include "star/core/HourlyLayout.h"
#include "star/core/NewStarGlobal.h"

#include <QByteArray>

#include <cstdio>
#include <random>
#include <string>

// Seeded hourly meteorological files for measurements: hour 0 to 23 of every day from 1 January
// 1990, with missing-value codes, calm hours, blank fields, and day and night hours alike. One
// line reads, by columns, year 1-2, month 4-5, day 7-8, hour 10-11, wind direction 13-16, wind
// speed 18-21 (m/s), method value 23-28 (fits every method's range), Delta T 30-33; the
// delimited form holds the same eight fields cut at commas.
namespace bench {

// The hourly data window's values that describe such a file for a method, at 40 N 105 W,
// Mountain time, z0 30 cm, wind measured at 20 m, calm below 1 knot, speeds in m/s.
inline CalcInfoValues describeHourlyFile(NewStarGlobal& state, const QString& method,
                                         bool delimited) {
    static const int columns[8][2] = {{1, 2},   {4, 5},   {7, 8},   {10, 11},
                                      {13, 16}, {18, 21}, {23, 28}, {30, 33}};
    state.MetMethod = method;
    CalcInfoValues values;
    if (delimited)
        applyDelimitedLayout(values, state);
    else
        applyColumnLayout(values, state);
    values.SiteText = QStringLiteral("Generated");
    values.LatText = QStringLiteral("40");
    values.LongText = QStringLiteral("105");
    values.TzCombo = QStringLiteral("07  Mountain");
    values.Ztext = QStringLiteral("30");
    values.Heighttext = QStringLiteral("20");
    values.CalmText = QStringLiteral("1");
    values.MsecOpt = true;
    for (Param p : AllParams) {
        const int i = int(p);
        startBox(values, p) = QString::number(delimited ? i + 1 : columns[i][0]);
        endBox(values, p) = delimited ? QString() : QString::number(columns[i][1]);
    }
    values.Delimittext = QStringLiteral(",");
    values.FieldsText = QStringLiteral("8");
    return values;
}

inline bool leapYear(int year) {
    return year % 4 == 0;
}

inline QByteArray hourlyFile(int years, bool delimited, unsigned seed = 1995) {
    static const int monthDays[] = {31, 28, 31, 30, 31, 30, 31, 31, 30, 31, 30, 31};
    std::mt19937 random(seed);
    std::uniform_int_distribution<int> percent(0, 99);
    std::uniform_int_distribution<int> direction(0, 360);
    std::uniform_real_distribution<double> speed(0.5, 15);
    std::uniform_real_distribution<double> method(0, 199.9);
    std::uniform_int_distribution<int> deltaT(-10, 10);
    QByteArray file;
    char line[64];
    for (int year = 1990; year < 1990 + years; ++year)
        for (int month = 1; month <= 12; ++month) {
            const int days = monthDays[month - 1] + (month == 2 && leapYear(year));
            for (int day = 1; day <= days; ++day)
                for (int hour = 0; hour < 24; ++hour) {
                    char wd[8], ws[8], mv[8], dt[8];
                    std::snprintf(wd, sizeof wd, "%d", direction(random));
                    const int kind = percent(random);
                    const double s = kind < 6 ? 0.2 : speed(random); // calm hours
                    std::snprintf(ws, sizeof ws, "%.1f", s);
                    std::snprintf(mv, sizeof mv, "%.1f", method(random));
                    std::snprintf(dt, sizeof dt, "%d", deltaT(random));
                    if (kind == 6) std::snprintf(ws, sizeof ws, "-999"); // missing codes
                    if (kind == 7) std::snprintf(wd, sizeof wd, "-999");
                    if (kind == 8) std::snprintf(mv, sizeof mv, "-999");
                    if (kind == 9) ws[0] = '\0'; // a blank field
                    if (delimited)
                        std::snprintf(line, sizeof line, "%02d,%d,%d,%d,%s,%s,%s,%s\r\n",
                                      year % 100, month, day, hour, wd, ws, mv, dt);
                    else
                        std::snprintf(line, sizeof line, "%02d %2d %2d %2d %4s %4s %6s %4s\r\n",
                                      year % 100, month, day, hour, wd, ws, mv, dt);
                    file += line;
                }
        }
    return file;
}

} // namespace bench
