#include "models/NegligibleParts.h"

#include "models/DispersionComputation.h"
#include "models/Exposure.h"
#include "models/PreparedInput.h"
#include "models/ReleaseOrigins.h"
#include "models/Sectors.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <optional>

namespace models {

namespace {

// What a candidate may form, over what the node's other parts leave the stack with.
constexpr double Candidate = 1e-10;
// How far apart two computations of a printed number may lie and still print alike: four
// digits, save where a number lies this near a rounding boundary.
constexpr double Negligible = 1e-7;

bool close(double lower, double upper) {
    return std::abs(upper - lower) <= Negligible * std::abs(lower);
}

bool close(const SectorTable& lower, const SectorTable& upper) {
    return std::equal(lower.values.begin(), lower.values.end(), upper.values.begin(),
                      upper.values.end(), [](double l, double u) { return close(l, u); });
}

bool close(const NodeExposure& lower, const NodeExposure& upper);
bool close(const ReleasedDose& lower, const ReleasedDose& upper);

// Given in both or in neither, and alike where given.
template <class T> bool close(const std::optional<T>& lower, const std::optional<T>& upper) {
    return lower.has_value() == upper.has_value() && (!lower || close(*lower, *upper));
}

template <class T, size_t N>
bool close(const std::array<T, N>& lower, const std::array<T, N>& upper) {
    for (size_t k = 0; k < N; ++k)
        if (!close(lower[k], upper[k])) return false;
    return true;
}

template <class T> bool close(const QList<T>& lower, const QList<T>& upper) {
    return std::equal(lower.begin(), lower.end(), upper.begin(), upper.end(),
                      [](const T& l, const T& u) { return close(l, u); });
}

bool close(const NodeExposure& lower, const NodeExposure& upper) {
    return close(lower.air, upper.air) && close(lower.deposition, upper.deposition) &&
           close(lower.ground, upper.ground) && close(lower.food, upper.food) &&
           close(lower.areaMean, upper.areaMean) && close(lower.dose, upper.dose) &&
           close(lower.equilibriumEquivalent, upper.equilibriumEquivalent);
}

bool close(const ReleasedDose& lower, const ReleasedDose& upper) {
    return close(lower.dose, upper.dose);
}

// Whether the place the files report on is the same in both and, where it is the highest dose,
// below no other cell it was chosen among at the most the candidates can hold.
bool placeClear(const PreparedInput& p, const Exposure& lower, const Exposure& upper) {
    if (lower.choice != upper.choice || !(lower.place == upper.place)) return false;
    if (lower.choice == PlaceChoice::Dataset) return true;
    const double chosen = lower.total.at(lower.place.sector, lower.place.distance);
    for (int s = 0; s < SectorCount; ++s)
        for (int k = 0; k < lower.total.distances; ++k) {
            if (Cell{s, k} == lower.place) continue;
            if (lower.choice == PlaceChoice::HighestInhabited &&
                !(p.population->people[size_t(s)].value(k) > 0))
                continue;
            if (!(upper.total.at(s, k) < chosen)) return false;
        }
    return true;
}

} // namespace

std::vector<bool> negligibleCandidates(const PreparedInput& p, const ReleaseOrigins& origins,
                                       const QList<Depletion>& depletions,
                                       const std::vector<double>& taus) {
    std::vector<bool> candidate(size_t(depletions.size()), !taus.empty());
    std::vector<bool> released(candidate.size(), false);
    const double longest = taus.empty() ? 0 : *std::max_element(taus.begin(), taus.end());
    for (int j = 0; j < p.nodes.nodes.size(); ++j) {
        // By transit of the node's parts: its depletion, and the most per unit leaving the stack.
        QHash<int, std::pair<size_t, double>> of;
        for (int transit : origins.transitsOf(j)) {
            const qsizetype e = depletions.indexOf(depletionOf(p, j, origins.transits()[transit]));
            of.insert(transit, {size_t(e), depletions[e].transit.mostGrowths({longest})[0]});
        }
        for (int i = 0; i < p.sourceCount(); ++i) {
            const QList<ReleasePart>& parts = origins.whole()[j][size_t(i)];
            double all = 0;
            for (const ReleasePart& part : parts)
                all += part.release * of[part.transit].second;
            for (const ReleasePart& part : parts) {
                const auto [e, growth] = of[part.transit];
                if (!(part.release > 0)) continue;
                released[e] = true;
                const double most = part.release * growth;
                if (depletions[qsizetype(e)].sharedRemoval() || !(most <= Candidate * (all - most)))
                    candidate[e] = false;
            }
        }
    }
    for (size_t e = 0; e < candidate.size(); ++e)
        candidate[e] = candidate[e] && released[e];
    return candidate;
}

bool printsAlike(const PreparedInput& p, const ReleaseOrigins& origins,
                 const DispersionTables& lower, const DispersionTables& upper) {
    const ReleaseWeighted weightedLower = releaseWeighted(p, origins, lower);
    const ReleaseWeighted weightedUpper = releaseWeighted(p, origins, upper);
    if (!close(weightedLower.chi, weightedUpper.chi) ||
        !close(weightedLower.deposition, weightedUpper.deposition))
        return false;
    const Exposure l = computeExposure(p, lower), u = computeExposure(p, upper);
    return close(l.nodes, u.nodes) && close(l.released, u.released) &&
           close(l.bySource, u.bySource) && close(l.total, u.total) && placeClear(p, l, u);
}

} // namespace models
