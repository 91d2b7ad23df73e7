#pragma once

#include "DecayChainFinder.h"

#include <QString>

// The decay-chain lookup that the nuclide list and the chain expansion at save ask: the
// dataset editor implements it, and DecayChainLookup does it without a window.
class ChainLookup {
public:
    virtual ~ChainLookup() = default;

    // Asks the decay-chain finder for the chain of `sInNuclide`: returns its member list, the
    // names separated by "," with the nuclide itself first and every parent before its
    // progeny (chainMembers reads it), and keeps the branching fractions among the members
    // for GetBranchingCoeff. A failure is logged and gives the empty text and no fractions.
    virtual QString CheckNuclideChain(const QString& sInNuclide) = 0;
    // The fraction of the decays of member `indexi` that yields member `indexj` (positions in
    // the latest member list, from 0), 0 where the finder gave none. An index outside 0 to 24
    // fails with error 9.
    virtual double GetBranchingCoeff(int indexi, int indexj) const = 0;
};

// The lookup over the finder that createDecayChainFinder() makes, one finder per lookup, with
// the program folder's decay data. Failures are logged as the editor's ("CheckNuclideChain",
// "DataInfoForm"): it is the editor's lookup, and the editor may simply derive from it.
class DecayChainLookup : public ChainLookup {
public:
    QString CheckNuclideChain(const QString& sInNuclide) override;
    double GetBranchingCoeff(int indexi, int indexj) const override;

private:
    BranchingMatrix matrix_{};
};
