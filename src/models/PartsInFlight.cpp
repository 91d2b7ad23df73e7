#include "models/PartsInFlight.h"

#include "models/DispersionComputation.h"
#include "models/PreparedInput.h"
#include "models/ReleaseOrigins.h"

#include <algorithm>
#include <stdexcept>

namespace models {

namespace {

// A part that can form less of its node than this part of what the node's other parts hold
// cannot reach a printed digit of the node (four digits), nor can many such parts together.
constexpr double NegligiblePart = 1e-7;

// The transits of the depletions whose members are not all removed as the node is.
QList<Transit> unshared(const QList<Depletion>& depletions) {
    QList<Transit> transits;
    for (const Depletion& d : depletions)
        if (!d.sharedRemoval()) transits << d.transit;
    return transits;
}

} // namespace

PartsInFlight::PartsInFlight(const PreparedInput& prepared, const ReleaseOrigins& origins,
                             const QList<Depletion>& depletions, const std::vector<double>& taus)
    : p_(prepared), depletions_(depletions), distances_(int(prepared.distances.size())),
      growth_(size_t(depletions.size())), solved_(size_t(depletions.size()), -1),
      most_(size_t(depletions.size())), releases_(size_t(prepared.sourceCount())),
      airborne_(unshared(depletions)) {
    for (qsizetype e = 0; e < depletions.size(); ++e) {
        const Depletion& d = depletions[e];
        if (!d.sharedRemoval()) {
            solved_[size_t(e)] = int(depletionOfPart_.size());
            depletionOfPart_.push_back(int(e));
            const double leaving = d.transit.activityAfter(d.transit.startSeconds);
            std::vector<double>& most = most_[size_t(e)];
            for (double tau : taus)
                most.push_back(d.transit.mostActivity(d.transit.startSeconds + tau) / leaving);
        } else if (!d.transit.plain()) {
            growth_[size_t(e)] = d.transit.factors(taus);
        }
    }
    for (int j = 0; j < prepared.nodes.nodes.size(); ++j)
        for (int i = 0; i < prepared.sourceCount(); ++i)
            for (const ReleasePart& part : origins.whole()[j][size_t(i)]) {
                const qsizetype e =
                    depletions.indexOf(depletionOf(prepared, j, origins.transits()[part.transit]));
                if (e < 0) throw std::logic_error("the depletions lack a part of a node's release");
                if (part.release > 0) releases_[size_t(i)] << Release{j, int(e), part.release};
            }
}

std::vector<std::vector<double>> PartsInFlight::left(const Plume& plume) {
    std::vector<std::vector<double>> left(size_t(depletions_.size()));
    for (size_t e = 0; e < left.size(); ++e)
        if (solved_[e] < 0) left[e] = productForm(int(e), plume);
    if (depletionOfPart_.empty()) return left;
    solve(plume, mayBeLarge(plume, left), left);
    solve(plume, notNegligible(plume, left), left);
    // What the others leave is below the printed digits of their nodes: none.
    for (std::vector<double>& l : left)
        if (l.empty()) l.assign(size_t(distances_), 0);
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

// At each distance, the most that a part of `release` (Ci/y) taking solved depletion e can have
// formed of its node by then.
std::vector<double> PartsInFlight::most(int e, const Plume& plume, double release) const {
    const std::vector<double>& growth = most_[size_t(e)];
    std::vector<double> most(size_t(distances_), 0.0);
    for (int n = 0; n < distances_; ++n)
        most[size_t(n)] = release * growth[size_t(plume.wind * distances_ + n)];
    return most;
}

// The solved depletions whose parts may reach a printed digit of a node beside everything else
// the node may hold: the product forms as they are, the other solved parts at their most.
std::vector<bool> PartsInFlight::mayBeLarge(const Plume& plume,
                                            const std::vector<std::vector<double>>& left) const {
    const QList<Release>& releases = releases_[size_t(plume.source)];
    std::vector<bool> large(left.size(), false);
    for (const Release& r : releases) {
        if (solved_[size_t(r.depletion)] < 0 || large[size_t(r.depletion)]) continue;
        const std::vector<double> own = most(r.depletion, plume, r.release);
        std::vector<double> others(size_t(distances_), 0);
        for (const Release& other : releases) {
            if (other.node != r.node || other.depletion == r.depletion) continue;
            std::vector<double> held = left[size_t(other.depletion)];
            if (solved_[size_t(other.depletion)] >= 0)
                held = most(other.depletion, plume, other.release);
            else
                for (double& v : held)
                    v *= other.release;
            for (int n = 0; n < distances_; ++n)
                others[size_t(n)] = std::max(others[size_t(n)], held[size_t(n)]);
        }
        for (int n = 0; n < distances_; ++n)
            if (!(own[size_t(n)] <= NegligiblePart * others[size_t(n)]))
                large[size_t(r.depletion)] = true;
    }
    return large;
}

// The solved depletions not yet solved for this plume whose part may reach a printed digit of
// a node beside what the node's other parts hold by now.
std::vector<bool> PartsInFlight::notNegligible(const Plume& plume,
                                               const std::vector<std::vector<double>>& left) const {
    const QList<Release>& releases = releases_[size_t(plume.source)];
    std::vector<bool> wanted(left.size(), false);
    for (const Release& r : releases) {
        if (!left[size_t(r.depletion)].empty() || wanted[size_t(r.depletion)]) continue;
        const std::vector<double> own = most(r.depletion, plume, r.release);
        std::vector<double> held(size_t(distances_), 0);
        for (const Release& other : releases)
            if (other.node == r.node && !left[size_t(other.depletion)].empty())
                for (int n = 0; n < distances_; ++n)
                    held[size_t(n)] += other.release * left[size_t(other.depletion)][size_t(n)];
        for (int n = 0; n < distances_; ++n)
            if (!(own[size_t(n)] <= NegligiblePart * held[size_t(n)]))
                wanted[size_t(r.depletion)] = true;
    }
    return wanted;
}

// Solves the members of the wanted depletions' origins into `left`.
void PartsInFlight::solve(const Plume& plume, const std::vector<bool>& wanted,
                          std::vector<std::vector<double>>& left) {
    std::vector<bool> parts(depletionOfPart_.size(), false);
    bool any = false;
    for (size_t e = 0; e < wanted.size(); ++e)
        if (wanted[e] && left[e].empty()) {
            parts[size_t(solved_[e])] = true;
            any = true;
        }
    if (!any) return;
    std::vector<std::vector<double>> factors;
    try {
        factors = airborne_.factors(*plume.integral, plume.upTo, plume.speed, p_.distances, parts);
    } catch (const UnsolvedFlight& unsolved) {
        std::vector<int> depletions;
        for (int part : unsolved.parts())
            depletions.push_back(depletionOfPart_[size_t(part)]);
        throw UnsolvedFlight(depletions, unsolved.distance(), unsolved.reason());
    }
    for (size_t part = 0; part < factors.size(); ++part) {
        std::vector<double>& into = left[size_t(depletionOfPart_[part])];
        if (!factors[part].empty() && into.empty()) into = std::move(factors[part]);
    }
}

} // namespace models
