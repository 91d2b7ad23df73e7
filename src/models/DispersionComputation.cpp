#include "models/DispersionComputation.h"

#include "models/Depletion.h"
#include "models/Dispersion.h"
#include "models/NegligibleParts.h"
#include "models/PartsInFlight.h"
#include "models/PreparedInput.h"
#include "models/ReleaseOrigins.h"
#include "models/Sectors.h"
#include "runtime/Numbers.h"
#include "runtime/RuntimeError.h"

#include <algorithm>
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

namespace {

// The wind columns and classes that blow, by column, then class.
QList<std::pair<int, int>> blowingWinds(const PreparedInput& p) {
    QList<std::pair<int, int>> winds;
    for (int c = 0; c < SectorCount; ++c)
        for (int k = 0; k < ClassCount; ++k)
            if (p.weather.frequency[size_t(c)][size_t(k)] > 0) winds << std::pair{c, k};
    return winds;
}

// The travel time x / u of each blowing wind and distance: by wind, then distance.
std::vector<double> travelTimes(const PreparedInput& p, const QList<std::pair<int, int>>& winds) {
    std::vector<double> taus;
    for (const auto& [c, k] : winds)
        for (double x : p.distances)
            taus.push_back(x / p.weather.speed[size_t(c)][size_t(k)]);
    return taus;
}

// Tables of zeros for every source, undepleted and for each depletion.
DispersionTables emptyTables(const PreparedInput& p, const QList<Depletion>& depletions) {
    DispersionTables t;
    t.distances = p.distances;
    const int distances = int(p.distances.size());
    for (int i = 0; i < p.sourceCount(); ++i)
        t.undepleted << SectorTable::zero(distances);
    for (const Depletion& d : depletions) {
        DepletedTables& tables = t.depleted.emplace_back();
        tables.depletion = d;
        for (int i = 0; i < p.sourceCount(); ++i) {
            tables.chi << SectorTable::zero(distances);
            tables.deposition << SectorTable::zero(distances);
        }
    }
    return t;
}

// The tables' shares of one plume: its chi/Q at each distance, undepleted, and what washout
// takes, the whole column of the sector's width at x.
struct PlumeShares {
    std::vector<double> chi, washed;
};

PlumeShares sharesOf(const PreparedInput& p, int i, int c, int k, double lid) {
    const double f = p.weather.frequency[size_t(c)][size_t(k)];
    const double u = p.weather.speed[size_t(c)][size_t(k)];
    const PlumeRise& rise = p.plumes[i][size_t(c)][size_t(k)];
    PlumeShares shares;
    for (double x : p.distances) {
        shares.chi.push_back(chiOverQ(f, u, x, verticalTerm(k, x, rise.height(x), lid)));
        shares.washed.push_back(f * 16 / (2 * std::numbers::pi * x * u));
    }
    return shares;
}

// Adds a plume of source i reaching sector s to the tables: `left` by depletion, then distance,
// a depletion without values left alone.
void addPlume(int i, int s, const PlumeShares& shares, const std::vector<std::vector<double>>& left,
              DispersionTables& t) {
    for (qsizetype e = 0; e < t.depleted.size(); ++e) {
        if (left[size_t(e)].empty()) continue;
        DepletedTables& tables = t.depleted[e];
        const Depletion& d = tables.depletion;
        for (size_t n = 0; n < shares.chi.size(); ++n) {
            const double kept = left[size_t(e)][n];
            tables.chi[i].at(s, int(n)) += shares.chi[n] * kept;
            tables.deposition[i].at(s, int(n)) +=
                (d.depositionVelocity * shares.chi[n] + d.scavenging * shares.washed[n]) * kept;
        }
    }
}

// What could not be solved in flight, and where, in plain words: every part of source i whose
// members are solved along the plume, none being removed as its node.
QString unsolvedProblem(const PreparedInput& p, const ReleaseOrigins& origins,
                        const QList<Depletion>& depletions, const UnsolvedFlight& unsolved, int i,
                        int c, int k) {
    QStringList parts;
    for (int a = 0; a < p.nodes.nodes.size(); ++a) {
        if (!origins.releasing(a)) continue;
        const NodeReleases of = origins.of(a);
        for (int j = 0; j < p.nodes.nodes.size(); ++j)
            for (const ReleasePart& part : of[j][size_t(i)]) {
                const qsizetype e =
                    depletions.indexOf(depletionOf(p, j, origins.transits()[part.transit]));
                const QString named = QStringLiteral("%1 formed from %2")
                                          .arg(p.nodes.nodes[j].name, p.nodes.nodes[a].name);
                if (!depletions[e].sharedRemoval() && !parts.contains(named)) parts << named;
            }
    }
    return QStringLiteral("The activities in flight of %1 could not be solved for source %2, "
                          "wind column %3, class %4, beyond %5 m: %6")
        .arg(parts.join(QStringLiteral(", ")))
        .arg(i + 1)
        .arg(sectorName(c), className(k), rt::Format(unsolved.distance(), "0"), unsolved.reason());
}

// The passes over the plumes: each source, and each wind column and class that blows.
class Passes {
public:
    Passes(const PreparedInput& p, const ReleaseOrigins& origins,
           const QList<Depletion>& depletions)
        : p_(p), origins_(origins), depletions_(depletions), winds_(blowingWinds(p)),
          taus_(travelTimes(p, winds_)) {}

