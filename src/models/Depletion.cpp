#include "models/Depletion.h"

#include "models/Dispersion.h"
#include "models/PlumeRise.h"
#include "models/Sectors.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <numbers>

namespace models {

namespace {

// Gauss-Kronrod 7-15 points on [-1, 1]: Kronrod nodes and weights, the Gauss weights of the
// odd-numbered nodes.
constexpr std::array<double, 8> KronrodNodes = {
    0.991455371120812639, 0.949107912342758525, 0.864864423359769073, 0.741531185599394440,
    0.586087235467691130, 0.405845151377397167, 0.207784955007898468, 0.000000000000000000};
constexpr std::array<double, 8> KronrodWeights = {
    0.022935322010529225, 0.063092092629978553, 0.104790010322250184, 0.140653259715525919,
    0.169004726639267903, 0.190350578064785410, 0.204432940075298892, 0.209482141084727828};
constexpr std::array<double, 4> GaussWeights = {0.129484966168869693, 0.279705391489276668,
                                                0.381830050505118945, 0.417959183673469388};

constexpr double AbsoluteAccuracy = 1e-9; // where the plume has not yet come down
constexpr int MaxDepth = 30;

// V(x) dx integrated over t = ln x, where V goes about as 1/x.
class VerticalIntegrand {
public:
    VerticalIntegrand(int k, const PlumeRise& rise, double lid) : k_(k), rise_(rise), lid_(lid) {}
    double operator()(double t) const {
        const double x = std::exp(t);
        return verticalTerm(k_, x, rise_.height(x), lid_) * x;
    }

private:
    int k_;
    const PlumeRise& rise_;
    double lid_;
};

double integrate(const VerticalIntegrand& f, double a, double b, double absolute, int depth) {
    const double centre = (a + b) / 2, half = (b - a) / 2;
    const double fc = f(centre);
    double kronrod = fc * KronrodWeights[7];
    double gauss = fc * GaussWeights[3];
    for (size_t i = 0; i < 7; ++i) {
        const double dx = half * KronrodNodes[i];
        const double sum = f(centre - dx) + f(centre + dx);
        kronrod += KronrodWeights[i] * sum;
        if (i % 2 == 1) gauss += GaussWeights[i / 2] * sum;
    }
    kronrod *= half;
    gauss *= half;
    if (std::abs(kronrod - gauss) <= std::max(absolute, IntegralAccuracy * std::abs(kronrod)) ||
        depth >= MaxDepth)
        return kronrod;
    return integrate(f, a, centre, absolute / 2, depth + 1) +
           integrate(f, centre, b, absolute / 2, depth + 1);
}

} // namespace

VerticalIntegral::VerticalIntegral(int k, const PlumeRise& rise, double lid)
    : stabilityClass_(k), rise_(rise), lid_(lid), mixing_(uniformMixingDistance(k, lid)) {
    for (double x : {mixing_, rise.finalDistance})
        if (x > DryDepletionStart && std::isfinite(x)) breaks_.push_back(x);
    std::sort(breaks_.begin(), breaks_.end());
}

double VerticalIntegral::between(double a, double b) const {
    const double uniform = std::sqrt(std::numbers::pi / 2) / lid_;
    const VerticalIntegrand f(stabilityClass_, rise_, lid_);
    double total = 0;
    for (double from = std::max(a, DryDepletionStart); from < b;) {
        double end = b;
        for (double x : breaks_)
            if (x > from && x < end) end = x;
        total += from >= mixing_ ? uniform * (end - from)
                                 : integrate(f, std::log(from), std::log(end), AbsoluteAccuracy, 0);
        from = end;
    }
    return total;
}

double VerticalIntegral::at(double x) const {
    return verticalTerm(stabilityClass_, x, rise_.height(x), lid_);
}

std::vector<double> VerticalIntegral::upTo(const QList<double>& distances) const {
    std::vector<double> result;
    double total = 0, from = 0;
    for (double to : distances) {
        total += between(from, to);
        from = std::max(from, to);
        result.push_back(total);
    }
    return result;
}

std::vector<double> verticalIntegrals(int k, const PlumeRise& rise, double lid,
                                      const QList<double>& distances) {
    return VerticalIntegral(k, rise, lid).upTo(distances);
}

double Depletion::factor(double u, double x, double verticalIntegral) const {
    const double removed = removal(u, x, verticalIntegral);
    return transit.plain() ? removed : removed * transit.factor(x / u);
}

double Depletion::removal(double u, double x, double verticalIntegral, double plainDecay) const {
    return std::exp(-std::sqrt(2 / std::numbers::pi) * depositionVelocity / u * verticalIntegral -
                    (scavenging + plainDecay) * x / u);
}

} // namespace models
