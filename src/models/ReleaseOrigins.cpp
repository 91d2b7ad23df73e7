#include "models/ReleaseOrigins.h"

#include "decay/ChainPath.h"
#include "models/DecayGraph.h"
#include "models/NodeTable.h"
#include "models/Pathways.h"
#include "models/PreparedInput.h"

#include <algorithm>
#include <functional>
#include <map>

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
    : nodes_(nodes), reached_(nodes.size()), total_(nodes.size()), whole_(nodes.size()) {
    const DecayGraph graph(nodes, QList<double>(nodes.size()));
    for (int a = 0; a < nodes.size(); ++a) {
        if (!releasing(a)) continue;
        reached_[a] = reachOf(a, graph, shortSeconds);
        for (const Reach& r : reached_[a])
            for (size_t i = 0; i < MaxSources; ++i)
                total_[r.node][i] += nodes[a].listedRelease[i] * r.grown;
    }
    for (int a = 0; a < nodes.size(); ++a)
        for (const Reach& r : reached_[a])
            for (size_t i = 0; i < MaxSources; ++i)
                for (const ReleasePart& part : share(a, r, i))
                    add(whole_[r.node][i], part);
    // A line that no release of the nuclide list reaches is the node's own.
    for (int j = 0; j < nodes.size(); ++j)
        for (size_t i = 0; i < MaxSources; ++i)
            if (!(total_[j][i] > 0) && nodes[j].release[i] > 0)
                whole_[j][i] << ReleasePart{transitIndex(Transit::decay(nodes[j].decayConstant)),
                                            nodes[j].release[i], false};
}

// Walks every path down from `a`, adding up what a unit release of a gives each node after the
// short decay time by the save's arithmetic, and keeping each path's constants and branching
// fractions for the flight. A short-lived progeny of radon keeps the paths through a radon-222
// node apart from the others, as radon's dose holds the inhalation of what they form.
QList<ReleaseOrigins::Reach> ReleaseOrigins::reachOf(int a, const DecayGraph& graph,
                                                     double shortSeconds) {
    struct Paths {
        QList<Transit::Path> paths;
        double grown = 0;
    };
    // By node reached, in the order of the nodes: the paths through radon-222 and the others.
    std::map<int, std::array<Paths, 2>> byNode;
    QList<int> onPath;
    graph.walkDown(
        a, [](int) { return true; },
        [&](int j, const ChainPath& path) {
            onPath.resize(path.size() - 1);
            onPath << j;
            Transit::Path p;
            bool throughRadon = false;
            for (int m = 0; m < path.size(); ++m) {
                const Node& member = nodes_[onPath[m]];
                p.members << Transit::Member{m > 0 ? path.entry(m).fraction : 1,
                                             member.decayConstant, member.depositionVelocity,
                                             member.scavenging};
                throughRadon = throughRadon || (m + 1 < path.size() && isRadon222(member.name));
            }
            Paths& paths = byNode[j][isShortLivedRadonProgeny(nodes_[j].name) && throughRadon];
            paths.paths << p;
            paths.grown += path.shortTimeActivity(shortSeconds);
        });
    QList<Reach> reached;
    for (const auto& [j, byRadon] : byNode) {
        Reach& r = reached.emplace_back();
        r.node = j;
        for (int radon = 0; radon < 2; ++radon) {
            const Paths& paths = byRadon[size_t(radon)];
            r.grown += paths.grown;
            if (!(paths.grown > 0)) continue;
            const Transit transit = j == a ? Transit::decay(nodes_[j].decayConstant)
                                           : Transit{paths.paths, shortSeconds};
            r.growth << Growth{transitIndex(transit), paths.grown, radon == 1};
        }
    }
    return reached;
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

QList<ReleasePart> ReleaseOrigins::share(int a, const Reach& r, size_t i) const {
    const int j = r.node;
    if (!(total_[j][i] > 0)) return {};
    // Every origin keeps its part, however small: the parts add up to the line.
    const double perUnit = nodes_[j].release[i] * nodes_[a].listedRelease[i] / total_[j][i];
    QList<ReleasePart> parts;
    for (const Growth& g : r.growth)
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
    NodeReleases releases(nodes_.size());
    for (const Reach& r : reached_[a])
        for (size_t i = 0; i < MaxSources; ++i)
            releases[r.node][i] = share(a, r, i);
    return releases;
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
