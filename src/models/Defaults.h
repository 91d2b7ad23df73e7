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
// Specific activity models of tritium and carbon-14 (US NRC Regulatory Guide 1.109, app. C).
constexpr double PastureDryMatter = 0.2;
// The adult (IAEA Safety Reports Series No. 19).
constexpr double BreathingPerYear = 8400; // m3/y
constexpr double Occupancy = 1;

struct Entry {
    QString what, value, source;
};

// Every default, the dispersion's constants included, as the general data file lists them.
const QList<Entry>& entries();

} // namespace models::defaults
