#pragma once

#include <QList>

#include <functional>

class ChainPath;
struct BuildUpGrid;

// The node table's decay graph, walked down path by path on the chain path with which the save
// computes the chain section (src/decay), so that what the models grow in the air and on the
// ground follows the save's arithmetic, not a second copy of it.
namespace models {

struct Node;

class DecayGraph {
public:
    // A link from parent to child with the fraction of the parent's decays that yields the child.
    struct Link {
        int parent, child;
        double fraction;
    };

    // `removalsPerDay`: each node's loss from the ground besides decay, by node; the walk puts
    // them on the path for the build-up on the ground.
    DecayGraph(const QList<Node>& nodes, const QList<double>& removalsPerDay);
    // A graph of nodes with these decay constants (per day) and links, each node's links to its
    // children in the order given; no loss from the ground.
    DecayGraph(const QList<double>& lambdasPerDay, const QList<Link>& links);

    // Calls visit(j, path) for node `from` and for every node below it, once for each distinct
    // path down to it; `path` runs from `from`, releasing 1 Ci/y, to j, the others releasing
    // nothing, so that its activities are what a unit release of `from` brings to j. A path is
    // never longer than the table (decay data without loops). With a `grid` (which must have
    // passes) the path also gives the build-up over it.
    void walkDown(int from, const std::function<void(int, const ChainPath&)>& visit,
                  const BuildUpGrid* grid = nullptr) const;

private:
    struct Child {
        int node;
        double fraction;
    };

    void walk(int node, ChainPath& path,
              const std::function<void(int, const ChainPath&)>& visit) const;

    QList<double> lambdasPerDay_, removalsPerDay_;
    QList<QList<Child>> children_;
};

} // namespace models
