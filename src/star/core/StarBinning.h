#pragma once

#include <QtGlobal>

#include <algorithm>
#include <array>

struct NewStarGlobal;
struct RunPlan;

// Counting classified hours into the STAR array and turning the counts into frequencies.

// The direction sector 1 to 16 of a wind direction in degrees (sector 1 centred on north; the
// lower end of each sector's range excluded, the upper end included).
inline int sectorOf(double direction);

// The speed class 1 to 6 of a wind speed in knots rounded to hundredths, or 0 for calm (below
// the calm value and at most 3 knots).
inline int speedClassOf(double knots, double calmValue);

// True when the record in work is a missing hour: a missing date, a blank value, or a value equal
// to its missing-value code (Delta T under the solar radiation method only).
bool hourIsMissing(const NewStarGlobal& state, const RunPlan& plan);

// Counts the record in work: missing (also when it has no class 1 to 6), calm or valid; limits the
// change of class from the previous counted hour to one; adds the hour to StarCounts or
// CalmsByStab.
void Place_Values_In_Array(NewStarGlobal& state, const RunPlan& plan);

// Sets every used cell of the STAR arrays and the class counts to 0.
void zeroStarArrays(NewStarGlobal& state);

struct Frequencies {
    bool computed = false; // false when no hour without a missing value was counted
    // Calm hours of a stability class that has no hour in speed classes 1 and 2: they appear in
    // no frequency.
    std::array<qint64, 7> undistributedCalms{};
};

// StarFreq from StarCounts, with each class's calm hours spread over its lowest speed class in
// proportion to the sectors' hours in speed classes 1 and 2. Nothing changes when N is 0.
Frequencies Determine_Freq_In_Array(NewStarGlobal& state);

// ---- inline for the processing run's hot path ------------------------------------------------

inline int sectorOf(double direction) {
    // Upper ends of sectors 1 to 16; above the last is sector 1 again.
    static constexpr std::array<double, 16> UpperEnds{11.2,  33.8,  56.3,  78.8,  101.3, 123.7,
                                                      146.2, 168.7, 191.3, 213.8, 236.2, 258.8,
                                                      281.2, 303.7, 326.3, 348.7};
    if (!(direction <= 348.7)) return 1;
    // Sectors are about 22.5 degrees wide: start next to the answer (a product, cheaper than the
    // quotient and as good for a guess) and step onto it.
    int sector = std::clamp(int((direction + 11.25) * (1 / 22.5)) + 1, 1, 16);
    while (sector > 1 && direction <= UpperEnds[size_t(sector - 2)])
        --sector;
    while (direction > UpperEnds[size_t(sector - 1)])
        ++sector;
    return sector;
}

inline int speedClassOf(double knots, double calmValue) {
    if (knots > 21) return 6;
    if (knots > 16) return 5;
    if (knots > 10) return 4;
    if (knots > 6) return 3;
    if (knots > 3) return 2;
    return knots >= calmValue ? 1 : 0;
}
