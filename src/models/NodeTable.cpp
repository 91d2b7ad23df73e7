/*
 * Builds the run's node table from the dataset's chain nodes, read as the save's expansion: each
 * node copies its fields with units converted, takes shipped dose coefficients where the tables
 * have a row, sums the listed releases of its nuclide blocks and gains parents from the
 * expansion's links.
 */
#include "models/NodeTable.h"

#include "models/CoefficientTables.h"
#include "models/ExpectedChainSection.h"
#include "models/Units.h"

#include <algorithm>
#include <stdexcept>

namespace models {

namespace {

Node nodeOf(const NuclideLines& lines, int sourceCount, const CoefficientTables& tables) {
    Node n;
    n.name = lines.name;
    n.type = lines.type;
    n.size = lines.size;
    n.chemicalForm = lines.chemicalForm;
    for (int i = 0; i < sourceCount; ++i) {
        // Sources past sourceCount keep 0, as do blank fields.
        n.release[size_t(i)] = lines.releases[size_t(i)].value_or(0);
        n.buildUp[size_t(i)] = lines.buildUp[size_t(i)].value_or(0);
    }
    n.decayConstant = perDayToPerSecond(lines.decayConstant.value_or(0));
    // Gravitational settling adds to deposition: VD 0.01 and VG 0.002 give 0.012 m/s.
    n.depositionVelocity =
        lines.depositionVelocity.value_or(0) + lines.gravitationalVelocity.value_or(0);
    n.scavenging = lines.scavenging.value_or(0);
    n.inhalationFactor = lines.inhalationFactor;
    n.ingestionFactor = lines.ingestionFactor;
    n.pastureFactor = lines.pastureFactor;
    n.cropFactor = lines.cropFactor;
    n.milkFactor = lines.milkFactor;
    n.meatFactor = lines.meatFactor;

    // A table row for the name and absorption type replaces the dataset's inhalation factor, and
    // the flag records it; without an external row both external coefficients stay empty.
    if (const InhalationCoefficient* row = tables.inhalation(n.name, n.type)) {
        n.coefficients.inhalation = row->dosePerIntake;
        n.coefficients.inhalationFromTable = true;
    } else {
        n.coefficients.inhalation = n.inhalationFactor;
    }
    if (const ExternalCoefficients* row = tables.external(n.name)) {
        n.coefficients.airSubmersion = row->airSubmersion;
        n.coefficients.groundSurface = row->groundSurface;
    }
    return n;
}

} // namespace

NodeTable nodeTableOf(const InputDat& input, const ExpectedChainSection& expected,
                      const CoefficientTables& coefficients) {
    // Node k is read as chainNodes[k], so a count that differs throws before any index is used.
    if (expected.nodes.size() != input.chainNodes.size())
        throw std::logic_error("the chain section is not the save's expansion");
    NodeTable table;
    table.fromChainSection = input.hasChainSection;
    const int sourceCount = int(input.sources.size());
    QList<Node>& nodes = table.nodes;
    for (int k = 0; k < expected.nodes.size(); ++k) {
        Node& node = nodes.emplace_back(nodeOf(input.chainNodes[k], sourceCount, coefficients));
        for (int b : expected.nodes[k].blocks)
            for (int i = 0; i < sourceCount; ++i)
                node.listedRelease[size_t(i)] += input.nuclides[b].releases[size_t(i)].value_or(0);
    }
    for (const DecayGraph::Link& link : expected.links)
        nodes[link.child].parents << NodeParent{link.parent, link.fraction};
    // Sorting puts each node's parents in table order, whatever order the links came in.
    for (Node& node : nodes)
        std::sort(node.parents.begin(), node.parents.end(),
                  [](const NodeParent& a, const NodeParent& b) { return a.node < b.node; });
    return table;
}

} // namespace models
