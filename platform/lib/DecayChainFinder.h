#pragma once

#include <QString>

#include <array>
#include <functional>
#include <memory>

// Branching fractions of a decay chain: element (i, j) is the fraction of the decays of chain
// member i that yields member j.
using BranchingMatrix = std::array<std::array<double, 25>, 25>;

// Finds the decay chain of a nuclide.
class DecayChainFinder {
public:
    virtual ~DecayChainFinder() = default;

    // The chain's members separated by ",": the nuclide asked for first, each member after all
    // of its parents, at most `size` members (size <= 25). Fills `matrix` for those members
    // and leaves its other elements as they are. A nuclide without progeny, or one the decay
    // data does not hold, comes back as its own name. Throws RuntimeError when the decay data
    // (progDir + "DecayData.csv") cannot be read.
    virtual QString findChain(const QString& nuclide, const QString& progDir, int size,
                              BranchingMatrix& matrix) = 0;
};

// Creates a finder for one lookup: the shipped one, which reads the decay data of the program
// folder, unless a test has set a factory of its own.
std::unique_ptr<DecayChainFinder> createDecayChainFinder();

using DecayChainFinderFactory = std::function<std::unique_ptr<DecayChainFinder>()>;

// Replaces the factory; an empty one restores the shipped finder.
void setDecayChainFinderFactory(DecayChainFinderFactory factory);
