#include "models/PlumeRise.h"

#include <gtest/gtest.h>

using namespace models;

namespace {

constexpr int A = 0, C = 2, D = 3, E = 4, F = 5, G = 6;

// Effective heights against hand calculations: u = 3 m/s, T = 290 K, lid 1000 m; a buoyant
// stack of 1e6 cal/s (F = 37 m4/s3) or 5e6 cal/s (F = 185), a momentum stack of d = 2 m and
// w = 10 m/s (F_m = 100 m4/s2), stacks 50 m high.
TEST(PlumeRiseTest, EffectiveHeightsByClassAndPlumeType) {
    const PlumeSource buoyant{50, 0, 0, 1e6}, strong{50, 0, 0, 5e6}, jet{50, 2, 10, 0};
    const PlumeSource weakJet{50, 0.5, 2, 0};
    const double fixedRise = 12.5;
    const struct {
        const char* what;
        PlumeType type;
        PlumeSource source;
        int k;
        double x;
        double expected;
    } cases[] = {
        // 21.425 F^(3/4) / u beyond x_f = 49 F^(5/8) = 468.08 m
        {"buoyant D, F < 55, final", PlumeType::Buoyant, buoyant, D, 1000, 50 + 107.13980927},
        // 1.6 F^(1/3) x^(2/3) / u
        {"buoyant A, transitional at 100 m", PlumeType::Buoyant, buoyant, A, 100, 50 + 38.28828988},
        // 38.71 F^(3/5) / u beyond x_f = 119 F^(2/5) = 960.32 m
        {"buoyant C, F >= 55, final", PlumeType::Buoyant, strong, C, 2000, 50 + 295.80462064},
        // 2.6 (F / (u s))^(1/3), s = g/T x 0.02 (E), 0.035 (F, G)
        {"buoyant E", PlumeType::Buoyant, buoyant, E, 100, 50 + 68.43568416},
        {"buoyant F", PlumeType::Buoyant, buoyant, F, 100, 50 + 56.78974654},
        {"buoyant G as F", PlumeType::Buoyant, buoyant, G, 5000, 50 + 56.78974654},
        // 3 d w / u
        {"momentum D", PlumeType::Momentum, jet, D, 500, 50 + 20},
        // the smaller of 3 d w / u = 20 and 1.5 (F_m / (u sqrt(s)))^(1/3) = 16.29
        {"momentum E, stable limit", PlumeType::Momentum, jet, E, 500, 50 + 16.29391308},
        // 3 d w / u = 1 is the smaller
        {"momentum F, jet limit", PlumeType::Momentum, weakJet, F, 500, 50 + 1},
        {"fixed", PlumeType::Fixed, buoyant, C, 500, 50 + fixedRise},
        {"none", PlumeType::None, buoyant, A, 500, 50},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const PlumeRise rise = plumeRise(c.type, c.source, c.k, 3, 1000, 290, fixedRise);
        EXPECT_NEAR(rise.height(c.x), c.expected, 1e-6);
    }
}

TEST(PlumeRiseTest, TheRiseGrowsToItsFinalHeightAtXf) {
    const PlumeRise rise = plumeRise(PlumeType::Buoyant, {50, 0, 0, 1e6}, D, 3, 1000, 290, 0);
    EXPECT_NEAR(rise.finalDistance, 468.08223370, 1e-6);
    EXPECT_LT(rise.height(200), rise.height(400));
    // The constants of the two forms agree to 0.05 % where they meet.
    EXPECT_NEAR(rise.height(rise.finalDistance * 0.999999), rise.finalHeight(), 0.05);
    EXPECT_DOUBLE_EQ(rise.height(5000), rise.finalHeight());
}

TEST(PlumeRiseTest, TheLidHoldsDownOnlyTheClassesAToD) {
    const PlumeSource stack{990, 2, 10, 0}; // a momentum rise of 20 m in D
    EXPECT_DOUBLE_EQ(plumeRise(PlumeType::Momentum, stack, D, 3, 1000, 290, 0).finalHeight(), 1000);
    EXPECT_NEAR(plumeRise(PlumeType::Momentum, stack, E, 3, 1000, 290, 0).finalHeight(),
                990 + 16.29391308, 1e-6);
}

} // namespace
