#pragma once

#include "models/InputDat.h"

#include <limits>

// Effective release height h_e = h_s + dh by the plume rise formulas of Briggs (Plume Rise,
// 1969; Some recent analyses of plume rise observation, 1971; Plume rise predictions, 1975).
namespace models {

constexpr double StandardGravity = 9.80665; // m/s2

// Potential temperature gradient of the stable classes E (0.02 K/m) and F, G (0.035 K/m).
double potentialTemperatureGradient(int stabilityClass);

// Buoyancy flux F = 3.7e-5 x Q_H in m4/s3, Q_H the heat release in cal/s.
double buoyancyFlux(double heatRelease);
// Momentum flux F_m = w^2 d^2 / 4 in m4/s2 (w exit velocity m/s, d diameter m).
double momentumFlux(double exitVelocity, double diameter);
// Stability parameter s = (g / T_a) dtheta/dz in 1/s2 for the stable classes E to G.
double stabilityParameter(int stabilityClass, double airTemperature);

struct PlumeRise {
    double stackHeight = 0;
    double finalRise = 0; // m
    // Buoyant plumes of classes A to D rise as dh(x) = transitional x x^(2/3) up to
    // finalDistance; 0 where the final rise holds from the stack on.
    double transitional = 0;
    double finalDistance = 0; // m
    // The plume of classes A to D stays at or below the lid.
    double ceiling = std::numeric_limits<double>::infinity();

    // h_e at a distance x (m) downwind.
    double height(double x) const;
    // h_e once the plume has risen fully.
    double finalHeight() const;
};

struct PlumeSource {
    double height = 0, diameter = 0, exitVelocity = 0, heatRelease = 0;
};

// The rise of a source for a class and wind speed u (m/s) under the lid (m), at the air
// temperature (K): buoyant, momentum, the fixed rise of the class, or none (area sources too).
PlumeRise plumeRise(PlumeType type, const PlumeSource& source, int stabilityClass, double u,
                    double lid, double airTemperature, double fixedRise);

} // namespace models
