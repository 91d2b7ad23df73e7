#include "models/Dispersion.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace models;

namespace {

// Briggs' open-country sigma_z (Gifford 1976), hand-calculated.
TEST(DispersionTest, SigmaZByClass) {
    const struct {
        double x;
        double expected[7];
    } cases[] = {
        {100, {20, 12, 7.92118034, 5.59502885, 2.91262136, 1.55339806, 1.55339806}},
        {1000, {200, 120, 73.02967433, 37.94733192, 23.07692308, 12.30769231, 12.30769231}},
        {10000, {2000, 1200, 461.88021535, 150, 75, 40, 40}},
    };
    for (const auto& c : cases)
        for (int k = 0; k < 7; ++k)
            EXPECT_NEAR(sigmaZ(k, c.x), c.expected[k], 1e-7) << "class " << k << " x " << c.x;
}

// chi/Q = f sqrt(2/pi) 16/(2 pi x) V / u, hand-calculated.
TEST(DispersionTest, ChiOverQInEachRegime) {
    const struct {
        const char* what;
        double f, u, x;
        int k;
        double h, lid;
        double expected;
    } cases[] = {
        // n = 0 alone matters under a high lid
        {"class D, reflected at the ground", 0.1, 4, 1000, 3, 50, 1000, 5.61884692e-07},
        // sigma_z 37.9 m under a 60 m lid: the images at h - 2nL add
        {"class D, reflected at ground and lid", 0.1, 4, 1000, 3, 50, 60, 8.06142288e-07},
        // sigma_z 282.8 m > 1.6 x 100 m: f 16 / (2 pi x L u)
        {"class C, mixed uniformly below the lid", 0.1, 4, 5000, 2, 50, 100, 1.27323954e-07},
        // V = 1 / sigma_z
        {"class E, a ground-level release", 0.2, 2, 500, 4, 0, 1000, 3.11542107e-05},
        {"class F, elevated, no lid", 0.05, 1.5, 2000, 5, 60, 1000, 1.88093488e-08},
        // Far below the plume's centre, exponents above 80, values above the 1E-99 the result
        // files print: the direct term alone; then with the lid's image adding 0.3 %.
        {"class D, 80 m above a sigma_z of 5.6 m", 0.1, 4, 100, 3, 80, 1000, 3.65991345e-49},
        {"class D, 90 m under a 91 m lid", 0.1, 4, 100, 3, 90, 91, 5.921940516e-61},
        {"class F, 60 m above a sigma_z of 3.0 m", 0.05, 1.5, 200, 5, 60, 1000, 1.876427162e-90},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const double chi = chiOverQ(c.f, c.u, c.x, verticalTerm(c.k, c.x, c.h, c.lid));
        EXPECT_NEAR(chi / c.expected, 1, 1e-7);
    }
}

TEST(DispersionTest, UniformMixingBeginsWhereSigmaZReachesOnePointSixLids) {
    const double lid = 300;
    for (int k = 0; k < 4; ++k) {
        const double x = uniformMixingDistance(k, lid);
        EXPECT_NEAR(sigmaZ(k, x), 1.6 * lid, 1e-6) << k;
        // Beyond it chi/Q falls as 1/x: the vertical term no longer changes.
        EXPECT_DOUBLE_EQ(verticalTerm(k, 2 * x, 40, lid), verticalTerm(k, 4 * x, 40, lid));
        EXPECT_DOUBLE_EQ(verticalTerm(k, 2 * x, 40, lid), std::sqrt(M_PI / 2) / lid);
    }
    EXPECT_TRUE(std::isinf(uniformMixingDistance(4, lid)));
}

} // namespace
