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
        if (p.transit == part.transit && p.radon == part.radon) {
            p.release += part.release;
            return;
        }
    parts << part;
}

} // namespace

ReleaseOrigins::ReleaseOrigins(const QList<Node>& nodes, double shortSeconds)
    : nodes_(nodes), reached_(nodes.size()), radonProgenyNotFollowed_(nodes.size()),
      whole_(nodes.size()) {
    const DecayGraph graph(nodes, QList<double>(nodes.size()));
    for (int r = 0; r < nodes.size(); ++r)
        if (isRadon222(nodes[r].name))
            radonProgenyNotFollowed_[r] = radonProgenyNotFollowed(r, graph);
    for (int a = 0; a < nodes.size(); ++a) {
        if (!releasing(a)) continue;
        reached_[a] = reachOf(a, graph, shortSeconds);
        for (const Reach& r : reached_[a])
            for (size_t i = 0; i < MaxSources; ++i)
                for (const ReleasePart& part : share(a, r, i))
                    add(whole_[r.node][i], part);
    }
    // A line that no release of the nuclide list reaches is the node's own.
    for (int j = 0; j < nodes.size(); ++j)
        for (size_t i = 0; i < MaxSources; ++i)
            if (whole_[j][i].isEmpty() && nodes[j].release[i] > 0)
                whole_[j][i] << ReleasePart{transitIndex(Transit::decay(nodes[j].decayConstant)),
                                            nodes[j].release[i], -1};
}

// Walks every path down from `a`, adding up what a unit release of a gives each node after the
// short decay time by the save's arithmetic, and keeping each path's constants and branching
// fractions for the flight. A short-lived progeny of radon keeps the paths through each
// radon-222 node apart from the others, as that radon's dose holds the inhalation of what they
// form.
QList<ReleaseOrigins::Reach> ReleaseOrigins::reachOf(int a, const DecayGraph& graph,
                                                     double shortSeconds) {
    struct Paths {
        QList<Transit::Path> paths;
        double grown = 0;
    };
    // By node reached, in the order of the nodes: by the radon-222 node they pass through (-1
    // for none, or a node other than radon's short-lived progeny).
    std::map<int, std::map<int, Paths>> byNode;
    QList<int> onPath;
    graph.walkDown(a, [&](int j, const ChainPath& path) {
        onPath.resize(path.size() - 1);
        onPath << j;
        Transit::Path p;
        int radon = -1;
        for (int m = 0; m < path.size(); ++m) {
            const Node& member = nodes_[onPath[m]];
            p.members << Transit::Member{m > 0 ? path.entry(m).fraction : 1, member.decayConstant,
                                         member.depositionVelocity, member.scavenging};
            if (m + 1 < path.size() && isRadon222(member.name)) radon = onPath[m];
        }
        Paths& paths = byNode[j][isShortLivedRadonProgeny(nodes_[j].name) ? radon : -1];
        paths.paths << p;
        paths.grown += path.shortTimeActivity(shortSeconds);
    });
    QList<Reach> reached;
    for (const auto& [j, byRadon] : byNode) {
        Reach& r = reached.emplace_back();
        r.node = j;
        for (const auto& [radon, paths] : byRadon) {
            r.grown += paths.grown;
            if (!(paths.grown > 0)) continue;
            const Transit transit = j == a ? Transit::decay(nodes_[j].decayConstant)
                                           : Transit{paths.paths, shortSeconds};
            r.growth << Growth{transitIndex(transit), paths.grown, radon};
        }
    }
    return reached;
}

QStringList ReleaseOrigins::radonProgenyNotFollowed(int r, const DecayGraph& graph) const {
    QStringList below;
    graph.walkDown(r, [&](int j, const ChainPath&) { below << nodes_[j].name; });
    QStringList missing;
    for (const char* name : WeighedRadonProgeny)
        if (!below.contains(QLatin1String(name), Qt::CaseInsensitive))
            missing << QLatin1String(name);
    return missing;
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

// Each part is its origin's own release carried to the short decay time, whatever the node's
// printed line: the save's floor of that line is the printed figure's alone.
QList<ReleasePart> ReleaseOrigins::share(int a, const Reach& r, size_t i) const {
    const double released = nodes_[a].listedRelease[i];
    QList<ReleasePart> parts;
    for (const Growth& g : r.growth)
        if (released * g.grown > 0) parts << ReleasePart{g.transit, released * g.grown, g.radon};
    return parts;
}

QList<bool> ReleaseOrigins::released() const {
    QList<bool> released;
    for (const auto& bySource : whole_)
        released << std::any_of(bySource.begin(), bySource.end(),
                                [](const QList<ReleasePart>& parts) { return !parts.isEmpty(); });
    return released;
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
            if (part.radon < 0) return false;
    // Without any release it is held there when radon-222 forms it.
    const std::function<bool(int)> belowRadon = [&](int k) {
        return std::any_of(nodes_[k].parents.begin(), nodes_[k].parents.end(),
                           [&](const NodeParent& p) {
                               return isRadon222(nodes_[p.node].name) || belowRadon(p.node);
                           });
    };
    return belowRadon(j);
}

QStringList ReleaseOrigins::radonProgenyNotFollowed(int r) const {
    return radonProgenyNotFollowed_[r];
}

QList<int> ReleaseOrigins::originsOf(int j) const {
    QList<int> origins;
    for (int a = 0; a < nodes_.size(); ++a)
        if (std::any_of(reached_[a].begin(), reached_[a].end(),
                        [&](const Reach& r) { return r.node == j; }))
            origins << a;
    return origins;
}

ReleaseOrigins releaseOriginsOf(const PreparedInput& prepared) {
    return ReleaseOrigins(prepared.nodes.nodes, prepared.input.shortDecaySeconds.value_or(0));
}

} // namespace models