    const std::vector<double>& taus() const { return taus_; }

    // The tables with the parts that may be left out (`candidates`) at none, and where `upper`
    // is given, there the same with them at the most they can hold.
    DispersionTables tables(const std::vector<bool>& candidates, DispersionTables* upper) const {
        DispersionTables t = emptyTables(p_, depletions_);
        if (upper) *upper = t;
        PartsInFlight parts(p_, depletions_, taus_, candidates);
        forEachPlume([&](const Plume& plume) {
            const std::vector<std::vector<double>> left = parts.left(plume.parts);
            for (DispersionTables* to : {&t, upper}) {
                if (!to) continue;
                for (size_t n = 0; n < plume.shares.chi.size(); ++n)
                    to->undepleted[plume.source].at(plume.sector, int(n)) += plume.shares.chi[n];
            }
            addPlume(plume.source, plume.sector, plume.shares, left, t);
            if (upper)
                addPlume(plume.source, plume.sector, plume.shares, parts.most(plume.parts, left),
                         *upper);
        });
        return t;
    }

    // Adds to tables with the candidates at none what the candidates solved give.
    void addCandidates(const std::vector<bool>& candidates, DispersionTables& t) const {
        PartsInFlight parts(p_, depletions_, taus_, candidates);
        forEachPlume([&](const Plume& plume) {
            addPlume(plume.source, plume.sector, plume.shares, parts.candidatesLeft(plume.parts),
                     t);
        });
    }

private:
    struct Plume {
        int source = 0, sector = 0;
        const PlumeShares& shares;
        const PartsInFlight::Plume& parts;
    };

    template <class Take> void forEachPlume(const Take& take) const {
        const double lid = p_.input.lidHeight.value_or(std::numeric_limits<double>::infinity());
        for (int i = 0; i < p_.sourceCount(); ++i)
            for (int b = 0; b < winds_.size(); ++b) {
                const auto [c, k] = winds_[b];
                const VerticalIntegral integral(k, p_.plumes[i][size_t(c)][size_t(k)], lid);
                const PartsInFlight::Plume plume{b, p_.weather.speed[size_t(c)][size_t(k)],
                                                 &integral, integral.upTo(p_.distances)};
                const PlumeShares shares = sharesOf(p_, i, c, k, lid);
                try {
                    take(Plume{i, receptorSectorOf(c), shares, plume});
                } catch (const UnsolvedFlight& unsolved) {
                    throw RuntimeError(ErrNo::Overflow, unsolvedProblem(p_, origins_, depletions_,
                                                                        unsolved, i, c, k));
                }
            }
    }

    const PreparedInput& p_;
    const ReleaseOrigins& origins_;
    const QList<Depletion>& depletions_;
    const QList<std::pair<int, int>> winds_;
    const std::vector<double> taus_;
};

} // namespace

DispersionTables computeDispersion(const PreparedInput& p, const ReleaseOrigins& origins,
                                   PartsSolved solved) {
    const QList<Depletion> depletions = requiredDepletions(p, origins);
    const Passes passes(p, origins, depletions);
    const std::vector<bool> candidates =
        negligibleCandidates(p, origins, depletions, passes.taus());
    const bool any = std::find(candidates.begin(), candidates.end(), true) != candidates.end();
    DispersionTables upper;
    DispersionTables t = passes.tables(
        candidates, any && solved == PartsSolved::WhereTheyMovePrints ? &upper : nullptr);
    if (any && !(solved == PartsSolved::WhereTheyMovePrints && printsAlike(p, origins, t, upper)))
        passes.addCandidates(candidates, t);
    return t;
}

} // namespace models
