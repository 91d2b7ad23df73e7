#include "models/ReleaseOrigins.h"

#include "decay/ChainPath.h"
#include "models/DecayGraph.h"
#include "models/ExpectedChainSection.h"
#include "models/NodeTable.h"
#include "models/Pathways.h"

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>

namespace models {

namespace {

bool releasing(const Node& n) {
    return std::any_of(n.listedRelease.begin(), n.listedRelease.end(),
                       [](double r) { return r > 0; });
}

QList<QList<int>> childrenOf(const QList<Node>& nodes) {
    QList<QList<int>> children(nodes.size());
    for (int j = 0; j < nodes.size(); ++j)
        for (const NodeParent& p : nodes[j].parents)
            children[p.node] << j;
    return children;
}

// The transit decay constant of what a release of node a gives each node it reaches (NaN for
// the others): the smallest among the node and its parents that a's release passes through, the
// node's transit constant where that is every parent (or, for a node without parents, its own).
QList<double> transitFrom(const QList<Node>& nodes, const QList<QList<int>>& children, int a) {
    QList<bool> reached(nodes.size());
    const std::function<void(int)> reach = [&](int j) {
        if (reached[j]) return;
        reached[j] = true;
        for (int c : children[j])
            reach(c);
    };
    reach(a);
    QList<double> transit(nodes.size(), std::numeric_limits<double>::quiet_NaN());
    for (int j = 0; j < nodes.size(); ++j) {
        if (!reached[j]) continue;
        const Node& n = nodes[j];
        double constant = n.decayConstant;
        qsizetype through = 0;
        for (const NodeParent& p : n.parents)
            if (j != a && reached[p.node]) {
                ++through;
                constant = std::min(constant, nodes[p.node].decayConstant);
            }
        transit[j] = through == n.parents.size() ? n.transitDecayConstant : constant;
    }
    return transit;
}

// transitFrom for each node with a release in the nuclide list; none for the others.
QList<QList<double>> transitsByOrigin(const QList<Node>& nodes) {
    const QList<QList<int>> children = childrenOf(nodes);
    QList<QList<double>> transits(nodes.size());
    for (int a = 0; a < nodes.size(); ++a)
        if (releasing(nodes[a])) transits[a] = transitFrom(nodes, children, a);
    return transits;
}

// By node, each transit constant that some origin's part of it takes, once.
QList<QList<double>> distinctByNode(const QList<QList<double>>& byOrigin, qsizetype nodeCount) {
    QList<QList<double>> constants(nodeCount);
    for (const QList<double>& transit : byOrigin)
        for (int j = 0; j < transit.size(); ++j)
            if (!std::isnan(transit[j]) && !constants[j].contains(transit[j]))
                constants[j] << transit[j];
    return constants;
}

void add(QList<ReleasePart>& parts, const ReleasePart& part) {
    for (ReleasePart& p : parts)
        if (p.transitDecayConstant == part.transitDecayConstant) {
            p.release += part.release;
            p.apartFromRadon += part.apartFromRadon;
            return;
        }
    parts << part;
}

} // namespace

ReleaseOrigins::ReleaseOrigins(const QList<Node>& nodes, double shortSeconds)
    : nodes_(nodes), grown_(nodes.size()), apartFromRadon_(nodes.size()),
      transit_(transitsByOrigin(nodes)), total_(nodes.size()), whole_(nodes.size()) {
    const DecayGraph graph(nodes, QList<double>(nodes.size()));
    const bool radon =
        std::any_of(nodes.begin(), nodes.end(), [](const Node& n) { return isRadon222(n.name); });
    const auto walk = [&](int a, const std::function<bool(int)>& goesOn) {
        QList<double> grown(nodes.size());
        graph.walkDown(a, goesOn, [&](int j, const ChainPath& path) {
            grown[j] += path.shortTimeActivity(shortSeconds);
        });
        return grown;
    };
    for (int a = 0; a < nodes.size(); ++a) {
        if (!releasing(a)) continue;
        grown_[a] = walk(a, [](int) { return true; });
        apartFromRadon_[a] =
            radon ? walk(a, [&](int j) { return !isRadon222(nodes[j].name); }) : grown_[a];
        for (int j = 0; j < nodes.size(); ++j)
            for (size_t i = 0; i < MaxSources; ++i)
                total_[j][i] += nodes[a].listedRelease[i] * grown_[a][j];
    }
    for (int j = 0; j < nodes.size(); ++j)
        for (size_t i = 0; i < MaxSources; ++i) {
            const double line = nodes[j].release[i];
            if (!(total_[j][i] > 0)) {
                if (line > 0)
                    whole_[j][i] << ReleasePart{nodes[j].transitDecayConstant, line, line};
                continue;
            }
            for (int a = 0; a < nodes.size(); ++a)
                if (const std::optional<ReleasePart> part = share(a, j, i))
                    add(whole_[j][i], *part);
        }
}

bool ReleaseOrigins::releasing(int a) const {
    return models::releasing(nodes_[a]);
}

std::optional<ReleasePart> ReleaseOrigins::share(int a, int j, size_t i) const {
    if (!releasing(a) || !(total_[j][i] > 0)) return std::nullopt;
    // The save writes a line below its floor as 0, so a run of a alone has none of this part.
    if (!(nodes_[a].listedRelease[i] * grown_[a][j] >= ActivityFloor)) return std::nullopt;
    const double perUnit = nodes_[j].release[i] * nodes_[a].listedRelease[i] / total_[j][i];
    if (perUnit == 0) return std::nullopt;
    return ReleasePart{transit_[a][j], perUnit * grown_[a][j], perUnit * apartFromRadon_[a][j]};
}

NodeReleases ReleaseOrigins::of(int a) const {
    NodeReleases r(nodes_.size());
    for (int j = 0; j < nodes_.size(); ++j)
        for (size_t i = 0; i < MaxSources; ++i)
            if (const std::optional<ReleasePart> part = share(a, j, i)) r[j][i] << *part;
    return r;
}

bool ReleaseOrigins::inhalationInRadon(int j) const {
    if (!isShortLivedRadonProgeny(nodes_[j].name)) return false;
    for (const QList<ReleasePart>& parts : whole_[j])
        for (const ReleasePart& part : parts)
            if (part.apartFromRadon > 0) return false;
    // Without any release it is held there when radon-222 forms it.
    const std::function<bool(int)> belowRadon = [&](int k) {
        return std::any_of(nodes_[k].parents.begin(), nodes_[k].parents.end(),
                           [&](const NodeParent& p) {
                               return isRadon222(nodes_[p.node].name) || belowRadon(p.node);
                           });
    };
    return belowRadon(j);
}

QList<QList<double>> ReleaseOrigins::transitDecayConstants() const {
    return distinctByNode(transit_, nodes_.size());
}

QList<QList<double>> transitDecayConstants(const QList<Node>& nodes) {
    return distinctByNode(transitsByOrigin(nodes), nodes.size());
}

} // namespace models
