#pragma once

#include <cstddef>
#include <vector>

struct BuildUpGrid;

// The save writes an activity of the chain section below this as 0 (Ci/y or Ci): the floor is
// taken once, on each node's final value, so that many small terms are not lost to it.
constexpr double ActivityFloor = 1e-9;
inline double flooredActivity(double activity) {
    return activity < ActivityFloor ? 0 : activity;
}

// The path of a walk from a chain root down to the node in work, one entry per position (the
// root first), and the activity the path brings to its last node.
//
// A node's activity is its own term once, plus one term for every releasing ancestor along
// every distinct path from it. A walk visits a node once per path from the root; an ancestor's
// visit reaches every path below it, so an ancestor contributes along this path exactly when
// this visit of it is its first in the computation (`first`). The branching fraction of a term
// is the product of the fractions of the edges below the ancestor; the edge into the ancestor
// does not scale its own release.
class ChainPath {
public:
    struct Entry {
        double activity; // release rate of the node's source, Ci/yr
        double fraction; // branching fraction of the edge into the node; 1 at the root
        double lambda;   // decay constant, per day
        bool first;      // this visit is the node's first in the computation
        // Loss besides decay, per day, where the path lies on the ground; only the continuous
        // build-up uses it.
        double removal = 0;
    };

    // A path for the short-time activities.
    ChainPath() = default;
    // A path for the build-up over `grid`, which must outlive it and have passes: each entry
    // also keeps its row of the closed form.
    explicit ChainPath(const BuildUpGrid& grid);

    void append(const Entry& entry);
    int size() const { return int(entries_.size()); }
    const Entry& entry(int position) const { return entries_[std::size_t(position)]; }
    // Keeps the first `inPlace` entries, so that every child of a node starts from its path.
    void RevertCollection(int inPlace);

    // The activity `seconds` after the release that the terms of this path bring to its last
    // node.
    double shortTimeActivity(double seconds) const;
    // The build-up activity that the terms of this path bring to its last node, summed over
    // every pass of the grid; only for a path made with a grid.
    double buildUpActivity() const;
    // The activity at the end of `days` of constant release that the terms of this path bring
    // to its last node, in continuous time, each member lost also at its removal constant
    // (chainBuildUpFactor); for a path made with or without a grid.
    double continuousBuildUpActivity(double days) const;

private:
    // Calls term(m, B) for every position m whose node contributes to the last node, B being
    // the product of the fractions below m.
    template <class Term> void forEachTerm(Term&& term) const;
    void appendBuildUpRows();

    const BuildUpGrid* grid_ = nullptr;
    std::vector<Entry> entries_;
    std::vector<double> lambdas_, removals_;
    // Rows of the build-up's closed form by position; see appendBuildUpRows.
    std::vector<std::vector<double>> inverseRows_, sumRows_, buildUpRows_;
};
