#include "models/DecayGraph.h"

#include "decay/ChainPath.h"
#include "models/NodeTable.h"
#include "models/Units.h"

namespace models {

// Holds each node's decay constant per day, its loss from the ground per day and its children with
// their branching fractions. walkDown puts the start node on a ChainPath, and walk recurses depth
// first. Before descending it appends each child's link, and afterwards it reverts the path to its
// former size. The visitor therefore sees each distinct path from the start exactly once.
DecayGraph::DecayGraph(const QList<Node>& nodes, const QList<double>& removalsPerDay)
    : removalsPerDay_(removalsPerDay), children_(nodes.size()) {
    for (int j = 0; j < nodes.size(); ++j) {
        // The node's decay constant is scaled by SecondsPerDay into a rate per day.
        lambdasPerDay_ << nodes[j].decayConstant * SecondsPerDay;
        // Children are gathered from each node's parents, so a node's children end up in
        // increasing order of their index.
        for (const NodeParent& parent : nodes[j].parents)
            children_[parent.node] << Child{j, parent.fraction};
    }
}

DecayGraph::DecayGraph(const QList<double>& lambdasPerDay, const QList<Link>& links)
    : lambdasPerDay_(lambdasPerDay), removalsPerDay_(lambdasPerDay.size()),
      children_(lambdasPerDay.size()) {
    for (const Link& link : links)
        children_[link.parent] << Child{link.child, link.fraction};
}

void DecayGraph::walkDown(int from, const std::function<void(int, const ChainPath&)>& visit,
                          const BuildUpGrid* grid) const {
    ChainPath path = grid ? ChainPath(*grid) : ChainPath();
    // The start node goes on the path releasing, with fraction 1. Each child below it goes on with
    // no release and its link's fraction.
    path.append({1, 1, lambdasPerDay_[from], true, removalsPerDay_[from]});
    walk(from, path, visit);
}

void DecayGraph::walk(int node, ChainPath& path,
                      const std::function<void(int, const ChainPath&)>& visit) const {
    visit(node, path);
    // Descent stops once the path holds as many members as the graph has nodes, which bounds the
    // recursion.
    if (path.size() >= children_.size()) return;
    // The path's size before the children are appended. RevertCollection(place) drops each child's
    // members again before its next sibling is tried.
    const int place = path.size();
    for (const Child& child : children_[node]) {
        path.append(
            {0, child.fraction, lambdasPerDay_[child.node], false, removalsPerDay_[child.node]});
        walk(child.node, path, visit);
        path.RevertCollection(place);
    }
}

} // namespace models
