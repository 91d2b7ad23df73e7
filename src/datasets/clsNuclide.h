#pragma once

#include <QList>
#include <QString>

#include <array>

class ChainPath;
class ChainProgress;
class DE;
class colNuclideChains;
struct NuclideRow;
namespace rt {
class LineWriter;
}

// One node of the decay-chain graph of one release source: a nuclide in one particle size, type
// and chemical form, with its decay constant, its release rate, the two activities computed at
// save, its parents (each with the branching fraction into this node) and its children. The
// source's chain collection owns every node; parents and children refer to one another by
// pointer. Nothing here handles a failure: it passes to the caller.
class clsNuclide {
public:
    // The short decay time in seconds.
    void setShortDecayTime(double seconds) { ShortDecayTime_ = seconds; }

    const QString& sNuclideName() const { return sNuclideName_; }
    const QString& sType() const { return sType_; }
    const QString& sChemicalForm() const { return sChemicalForm_; }
    double nSize() const { return nSize_; }
    // Decay constant per day; 0 until SetLambda found it.
    double nLambda() const { return nLambda_; }
    // Release rate of the node's source in Ci/yr; 0 for a progeny the expansion made; the sum of
    // the rates of rows merged into the node.
    double nInitalActivity() const { return nInitalActivity_; }
    void setInitalActivity(double rate) { nInitalActivity_ = rate; }
    // Activity after the short decay time, with the ingrowth from every ancestor.
    double nTime500SecondsActivity() const { return nTime500SecondsActivity_; }
    // Activity at the end of the build-up time.
    double nTimeTActivity() const { return nTimeTActivity_; }
    const QList<clsNuclide*>& collChildren() const { return collChildren_; }

    // Fills the node from a nuclide-list row for source nStackID (1 to 6): name, that source's
    // rate, type, chemical form and size. A rate or size that is not a number fails.
    void CreateFromRecordset(const NuclideRow& row, int nStackID);
    // Names a progeny and gives it the library defaults of size, type and chemical form; fails
    // when the library holds no row of that name.
    void AddNuclideWithDefaults(const QString& sNuclideName, DE& de);

    // Same name, chemical form and type (exact texts) and exactly the same size.
    bool IsEqual(const clsNuclide& oNuclide) const;
    // The first node equal to `oNuclide` in this node's subgraph, the node before its children,
    // the children in link order; nullptr when there is none.
    clsNuclide* SearchNuclides(const clsNuclide& oNuclide);
    // Links a child, unless it equals one of this node's parents (a two-node loop).
    void AddChild(clsNuclide& oChild);
    // Links a parent with its branching fraction, unless an equal parent is linked already (the
    // fraction linked first stays).
    void AddParent(clsNuclide& oParent, double nBranchingCoeff);
    // The branching fraction from `parent` into this node; 1 for none (a root).
    double GetParentActivity(const clsNuclide* parent) const;

    // Counts this node and its descendants, each node once over the life of the graph; returns
    // nStartCount plus the nodes counted now.
    int CountNuclides(int nStartCount);
    // Looks up the decay constants of this node and its descendants, each node once. A nuclide
    // the library does not hold keeps 0, with a warning on standard error.
    void SetLambda(DE& de);

    // The short-time walk from this node down: adds to every node the terms that `path`, with
    // this node appended, brings to it. `parent` is the node it was reached from.
    void CalculateShortBateman(ChainPath& path, const clsNuclide* parent);
    // The build-up walk in closed form over the path's grid, reporting every visit.
    void CalculateBateman(ChainPath& path, const clsNuclide* parent, ChainProgress& progress);
    // Clears the visited flag of this node and its descendants, between the two walks.
    void ResetCalculatedFlag();
    // An activity below 1e-9 (a negative one included) becomes 0; once, when all roots of the
    // source are computed.
    void applyFloor();

    // Writes this node, unless written before, and then its descendants as node blocks of the
    // chain section; the activities of sources 2 to 6 come from the equal node of each of
    // `others` (0 where a source has none). An activity that is not a finite number leaves its
    // field blank, the failure passed over.
    void PrintAllChains(DE& de, const QString& annPrecText, rt::LineWriter& out,
                        const std::array<const colNuclideChains*, 5>& others);

private:
    QString sNuclideName_;
    double nLambda_ = 0;
    double nInitalActivity_ = 0;
    double nTimeTActivity_ = 0;
    double nTime500SecondsActivity_ = 0;
    QString sType_;
    QString sChemicalForm_;
    double nSize_ = 0;
    QList<clsNuclide*> collParents_;
    QList<clsNuclide*> collChildren_;
    bool bPrinted500_ = false;
    bool bLamda_ = false;
    QList<double> collBranchingCoeffs_; // entry k: the fraction from collParents_[k]
    bool bCalculated_ = false;
    bool bCounted_ = false;
    double ShortDecayTime_ = 0;
};
