#pragma once

// Units of the computation: the dataset writes releases in Ci/y, decay constants and the surface
// removal constant per day; the model works in seconds, metres and becquerels.
namespace models {

constexpr double BqPerCi = 3.7e10;
constexpr double SecondsPerDay = 86400;
constexpr double DaysPerYear = 365.25; // one year, everywhere
constexpr double SecondsPerYear = DaysPerYear * SecondsPerDay;

constexpr double perDayToPerSecond(double perDay) {
    return perDay / SecondsPerDay;
}

} // namespace models
