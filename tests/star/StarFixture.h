#pragma once

#include "star/core/CalcInfoValues.h"
#include "star/core/HourlyLayout.h"
#include "star/core/NewStarGlobal.h"

#include <QString>

#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

// Texts joined by line feeds, so that a failing comparison shows them as text.
inline std::string joined(const std::vector<QString>& texts) {
    std::string all;
    for (const QString& text : texts)
        all += text.toStdString() + '\n';
    return all;
}

// The hand-worked hourly files of tests/fixtures/star and the window's values that describe them.
namespace startest {

inline QString fixture(const QString& name) {
    return QStringLiteral(TORIX_FIXTURES_DIR "/star/") + name;
}
inline QString golden(const QString& name) {
    return QStringLiteral(TORIX_GOLDEN_DIR "/star/") + name;
}

// The site of the worked sun example: 40 N, 105 W, Mountain standard time.
inline void setSite(CalcInfoValues& values) {
    values.SiteText = QStringLiteral("Worked Site");
    values.LatText = QStringLiteral("40");
    values.LongText = QStringLiteral("105");
    values.TzCombo = QStringLiteral("07  Mountain");
    values.Ztext = QStringLiteral("15");
    values.Heighttext = QStringLiteral("10");
}

// Values of a method with the given places of the parameters in FieldColumns order: (start, end)
// columns, or in the delimited layout field numbers in `first`.
inline CalcInfoValues describe(NewStarGlobal& state, const QString& method, bool delimited,
                               std::initializer_list<std::pair<int, int>> places) {
    state.MetMethod = method;
    CalcInfoValues values;
    if (delimited) {
        values.ColOPt = false;
        values.CommaOpt = true;
        applyDelimitedLayout(values, state);
    } else {
        applyColumnLayout(values, state);
    }
    setSite(values);
    auto place = places.begin();
    for (Param p : AllParams) {
        if (place == places.end()) break;
        startBox(values, p) = QString::number(place->first);
        if (!delimited) endBox(values, p) = QString::number(place->second);
        ++place;
    }
    return values;
}

// tiny_sigma_a.y: year 1-2, month 4-5, day 7-8, hour 10-11, direction 13-18, speed 20-25 (knots),
// sigma-A 27-32; the delimited twin has the same seven fields cut at commas.
inline CalcInfoValues tinySigmaA(NewStarGlobal& state, bool delimited) {
    CalcInfoValues values =
        delimited ? describe(state, SigmaA, true,
                             {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}})
                  : describe(state, SigmaA, false,
                             {{1, 2}, {4, 5}, {7, 8}, {10, 11}, {13, 18}, {20, 25}, {27, 32}});
    values.Delimittext = QStringLiteral(",");
    values.FieldsText = QStringLiteral("7");
    values.KnotsOPt = true;
    values.CalmText = QStringLiteral("1");
    state.MetFileName = fixture(delimited ? QStringLiteral("tiny_sigma_a_delimited.y")
                                          : QStringLiteral("tiny_sigma_a.y"));
    return values;
}

// tiny_srdt.y: as tiny_sigma_a.y with speed in m/s, solar radiation 27-32 and Delta T 34-37; the
// delimited twin cuts the eight fields at semicolons.
inline CalcInfoValues tinySrdt(NewStarGlobal& state, bool delimited) {
    CalcInfoValues values =
        delimited
            ? describe(state, SolarRadiation, true,
                       {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}})
            : describe(state, SolarRadiation, false,
                       {{1, 2}, {4, 5}, {7, 8}, {10, 11}, {13, 18}, {20, 25}, {27, 32}, {34, 37}});
    values.Delimittext = QStringLiteral(";");
    values.FieldsText = QStringLiteral("8");
    values.MsecOpt = true;
    state.MetFileName = fixture(delimited ? QStringLiteral("tiny_srdt_delimited.y")
                                          : QStringLiteral("tiny_srdt.y"));
    return values;
}

} // namespace startest
