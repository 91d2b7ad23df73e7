#pragma once

#include "models/Transit.h"

#include <QList>

#include <vector>

// What the plume loses on its way to a distance x: dry deposition (source depletion),
// washout, and decay in transit (with growth in flight, Transit.h), as the fraction left at x.
namespace models {

struct PlumeRise;

// The dry depletion integral starts here: that of a ground-level release diverges at 0.
constexpr double DryDepletionStart = 1; // m

// Relative accuracy of the dry depletion integral.
constexpr double IntegralAccuracy = 1e-6;

// The integral of the vertical term V(x') along the path of one plume of a class, with its
// effective height h_e(x') along the path, under the lid, from DryDepletionStart on (that of a
// ground-level release diverges at 0); V switches to its uniform-mixing value where chi/Q does.
// Integrated on ln x by adaptive Gauss-Kronrod to IntegralAccuracy, split where V changes its
// form. `rise` must outlive it.
class VerticalIntegral {
public:
    VerticalIntegral(int stabilityClass, const PlumeRise& rise, double lid);

    // The integral from a to b (m, a <= b); 0 over what lies before DryDepletionStart.
    double between(double a, double b) const;
    // V at x (m).
    double at(double x) const;
    // The integral from DryDepletionStart to each distance (m, in increasing order).
    std::vector<double> upTo(const QList<double>& distances) const;
    // Whether the dry rate is the same all the way from a to b: before DryDepletionStart (none)
    // or beyond the uniform mixing distance.
    bool constantBetween(double a, double b) const {
        return b <= DryDepletionStart || a >= mixing_;
    }
    // Where V changes its form beyond DryDepletionStart (the uniform mixing distance, the end of
    // the transitional rise), in increasing order: over a stretch between two of them it is
    // smooth.
    const std::vector<double>& breaks() const { return breaks_; }

private:
    int stabilityClass_;
    const PlumeRise& rise_;
    double lid_;
    double mixing_;
    std::vector<double> breaks_;
};

// VerticalIntegral::upTo of one plume.
std::vector<double> verticalIntegrals(int stabilityClass, const PlumeRise& rise, double lid,
                                      const QList<double>& distances);

// What the plume loses on its way depends on these values only.
struct Depletion {
    double depositionVelocity = 0; // v_d, m/s
    double scavenging = 0;         // Lambda, 1/s
    Transit transit = Transit::decay(0);

    // Whether every member of the transit's paths is removed at this deposition velocity and
    // scavenging coefficient, so that the fraction left is the product below; otherwise each
    // member is removed at its own rates while airborne (AirborneChains.h).
    bool sharedRemoval() const { return transit.removedAs(depositionVelocity, scavenging); }
    // The fraction of the release still airborne at x (m) for wind speed u (m/s), the vertical
    // integral to x given, where the removal is shared: dry exp(-sqrt(2/pi) (v_d/u) integral of
    // V), times wet exp(-Lambda x/u), times the transit's factor at x/u.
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
