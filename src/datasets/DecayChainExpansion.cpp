#include "datasets/DecayChainExpansion.h"

#include "datasets/ChainLookup.h"
#include "datasets/ChainMembers.h"
#include "datasets/DatasetValues.h"
#include "datasets/colNuclideChains.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"

#include <memory>

using namespace rt;

namespace {

constexpr int UnlimitedLength = 25;

std::unique_ptr<clsNuclide> newNode(const ExpansionContext& context) {
    auto node = std::make_unique<clsNuclide>();
    node->setShortDecayTime(ToDouble(context.values.txtShortDecayTime));
    return node;
}

} // namespace

ListedNuclides listedNuclides(const QList<NuclideRow>& rows) {
    ListedNuclides listed;
    for (const NuclideRow& row : rows)
        listed.insert(Trim(row.NUCLIDE), false);
    return listed;
}

int chainLengthLimit(const DatasetValues& values) {
    return values.chkLimitNuclides ? CInt(values.txtLength) : UnlimitedLength;
}

void BuildDecayChain(const NuclideRow& row, colNuclideChains& chains, int source,
                     const ExpansionContext& context, ListedNuclides& listed, int depth,
                     int limit) {
    std::unique_ptr<clsNuclide> node = newNode(context);
    node->CreateFromRecordset(row, source);
    const QStringList members =
        chainMembers(context.lookup.CheckNuclideChain(node->sNuclideName()));

    if (clsNuclide* equal = chains.SearchNulcides(*node)) {
        equal->setInitalActivity(equal->nInitalActivity() + node->nInitalActivity());
        return;
    }
    clsNuclide& root = chains.AddNuclide(std::move(node));
    const int last = int(members.size()) - 1;
    for (int e = 1; e <= last; ++e) {
        const double c = context.lookup.GetBranchingCoeff(0, e);
        if (c > 0) AddProgeny(members, chains, context, e, last, root, c, listed, depth + 1, limit);
    }
}

void AddProgeny(const QStringList& members, colNuclideChains& chains,
                const ExpansionContext& context, int i, int L, clsNuclide& parent, double c,
                ListedNuclides& listed, int depth, int limit) {
    if (depth > limit) return;
    std::unique_ptr<clsNuclide> node = newNode(context);
    node->AddNuclideWithDefaults(members[i], context.de);
    clsNuclide* equal = chains.SearchNulcides(*node);

    // Used up by a name met again as well, before the test for an equal node.
    const auto name = listed.find(node->sNuclideName());
    if (context.values.chkLimitNuclides && name != listed.end() && !name.value()) {
        limit += CInt(context.values.txtLength);
        name.value() = true;
    }

    if (equal) {
        RemoveChainNuclide(chains, *equal);
        parent.AddChild(*equal);
        equal->AddParent(parent, c);
        return;
    }
    clsNuclide& progeny = chains.adopt(std::move(node));
    parent.AddChild(progeny);
    progeny.AddParent(parent, c);
    for (int j = i + 1; j <= L; ++j) {
        const double fraction = context.lookup.GetBranchingCoeff(i, j);
        if (fraction > 0)
            AddProgeny(members, chains, context, j, L, progeny, fraction, listed, depth + 1, limit);
    }
}

void RemoveChainNuclide(colNuclideChains& chains, const clsNuclide& node) {
    for (int k = 1; k <= chains.Count(); ++k) {
        if (chains.item(k).IsEqual(node)) {
            chains.Remove(k);
            return;
        }
    }
}

void ClearDictionary(ListedNuclides& listed) {
    for (bool& used : listed)
        used = false;
}
