#pragma once

#include "models/Transit.h"

#include <QList>

#include <vector>

// What the plume loses on its way to a distance x: dry deposition (source depletion),
// washout, and decay in transit (with growth in flight, Transit.h), each as the fraction left
// at x.
namespace models {

struct PlumeRise;

// The dry depletion integral starts here: that of a ground-level release diverges at 0.
constexpr double DryDepletionStart = 1; // m

// Relative accuracy of the dry depletion integral.
constexpr double IntegralAccuracy = 1e-6;

// The integrals of the vertical term V(x') from DryDepletionStart to each distance (m, in
// increasing order), for a plume of the class with its effective height h_e(x') along the
// path, under the lid; V switches to its uniform-mixing value where chi/Q does. 0 for a
// distance not beyond the start.
std::vector<double> verticalIntegrals(int stabilityClass, const PlumeRise& rise, double lid,
                                      const QList<double>& distances);

// What the plume loses on its way depends on these values only.
struct Depletion {
    double depositionVelocity = 0; // v_d, m/s
    double scavenging = 0;         // Lambda, 1/s
    Transit transit = Transit::decay(0);

    // The fraction of the release still airborne at x (m) for wind speed u (m/s), the vertical
    // integral to x given: dry exp(-sqrt(2/pi) (v_d/u) integral of V), times wet
    // exp(-Lambda x/u), times the transit's factor at x/u.
    double factor(double u, double x, double verticalIntegral) const;
    // The same without what the transit grows or decays, unless it is plain decay, which it
    // takes in: factor() is this times the transit's factor at x/u where that is not plain.
    double removal(double u, double x, double verticalIntegral) const {
        return removal(u, x, verticalIntegral, plainDecayConstant());
    }
    // removal() with plainDecayConstant() worked out once, for a loop over many distances.
    double removal(double u, double x, double verticalIntegral, double plainDecay) const;
    // The constant of a plain decay in transit (1/s); 0 for another transit.
    double plainDecayConstant() const { return transit.plain() ? transit.decayConstant() : 0; }

    bool operator==(const Depletion&) const = default;
};

} // namespace models
