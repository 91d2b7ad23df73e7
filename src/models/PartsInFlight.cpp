#include "models/PartsInFlight.h"

#include "models/PreparedInput.h"

#include <utility>

namespace models {

namespace {

// The depletions whose members are solved in flight: not all removed as the node is, nor left
// out.
std::vector<int> solvedInFlight(const QList<Depletion>& depletions,
                                const std::vector<bool>& leftOut) {
    std::vector<int> solved;
    for (qsizetype e = 0; e < depletions.size(); ++e)
        if (!depletions[e].sharedRemoval() && !leftOut[size_t(e)]) solved.push_back(int(e));
    return solved;
}

} // namespace

PartsInFlight::PartsInFlight(const PreparedInput& prepared, const QList<Depletion>& depletions,
                             const std::vector<double>& taus, const std::vector<bool>& leftOut)
    : p_(prepared), depletions_(depletions), distances_(int(prepared.distances.size())),
      growth_(size_t(depletions.size())), most_(size_t(depletions.size())), leftOut_(leftOut),
      depletionOfPart_(solvedInFlight(depletions, leftOut)), airborne_([&] {
          QList<Transit> transits;
          for (int e : depletionOfPart_)
              transits << depletions[e].transit;
          return transits;
      }()) {
    for (qsizetype e = 0; e < depletions.size(); ++e) {
        const Transit& transit = depletions[e].transit;
        if (leftOut[size_t(e)])
            most_[size_t(e)] = transit.mostGrowths(taus);
        else if (depletions[e].sharedRemoval() && !transit.plain())
            growth_[size_t(e)] = transit.factors(taus);
    }
}

std::vector<std::vector<double>> PartsInFlight::left(const Plume& plume) {
    std::vector<std::vector<double>> left(size_t(depletions_.size()));
    for (size_t e = 0; e < left.size(); ++e)
        if (leftOut_[e])
            left[e].assign(size_t(distances_), 0.0);
        else if (depletions_[qsizetype(e)].sharedRemoval())
            left[e] = productForm(int(e), plume);
    if (depletionOfPart_.empty()) return left;
    std::vector<std::vector<double>> factors =
        airborne_.factors(*plume.integral, plume.upTo, plume.speed, p_.distances);
    for (size_t part = 0; part < factors.size(); ++part)
        left[size_t(depletionOfPart_[part])] = std::move(factors[part]);
    return left;
}

std::vector<std::vector<double>> PartsInFlight::most(const Plume& plume,
                                                     std::vector<std::vector<double>> left) const {
    for (size_t e = 0; e < left.size(); ++e)
        if (leftOut_[e])
            left[e].assign(most_[e].begin() + plume.wind * distances_,
                           most_[e].begin() + (plume.wind + 1) * distances_);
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
