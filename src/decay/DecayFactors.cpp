#include "decay/DecayFactors.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <vector>

namespace {

// Nodes lying within this spread (lambda times days) are taken together by a Taylor series; the
// recurrence divides only by differences above it, where it loses no precision.
constexpr double ClusterSpread = 1.0;
// With every node within s <= 1/2 of the midpoint, term q is at most s^q / q! of the first:
// below this from the 24th term on, and far sooner where the nodes lie closer.
constexpr int TaylorTerms = 24;
constexpr double NegligibleTerm = 1e-17;

// (-1)^p times the divided difference of e^(-z) over z[0..p], in any order, lying from `low` to
// `high` at most ClusterSpread apart: the Taylor series about their midpoint c, in which term q
// carries the complete homogeneous symmetric polynomial of degree q in z_i - c.
double clusterDifference(const double* z, int count, double low, double high) {
    const double c = (low + high) / 2;
    const double spread = (high - low) / 2;
    int terms = 1;
    for (double bound = 1; terms < TaylorTerms && bound > NegligibleTerm; ++terms)
        bound *= spread / terms;
    std::array<double, TaylorTerms> h{};
    h[0] = 1;
    for (int i = 0; i < count; ++i)
        for (int q = 1; q < terms; ++q)
            h[q] += (z[i] - c) * h[q - 1];

    double coefficient = 1; // 1 / (p + q)!
    for (int k = 2; k < count; ++k)
        coefficient /= k;
    double sum = 0;
    for (int q = 0; q < terms; ++q) {
        sum += (q % 2 ? -coefficient : coefficient) * h[q];
        coefficient /= count + q;
    }
    return std::exp(-c) * sum;
}

// (-1)^p times the divided difference of e^(-z) over the sorted nodes z[0..p]. Ranges wider than
// ClusterSpread follow the recurrence D(i, j) = (D(i, j-1) - D(i+1, j)) / (z_j - z_i), in which
// every D is positive; narrower ones are Taylor series.
class SortedDifferences {
public:
    explicit SortedDifferences(std::vector<double> nodes) : z_(std::move(nodes)) {
        const size_t n = z_.size();
        memo_.assign(n * n, std::numeric_limits<double>::quiet_NaN());
    }

    double of(size_t i, size_t j) {
        double& d = memo_[i * z_.size() + j];
        if (std::isnan(d)) {
            if (z_[j] - z_[i] <= ClusterSpread)
                d = clusterDifference(&z_[i], int(j - i + 1), z_[i], z_[j]);
            else
                d = (of(i, j - 1) - of(i + 1, j)) / (z_[j] - z_[i]);
        }
        return d;
    }

private:
    std::vector<double> z_;
    std::vector<double> memo_;
};

} // namespace

double alternatingExpDifference(std::span<const double> z) {
    if (z.size() == 1) return std::exp(-z[0]);
    // Nodes lying close together need neither sorting nor the recurrence.
    const auto [low, high] = std::minmax_element(z.begin(), z.end());
    if (*high - *low <= ClusterSpread)
        return clusterDifference(z.data(), int(z.size()), *low, *high);
    std::vector<double> sorted(z.begin(), z.end());
    std::sort(sorted.begin(), sorted.end());
    return SortedDifferences(std::move(sorted)).of(0, z.size() - 1);
}

double chainDecayFactor(std::span<const double> lambdas, double days) {
    std::vector<double> z(lambdas.size());
    std::transform(lambdas.begin(), lambdas.end(), z.begin(),
                   [days](double lambda) { return lambda * days; });
    if (z.size() == 1) return std::exp(-z[0]);
    // The recursion below needs finite nodes; beyond them the factor is not a number.
    if (!std::all_of(z.begin(), z.end(), [](double x) { return std::isfinite(x); }))
        return std::numeric_limits<double>::quiet_NaN();

    double factor = alternatingExpDifference(z);
    // Multiplied in one by one, so that neither the product nor the difference alone need
    // stay within range.
    for (size_t i = 1; i < z.size() && factor != 0; ++i)
        factor *= z[i];
    return factor;
}

double chainBuildUpFactor(std::span<const double> lambdas, std::span<const double> removals,
                          double days) {
    // The feed's integral is one more member that does not decay: the node 0.
    std::vector<double> z(lambdas.size() + 1);
    for (size_t k = 0; k < lambdas.size(); ++k)
        z[k] = (lambdas[k] + removals[k]) * days;
    if (!std::all_of(z.begin(), z.end(), [](double x) { return std::isfinite(x); }))
        return std::numeric_limits<double>::quiet_NaN();

    double factor = days * alternatingExpDifference(z);
    for (size_t k = 1; k < lambdas.size() && factor != 0; ++k)
        factor *= lambdas[k] * days;
    return factor;
}
