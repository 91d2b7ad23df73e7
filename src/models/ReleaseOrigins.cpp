#include "models/ReleaseOrigins.h"

#include "decay/ChainPath.h"
#include "models/DecayGraph.h"
#include "models/NodeTable.h"
#include "models/Pathways.h"
#include "models/PreparedInput.h"

#include <algorithm>
#include <functional>

namespace models {

namespace {

bool releasing(const Node& n) {
    return std::any_of(n.listedRelease.begin(), n.listedRelease.end(),
                       [](double r) { return r > 0; });
}

void add(QList<ReleasePart>& parts, const ReleasePart& part) {
    for (ReleasePart& p : parts)
        if (p.transit == part.transit && p.throughRadon == part.throughRadon) {
            p.release += part.release;
            return;
        }
    parts << part;
}

} // namespace

ReleaseOrigins::ReleaseOrigins(const QList<Node>& nodes, double shortSeconds)
    : nodes_(nodes), grown_(nodes.size()), growth_(nodes.size()), total_(nodes.size()),
      whole_(nodes.size()) {
    for (int a = 0; a < nodes.size(); ++a) {
        if (!releasing(a)) continue;
        growth_[a] = growthOf(a, shortSeconds);
        grown_[a].resize(nodes.size());
        for (int j = 0; j < nodes.size(); ++j) {
            for (const Growth& g : growth_[a][j])
                grown_[a][j] += g.grown;
            for (size_t i = 0; i < MaxSources; ++i)
                total_[j][i] += nodes[a].listedRelease[i] * grown_[a][j];
        }
    }
    for (int j = 0; j < nodes.size(); ++j)
        for (size_t i = 0; i < MaxSources; ++i) {
            const double line = nodes[j].release[i];
            if (!(total_[j][i] > 0)) {
                if (line > 0)
                    whole_[j][i] << ReleasePart{
                        transitIndex(Transit::decay(nodes[j].decayConstant)), line, false};
                continue;
            }
            for (int a = 0; a < nodes.size(); ++a)
                for (const ReleasePart& part : share(a, j, i))
                    add(whole_[j][i], part);
        }
}

// Walks every path down from `a`, adding up what a unit release of a gives each node after the
// short decay time by the save's arithmetic, and keeping each path's constants and branching
// fractions for the flight. A short-lived progeny of radon keeps the paths through a radon-222
// node apart from the others, as radon's dose holds the inhalation of what they form.
QList<QList<ReleaseOrigins::Growth>> ReleaseOrigins::growthOf(int a, double shortSeconds) {
    struct Paths {
        QList<Transit::Path> paths;
        double grown = 0;
    };
    // By node: the paths through radon-222 and the others.
    QList<std::array<Paths, 2>> byNode(nodes_.size());
    QList<int> onPath;
    const DecayGraph graph(nodes_, QList<double>(nodes_.size()));
    graph.walkDown(
        a, [](int) { return true; },
        [&](int j, const ChainPath& path) {
            onPath.resize(path.size() - 1);
            onPath << j;
            Transit::Path p;
            bool throughRadon = false;
            for (int m = 0; m < path.size(); ++m) {
                p.fraction *= m > 0 ? path.entry(m).fraction : 1;
                p.decayConstants << nodes_[onPath[m]].decayConstant;
                throughRadon =
                    throughRadon || (m < path.size() - 1 && isRadon222(nodes_[onPath[m]].name));
            }
            Paths& paths = byNode[j][isShortLivedRadonProgeny(nodes_[j].name) && throughRadon];
            paths.paths << p;
            paths.grown += path.shortTimeActivity(shortSeconds);
        });
    QList<QList<Growth>> growth(nodes_.size());
    for (int j = 0; j < nodes_.size(); ++j)
        for (int radon = 0; radon < 2; ++radon) {
            const Paths& paths = byNode[j][radon];
            if (!(paths.grown > 0)) continue;
            const Transit transit = j == a ? Transit::decay(nodes_[j].decayConstant)
                                           : Transit{paths.paths, shortSeconds};
            growth[j] << Growth{transitIndex(transit), paths.grown, radon == 1};
        }
    return growth;
}

int ReleaseOrigins::transitIndex(const Transit& transit) {
    const qsizetype index = transits_.indexOf(transit);
    if (index >= 0) return int(index);
    transits_ << transit;
    return int(transits_.size()) - 1;
}

bool ReleaseOrigins::releasing(int a) const {
    return models::releasing(nodes_[a]);
}

QList<ReleasePart> ReleaseOrigins::share(int a, int j, size_t i) const {
    if (!releasing(a) || !(total_[j][i] > 0)) return {};
    // The save writes a line below its floor as 0, so a run of a alone has none of this part.
    if (!(nodes_[a].listedRelease[i] * grown_[a][j] >= ActivityFloor)) return {};
    const double perUnit = nodes_[j].release[i] * nodes_[a].listedRelease[i] / total_[j][i];
    QList<ReleasePart> parts;
    for (const Growth& g : growth_[a][j])
        if (perUnit * g.grown > 0)
            parts << ReleasePart{g.transit, perUnit * g.grown, g.throughRadon};
    return parts;
}

QList<int> ReleaseOrigins::transitsOf(int j) const {
    QList<int> transits;
    for (const QList<ReleasePart>& parts : whole_[j])
        for (const ReleasePart& part : parts)
            if (!transits.contains(part.transit)) transits << part.transit;
    return transits;
}

NodeReleases ReleaseOrigins::of(int a) const {
    NodeReleases r(nodes_.size());
    for (int j = 0; j < nodes_.size(); ++j)
        for (size_t i = 0; i < MaxSources; ++i)
            r[j][i] = share(a, j, i);
    return r;
}

bool ReleaseOrigins::inhalationInRadon(int j) const {
    if (!isShortLivedRadonProgeny(nodes_[j].name)) return false;
    for (const QList<ReleasePart>& parts : whole_[j])
        for (const ReleasePart& part : parts)
            if (!part.throughRadon) return false;
    // Without any release it is held there when radon-222 forms it.
    const std::function<bool(int)> belowRadon = [&](int k) {
        return std::any_of(nodes_[k].parents.begin(), nodes_[k].parents.end(),
                           [&](const NodeParent& p) {
                               return isRadon222(nodes_[p.node].name) || belowRadon(p.node);
                           });
    };
    return belowRadon(j);
}

ReleaseOrigins releaseOriginsOf(const PreparedInput& prepared) {
    return ReleaseOrigins(prepared.nodes.nodes, prepared.input.shortDecaySeconds.value_or(0));
}

} // namespace models
