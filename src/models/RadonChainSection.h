#pragma once

#include "models/InputDat.h"

#include <QList>

// The save writes no chain section for a dataset whose every nuclide is radon-222 (a file
// format that stays). So that a run of radon alone equals its share of a run beside other
// nuclides, Prestep builds the chain section the save would write if radon had company.
namespace models {

struct ExpectedChainSection;
class NuclideLibrary;

// The nodes of `expected` (the save's expansion of `input`'s radon-222 blocks with the dataset's
// chain settings) with the lines the save would write: a radon node those of the first nuclide
// block merged into it, a member those the program folder's `library` gives at the dataset's
// precipitation; each node's activities after the short decay time and at the end of the
// build-up by the save's arithmetic on the library's decay constants, printed to the save's
// four digits and floor. The lines stand at no line of the file (0).
QList<NuclideLines> radonChainSection(const InputDat& input, const ExpectedChainSection& expected,
                                      const NuclideLibrary& library);

} // namespace models
