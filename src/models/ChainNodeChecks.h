#pragma once

#include <QStringList>

class DecayData;

namespace models {

struct InputDat;

// The chain section of a checked input against what the save writes from its nuclide blocks,
// node by node (ExpectedChainSection.h): the nodes in the save's order, each with the size, type
// and chemical form of the nuclide block it stands for (a member's from the library, which the
// chain section itself gives); the coefficients and decay constant of a nuclide block of its
// name (and type, for those of its class); and its activities after the short decay time and at
// the end of the build-up, by source, as the save computes them from the blocks' releases, to
// the printed digits. The first few disagreements, each naming the node's line and the line it
// follows from, with the mend; the chain settings of the tag lines where the save cannot have
// written them. Nothing without a chain section.
QStringList checkChainNodes(const DecayData& decay, const InputDat& input);

} // namespace models
