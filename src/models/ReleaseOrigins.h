#pragma once

#include "models/InputDat.h"

#include <QList>

#include <array>
#include <optional>

// Where each node's release comes from. A node's short-time activity line holds its own release
// (of the nuclide blocks merged into it, decayed over the short decay time) and what its
// ancestors' releases grow into it in the air over that time. The line is shared among these
// origins in proportion to what each gives it by the save's short-time arithmetic, walked down
// the node table's graph (DecayGraph.h), and each origin's part goes its own way: in transit it
// decays with the smallest constant among the node and those of its parents the origin's
// release passes through (the node's own release with its own constant), and by inhalation
// radon-222's dose holds what radon forms. An origin that gives a node less than the save's
// floor of 1E-09 Ci/y, which a run of that origin alone writes as 0, has no part of the node's
// line. So the model stays linear in the releases: what a part does follows from its origin
// alone, whatever else the run releases.
namespace models {

struct Node;

// The part of a node's release from one source that origins of one transit decay constant give.
struct ReleasePart {
    double transitDecayConstant = 0; // 1/s
    double release = 0;              // Ci/y
    double apartFromRadon = 0;       // Ci/y of it grown through no radon-222 node
};

// By node and source.
using NodeReleases = QList<std::array<QList<ReleasePart>, MaxSources>>;

class ReleaseOrigins {
public:
    // `nodes` must outlive this; `shortSeconds` is the dataset's short decay time.
    ReleaseOrigins(const QList<Node>& nodes, double shortSeconds);

    // The run's releases: each node's line by origin. A line that no release of the nuclide list
    // reaches decays in transit with the node's transit constant.
    const NodeReleases& whole() const { return whole_; }
    // Whether node `a` has a release of its own in the nuclide list.
    bool releasing(int a) const;
    // The parts of every node's line that the nuclide list's release of node `a` gives: its own
    // part of a's line and what it grows into a's descendants.
    NodeReleases of(int a) const;
    // Whether radon-222's dose by its working level holds node j's by inhalation: one of
    // radon's short-lived progeny below a radon-222 node, none of whose release comes otherwise.
    bool inhalationInRadon(int j) const;
    // transitDecayConstants(nodes) below, from what the origins were worked out with.
    QList<QList<double>> transitDecayConstants() const;

private:
    std::optional<ReleasePart> share(int a, int j, size_t source) const;

    const QList<Node>& nodes_;
    // By releasing node and node: what a unit release of the first gives the second after the
    // short decay time, along every path and along the paths through no radon-222 node; and the
    // constant with which it decays in transit.
    QList<QList<double>> grown_, apartFromRadon_, transit_;
    QList<std::array<double, MaxSources>> total_; // by node: the listed releases grown into it
    NodeReleases whole_;
};

// The transit decay constants that the releases of the nuclide list give each node's parts, by
// node, each once: Plumex computes a dispersion table of each.
QList<QList<double>> transitDecayConstants(const QList<Node>& nodes);

} // namespace models
