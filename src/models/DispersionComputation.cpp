#include "models/DispersionComputation.h"

#include "models/AirborneChains.h"
#include "models/Depletion.h"
#include "models/Dispersion.h"
#include "models/PreparedInput.h"
#include "models/ReleaseOrigins.h"

#include <cmath>
#include <limits>
#include <numbers>
#include <utility>

namespace models {

QList<Depletion> depositionGroups(const PreparedInput& prepared) {
    QList<Depletion> groups;
    for (const Node& n : prepared.nodes.nodes) {
        const Depletion group{n.depositionVelocity, n.scavenging};
        if (!groups.contains(group)) groups << group;
    }
    return groups;
}

Depletion depletionOf(const PreparedInput& prepared, int j, const Transit& transit) {
    const Node& n = prepared.nodes.nodes[j];
    return {n.depositionVelocity, n.scavenging, transit};
}

QList<Depletion> requiredDepletions(const PreparedInput& p, const ReleaseOrigins& origins) {
    QList<Depletion> required;
    const auto add = [&](const Depletion& d) {
        if (!required.contains(d)) required << d;
    };
    for (int j = 0; j < p.nodes.nodes.size(); ++j)
        for (int transit : origins.transitsOf(j))
            add(depletionOf(p, j, origins.transits()[transit]));
    for (const Depletion& group : depositionGroups(p))
        add(group);
    return required;
}

ReleaseWeighted releaseWeighted(const PreparedInput& p, const ReleaseOrigins& origins,
                                const DispersionTables& t) {
    const int distances = int(t.distances.size());
    ReleaseWeighted w{SectorTable::zero(distances), SectorTable::zero(distances)};
    for (int j = 0; j < p.nodes.nodes.size(); ++j)
        for (int i = 0; i < p.sourceCount(); ++i)
            for (const ReleasePart& part : origins.whole()[j][size_t(i)]) {
                const DepletedTables& tables =
                    *t.of(depletionOf(p, j, origins.transits()[part.transit]));
                w.releases += part.release;
                for (size_t v = 0; v < w.chi.values.size(); ++v) {
                    w.chi.values[v] += part.release * tables.chi[i].values[v];
                    w.deposition.values[v] += part.release * tables.deposition[i].values[v];
                }
            }
    if (w.releases > 0)
        for (size_t v = 0; v < w.chi.values.size(); ++v) {
            w.chi.values[v] /= w.releases;
            w.deposition.values[v] /= w.releases;
        }
    return w;
}

DispersionTables computeDispersion(const PreparedInput& p, const ReleaseOrigins& origins) {
    DispersionTables t;
    t.distances = p.distances;
    const int sources = p.sourceCount();
    const int distances = int(p.distances.size());
    for (int i = 0; i < sources; ++i)
        t.undepleted << SectorTable::zero(distances);
    for (const Depletion& d : requiredDepletions(p, origins)) {
        DepletedTables& tables = t.depleted.emplace_back();
        tables.depletion = d;
        for (int i = 0; i < sources; ++i) {
            tables.chi << SectorTable::zero(distances);
            tables.deposition << SectorTable::zero(distances);
        }
    }
    // What a transit other than plain decay grows or decays in flight depends on the travel time
    // alone, x / u: where the removal is shared, worked out once for every source, by depletion,
    // then by the wind column and class that blow (in `blowing`'s order) and distance. Where the
    // members are removed at rates of their own, the members are solved along each plume.
    QList<std::pair<int, int>> blowing;
    std::vector<double> taus;
    for (int c = 0; c < SectorCount; ++c)
        for (int k = 0; k < ClassCount; ++k) {
            if (!(p.weather.frequency[size_t(c)][size_t(k)] > 0)) continue;
            blowing << std::pair{c, k};
            for (double x : p.distances)
                taus.push_back(x / p.weather.speed[size_t(c)][size_t(k)]);
        }
    QList<std::vector<double>> growth(t.depleted.size());
    QList<Transit> ownRemoval;
    QList<int> solved(t.depleted.size(), -1); // by depletion: its transit among ownRemoval
    for (int e = 0; e < t.depleted.size(); ++e) {
        const Depletion& d = t.depleted[e].depletion;
        if (!d.sharedRemoval()) {
            solved[e] = int(ownRemoval.size());
            ownRemoval << d.transit;
        } else if (!d.transit.plain()) {
            growth[e] = d.transit.factors(taus);
        }
    }
    const AirborneChains airborne(ownRemoval);

    const double lid = p.input.lidHeight.value_or(std::numeric_limits<double>::infinity());
    std::vector<double> base(static_cast<size_t>(distances)), wet(static_cast<size_t>(distances));
    for (int i = 0; i < sources; ++i)
        for (int b = 0; b < blowing.size(); ++b) {
            const auto [c, k] = blowing[b];
            const int s = receptorSectorOf(c);
            const double f = p.weather.frequency[size_t(c)][size_t(k)];
            const double u = p.weather.speed[size_t(c)][size_t(k)];
            const PlumeRise& rise = p.plumes[i][size_t(c)][size_t(k)];
            const VerticalIntegral integral(k, rise, lid);
            const std::vector<double> integrals = integral.upTo(p.distances);
            const std::vector<std::vector<double>> solvedFactors =
                ownRemoval.isEmpty() ? std::vector<std::vector<double>>()
                                     : airborne.factors(integral, integrals, u, p.distances);
            for (int n = 0; n < distances; ++n) {
                const double x = p.distances[n];
                base[size_t(n)] = chiOverQ(f, u, x, verticalTerm(k, x, rise.height(x), lid));
                // Washout takes the whole column of the sector's width at x.
                wet[size_t(n)] = f * 16 / (2 * std::numbers::pi * x * u);
                t.undepleted[i].at(s, n) += base[size_t(n)];
            }
            for (int e = 0; e < t.depleted.size(); ++e) {
                DepletedTables& tables = t.depleted[e];
                const Depletion& d = tables.depletion;
                const double plainDecay = d.plainDecayConstant();
                const std::vector<double>& grows = std::as_const(growth)[e];
                SectorTable& chi = tables.chi[i];
                SectorTable& deposition = tables.deposition[i];
                for (int n = 0; n < distances; ++n) {
                    double left;
                    if (solved[e] >= 0) {
                        left = solvedFactors[size_t(solved[e])][size_t(n)];
                    } else {
                        left = d.removal(u, p.distances[n], integrals[size_t(n)], plainDecay);
                        if (!grows.empty()) left *= grows[size_t(b * distances + n)];
                    }
                    chi.at(s, n) += base[size_t(n)] * left;
                    deposition.at(s, n) +=
                        (d.depositionVelocity * base[size_t(n)] + d.scavenging * wet[size_t(n)]) *
                        left;
                }
            }
        }
    return t;
}

} // namespace models
