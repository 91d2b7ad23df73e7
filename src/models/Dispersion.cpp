#include "models/Dispersion.h"

#include "models/Sectors.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>

namespace models {

namespace {

// A term below exp(-80) = 2e-35 times the largest adds nothing to the sum, and skipping it spares
// the slow path of exp near underflow. The bound is relative: far below the plume's centre the
// largest term itself may lie far below exp(-80), and it is then the whole value.
constexpr double NegligibleExponent = 80;

} // namespace

double sigmaZ(int k, double x) {
    switch (k) {
    case 0:
        return 0.20 * x;
    case 1:
        return 0.12 * x;
    case 2:
        return 0.08 * x / std::sqrt(1 + 0.0002 * x);
    case 3:
        return 0.06 * x / std::sqrt(1 + 0.0015 * x);
    case 4:
        return 0.03 * x / (1 + 0.0003 * x);
    default: // F, and G as F
        return 0.016 * x / (1 + 0.0003 * x);
    }
}

double uniformMixingDistance(int k, double lid) {
    if (!isUnstableOrNeutral(k) || !std::isfinite(lid))
        return std::numeric_limits<double>::infinity();
    // sigma_z of A to D grows without bound: bracket the distance, then halve the bracket.
    const double target = UniformMixingRatio * lid;
    double low = 0, high = 1;
    while (sigmaZ(k, high) <= target)
        high *= 2;
    for (int i = 0; i < 80 && high - low > 1e-9 * high; ++i) {
        const double mid = (low + high) / 2;
        (sigmaZ(k, mid) <= target ? low : high) = mid;
    }
    return high;
}

double verticalTerm(int k, double x, double h, double lid) {
    const double s = sigmaZ(k, x);
    const double twoS2 = 2 * s * s;
    if (!isUnstableOrNeutral(k)) return std::exp(-h * h / twoS2) / s;
    if (s > UniformMixingRatio * lid) return std::sqrt(std::numbers::pi / 2) / lid;
    std::array<double, 7> exponents; // of the reflections n = -3..3
    for (int n = -3; n <= 3; ++n) {
        const double z = h - 2 * n * lid;
        exponents[size_t(n + 3)] = z * z / twoS2;
    }
    const double least = *std::min_element(exponents.begin(), exponents.end()); // largest term
    double sum = 0;
    for (double exponent : exponents)
        if (exponent - least < NegligibleExponent) sum += std::exp(-exponent);
    return sum / s;
}

} // namespace models
