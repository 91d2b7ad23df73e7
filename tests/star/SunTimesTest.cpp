#include "star/core/SunTimes.h"
#include "star/core/NewStarGlobal.h"
#include "star/core/RunPlan.h"

#include <gtest/gtest.h>

#include <cmath>
#include <numbers>

namespace {

constexpr double Sunset = 0, Sunrise = 1;

// Reference times of sunrise and sunset in local standard time by the general solar position
// equations (Spencer, Search 2(5), 172, 1971: equation of time and declination by fractional
// year), for the upper limb
// on the horizon with standard refraction (zenith 90.833 degrees), as almanacs give them. They
// agree with the published almanac times to about a minute at these latitudes.
struct Reference {
    double sunrise;
    double sunset;
};
Reference almanac(double latitude, double westLongitude, int timeZone, int dayOfYear) {
    const double rad = std::numbers::pi / 180;
    const double g = 2 * std::numbers::pi / 365 * (dayOfYear - 1);
    const double eqTime = 229.18 * (0.000075 + 0.001868 * std::cos(g) - 0.032077 * std::sin(g) -
                                    0.014615 * std::cos(2 * g) - 0.040849 * std::sin(2 * g));
    const double decl = 0.006918 - 0.399912 * std::cos(g) + 0.070257 * std::sin(g) -
                        0.006758 * std::cos(2 * g) + 0.000907 * std::sin(2 * g) -
                        0.002697 * std::cos(3 * g) + 0.00148 * std::sin(3 * g);
    const double lat = latitude * rad;
    const double ha = std::acos(std::cos(90.833 * rad) / (std::cos(lat) * std::cos(decl)) -
                                std::tan(lat) * std::tan(decl)) /
                      rad;
    const double noonUtc = 720 + 4 * westLongitude - eqTime; // minutes
    return {(noonUtc - 4 * ha) / 60 - timeZone, (noonUtc + 4 * ha) / 60 - timeZone};
}

} // namespace

TEST(SunTimes, WorkedExamplesToFourDecimals) {
    const struct {
        int month, day, dayOfYear;
        double sunrise, sunset;
    } cases[] = {{6, 1, 152, 4.6436, 19.2756}, {12, 21, 355, 7.3922, 16.5485}};
    for (const auto& c : cases) {
        EXPECT_EQ(dayOfYear(95, c.month, c.day), c.dayOfYear);
        const auto times = sunTimesForDay(40, 105, 7, c.dayOfYear);
        EXPECT_NEAR(times[Sunrise], c.sunrise, 5e-5);
        EXPECT_NEAR(times[Sunset], c.sunset, 5e-5);
    }
}

TEST(SunTimes, LeapYearsByTheTwoDigitYear) {
    for (int year : {0, 4, 96})
        EXPECT_EQ(dayOfYear(year, 3, 1), 61) << year;
    for (int year : {1, 95, 99, -999})
        EXPECT_EQ(dayOfYear(year, 3, 1), 60) << year;
}

TEST(SunTimes, GeometricHorizonLiesInsideTheAlmanacTimes) {
    const struct {
        const char* place;
        double latitude, westLongitude;
        int timeZone;
    } places[] = {{"Miami", 25.77, 80.19, 5},
                  {"Denver", 39.74, 104.99, 7},
                  {"Boston", 42.36, 71.06, 5},
                  {"Winnipeg", 49.90, 97.14, 6}};
    const int days[] = {dayOfYear(95, 1, 15), dayOfYear(95, 4, 15), dayOfYear(95, 7, 15),
                        dayOfYear(95, 10, 15)};
    for (const auto& p : places)
        for (int day : days) {
            const auto times = sunTimesForDay(p.latitude, p.westLongitude, p.timeZone, day);
            const Reference ref = almanac(p.latitude, p.westLongitude, p.timeZone, day);
            const double riseLater = (times[Sunrise] - ref.sunrise) * 60; // minutes
            const double setEarlier = (ref.sunset - times[Sunset]) * 60;
            EXPECT_GT(riseLater, 0) << p.place << " day " << day;
            EXPECT_LT(riseLater, 10) << p.place << " day " << day;
            EXPECT_GT(setEarlier, 0) << p.place << " day " << day;
            EXPECT_LT(setEarlier, 10) << p.place << " day " << day;
        }
}

