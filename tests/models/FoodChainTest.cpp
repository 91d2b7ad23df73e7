// The food chain of IAEA Safety Reports Series No. 19 and the specific activity models of
// tritium and carbon-14 (vegetation, milk and meat) against hand calculations (deposition 100
// Bq/(m2 d), ground 1E+04 Bq/m2, soil-to-plant factor 0.1, F_m 0.01 d/L, F_f 0.05 d/kg; I-131
// decays at ln 2 / 8.02 d).
#include "models/FoodChain.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace models;

namespace {

const double Iodine = std::log(2) / 8.02; // per day

TEST(FoodChainTest, VegetationMilkAndMeatByHand) {
    const double stablePasture = 4668.911347, iodinePasture = 2169.959739;
    const struct {
        const char* what;
        double value, expected;
    } cases[] = {
        // (100 x 0.3 (1 - e^-3) / 0.05 + 0.1 x 1E+04 / 260) e^0
        {"crops, stable", uptake(Crops, 0, 0.1).of(100, 1e4), 573.973913},
        // (100 x 0.3 (1 - e^-(0.05 + l) 60) / (0.05 + l) + 0.1 x 1E+04 / 260) e^-14 l
        {"crops, I-131", uptake(Crops, Iodine, 0.1).of(100, 1e4), 66.702576},
        // 100 x 3 (1 - e^-1.5) / 0.05 + 0.1 x 1E+04 / 130
        {"pasture, stable", uptake(Pasture, 0, 0.1).of(100, 1e4), stablePasture},
        {"pasture, I-131", uptake(Pasture, Iodine, 0.1).of(100, 1e4), iodinePasture},
        // 0.01 x 16 x C_pasture e^-l
        {"milk, stable", milkPerPasture(0.01, 0) * stablePasture, 747.025815},
        {"milk, I-131", milkPerPasture(0.01, Iodine) * iodinePasture, 318.446695},
        // 0.05 x 12 x C_pasture e^-20 l
        {"meat, stable", meatPerPasture(0.05, 0) * stablePasture, 2801.346808},
        {"meat, I-131", meatPerPasture(0.05, Iodine) * iodinePasture, 231.155740},
        // Deposition alone, and the ground alone.
        {"crops, deposition only", uptake(Crops, 0, 0.1).of(100, 0), 570.127760},
        {"crops, root uptake only", uptake(Crops, 0, 0.1).of(0, 1e4), 3.846154},
        // Without a soil-to-plant factor the deposition on the plant alone.
        {"crops, no factor", uptake(Crops, 0, std::nullopt).of(100, 1e4), 570.127760},
        {"pasture, no factor", uptake(Pasture, 0, std::nullopt).of(100, 1e4), 4661.219039},
        // 1000 x 0.75 x 0.5 x 1 Bq/m3 / 8 g/m3; per kg dry / 0.2
        {"tritium, fresh", tritiumInVegetation(1, 8), 46.875},
        {"tritium, dry pasture", dryPasture(tritiumInVegetation(1, 8)), 234.375},
        // 1000 x 0.11 x 1 Bq/m3 / 0.16 g/m3
        {"carbon-14, fresh", carbon14InVegetation(1), 687.5},
        // 0.87 (milk) and 0.66 (meat) x 1000 x 0.5 x 1 Bq/m3 / 8 g/m3, e^-l and e^-20 l
        {"tritium, milk", tritiumInMilk(1, 8, 0), 54.375},
        {"tritium, meat", tritiumInMeat(1, 8, 0), 41.25},
        {"tritium, milk, decaying as I-131", tritiumInMilk(1, 8, Iodine), 49.872870},
        {"tritium, meat, decaying as I-131", tritiumInMeat(1, 8, Iodine), 7.323618},
        // 65 (milk) and 200 (meat) g/kg x 1 Bq/m3 / 0.16 g/m3, e^-l and e^-20 l
        {"carbon-14, milk", carbon14InMilk(1, 0), 406.25},
        {"carbon-14, meat", carbon14InMeat(1, 0), 1250},
        {"carbon-14, milk, decaying as I-131", carbon14InMilk(1, Iodine), 372.613394},
        {"carbon-14, meat, decaying as I-131", carbon14InMeat(1, Iodine), 221.927831},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(c.value, c.expected, 1e-6 * c.expected) << c.what;
}

} // namespace
