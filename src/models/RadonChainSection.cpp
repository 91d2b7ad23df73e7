/*
 * Builds the lines of each expected chain node. Activities are computed once for all nodes from
 * the save's decay constants, the short decay time (0 when unset) and the build-up grid. Then each
 * node takes its base lines from the library or from the dataset, and its size text, chain number
 * and per-source activities are overwritten.
 */
#include "models/RadonChainSection.h"

#include "decay/BuildUpGrid.h"
#include "models/ExpectedChainSection.h"
#include "models/NuclideLibrary.h"

namespace models {

QList<NuclideLines> radonChainSection(const InputDat& input, const ExpectedChainSection& expected,
                                      const NuclideLibrary& library) {
    const ExpectedActivities activities =
        expectedActivities(expected, savedDecayConstants(expected, library), input,
                           input.shortDecaySeconds.value_or(0), buildUpGridOf(input));
    QList<NuclideLines> nodes;
    for (int k = 0; k < expected.nodes.size(); ++k) {
        const ExpectedNode& e = expected.nodes[k];
        const NodeIdentity& id = e.identity;
        // A node with no dataset block is taken from the library at the dataset's precipitation (0
        // when unset). Otherwise the node copies the lines of its first block.
        NuclideLines n = e.blocks.isEmpty()
                             ? library.nodeLines(id.name, id.type, id.size, id.chemicalForm,
                                                 input.precipitation.value_or(0))
                             : input.nuclides[e.blocks.first()];
        n.line = 0;
        n.size = nodeSizeText(id.size);
        n.chainNumber = QStringLiteral("0");
        for (size_t i = 0; i < MaxSources; ++i) {
            // Each source's activity is floored and then rounded as the save prints it, so these
            // figures match the save's text.
            n.releases[i] = printedAsSaved(flooredActivity(activities.shortTime[k][i].value));
            n.buildUp[i] = printedAsSaved(flooredActivity(activities.buildUp[k][i].value));
        }
        nodes << n;
    }
    return nodes;
}

} // namespace models
