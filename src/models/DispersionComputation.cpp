#include "models/DispersionComputation.h"

#include "models/Depletion.h"
#include "models/Dispersion.h"
#include "models/PreparedInput.h"
#include "models/ReleaseOrigins.h"

#include <cmath>
#include <limits>
#include <numbers>

namespace models {

namespace {

// The index of the depletion in the tables, added when new.
int indexOf(QList<DepletedTables>& depleted, const Depletion& d, int sources, int distances) {
    for (int e = 0; e < depleted.size(); ++e)
        if (depleted[e].depletion == d) return e;
    DepletedTables& t = depleted.emplace_back();
    t.depletion = d;
    for (int i = 0; i < sources; ++i) {
        t.chi << SectorTable::zero(distances);
        t.deposition << SectorTable::zero(distances);
    }
    return int(depleted.size()) - 1;
}

} // namespace

QList<Depletion> depositionGroups(const PreparedInput& prepared) {
    QList<Depletion> groups;
    for (const Node& n : prepared.nodes.nodes) {
        const Depletion group{n.depositionVelocity, n.scavenging, 0};
        if (!groups.contains(group)) groups << group;
    }
    return groups;
}

DispersionTables computeDispersion(const PreparedInput& p) {
    DispersionTables t;
    t.distances = p.distances;
    const int sources = p.sourceCount();
    const int distances = int(p.distances.size());
    for (int i = 0; i < sources; ++i)
        t.undepleted << SectorTable::zero(distances);
    for (const Node& n : p.nodes.nodes)
        t.nodeTables << indexOf(t.depleted,
                                {n.depositionVelocity, n.scavenging, n.transitDecayConstant},
                                sources, distances);
    // The depletions of the parts of a node's release that decay in transit apart, which Summex
    // finds by their values (ReleaseOrigins.h).
    const QList<QList<double>> transits = transitDecayConstants(p.nodes.nodes);
    for (int j = 0; j < p.nodes.nodes.size(); ++j) {
        const Node& n = p.nodes.nodes[j];
        for (double transit : transits[j])
            indexOf(t.depleted, {n.depositionVelocity, n.scavenging, transit}, sources, distances);
    }
    for (const Depletion& group : depositionGroups(p))
        t.groupTables << indexOf(t.depleted, group, sources, distances);

    const double lid = p.input.lidHeight.value_or(std::numeric_limits<double>::infinity());
    std::vector<double> base(static_cast<size_t>(distances)), wet(static_cast<size_t>(distances));
    for (int i = 0; i < sources; ++i)
        for (int c = 0; c < SectorCount; ++c) {
            const int s = receptorSectorOf(c);
            for (int k = 0; k < ClassCount; ++k) {
                const double f = p.weather.frequency[size_t(c)][size_t(k)];
                if (f <= 0) continue;
                const double u = p.weather.speed[size_t(c)][size_t(k)];
                const PlumeRise& rise = p.plumes[i][size_t(c)][size_t(k)];
                const std::vector<double> integrals = verticalIntegrals(k, rise, lid, p.distances);
                for (int n = 0; n < distances; ++n) {
                    const double x = p.distances[n];
                    base[size_t(n)] = chiOverQ(f, u, x, verticalTerm(k, x, rise.height(x), lid));
                    // Washout takes the whole column of the sector's width at x.
                    wet[size_t(n)] = f * 16 / (2 * std::numbers::pi * x * u);
                    t.undepleted[i].at(s, n) += base[size_t(n)];
                }
                for (DepletedTables& e : t.depleted) {
                    const Depletion& d = e.depletion;
                    SectorTable& chi = e.chi[i];
                    SectorTable& deposition = e.deposition[i];
                    for (int n = 0; n < distances; ++n) {
                        const double left = d.factor(u, p.distances[n], integrals[size_t(n)]);
                        chi.at(s, n) += base[size_t(n)] * left;
                        deposition.at(s, n) += (d.depositionVelocity * base[size_t(n)] +
                                                d.scavenging * wet[size_t(n)]) *
                                               left;
                    }
                }
            }
        }
    return t;
}

} // namespace models
