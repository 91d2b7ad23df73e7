#include "models/FoodChain.h"

#include <cmath>

namespace models {

namespace {

constexpr double GramsPerKilogram = 1000;

} // namespace

double vegetation(const Plant& plant, double deposition, double ground, double lambda,
                  double transfer) {
    const double effective = lambda + defaults::WeatheringPerDay;
    const double intercepted =
        deposition * plant.interception * -std::expm1(-effective * plant.exposureDays) / effective;
    const double rootUptake = transfer * ground / plant.soilDensity;
    return (intercepted + rootUptake) * std::exp(-lambda * plant.holdupDays);
}

double milk(double pasture, double transfer, double lambda) {
    return transfer * defaults::CowFeedPerDay * pasture *
           std::exp(-lambda * defaults::MilkDelayDays);
}

double meat(double pasture, double transfer, double lambda) {
    return transfer * defaults::BeefFeedPerDay * pasture *
           std::exp(-lambda * defaults::SlaughterDelayDays);
}

double tritiumInVegetation(double air, double humidity) {
    return GramsPerKilogram * defaults::PlantWaterFraction * defaults::TritiumWaterRatio * air /
           humidity;
}

double carbon14InVegetation(double air) {
    return GramsPerKilogram * defaults::PlantCarbonFraction * air / defaults::AirCarbon;
}

double dryPasture(double fresh) {
    return fresh / defaults::PastureDryMatter;
}

} // namespace models
