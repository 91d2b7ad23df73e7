/*
 * Evaluates the food-chain formulas declared in FoodChain.h: the decay factors over a plant's
 * hold-up and over the milk and slaughter delays, a plant's uptake per unit of deposition and of
 * ground activity, and the tritium and carbon-14 concentrations set by the specific activity of
 * the air. The functions share no state; each is a closed-form expression of its arguments and the
 * defaults. The milk, meat and vegetation functions reuse the delay factors and
 * tritiumInPlantWater rather than repeating their expressions.
 */
#include "models/FoodChain.h"

#include <cmath>

namespace models {

namespace {

// Turns the plant's carbon fraction per kg fresh into grams, so that it meets the air's activity
// per gram of carbon in carbon14InVegetation.
constexpr double GramsPerKilogram = 1000;
// Turns the air moisture's Bq per gram of water into Bq per litre in tritiumInPlantWater.
constexpr double GramsPerLitre = 1000; // of water

} // namespace

double afterHoldup(const Plant& plant, double lambda) {
    return std::exp(-lambda * plant.holdupDays);
}

double afterMilkDelay(double lambda) {
    return std::exp(-lambda * defaults::MilkDelayDays);
}

double afterSlaughterDelay(double lambda) {
    return std::exp(-lambda * defaults::SlaughterDelayDays);
}

Uptake uptake(const Plant& plant, double lambda, std::optional<double> transfer) {
    // Weathering removes deposited activity only while the plant grows, so it joins lambda for the
    // exposure term but not for the hold-up.
    const double effective = lambda + defaults::WeatheringPerDay;
    const double untilEaten = afterHoldup(plant, lambda);
    // -expm1(-x) is 1 - exp(-x) without losing digits when x is tiny. For example, take
    // interception 0.3, exposure 60 d, lambda 0 and a weathering of 0.05/d: effective is 0.05, 1 -
    // exp(-3) is 0.950, divided by 0.05 that is 19.0, and times 0.3 it is 5.70 Bq/kg per Bq/(m2
    // d). An empty transfer makes the root term 0.
    return {plant.interception * -std::expm1(-effective * plant.exposureDays) / effective *
                untilEaten,
            transfer.value_or(0) / plant.soilDensity * untilEaten};
}

double milkPerPasture(double transfer, double lambda) {
    return transfer * defaults::CowFeedPerDay * afterMilkDelay(lambda);
}

double meatPerPasture(double transfer, double lambda) {
    return transfer * defaults::BeefFeedPerDay * afterSlaughterDelay(lambda);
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

// Dividing by the dry-matter fraction turns a value per kg fresh into one per kg dry: 10 Bq/kg
// fresh at 0.2 gives 50 Bq/kg dry.
double dryPasture(double fresh) {
    return fresh / defaults::PastureDryMatter;
}

double tritiumInMilk(double air, double humidity, double lambda) {
    return defaults::MilkTritiumRatio * tritiumInPlantWater(air, humidity) * afterMilkDelay(lambda);
}

double tritiumInMeat(double air, double humidity, double lambda) {
    return defaults::MeatTritiumRatio * tritiumInPlantWater(air, humidity) *
           afterSlaughterDelay(lambda);
}

double carbon14InMilk(double air, double lambda) {
    return defaults::MilkCarbon * air / defaults::AirCarbon * afterMilkDelay(lambda);
}

double carbon14InMeat(double air, double lambda) {
    return defaults::MeatCarbon * air / defaults::AirCarbon * afterSlaughterDelay(lambda);
}

} // namespace models
