#pragma once

#include "models/Defaults.h"

// Vegetation, milk and meat from the air, the deposition and the ground: the transfer model of
// IAEA Safety Reports Series No. 19 (2001), section 5, and for tritium (HTO) and carbon-14 the
// specific activity models of Regulatory Guide 1.109 (1977), appendix C. Activities in Bq,
// times and decay constants in days.
namespace models {

// A plant the model grows: crops (leafy vegetables and produce, per kg fresh weight) or pasture
// (per kg dry weight).
struct Plant {
    double interception; // alpha, m2/kg
    double exposureDays; // t_e, the growing period that intercepts deposition
    double soilDensity;  // rho, kg/m2 of the root zone
    double holdupDays;   // t_h, from harvest to eating
};

constexpr Plant Crops{defaults::CropInterception, defaults::CropExposureDays,
                      defaults::CropSoilDensity, defaults::CropHoldupDays};
constexpr Plant Pasture{defaults::PastureInterception, defaults::PastureExposureDays,
                        defaults::PastureSoilDensity, defaults::PastureHoldupDays};

// C_v = [d alpha (1 - exp(-lambda_E t_e)) / lambda_E + B C_g / rho] exp(-lambda t_h), with
// lambda_E = lambda + lambda_w: `deposition` d in Bq/(m2 d), `ground` C_g in Bq/m2, `lambda` the
// decay constant per day, `transfer` B the soil-to-plant factor (crops: per kg fresh, pasture:
// per kg dry, per Bq/kg dry soil).
double vegetation(const Plant& plant, double deposition, double ground, double lambda,
                  double transfer);

// Milk in Bq/L: F_m Q_m C_pasture exp(-lambda t_m), `pasture` in Bq/kg dry, F_m in d/L.
double milk(double pasture, double transfer, double lambda);
// Meat in Bq/kg: F_f Q_f C_pasture exp(-lambda t_s), F_f in d/kg.
double meat(double pasture, double transfer, double lambda);

// Tritium in vegetation, Bq/kg fresh: 1000 x 0.75 x 0.5 x chi / H, `air` chi in Bq/m3,
// `humidity` H the absolute humidity in g/m3.
double tritiumInVegetation(double air, double humidity);
// Carbon-14 in vegetation, Bq/kg fresh: 1000 x 0.11 x chi / 0.16.
double carbon14InVegetation(double air);
// Pasture per kg dry from its value per kg fresh.
double dryPasture(double fresh);

} // namespace models
