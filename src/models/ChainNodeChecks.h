#pragma once

#include "models/ExpectedChainSection.h"

#include <QStringList>

#include <optional>

class DecayData;

namespace models {

struct InputDat;
class NuclideLibrary;

// The length limit of the chains as the tag lines of a checked input give it, as the editor reads
// them: limited, to 5, where a tag is missing; none, with the problem and its mend, where a tag
// holds what the save cannot have written.
std::optional<ChainLimit> chainLimitOf(const InputDat& input, QStringList& problems);

// The chain section the save writes for a checked input's nuclide blocks (ExpectedChainSection.h)
// within the limit of chainLimitOf, with the chains that the limit cuts, and the members'
// defaults of the program folder's nuclide library; none, with the problem, where chainLimitOf
// gives none.
std::optional<ExpectedChainSection> expectedChainSectionOf(const InputDat& input,
                                                           const DecayData& decay,
                                                           const NuclideLibrary& library,
                                                           QStringList& problems);

// The chain section of a checked input against `expected`, node by node: the nodes in the
// save's order, each with the size, type and chemical form of the nuclide block it stands for
// (a member's the library's defaults); the coefficients and decay constant of the nuclide block
// a node stands for, a member's those the program folder's library gives, to the printed
// digits; and its activities after the short decay time and at the end of the build-up, by
// source, as the save computes them from the blocks' releases and the library's decay
// constants, to the printed digits. The first few disagreements, each naming the node's line and
// the line it follows from, with the mend. Of an input with or without a chain section (radon-222
// alone), a nuclide block of which the save makes no node, its size being no number.
QStringList checkChainNodes(const InputDat& input, const ExpectedChainSection& expected,
                            const NuclideLibrary& library);

} // namespace models
