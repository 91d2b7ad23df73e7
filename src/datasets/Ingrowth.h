#pragma once

#include "datasets/DatasetWriter.h"
#include "datasets/colNuclideChains.h"

#include <QString>

#include <array>

class ChainLookup;
class ChainProgress;

// The chain collections of sources 1 to 6 of one save.
using ChainCollections = std::array<colNuclideChains, 6>;

// The chain section of one save, as writeDataset's ChainSectionWriter. It builds the decay
// chains of values.Nuclides for sources 1 to 6 (asking `lookup` for every row and source),
// writes the node-count line, looks up the decay constants, computes the short-time and
// build-up activities while `progress` shows them, and writes a node block per node. Every
// step that fails is passed over. The arguments must outlive the writer.
//
// SaveData hands it to writeDataset along with the same values:
//   ChainProgressWindow progress(mainForm.LoadDlgProgress());
//   writeDataset(out, values, de, chainSectionWriter(values, de, editor, progress));
// with the editor (or a DecayChainLookup where there is none) as the lookup.
ChainSectionWriter chainSectionWriter(const DatasetValues& values, DE& de, ChainLookup& lookup,
                                      ChainProgress& progress);

// The chains of every row of values.Nuclides, in order, each for sources 1 to 6 into its
// collection, the listed-nuclide flags cleared after each source.
void buildChains(ChainCollections& chains, const DatasetValues& values, ChainLookup& lookup,
                 DE& de);

// The decay constants of every node of the six collections.
void lookUpDecayConstants(ChainCollections& chains, DE& de);

// The short-time and build-up activities of every node of source 1 and of sources 2 to 6 up to
// the source count, over the build-up time txtDecayTime (years as line 12 writes them, made
// whole days) at the time step txtDataStep; a step that is not a number above 0 gives no
// build-up. Activities below
// 1e-9 end as 0. Reports to `progress` as it goes, and always reports the end.
void computeIngrowth(ChainCollections& chains, const DatasetValues& values,
                     ChainProgress& progress);

// The save's check of the time step (txtDataStep): the message for a step the build-up cannot
// use, or the empty text. The step must be a number above 0 and lie between the bounds within
// which the build-up's arithmetic stays finite.
inline const QString TimeStepMessage =
    QStringLiteral("Please enter a positive number of days for the time step.");
QString timeStepProblem(const QString& txtDataStep);
