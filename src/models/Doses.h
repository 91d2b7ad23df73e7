#pragma once

#include "models/Defaults.h"
#include "models/Units.h"

// The adult's annual effective dose (Sv/y) from concentrations in becquerels, committed over 50
// years for intakes, and the risk it carries.
namespace models {

constexpr double MremPerSievert = 1e5;
constexpr double BqPerCubicMetrePerPicocuriePerLitre = 37;

// chi x B x e_inh: `air` in Bq/m3, `coefficient` in Sv/Bq, `breathing` B in m3/y.
double inhalationDose(double air, double coefficient,
                      double breathing = defaults::BreathingPerYear);

// C x h x seconds a year x occupancy, for air submersion (`concentration` in Bq/m3, h in
// Sv m3/(Bq s)) or the ground surface (Bq/m2, Sv m2/(Bq s)).
double externalDose(double concentration, double coefficient,
                    double secondsPerYear = SecondsPerYear, double occupancy = defaults::Occupancy);

// Radon-222 and its short-lived progeny outdoors (UNSCEAR 2000 Report, annex B): the
// equilibrium equivalent concentration of the progeny (Bq/m3) times 9 nSv per (Bq h/m3) times
// the hours of the year at the place.
double radonDose(double equilibriumEquivalent);
// The working level (WL) of an equilibrium equivalent concentration in Bq/m3.
double workingLevel(double equilibriumEquivalent);

// Lifetime detriment of a dose (ICRP Publication 103, whole population); it describes a
// population, not one person.
constexpr double riskOf(double dose) {
    return dose * defaults::RiskPerSievert;
}

} // namespace models
