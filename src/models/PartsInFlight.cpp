#include "models/PartsInFlight.h"

#include "models/PreparedInput.h"

#include <utility>

namespace models {

namespace {

// The transits of the depletions whose members are not all removed as the node is.
QList<Transit> unshared(const QList<Depletion>& depletions) {
    QList<Transit> transits;
    for (const Depletion& d : depletions)
        if (!d.sharedRemoval()) transits << d.transit;
    return transits;
}

} // namespace

PartsInFlight::PartsInFlight(const PreparedInput& prepared, const QList<Depletion>& depletions,
                             const std::vector<double>& taus)
    : p_(prepared), depletions_(depletions), distances_(int(prepared.distances.size())),
      growth_(size_t(depletions.size())), solved_(size_t(depletions.size()), false),
      airborne_(unshared(depletions)) {
    for (qsizetype e = 0; e < depletions.size(); ++e) {
        const Depletion& d = depletions[e];
        if (!d.sharedRemoval()) {
            solved_[size_t(e)] = true;
            depletionOfPart_.push_back(int(e));
        } else if (!d.transit.plain()) {
            growth_[size_t(e)] = d.transit.factors(taus);
        }
    }
}

std::vector<std::vector<double>> PartsInFlight::left(const Plume& plume) {
    std::vector<std::vector<double>> left(size_t(depletions_.size()));
    for (size_t e = 0; e < left.size(); ++e)
        if (!solved_[e]) left[e] = productForm(int(e), plume);
    if (depletionOfPart_.empty()) return left;
    std::vector<std::vector<double>> factors =
        airborne_.factors(*plume.integral, plume.upTo, plume.speed, p_.distances);
    for (size_t part = 0; part < factors.size(); ++part)
        left[size_t(depletionOfPart_[part])] = std::move(factors[part]);
    return left;
}

// The node's dry and wet depletion over the whole path times the transit's decay and growth.
std::vector<double> PartsInFlight::productForm(int e, const Plume& plume) const {
    const Depletion& d = depletions_[e];
    const double plainDecay = d.plainDecayConstant();
    const std::vector<double>& growth = growth_[size_t(e)];
    std::vector<double> left(size_t(distances_), 0.0);
    for (int n = 0; n < distances_; ++n) {
        left[size_t(n)] =
            d.removal(plume.speed, p_.distances[n], plume.upTo[size_t(n)], plainDecay);
        if (!growth.empty()) left[size_t(n)] *= growth[size_t(plume.wind * distances_ + n)];
    }
    return left;
}

} // namespace models
