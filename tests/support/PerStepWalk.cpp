#include "support/PerStepWalk.h"

#include "datasets/clsNuclide.h"
#include "datasets/colNuclideChains.h"

#include <QSet>

#include <cmath>
#include <vector>

namespace {

using Real = long double;

struct Step {
    Real release; // Ci/yr
    Real fraction;
    Real lambda;
    bool first;
};

// The activity of the last member n days after a unit activity of the first:
// lambda_2 .. lambda_N times the sum over k of e^(-lambda_k n) / prod_(i != k) (lambda_i -
// lambda_k).
Real bateman(const std::vector<Step>& path, size_t m, Real n) {
    Real product = 1;
    for (size_t i = m + 1; i < path.size(); ++i)
        product *= path[i].lambda;
    Real sum = 0;
    for (size_t k = m; k < path.size(); ++k) {
        Real denominator = 1;
        for (size_t i = m; i < path.size(); ++i)
            if (i != k) denominator *= path[i].lambda - path[k].lambda;
        sum += std::exp(-path[k].lambda * n) / denominator;
    }
    return product * sum;
}

class Walk {
public:
    // Adds to every node below `node` what one visit brings, `scale` times the release.
    void visit(const clsNuclide* node, const clsNuclide* parent, Real n, Real scale,
               QHash<const clsNuclide*, Real>& sums) {
        path_.push_back({node->nInitalActivity(), node->GetParentActivity(parent), node->nLambda(),
                         !visited_.contains(node)});
        visited_.insert(node);
        Real& sum = sums[node];
        Real fraction = 1;
        for (size_t m = path_.size(); m-- > 0;) {
            if (path_[m].first && path_[m].release != 0)
                sum += scale * path_[m].release * fraction * bateman(path_, m, n);
            fraction *= path_[m].fraction;
        }
        for (const clsNuclide* child : node->collChildren())
            visit(child, node, n, scale, sums);
        path_.pop_back();
    }

    void clearVisited() { visited_.clear(); }

private:
    std::vector<Step> path_;
    QSet<const clsNuclide*> visited_;
};

double floored(Real value) {
    return value < Real(1e-9) ? 0 : double(value);
}

} // namespace

WalkResult perStepWalk(const colNuclideChains& chains, double shortSeconds, qint32 nT, double step,
                       qint64 passes) {
    QHash<const clsNuclide*, Real> shortSums, buildUpSums;
    Walk walk;
    for (const clsNuclide* root : chains)
        walk.visit(root, nullptr, Real(shortSeconds) / 86400, 1, shortSums);

    const Real removal = 1 - Real(0.02) / Real(365.25);
    for (qint64 j = 0; step > 0 && j != passes; ++j) {
        const double n = nT - double(j) * step; // the grid's own arithmetic
        if (n <= 0) break;
        walk.clearVisited();
        const Real scale = Real(step) / Real(365.25) * std::pow(removal, Real(n));
        for (const clsNuclide* root : chains)
            walk.visit(root, nullptr, n, scale, buildUpSums);
    }

    WalkResult result;
    for (auto it = shortSums.cbegin(); it != shortSums.cend(); ++it)
        result[it.key()] = {floored(it.value()), floored(buildUpSums.value(it.key()))};
    return result;
}
