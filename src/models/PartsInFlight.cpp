#include "models/PartsInFlight.h"

#include "models/PreparedInput.h"

#include <utility>

namespace models {

namespace {

// The depletions whose members are solved in flight, those that may be left out or the others.
std::vector<int> solvedInFlight(const QList<Depletion>& depletions,
                                const std::vector<bool>& candidates, bool apart) {
    std::vector<int> solved;
    for (qsizetype e = 0; e < depletions.size(); ++e)
        if (!depletions[e].sharedRemoval() && candidates[size_t(e)] == apart)
            solved.push_back(int(e));
    return solved;
}

QList<Transit> transitsOf(const QList<Depletion>& depletions, const std::vector<int>& which) {
    QList<Transit> transits;
    for (int e : which)
        transits << depletions[e].transit;
    return transits;
}

} // namespace

PartsInFlight::PartsInFlight(const PreparedInput& prepared, const QList<Depletion>& depletions,
                             const std::vector<double>& taus, const std::vector<bool>& candidates)
    : p_(prepared), depletions_(depletions), distances_(int(prepared.distances.size())),
      growth_(size_t(depletions.size())), most_(size_t(depletions.size())), candidates_(candidates),
      solved_(solvedInFlight(depletions, candidates, false)),
      apart_(solvedInFlight(depletions, candidates, true)),
      chains_(transitsOf(depletions, solved_)) {
    for (qsizetype e = 0; e < depletions.size(); ++e) {
        const Transit& transit = depletions[e].transit;
        if (candidates[size_t(e)])
            most_[size_t(e)] = transit.mostGrowths(taus);
        else if (depletions[e].sharedRemoval() && !transit.plain())
            growth_[size_t(e)] = transit.factors(taus);
    }
}

std::vector<std::vector<double>> PartsInFlight::left(const Plume& plume) {
    std::vector<std::vector<double>> left(size_t(depletions_.size()));
    for (size_t e = 0; e < left.size(); ++e)
        if (candidates_[e])
            left[e].assign(size_t(distances_), 0.0);
        else if (depletions_[qsizetype(e)].sharedRemoval())
            left[e] = productForm(int(e), plume);
    solve(chains_, solved_, plume, left);
    return left;
}

std::vector<std::vector<double>> PartsInFlight::candidatesLeft(const Plume& plume) {
    if (!apartChains_) apartChains_.emplace(transitsOf(depletions_, apart_));
    std::vector<std::vector<double>> left(size_t(depletions_.size()));
    solve(*apartChains_, apart_, plume, left);
    return left;
}

std::vector<std::vector<double>> PartsInFlight::most(const Plume& plume,
                                                     std::vector<std::vector<double>> left) const {
    for (size_t e = 0; e < left.size(); ++e)
        if (candidates_[e])
            left[e].assign(most_[e].begin() + plume.wind * distances_,
                           most_[e].begin() + (plume.wind + 1) * distances_);
    return left;
}

// The parts of `depletions` solved by `chains` into `left`.
void PartsInFlight::solve(AirborneChains& chains, const std::vector<int>& depletions,
                          const Plume& plume, std::vector<std::vector<double>>& left) const {
    if (depletions.empty()) return;
    std::vector<std::vector<double>> factors =
        chains.factors(*plume.integral, plume.upTo, plume.speed, p_.distances);
    for (size_t part = 0; part < factors.size(); ++part)
        left[size_t(depletions[part])] = std::move(factors[part]);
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
