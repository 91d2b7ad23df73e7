#pragma once

#include <QList>
#include <QString>

// The values the model takes that the dataset does not carry, with their sources. The general
// data file prints every one; the computation reads them from here.
namespace models::defaults {

// Food chain (IAEA Safety Reports Series No. 19, section 5).
constexpr double CropInterception = 0.3;   // alpha, m2/kg fresh
constexpr double PastureInterception = 3;  // alpha, m2/kg dry
constexpr double WeatheringPerDay = 0.05;  // lambda_w, 1/d
constexpr double CropExposureDays = 60;    // t_e
constexpr double PastureExposureDays = 30; // t_e
constexpr double CropSoilDensity = 260;    // rho, kg/m2
constexpr double PastureSoilDensity = 130; // rho, kg/m2
constexpr double CropHoldupDays = 14;      // t_h
constexpr double PastureHoldupDays = 0;    // t_h
constexpr double CowFeedPerDay = 16;       // Q_m, kg dry/d
constexpr double MilkDelayDays = 1;        // t_m
constexpr double BeefFeedPerDay = 12;      // Q_f, kg dry/d
constexpr double SlaughterDelayDays = 20;  // t_s
// Specific activity models of tritium and carbon-14 (Regulatory Guide 1.109 (1977), app. C).
constexpr double PastureDryMatter = 0.2;
constexpr double PlantWaterFraction = 0.75;  // of fresh vegetation
constexpr double TritiumWaterRatio = 0.5;    // plant water to air moisture, specific activity
constexpr double PlantCarbonFraction = 0.11; // of fresh vegetation
constexpr double AirCarbon = 0.16;           // g/m3
// Milk and meat of tritium and carbon-14 in equilibrium with their feed (IAEA TECDOC-1616 (2009)):
// the HTO concentration ratios, Bq/kg fresh per Bq/L of the feed's water, and the carbon
// contents, g/kg fresh, of cow's milk and beef.
constexpr double MilkTritiumRatio = 0.87;
constexpr double MeatTritiumRatio = 0.66;
constexpr double MilkCarbon = 65;
constexpr double MeatCarbon = 200;
// The adult (IAEA Safety Reports Series No. 19).
constexpr double BreathingPerYear = 8400; // m3/y
constexpr double Occupancy = 1;
constexpr double VegetablesPerYear = 410; // kg fresh/y: leafy vegetables 1/4, produce 3/4
constexpr double MilkPerYear = 250;       // L/y
constexpr double MeatPerYear = 100;       // kg/y
// Radon-222 outdoors (UNSCEAR 2000 Report, annex B): the dose per exposure to the equilibrium
// equivalent concentration of its short-lived progeny, the concentration of radon in
// equilibrium with them that carries their potential alpha energy: 0.105 C(Po-218) +
// 0.516 C(Pb-214) + 0.379 C(Bi-214). One working level is an equilibrium equivalent
// concentration of 3700 Bq/m3 (100 pCi/L of radon in equilibrium). The outdoor equilibrium
// factor stands in where the run does not follow the progeny.
constexpr double Po218Weight = 0.105, Pb214Weight = 0.516, Bi214Weight = 0.379;
constexpr double EquilibriumEquivalentPerWorkingLevel = 3700; // Bq/m3
constexpr double RadonEquilibriumFactor = 0.6;
constexpr double RadonDosePerExposure = 9e-9; // Sv per (Bq h/m3)
constexpr double HoursPerYear = 8766;
// Lifetime detriment per effective dose, whole population (ICRP Publication 103): cancer
// 5.5E-02 and heritable effects 0.2E-02 per Sv.
constexpr double RiskPerSievert = 5.7e-2;

struct Entry {
    QString what, value, source;
};

// Every default, the dispersion's constants included, as the general data file lists them.
const QList<Entry>& entries();

} // namespace models::defaults