// The sun's altitude by the same equations (fractional year at the hour).
double almanacAltitude(double latitude, double westLongitude, int timeZone, int dayOfYear,
                       double hour) {
    const double rad = std::numbers::pi / 180;
    const double g = 2 * std::numbers::pi / 365 * (dayOfYear - 1 + (hour - 12) / 24);
    const double eqTime = 229.18 * (0.000075 + 0.001868 * std::cos(g) - 0.032077 * std::sin(g) -
                                    0.014615 * std::cos(2 * g) - 0.040849 * std::sin(2 * g));
    const double decl = 0.006918 - 0.399912 * std::cos(g) + 0.070257 * std::sin(g) -
                        0.006758 * std::cos(2 * g) + 0.000907 * std::sin(2 * g) -
                        0.002697 * std::cos(3 * g) + 0.00148 * std::sin(3 * g);
    const double solarMinutes = hour * 60 + eqTime - 4 * westLongitude + 60 * timeZone;
    const double hourAngle = (solarMinutes / 4 - 180) * rad;
    const double lat = latitude * rad;
    return std::asin(std::sin(lat) * std::sin(decl) +
                     std::cos(lat) * std::cos(decl) * std::cos(hourAngle)) /
           rad;
}

TEST(SunTimes, SolarAltitudeAgreesWithTheAlmanacToAFewTenthsOfADegree) {
    for (int day : {dayOfYear(90, 3, 21), dayOfYear(90, 6, 21), dayOfYear(90, 12, 21)})
        for (double hour : {0.0, 7.0, 9.5, 12.0, 13.0, 17.0})
            EXPECT_NEAR(solarAltitude(39.99, 82.88, 5, day, hour),
                        almanacAltitude(39.99, 82.88, 5, day, hour), 0.3)
                << day << " " << hour;
}

TEST(SunTimes, EquatorAndPolarDaysHaveFiniteTimes) {
    for (int day : {dayOfYear(95, 6, 21), dayOfYear(95, 12, 21)}) {
        const auto equator = sunTimesForDay(0, 0, 0, day);
        EXPECT_NEAR(equator[Sunset] - equator[Sunrise], 12, 1e-6);
        for (double latitude : {70.0, 90.0, -90.0}) {
            const auto polar = sunTimesForDay(latitude, 0, 0, day);
            EXPECT_TRUE(std::isfinite(polar[Sunrise]) && std::isfinite(polar[Sunset]));
            const double light = polar[Sunset] - polar[Sunrise];
            EXPECT_TRUE(std::abs(light) < 1e-6 || std::abs(light - 24) < 1e-6) << latitude;
        }
    }
    // At 70 N the midsummer sun never sets (the day runs from solar midnight, 0.06 h at 0 W) and
    // the midwinter sun never rises.
    const auto midsummer = sunTimesForDay(70, 0, 0, dayOfYear(95, 6, 21));
    const auto midwinter = sunTimesForDay(70, 0, 0, dayOfYear(95, 12, 21));
    for (int hour = 0; hour < 24; ++hour) {
        EXPECT_EQ(isDayHour(midsummer, hour), hour > 0) << hour;
        EXPECT_FALSE(isDayHour(midwinter, hour)) << hour;
    }
}

TEST(SunTimes, DayTestAndMissingDates) {
    EXPECT_TRUE(isDayHour({19.3, 5.0}, 5));
    EXPECT_FALSE(isDayHour({19.0, 5.0}, 19));
    EXPECT_FALSE(isDayHour({19.0, 5.0}, 24));

    NewStarGlobal state;
    state.Latitude = 40;
    state.Longitude = 105;
    state.TimeZone = 7;
    const RunPlan plan = prepareRun(state);
    state.RecYear = 95;
    state.RecMonth = 6;
    state.RecDay = 1;
    Calc_Sunset_SunRise(state, plan);
    EXPECT_NEAR(state.SunTimes[1], 4.6436, 5e-5);
    state.RecMonth = -999;
    state.SunTimes = {};
    Calc_Sunset_SunRise(state, plan);
    EXPECT_TRUE(dateMissing(state));
    EXPECT_EQ(state.SunTimes[0], 0);
}
