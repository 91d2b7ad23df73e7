#pragma once

#include <numbers>

// The sector-average Gaussian plume for annual averages (as in Regulatory Guide 1.111 (1977)):
// chi/Q = f sqrt(2/pi) 16 / (2 pi x) V / u, with the vertical term V of Briggs' open-country
// sigma_z (Gifford 1976), reflected at the ground and, for classes A to D, at the lid.
namespace models {

// sqrt(2/pi) x 16 / (2 pi): the sector average over 16 sectors with ground reflection.
constexpr double SectorFactor = 0.7978845608028654 * 16 / (2 * std::numbers::pi);

// The plume mixes uniformly below the lid once sigma_z exceeds this many lid heights.
constexpr double UniformMixingRatio = 1.6;

// Vertical spread in m at x m downwind for class A to G (0 to 6); G as F.
double sigmaZ(int stabilityClass, double x);

// Where sigma_z of a class A to D reaches UniformMixingRatio x lid; infinity for E to G.
double uniformMixingDistance(int stabilityClass, double lid);

// V in 1/m at x for effective height h under the lid: (1/sigma_z) sum of
// exp(-(h - 2 n L)^2 / (2 sigma_z^2)) over n = -3..3 for A to D, n = 0 for E to G; beyond the
// uniform mixing distance sqrt(pi/2) / L.
double verticalTerm(int stabilityClass, double x, double h, double lid);

// chi/Q in s/m3 of one wind direction and class at x: f sqrt(2/pi) 16/(2 pi x) V / u.
inline double chiOverQ(double frequency, double u, double x, double vertical) {
    return frequency * SectorFactor * vertical / (x * u);
}

} // namespace models
