#pragma once

#include "models/Defaults.h"

#include <optional>

// Vegetation, milk and meat from the air, the deposition and the ground: the transfer model of
// IAEA Safety Reports Series No. 19 (2001), section 5, and for tritium (HTO) and carbon-14 the
// specific activity models of Regulatory Guide 1.109 (1977), appendix C (vegetation) and of IAEA
// TECDOC-1616 (2009) (milk and meat). Activities in Bq, times and decay constants in days.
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
// lambda_E = lambda + lambda_w, for deposition d in Bq/(m2 d) and the ground's C_g in Bq/m2: a
// plant's concentration per unit of each.
struct Uptake {
    double perDeposition = 0; // Bq/kg per Bq/(m2 d)
    double perGround = 0;     // Bq/kg per Bq/m2
    double of(double deposition, double ground) const {
        return perDeposition * deposition + perGround * ground;
    }
};

// The uptake of a nuclide of decay constant `lambda` per day and soil-to-plant factor
// `transfer` B (crops: per kg fresh, pasture: per kg dry, per Bq/kg dry soil). Without a factor
// the root uptake is left out and the deposition on the plant alone counts.
Uptake uptake(const Plant& plant, double lambda, std::optional<double> transfer);

// The share of a food's activity left when it is eaten, at `lambda` per day: a plant's decayed
// over its hold-up, milk over the milk delay, meat over the slaughter delay. Every food a person
// eats waits a day or more, so of what a nuclide that lives seconds took up exactly nothing is
// left (what a longer-lived ancestor in the food grows into it meanwhile is not followed).
double afterHoldup(const Plant& plant, double lambda);
double afterMilkDelay(double lambda);
double afterSlaughterDelay(double lambda);

// Milk, Bq/L per Bq/kg dry pasture: F_m Q_m exp(-lambda t_m), F_m in d/L.
double milkPerPasture(double transfer, double lambda);
// Meat, Bq/kg per Bq/kg dry pasture: F_f Q_f exp(-lambda t_s), F_f in d/kg.
double meatPerPasture(double transfer, double lambda);

// Tritium in the water of plants, Bq/L: 1000 x 0.5 x chi / H, `air` chi in Bq/m3, `humidity` H
// the absolute humidity in g/m3 (the air moisture's specific activity, half of it in the plant).
double tritiumInPlantWater(double air, double humidity);
// Tritium in vegetation, Bq/kg fresh: 0.75 kg of water a kg times the plant water's.
double tritiumInVegetation(double air, double humidity);
// Carbon-14 in vegetation, Bq/kg fresh: 1000 x 0.11 x chi / 0.16.
double carbon14InVegetation(double air);
// Pasture per kg dry from its value per kg fresh.
double dryPasture(double fresh);

// The milk (Bq/L, a litre taken as a kilogram) and meat (Bq/kg fresh) of animals whose water and
// carbon are in equilibrium with those of their pasture, decayed over the milk and slaughter
// delays at `lambda` per day. Tritium: the HTO concentration ratio (Bq/kg fresh per Bq/L of the
// feed's water) times the plant water's; carbon-14: the product's carbon (g/kg fresh) times the
// air's specific activity, chi / 0.16 Bq/g of carbon.
double tritiumInMilk(double air, double humidity, double lambda);
double tritiumInMeat(double air, double humidity, double lambda);
double carbon14InMilk(double air, double lambda);
double carbon14InMeat(double air, double lambda);

} // namespace models
