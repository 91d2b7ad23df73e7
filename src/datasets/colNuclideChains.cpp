#include "datasets/colNuclideChains.h"

#include "runtime/RuntimeError.h"

namespace {

[[noreturn]] void outOfRange() {
    throw RuntimeError(ErrNo::SubscriptOutOfRange, QStringLiteral("Subscript out of range"));
}

} // namespace

clsNuclide& colNuclideChains::AddNuclide(std::unique_ptr<clsNuclide> oNuclide) {
    clsNuclide& node = adopt(std::move(oNuclide));
    roots_.append(&node);
    return node;
}

clsNuclide& colNuclideChains::adopt(std::unique_ptr<clsNuclide> oNuclide) {
    nodes_.push_back(std::move(oNuclide));
    return *nodes_.back();
}

clsNuclide& colNuclideChains::item(int vntIndexKey) const {
    if (vntIndexKey < 1 || vntIndexKey > Count()) outOfRange();
    return *roots_[vntIndexKey - 1];
}

void colNuclideChains::Remove(int vntIndexKey) {
    if (vntIndexKey < 1 || vntIndexKey > Count()) outOfRange();
    roots_.removeAt(vntIndexKey - 1);
}

clsNuclide* colNuclideChains::SearchNulcides(const clsNuclide& oNuclide) const {
    for (clsNuclide* root : roots_)
        if (clsNuclide* found = root->SearchNuclides(oNuclide)) return found;
    return nullptr;
}

int colNuclideChains::CountNuclides(int nStartcounter) {
    for (clsNuclide* root : roots_)
        nStartcounter = root->CountNuclides(nStartcounter);
    return nStartcounter;
}

void colNuclideChains::applyFloor() {
    for (const auto& node : nodes_)
        node->applyFloor();
}

void colNuclideChains::PrintAllChains(DE& de, const QString& annPrecText, rt::LineWriter& out,
                                      const std::array<const colNuclideChains*, 5>& others) {
    for (clsNuclide* root : roots_)
        root->PrintAllChains(de, annPrecText, out, others);
}
