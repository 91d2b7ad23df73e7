#pragma once

#include "models/InputDat.h"
#include "models/Transit.h"

#include <QList>
#include <QStringList>

#include <array>

// Where each node's release comes from. A node's short-time activity line holds its own release
// (of the nuclide blocks merged into it, decayed over the short decay time) and what its
// ancestors' releases grow into it in the air over that time. Each origin's part is its own
// release carried to the short decay time by the save's arithmetic, walked down the node table's
// graph (DecayGraph.h), so the parts add up to the line to its printed digits; the save's floor
// of 1E-09 Ci/y is the printed line's alone, and a line it prints as 0 keeps its parts. Each part
// goes its own way: in flight it decays and grows as the decay equations of its paths from the
// origin carry it (Transit.h; the node's own release decays at its own constant), and by
// inhalation radon-222's dose holds what radon forms of its short-lived progeny. So the model
// stays linear in the releases: what a part does follows from its origin's release alone,
// whatever else the run releases.
namespace models {

class DecayGraph;
struct Node;
struct PreparedInput;

// The part of a node's release from one source that one origin gives along some of its paths.
struct ReleasePart {
    int transit = 0;    // into ReleaseOrigins::transits()
    double release = 0; // Ci/y leaving the stack
    // The radon-222 node a part of one of radon's short-lived progeny is formed through, whose
    // dose by its working level holds the part's inhalation; -1 for every other part. Only
    // these progeny tell their parts through radon apart from the others.
    int radon = -1;
};

// By node and source.
using NodeReleases = QList<std::array<QList<ReleasePart>, MaxSources>>;

class ReleaseOrigins {
public:
    // `nodes` must outlive this; `shortSeconds` is the dataset's short decay time.
    ReleaseOrigins(const QList<Node>& nodes, double shortSeconds);

    // Every transit the parts take, each once.
    const QList<Transit>& transits() const { return transits_; }
    // The run's releases: each node's line by origin. A line that no release of the nuclide list
    // reaches decays in transit at the node's own constant.
    const NodeReleases& whole() const { return whole_; }
    // The transits of node j's parts, each once.
    QList<int> transitsOf(int j) const;
    // Whether node `a` has a release of its own in the nuclide list.
    bool releasing(int a) const;
    // By node: whether some part of a release reaches it, from any source.
    QList<bool> released() const;
    // The parts of every node's line that the nuclide list's release of node `a` gives: its own
    // part of a's line and what it grows into a's descendants.
    NodeReleases of(int a) const;
    // Whether radon-222's dose by its working level holds node j's by inhalation: one of
    // radon's short-lived progeny below a radon-222 node, none of whose release comes otherwise.
    bool inhalationInRadon(int j) const;
    // Of Po-218, Pb-214 and Bi-214, whose concentrations give radon's working level, those the
    // run does not follow below radon-222 node r (a chain-length limit cuts them); none for
    // other nodes. Where one is missing the working level takes radon's own concentration at
    // the outdoor equilibrium factor.
    QStringList radonProgenyNotFollowed(int r) const;
    // The nodes whose release in the nuclide list reaches node j, in the order of the nodes.
    QList<int> originsOf(int j) const;

private:
    // What a unit release of an origin gives a node along a set of paths, after the short decay
    // time (Ci/y per Ci/y), and how it goes on in flight.
    struct Growth {
        int transit = 0;
        double grown = 0;
        int radon = -1;
    };
    // A node that a unit release of an origin reaches: what it gives it along all its paths
    // (`grown`) and by the sets of paths that go on apart in flight.
    struct Reach {
        int node = 0;
        double grown = 0;
        QList<Growth> growth;
    };

    QList<Reach> reachOf(int a, const DecayGraph& graph, double shortSeconds);
    QStringList radonProgenyNotFollowed(int r, const DecayGraph& graph) const;
    int transitIndex(const Transit& transit);
    QList<ReleasePart> share(int a, const Reach& r, size_t source) const;

    const QList<Node>& nodes_;
    QList<Transit> transits_;
    QList<QList<Reach>> reached_;                // by releasing node, in the order of the nodes
    QList<QStringList> radonProgenyNotFollowed_; // by node
    NodeReleases whole_;
};

// The origins of the prepared input's nodes, with its short decay time.
ReleaseOrigins releaseOriginsOf(const PreparedInput& prepared);

} // namespace models
