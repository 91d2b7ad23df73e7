#include "star/core/SunTimes.h"

#include "star/core/NewStarGlobal.h"
#include "star/core/RunPlan.h"

#include <algorithm>
#include <cmath>

int dayOfYear(int year, int month, int day) {
    const int column = isLeapYear(year) ? 2 : 1;
    return MonthStartDay[size_t(month)][size_t(column)] + day;
}

namespace {

// The sun on a day of the year: sine and cosine of its declination, and solar noon in hours of
// local mean time at the site's own meridian.
struct SunOfDay {
    double sinDelta;
    double cosDelta;
    double noon;
};

SunOfDay sunOfDay(int dayOfYear) {
    const double f = (dayOfYear - 1) * 0.0172028;
    const double s1 = std::sin(f);
    const double c1 = std::cos(f);
    const double s2 = std::sin(2 * f);
    const double c2 = std::cos(2 * f);
    const double lambda =
        DegPerRad * f + 279.9348 + 1.914827 * s1 - 0.079525 * c1 + 0.019938 * s2 - 0.00162 * c2;
    const double sinDelta = 0.39785 * std::sin(lambda / DegPerRad);
    return {sinDelta, std::sqrt(1 - sinDelta * sinDelta),
            12 + 0.12357 * s1 - 0.004289 * c1 + 0.153809 * s2 + 0.060783 * c2};
}

} // namespace

std::array<double, 2> sunTimesForDay(double latitude, double longitude, int timeZone,
                                     int dayOfYear) {
    const double phi = latitude / DegPerRad;
    const double correction = longitude / 15 - timeZone;
    const SunOfDay sun = sunOfDay(dayOfYear);

    // Beyond the polar circles |cos H| exceeds 1 (no sunrise or no sunset); at a pole on an
    // equinox the quotient has no value and the day is taken as half light.
    double cosH = -(std::sin(phi) * sun.sinDelta) / (std::cos(phi) * sun.cosDelta);
    cosH = std::isnan(cosH) ? 0 : std::clamp(cosH, -1.0, 1.0);
    const double sinH = std::sqrt(1 - cosH * cosH);
    const double h = std::atan2(sinH, cosH) / 15 * DegPerRad;
    return {h + sun.noon + correction, sun.noon - h + correction};
}

double solarAltitude(double latitude, double longitude, int timeZone, int dayOfYear, double hour) {
    const double phi = latitude / DegPerRad;
    const SunOfDay sun = sunOfDay(dayOfYear);
    const double hourAngle = (hour - (sun.noon + longitude / 15 - timeZone)) * 15 / DegPerRad;
    const double sinAltitude =
        std::sin(phi) * sun.sinDelta + std::cos(phi) * sun.cosDelta * std::cos(hourAngle);
    return std::asin(std::clamp(sinAltitude, -1.0, 1.0)) * DegPerRad;
}

void Calc_Sunset_SunRise(NewStarGlobal& state, const RunPlan& plan) {
    if (dateMissing(state)) return;
    state.SunTimes = plan.sunByDay[size_t(dayOfYear(state.RecYear, state.RecMonth, state.RecDay))];
}
