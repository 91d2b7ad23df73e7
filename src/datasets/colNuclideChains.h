#pragma once

#include "datasets/clsNuclide.h"

#include <QList>

#include <array>
#include <memory>
#include <vector>

// The chain roots of one release source, in the order they became roots, and the owner of
// every node of the source's graphs: a node lives as long as its collection, root or not.
// Graphs of different roots may share nodes below the roots.
class colNuclideChains {
public:
    colNuclideChains() = default;
    colNuclideChains(const colNuclideChains&) = delete;
    colNuclideChains& operator=(const colNuclideChains&) = delete;

    // Appends the node as the last root (no test for an equal root) and keeps it.
    clsNuclide& AddNuclide(std::unique_ptr<clsNuclide> oNuclide);
    // Keeps a node that is linked below another, without making it a root.
    clsNuclide& adopt(std::unique_ptr<clsNuclide> oNuclide);

    // The root at `vntIndexKey`, counted from 1.
    clsNuclide& item(int vntIndexKey) const;
    int Count() const { return int(roots_.size()); }
    // Removes the root at `vntIndexKey` (from 1); the later roots move up. The node stays kept.
    void Remove(int vntIndexKey);
    // The roots in order.
    auto begin() const { return roots_.begin(); }
    auto end() const { return roots_.end(); }

    // The first node equal to `oNuclide` below the roots, in order; nullptr when none.
    clsNuclide* SearchNulcides(const clsNuclide& oNuclide) const;
    // nStartcounter plus the distinct nodes of all graphs not counted before.
    int CountNuclides(int nStartcounter);
    // Applies the activity floor to every node, once the source is computed.
    void applyFloor();
    // Writes the node blocks of the chain section, depth first from each root in order, each
    // node once; `others` are the collections of sources 2 to 6.
    void PrintAllChains(DE& de, const QString& annPrecText, rt::LineWriter& out,
                        const std::array<const colNuclideChains*, 5>& others);

private:
    std::vector<std::unique_ptr<clsNuclide>> nodes_;
    QList<clsNuclide*> roots_;
};
