#include "decay/DecayFactors.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

namespace {

// Decay constants per day along a uranium series path: U-238, Th-234, Pa-234m, U-234, Th-230,
// Ra-226, Rn-222, Po-218, Pb-214, Bi-214, Po-214, Pb-210, Bi-210, Po-210.
const std::vector<double> uranium = {4.24748003874E-13,
                                     0.0287612,
                                     857.0,
                                     7.73024065706E-09,
                                     2.5e-8,
                                     1.187e-6,
                                     0.181,
                                     322.0,
                                     37.2,
                                     50.2,
                                     3.6e8,
                                     8.5e-5,
                                     0.138,
                                     5.0e-3};

std::vector<double> part(size_t first, size_t count) {
    return {uranium.begin() + first, uranium.begin() + first + count};
}

TEST(ChainDecayFactor, MatchesTheBatemanSolutionAndItsLimits) {
    const double t = 500.0 / 86400;
    const struct {
        std::vector<double> lambdas;
        double days;
        double expected; // the closed formulas, or the sum in 80-digit arithmetic
    } cases[] = {
        {{0.3}, 2, std::exp(-0.6)},
        {{0.01, 0.2}, 5, 0.2 / 0.19 * (std::exp(-0.05) - std::exp(-1.0))},
        {{0.1, 0.1}, 5, 0.1 * 5 * std::exp(-0.5)},
        {{0.2, 0.2, 0.2}, 3, 0.04 * 9 / 2 * std::exp(-0.6)},
        {{0, 0.3}, 2, 1 - std::exp(-0.6)},
        {{0.3, 0}, 2, 0},
        {{0.1, 1000, 0.1 + 1e-12}, 5, 0.30323499422385465},
        {std::vector<double>(25, 0.2), 30, 1.8930297867524876e-8},
        {part(0, 4), t, 2.5220546710000024e-15},
        {part(0, 7), t, 3.0463896423740751e-38},
        {part(0, 14), 36525, 8.3697157424408575e-10},
        {part(3, 7), 1, 7.3844444848753806e-16},
    };
    for (const auto& c : cases) {
        const double actual = chainDecayFactor(c.lambdas, c.days);
        EXPECT_NEAR(actual, c.expected, 1e-11 * std::abs(c.expected))
            << c.lambdas.size() << " members, " << c.days << " days";
    }
}

TEST(ChainDecayFactor, IsContinuousThroughEqualConstants) {
    const double equal = chainDecayFactor(std::vector<double>{0.05, 0.05, 0.4}, 7);
    for (double gap : {1e-13, 1e-9, 1e-6}) {
        const double close = chainDecayFactor(std::vector<double>{0.05, 0.05 + gap, 0.4}, 7);
        EXPECT_NEAR(close, equal, 100 * gap * equal)
            << gap; // the product alone moves by gap / 0.05
    }
}

// Beyond a double's range (a time step far too small or too large for its build-up time) the
// factor is not a number, and it is found at once.
TEST(ChainDecayFactor, IsNotANumberForAnExponentBeyondRange) {
    const double infinity = std::numeric_limits<double>::infinity();
    for (const std::vector<double>& lambdas :
         {std::vector<double>{0.1, 0.2}, {0, 0.2}, {0.2, 0.2, 0.2}, part(0, 14)})
        EXPECT_TRUE(std::isnan(chainDecayFactor(lambdas, infinity))) << lambdas.size();
    EXPECT_TRUE(std::isnan(chainDecayFactor(std::vector<double>{1e300, 1e10}, 1e10)));
}

} // namespace
