#include "datasets/ChainLookup.h"

#include "frame/ErrorLog.h"
#include "frame/Global.h"
#include "runtime/RuntimeError.h"

QString DecayChainLookup::CheckNuclideChain(const QString& sInNuclide) {
    matrix_ = {};
    QString members = handled("CheckNuclideChain", "DataInfoForm", [&] {
        return createDecayChainFinder()->findChain(sInNuclide, ProgDir, 25, matrix_);
    });
    // An empty list has no fractions, also after a finder that failed part way.
    if (members.isEmpty()) matrix_ = {};
    return members;
}

double DecayChainLookup::GetBranchingCoeff(int indexi, int indexj) const {
    const auto inRange = [](int index) { return index >= 0 && index < 25; };
    if (!inRange(indexi) || !inRange(indexj))
        throw RuntimeError(ErrNo::SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
    return matrix_[indexi][indexj];
}
