/*
 * Builds each node's ground terms by walking the decay graph down from every released, depositing
 * node and summing, per ancestor, the continuous build-up factor of each path that reaches the
 * node. surfaceRemovalsPerDay and buildUpDays feed the graph and the closed form. The graph takes
 * the removals in node order, so the node table must match the input's chain lines one for one.
 */
#include "models/GroundBuildUp.h"

#include "decay/ChainPath.h"
#include "models/DecayGraph.h"
#include "models/PreparedInput.h"
#include "models/Units.h"

#include <algorithm>
#include <stdexcept>

namespace models {

namespace {

// A second path from the same ancestor adds into that ancestor's term rather than making a new
// one, so each ancestor appears at most once per node. For example, paths giving 0.2 and 0.3 from
// ancestor 4 leave the single term {4, 0.5}; terms keep the order in which ancestors first arrive.
void add(QList<GroundTerm>& terms, int ancestor, double factor) {
    for (GroundTerm& t : terms)
        if (t.ancestor == ancestor) {
            t.factor += factor;
            return;
        }
    terms << GroundTerm{ancestor, factor};
}

} // namespace

bool deposits(const Node& node) {
    return node.depositionVelocity > 0 || node.scavenging > 0;
}

QList<double> surfaceRemovalsPerDay(const PreparedInput& p) {
    if (p.input.chainNodes.size() != p.nodes.nodes.size())
        throw std::logic_error("the node table does not stand for the input's lines");
    QList<double> removals;
    for (const NuclideLines& lines : p.input.chainNodes)
        removals << lines.surfaceRemoval.value_or(0);
    return removals;
}

double buildUpDays(const PreparedInput& p) {
    // A blank build-up time gives T = 0 days.
    return p.input.buildUpYears.value_or(0) * DaysPerYear;
}

QList<QList<GroundTerm>> groundBuildUp(const PreparedInput& p, const QList<bool>& released) {
    const QList<Node>& nodes = p.nodes.nodes;
    const double days = buildUpDays(p);
    const DecayGraph graph(nodes, surfaceRemovalsPerDay(p));
    // One list per node; a node that no released, depositing ancestor reaches keeps an empty list.
    QList<QList<GroundTerm>> terms(nodes.size());
    for (int a = 0; a < nodes.size(); ++a) {
        // `released` is indexed by node, so it must hold at least as many entries as the node
        // table.
        if (!deposits(nodes[a]) || !released[a]) continue;
        graph.walkDown(a, [&](int j, const ChainPath& path) {
            add(terms[j], a, path.continuousBuildUpActivity(days));
        });
    }
    return terms;
}

} // namespace models
