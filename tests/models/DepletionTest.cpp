#include "models/Depletion.h"
#include "models/Dispersion.h"
#include "models/PlumeRise.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace models;

namespace {

// The fraction left airborne, hand-calculated: dry exp(-sqrt(2/pi) v_d/u I), wet
// exp(-Lambda x/u), decay exp(-lambda x/u), and all three together their product; a daughter
// formed from its parent in the 500 s before it left the stack goes on growing in flight, as
// (e^(-l1 t) - e^(-l2 t)) at t = 500 s + x/u over the same at 500 s.
TEST(DepletionTest, FactorsOfDryWetAndDecay) {
    const Transit growth{{{{{1, 1e-5}, {1, 1e-3}}}}, 500};
    const struct {
        const char* what;
        Depletion depletion;
        double u, x, integral;
        double expected;
    } cases[] = {
        {"dry", {0.01, 0}, 2, 1000, 100, 0.67102943},                      // exp(-0.39894228)
        {"wet", {0, 1e-4}, 2, 1000, 100, 0.95122942},                      // exp(-0.05)
        {"decay", {0, 0, Transit::decay(1e-3)}, 4, 2000, 100, 0.60653066}, // exp(-0.5)
        {"all three",
         {0.01, 1e-4, Transit::decay(2.5e-4)},
         2,
         1000,
         100,
         0.67102943 * 0.95122942 * 0.88249690},
        {"none", {0, 0}, 2, 1000, 100, 1},
        {"growth", {0, 0, growth}, 2, 1000, 100, 1.60154314},
        {"growth and dry", {0.01, 0, growth}, 2, 1000, 100, 1.60154314 * 0.67102943},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(c.depletion.factor(c.u, c.x, c.integral), c.expected, 1e-8) << c.what;
}

// A ground-level release of a stable class: V = 1/sigma_z integrates in closed form,
// (ln x + b (x - 1)) / a for sigma_z = a x / (1 + b x).
TEST(DepletionTest, TheVerticalIntegralOfAGroundLevelReleaseMatchesItsClosedForm) {
    const PlumeRise ground{};
    const QList<double> distances{50, 800, 3000, 20000};
    for (const auto& [k, a] : {std::pair{4, 0.03}, std::pair{5, 0.016}}) {
        const std::vector<double> integrals = verticalIntegrals(k, ground, 1000, distances);
        for (int n = 0; n < distances.size(); ++n) {
            const double x = distances[n];
            const double expected = (std::log(x) + 0.0003 * (x - 1)) / a;
            EXPECT_NEAR(integrals[size_t(n)] / expected, 1, 1e-6) << k << " " << x;
        }
    }
}

// Beyond the uniform mixing distance V is sqrt(pi/2)/L; before it, a plume with its
// transitional rise is integrated along its height to the accuracy asked (against a
// trapezoid sum of a million steps on a log scale).
TEST(DepletionTest, TheVerticalIntegralFollowsTheRisingPlumeAndTheLid) {
    const double lid = 400;
    const PlumeRise rise = plumeRise(PlumeType::Buoyant, {30, 2, 0, 2e5}, 3, 2.5, lid, 290, 0);
    const double mixing = uniformMixingDistance(3, lid);
    const QList<double> distances{300, mixing + 1000, mixing + 5000};
    const std::vector<double> integrals = verticalIntegrals(3, rise, lid, distances);
    EXPECT_NEAR(integrals[2] - integrals[1], std::sqrt(M_PI / 2) / lid * 4000, 1e-9);

    const int steps = 1000000;
    const double t0 = std::log(DryDepletionStart), t1 = std::log(300.0);
    double reference = 0;
    for (int i = 0; i <= steps; ++i) {
        const double x = std::exp(t0 + (t1 - t0) * i / steps);
        const double weight = (i == 0 || i == steps) ? 0.5 : 1;
        reference += weight * verticalTerm(3, x, rise.height(x), lid) * x;
    }
    reference *= (t1 - t0) / steps;
    EXPECT_NEAR(integrals[0] / reference, 1, 1e-5);
}

} // namespace
