#pragma once

#include <QList>

#include <vector>

// What the plume loses on its way to a distance x: dry deposition (source depletion),
// washout, and decay in transit, each as the fraction left at x.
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

// What the plume loses on its way depends on these three values only.
struct Depletion {
    double depositionVelocity = 0; // v_d, m/s
    double scavenging = 0;         // Lambda, 1/s
    double decayConstant = 0;      // lambda, 1/s, decay in transit

    // The fraction of the release still airborne at x (m) for wind speed u (m/s), the vertical
    // integral to x given: dry exp(-sqrt(2/pi) (v_d/u) integral of V), times wet
    // exp(-Lambda x/u), times decay exp(-lambda x/u).
    double factor(double u, double x, double verticalIntegral) const;

    bool operator==(const Depletion&) const = default;
};

} // namespace models
