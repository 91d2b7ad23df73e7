#include "models/NegligibleParts.h"

#include "models/DispersionComputation.h"
#include "models/Exposure.h"
#include "models/PreparedInput.h"
#include "models/ReleaseOrigins.h"
#include "models/Reports.h"
#include "models/Sectors.h"

#include <QHash>

#include <algorithm>

namespace models {

namespace {

// What a candidate may form, over what the node's other parts leave the stacks with: far below
// a printed digit, so that the check below seldom finds a number at a rounding tie.
constexpr double Candidate = 1e-9;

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
        // By depletion, the most its part forms from every source together, and all the node's
        // parts do: the stacks release at one site, so a part that one stack alone releases is
        // weighed against what the others bring to the same places.
        QHash<size_t, double> most;
        double all = 0;
        for (int i = 0; i < p.sourceCount(); ++i)
            for (const ReleasePart& part : origins.whole()[j][size_t(i)]) {
                if (!(part.release > 0)) continue;
                const auto [e, growth] = of[part.transit];
                released[e] = true;
                most[e] += part.release * growth;
                all += part.release * growth;
            }
        for (auto at = most.cbegin(); at != most.cend(); ++at)
            if (depletions[qsizetype(at.key())].sharedRemoval() ||
                !(at.value() <= Candidate * (all - at.value())))
                candidate[at.key()] = false;
    }
    for (size_t e = 0; e < candidate.size(); ++e)
        candidate[e] = candidate[e] && released[e];
    return candidate;
}

bool printsAlike(const PreparedInput& p, const ReleaseOrigins& origins,
                 const DispersionTables& lower, const DispersionTables& upper) {
    const Exposure l = computeExposure(p, lower), u = computeExposure(p, upper);
    if (!placeClear(p, l, u)) return false;
    // The result files Plumex and Summex write.
    const auto files = [&](const DispersionTables& t, const Exposure& e) {
        QList<QByteArray> texts;
        for (const auto& results : {plumexResults(p, origins, t), summexResults(p, e)})
            for (const NamedResult& result : results)
                texts << result.file.text();
        return texts;
    };
    return files(lower, l) == files(upper, u);
}

} // namespace models
