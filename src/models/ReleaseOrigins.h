#pragma once

#include "models/InputDat.h"

#include <QList>

#include <array>

// Where each node's release comes from. A node's short-time activity line holds its own release
// (of the nuclide blocks merged into it, decayed over the short decay time) and what its
// ancestors' releases grow into it in the air over that time. The line is shared among them in
// proportion to what each gives it by the save's short-time arithmetic, walked down the node
// table's graph (DecayGraph.h), so that what each part does in the model follows from its origin
// alone, whatever else the run releases: the model stays linear in the releases.
namespace models {

struct Node;

// A node's release from one source by origin, Ci/y.
struct ReleaseParts {
    double own = 0;       // of its own nuclide blocks
    double grown = 0;     // grown from its ancestors' releases through no radon-222 node
    double fromRadon = 0; // grown through a radon-222 node, radon-222's own release included

    double descended() const { return grown + fromRadon; }
    double total() const { return own + grown + fromRadon; }
};

// By node and source.
using NodeReleases = QList<std::array<ReleaseParts, MaxSources>>;

class ReleaseOrigins {
public:
    // `nodes` must outlive this; `shortSeconds` is the dataset's short decay time.
    ReleaseOrigins(const QList<Node>& nodes, double shortSeconds);

    // The run's releases: each node's line by origin. A line that no release of the nuclide
    // list reaches counts as the node's own.
    const NodeReleases& whole() const { return whole_; }
    // Whether node `a` has a release of its own in the nuclide list.
    bool releasing(int a) const;
    // The parts of every node's line that the nuclide list's release of node `a` gives: a's own
    // part of its line and what a grows into its descendants.
    NodeReleases of(int a) const;
    // Whether radon-222's dose by its working level holds node j's by inhalation: one of
    // radon's short-lived progeny whose release all descends through a radon-222 node.
    bool inhalationInRadon(int j) const;

private:
    ReleaseParts share(int a, int j, size_t source) const;

    const QList<Node>& nodes_;
    // By releasing node and node: what a unit release of the first gives the second after the
    // short decay time, along every path and along the paths through no radon-222 node.
    QList<QList<double>> grown_, apartFromRadon_;
    QList<std::array<double, MaxSources>> total_; // by node: the listed releases grown into it
    NodeReleases whole_;
};

} // namespace models
