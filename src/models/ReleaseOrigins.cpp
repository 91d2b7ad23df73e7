#include "models/ReleaseOrigins.h"

#include "decay/ChainPath.h"
#include "models/DecayGraph.h"
#include "models/NodeTable.h"
#include "models/Pathways.h"

#include <algorithm>
#include <functional>

namespace models {

ReleaseOrigins::ReleaseOrigins(const QList<Node>& nodes, double shortSeconds)
    : nodes_(nodes), grown_(nodes.size()), apartFromRadon_(nodes.size()), total_(nodes.size()),
      whole_(nodes.size()) {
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
            ReleaseParts& whole = whole_[j][i];
            if (!(total_[j][i] > 0)) {
                whole.own = nodes[j].release[i];
                continue;
            }
            for (int a = 0; a < nodes.size(); ++a) {
                if (!releasing(a)) continue;
                const ReleaseParts part = share(a, j, i);
                whole.own += part.own;
                whole.grown += part.grown;
                whole.fromRadon += part.fromRadon;
            }
        }
}

bool ReleaseOrigins::releasing(int a) const {
    return std::any_of(nodes_[a].listedRelease.begin(), nodes_[a].listedRelease.end(),
                       [](double r) { return r > 0; });
}

ReleaseParts ReleaseOrigins::share(int a, int j, size_t i) const {
    const double grown = grown_[a][j];
    if (!(total_[j][i] > 0) || grown == 0) return {};
    const double perUnit = nodes_[j].release[i] * nodes_[a].listedRelease[i] / total_[j][i];
    if (a == j) return {perUnit * grown, 0, 0};
    const double apart = apartFromRadon_[a][j];
    return {0, perUnit * apart, perUnit * (grown - apart)};
}

NodeReleases ReleaseOrigins::of(int a) const {
    NodeReleases r(nodes_.size());
    if (!releasing(a)) return r;
    for (int j = 0; j < nodes_.size(); ++j)
        for (size_t i = 0; i < MaxSources; ++i)
            r[j][i] = share(a, j, i);
    return r;
}

bool ReleaseOrigins::inhalationInRadon(int j) const {
    if (!isShortLivedRadonProgeny(nodes_[j].name)) return false;
    for (const ReleaseParts& part : whole_[j])
        if (part.own > 0 || part.grown > 0) return false;
    // Without any release it is held there when radon-222 forms it.
    const std::function<bool(int)> belowRadon = [&](int k) {
        return std::any_of(nodes_[k].parents.begin(), nodes_[k].parents.end(),
                           [&](const NodeParent& p) {
                               return isRadon222(nodes_[p.node].name) || belowRadon(p.node);
                           });
    };
    return belowRadon(j);
}

} // namespace models
