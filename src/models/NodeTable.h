#pragma once

#include "models/InputDat.h"

#include <QList>
#include <QString>

#include <array>
#include <optional>

// The nuclides the run follows: the nodes of the dataset's chain section (for radon-222 alone
// the one Prestep builds) with their releases after the short decay time and their build-up
// activities per source. Values in seconds and metres; releases stay in Ci/y and activities in
// Ci as the dataset writes them.
namespace models {

class CoefficientTables;
struct ExpectedChainSection;

struct NodeParent {
    int node = 0;        // index in the table
    double fraction = 0; // of the parent's decays that yield this node
};

// The dose coefficients a node's dose uses: the shipped inhalation table's row for the node's
// absorption type, else the dataset's (library) value; the shipped external table's row, when
// it has one. None where neither gives a value.
struct NodeCoefficients {
    std::optional<double> inhalation; // Sv/Bq
    bool inhalationFromTable = false;
    std::optional<double> airSubmersion; // Sv m3 / (Bq s)
    std::optional<double> groundSurface; // Sv m2 / (Bq s)
};

struct Node {
    QString name, type, size, chemicalForm;
    std::array<double, MaxSources> release{}; // Ci/y
    std::array<double, MaxSources> buildUp{}; // Ci at the end of the build-up time (chain nodes)
    // The release rate of the nuclide list's rows the node stands for (Ci/y), 0 for a progeny the
    // chain expansion made: the release the factors count per curie.
    std::array<double, MaxSources> listedRelease{};
    double decayConstant = 0;      // 1/s
    double depositionVelocity = 0; // VD + VG, m/s
    double scavenging = 0;         // 1/s
    // The nodes whose chain, as the save expands it, holds this node as a member.
    QList<NodeParent> parents;
    // The library's values the dose uses, as the dataset carries them: none where a field is
    // blank, the library holding no value (no public source gives one); the doses that need it
    // are then not computed for the node.
    std::optional<double> inhalationFactor, ingestionFactor; // Sv/Bq
    // B_vs (pasture, per kg dry), B_vas (crops, per kg fresh), F_m (d/L), F_f (d/kg).
    std::optional<double> pastureFactor, cropFactor, milkFactor, meatFactor;
    NodeCoefficients coefficients;
};

// Node j of a table stands for input.chainNodes[j]: the dataset's chain section or, for
// radon-222 alone, the one Prestep built into the input it hands on.
struct NodeTable {
    // Whether the nodes are the dataset's chain section; not for radon-222 alone, whose chain
    // section Prestep builds with the members from the program folder's nuclide library.
    bool fromChainSection = false;
    QList<Node> nodes;
};

// The table of a checked input whose chain section (input.chainNodes) is node by node the save's
// expansion `expected`: parents by the expansion's links, the listed release of the nuclide
// blocks merged into each node, coefficients from the shipped tables. The values the checks
// require (decay constant, deposition) read as 0 when blank.
NodeTable nodeTableOf(const InputDat& input, const ExpectedChainSection& expected,
                      const CoefficientTables& coefficients);

} // namespace models
