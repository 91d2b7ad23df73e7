#pragma once

#include "decay/ChainPath.h"
#include "models/DecayGraph.h"
#include "models/InputDat.h"

#include <QList>
#include <QString>

#include <array>

class DecayData;
struct BuildUpGrid;

// The chain section the save writes for a dataset's nuclide blocks: the nodes of the decay-chain
// expansion in the order the save writes them, and each node's activities by the save's
// arithmetic (src/decay). Prestep holds a dataset's chain section to it node by node.
namespace models {

class NuclideLibrary;

// How the save tells nodes apart: name, chemical form and type as texts, the size as a number.
// A member the library lacks has no size, type and chemical form to go by (`known` false).
struct NodeIdentity {
    QString name, chemicalForm, type;
    double size = 0;
    bool known = true;

    bool operator==(const NodeIdentity&) const = default;
    // "Th-231 (type M, size 1, Particulate)"
    QString shown() const;
};

// The identity of a nuclide block or chain node as its lines give it; none when its size is no
// number (the save cannot build a node from such a row).
std::optional<NodeIdentity> identityOf(const NuclideLines& lines);

// The length limit of the decay chains: the number of nodes a path holds, the root included;
// with `extends`, a listed nuclide met as a member extends the limit of its own subgraph by
// `length` once per build.
struct ChainLimit {
    int limit = 0;
    bool extends = false;
    int length = 0;
};

struct ExpectedNode {
    NodeIdentity identity;
    QList<int> blocks;    // the nuclide blocks merged into the node (indices of input.nuclides)
    int firstParent = -1; // the node it is written below (index in the section); -1 for a root
};

// A chain that the length limit cuts: its first node (index in the section) and the members
// that the whole chain holds below it and the section lacks, in the save's order.
struct CutChain {
    int root = 0;
    QList<NodeIdentity> leftOut;
};

struct ExpectedChainSection {
    QList<ExpectedNode> nodes; // in the order the save writes them
    QList<DecayGraph::Link> links;
    ChainLimit limit; // the limit it was expanded within
    // The chains the limit cuts, where they were looked for (expectedChainSectionOf).
    QList<CutChain> cut;
};

// The nodes the save writes for `input`'s nuclide blocks, expanded by `decay` within `limit`,
// each member with the library's default size, type and chemical form.
ExpectedChainSection expectedChainSection(const InputDat& input, const DecayData& decay,
                                          const ChainLimit& limit, const NuclideLibrary& library);

// A count of nodes in words: "1 node", "5 nodes".
QString nodesText(int count);

// The limit within which an expansion holds every chain whole.
ChainLimit wholeChains();

// The chains of `limited` that its limit cuts: each chain's members in `whole`, the same nuclide
// blocks expanded within wholeChains(), that `limited` does not hold.
QList<CutChain> cutChains(const ExpectedChainSection& limited, const ExpectedChainSection& whole);

// What the cut chains of `section` leave out, as the warnings say it, each node named as its
// lines give it and with its type, size and chemical form where another node of the run or
// another member left out has its name; empty where the limit cuts no chain.
QString cutChainsWarning(const ExpectedChainSection& section);

// Whether node `k` of the chain section (of `given`) is the expected node `k`.
bool sameIdentity(const ExpectedChainSection& expected, const QList<NuclideLines>& given, int k);

// A node's activity from one source: what the save's arithmetic gives from the releases as the
// dataset prints them (before the floor), and how far the save's own value may lie from it: the
// nuclide blocks print the releases and the chain section the decay constants to four digits,
// of which the save knew the full values.
struct ExpectedActivity {
    double value = 0;
    double tolerance = 0;
};

struct ExpectedActivities {
    // By node and source.
    QList<std::array<ExpectedActivity, MaxSources>> shortTime, buildUp;
    // By node: the nuclide blocks whose releases reach it (indices of input.nuclides).
    QList<QList<int>> from;
};

// The activities of the expected nodes, with the decay constants (per day) of the chain
// section's nodes, the releases of the nuclide blocks for the dataset's sources, the short decay
// time in seconds and the build-up over `grid` (none when it has no passes).
ExpectedActivities expectedActivities(const ExpectedChainSection& section,
                                      const QList<double>& lambdasPerDay, const InputDat& input,
                                      double shortSeconds, const BuildUpGrid& grid);

// The decay constants (per day) with which the save computes the activities of `section`'s nodes:
// the program folder's library's, whole (the save prints four digits of them), 0 for a node the
// library lacks.
QList<double> savedDecayConstants(const ExpectedChainSection& section,
                                  const NuclideLibrary& library);

// The grid of the build-up the save computes the chain section over: the dataset's build-up
// time at the time step of its tag line. Throws RuntimeError for a build-up time beyond its
// bounds.
BuildUpGrid buildUpGridOf(const InputDat& input);

} // namespace models
