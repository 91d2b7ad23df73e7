#pragma once

#include "star/core/NewStarGlobal.h"

#include <array>

struct RunPlan;

// Sunrise and sunset in local standard time by a short series expansion of the sun's position by
// day of year, for the sun's centre on the geometric horizon.

// The calendar of two-digit years: a year divisible by 4 is a leap year, 00 included.
inline bool isLeapYear(int year) {
    return year % 4 == 0;
}

// The day of the year (1 January is 1) of a two-digit year, month 1-12 and day.
int dayOfYear(int year, int month, int day);

// Sunset and sunrise (in that order) in hours of the local standard day, for a site's latitude
// (degrees north), longitude (degrees west) and time zone (hours behind Greenwich). On days
// without a sunrise or sunset the times meet at solar noon (no day) or lie 12 hours either side
// of it (no night).
std::array<double, 2> sunTimesForDay(double latitude, double longitude, int timeZone,
                                     int dayOfYear);

// The sun's altitude above the horizon in degrees at `hour` (local standard time, fractions
// allowed) of a day, by the same series.
double solarAltitude(double latitude, double longitude, int timeZone, int dayOfYear, double hour);

// True when the record's month, day or hour is the missing code -999: such an hour has no sun
// times and no class.
inline bool dateMissing(const NewStarGlobal& state) {
    return state.RecMonth == -999 || state.RecDay == -999 || state.RecHour == -999;
}

// Sets SunTimes for the record's day from the plan's table, unless the record's date is missing.
void Calc_Sunset_SunRise(NewStarGlobal& state, const RunPlan& plan);

// Day when sunrise <= hour < sunset.
inline bool isDayHour(const std::array<double, 2>& sunTimes, int hour) {
    return sunTimes[1] <= hour && hour < sunTimes[0];
}
