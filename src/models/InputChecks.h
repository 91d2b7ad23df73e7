#pragma once

#include "models/InputDat.h"

#include <QString>
#include <QStringList>

#include <limits>
#include <optional>

// Prestep's checks of what the three programs need from the read input: one sentence per
// problem, naming the user's file (the dataset, its wind and population files), the line and
// the field, and for a value out of bounds the bounds. The physical bounds hold a value that
// would give a wrong number out of the run, such as a field shifted by one column.
class DecayData;

namespace models {

struct WindInput;
struct PopulationInput;
struct ExternalCoefficients;
struct InhalationCoefficient;

constexpr double MaxDoseCoefficient = 1e-3;          // Sv/Bq, committed dose per intake
constexpr double MinLidHeight = 10;                  // m, where classes A to D need a lid
constexpr double MaxStackHeight = 1000;              // m
constexpr double MaxDepositionVelocity = 1;          // m/s, VD and VG each
constexpr double MinDistance = 1, MaxDistance = 2e5; // m
// Beyond any real source, and within what the plume rise and the build-up's whole days keep
// finite and printable.
constexpr double MaxExitVelocity = 1000;    // m/s
constexpr double MaxStackDiameter = 100;    // m
constexpr double MaxSourceArea = 1e8;       // m2, of an area source: 10 km by 10 km
constexpr double MaxHeatRelease = 1e12;     // cal/s
constexpr double MaxFixedRise = 10000;      // m
constexpr double MaxBuildUpYears = 5e6;     // years
constexpr double MaxShortDecay = 3.15576e7; // s, one year
constexpr double MaxRelease = 1e20;         // Ci/y, of a nuclide or chain node from one source
// What the largest release builds up over the longest build-up time, decay aside.
constexpr double MaxBuildUpActivity = MaxRelease * MaxBuildUpYears; // Ci
constexpr double MaxTransferFactor = 1000; // B_vs, B_vas, F_m (d/L), F_f (d/kg)
constexpr double MaxPeople = 1e10;         // in one cell of a population file
// Above the hottest air temperature measured (330 K), the wettest year (2,650 cm), the vapour
// of saturated air at 50 degrees C (83 g/m3); a lid above the 99999 m its five columns hold.
constexpr double MaxAirTemperature = 350; // K
// Below the coldest air measured (184 K): a temperature typed as if Celsius ("15") is refused.
constexpr double MinAirTemperature = 180; // K
constexpr double MaxPrecipitation = 3000; // cm/y
constexpr double MaxHumidity = 100;       // g/m3
constexpr double MaxLidHeight = 1e5;      // m
constexpr double MaxWindSpeed = 150;      // m/s, above the strongest gust measured (113 m/s)
// A soil loss of 1 per day empties the ground in days; the library's is 5.48E-05 per day.
constexpr double MaxSurfaceRemoval = 1; // 1/d
// A hundred times the library's washout in the wettest climate (1E-07 1/s per cm/y of rain).
constexpr double MaxScavenging = 1e-2; // 1/s
// Above the shortest-lived nuclide of the library, Po-212 (half-life 0.3 us, 2.0E+11 per day).
constexpr double MaxDecayConstant = 1e12; // 1/d
// Some hundred times the largest of any nuclide (Tl-208: 1.7E-13 and 2.0E-15).
constexpr double MaxAirSubmersion = 1e-10; // Sv m3 / (Bq s)
constexpr double MaxGroundSurface = 1e-12; // Sv m2 / (Bq s)
// No upper bound: outOfBounds then says "0 or more".
constexpr double Unbounded = std::numeric_limits<double>::max();

// `wind` is null when INPUT.WND could not be read (its problems are reported already);
// `population` likewise for a population run, and null for an individual run.
QStringList checkInput(const InputDat& input, const WindInput* wind,
                       const PopulationInput* population);

// The chain section against the nuclide blocks, as the save writes it: each node a nuclide of
// the blocks or a daughter, by the decay data, of a node before it, and a node for every
// nuclide. The first node or nuclide that fails, or nothing.
QStringList checkChainSection(const DecayData& decay, const InputDat& input);

// The bounds of a record of the program folder's dose coefficient tables, `line` its line in
// `table`'s file.
void checkTableRecord(const char* table, int line, const ExternalCoefficients& record,
                      QStringList& problems);
void checkTableRecord(const char* table, int line, const InhalationCoefficient& record,
                      QStringList& problems);

// "is 350.01, not a number from 180 to 350 K" or "is blank, not a number from ..." when `value`
// lies outside `low` to `high` (or is not finite, or is missing); nothing when it lies within.
// The value is quoted as its field holds it, the bounds as a person reads them.
std::optional<QString> outOfBounds(const Value& value, double low, double high,
                                   const QString& unit = {});

// A number as a person reads it, to 15 significant digits: plain from 0.001 to below a million
// ("350.01", "200000"), else with a power of ten ("1E+12", "3.15576E+07", "1E-10").
QString readable(double value);

} // namespace models
