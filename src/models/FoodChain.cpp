#include "models/FoodChain.h"

#include <cmath>

namespace models {

namespace {

constexpr double GramsPerKilogram = 1000;
constexpr double GramsPerLitre = 1000; // of water

double milkDelay(double lambda) {
    return std::exp(-lambda * defaults::MilkDelayDays);
}

double slaughterDelay(double lambda) {
    return std::exp(-lambda * defaults::SlaughterDelayDays);
}

} // namespace

Uptake uptake(const Plant& plant, double lambda, std::optional<double> transfer) {
    const double effective = lambda + defaults::WeatheringPerDay;
    const double untilEaten = std::exp(-lambda * plant.holdupDays);
    return {plant.interception * -std::expm1(-effective * plant.exposureDays) / effective *
                untilEaten,
            transfer.value_or(0) / plant.soilDensity * untilEaten};
}

double milkPerPasture(double transfer, double lambda) {
    return transfer * defaults::CowFeedPerDay * milkDelay(lambda);
}

double meatPerPasture(double transfer, double lambda) {
    return transfer * defaults::BeefFeedPerDay * slaughterDelay(lambda);
}

double tritiumInPlantWater(double air, double humidity) {
    return GramsPerLitre * defaults::TritiumWaterRatio * air / humidity;
}

double tritiumInVegetation(double air, double humidity) {
    return defaults::PlantWaterFraction * tritiumInPlantWater(air, humidity);
}

double carbon14InVegetation(double air) {
    return GramsPerKilogram * defaults::PlantCarbonFraction * air / defaults::AirCarbon;
}

double dryPasture(double fresh) {
    return fresh / defaults::PastureDryMatter;
}

double tritiumInMilk(double air, double humidity, double lambda) {
    return defaults::MilkTritiumRatio * tritiumInPlantWater(air, humidity) * milkDelay(lambda);
}

double tritiumInMeat(double air, double humidity, double lambda) {
    return defaults::MeatTritiumRatio * tritiumInPlantWater(air, humidity) * slaughterDelay(lambda);
}

double carbon14InMilk(double air, double lambda) {
    return defaults::MilkCarbon * air / defaults::AirCarbon * milkDelay(lambda);
}

double carbon14InMeat(double air, double lambda) {
    return defaults::MeatCarbon * air / defaults::AirCarbon * slaughterDelay(lambda);
}

} // namespace models
