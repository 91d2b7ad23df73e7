#include "models/GroundBuildUp.h"

#include "decay/BuildUp.h"
#include "models/PreparedInput.h"
#include "models/Units.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace models {

namespace {

// The soil's removal, as the build-up of the chain section takes it.
constexpr double RemovalPerYear = 0.02;

bool releases(const Node& node) {
    return std::any_of(node.listedRelease.begin(), node.listedRelease.end(),
                       [](double r) { return r > 0; });
}

// The terms of node j over every path up from it through members that deposit.
class PathWalk {
public:
    PathWalk(const QList<Node>& nodes, const BuildUpGrid& grid) : nodes_(nodes), grid_(grid) {}

    QList<GroundTerm> termsOf(int j) {
        terms_.clear();
        up_ = {j};
        fractions_.clear();
        visit();
        return terms_;
    }

private:
    // The path's top member releases: it adds the factor of the path, taken from the top down.
    void visit() {
        const int top = up_.back();
        if (releases(nodes_[top])) {
            std::vector<double> lambdas, fractions(fractions_.rbegin(), fractions_.rend());
            for (auto it = up_.rbegin(); it != up_.rend(); ++it)
                lambdas.push_back(nodes_[*it].decayConstant * SecondsPerDay);
            add(top, buildUpFactor(lambdas, fractions, grid_));
        }
        // Above a member that does not deposit nothing reaches the ground through it; a path is
        // never longer than the table (decay data without loops).
        if (!deposits(nodes_[top]) || up_.size() >= size_t(nodes_.size())) return;
        for (const NodeParent& parent : nodes_[top].parents) {
            up_.push_back(parent.node);
            fractions_.push_back(parent.fraction);
            visit();
            up_.pop_back();
            fractions_.pop_back();
        }
    }

    void add(int ancestor, double factor) {
        for (GroundTerm& t : terms_)
            if (t.ancestor == ancestor) {
                t.factor += factor;
                return;
            }
        terms_ << GroundTerm{ancestor, factor};
    }

    const QList<Node>& nodes_;
    const BuildUpGrid& grid_;
    std::vector<int> up_;           // from the node up to the path's top
    std::vector<double> fractions_; // fractions_[k]: from up_[k + 1] into up_[k]
    QList<GroundTerm> terms_;
};

} // namespace

bool deposits(const Node& node) {
    return node.depositionVelocity > 0 || node.scavenging > 0;
}

QList<QList<GroundTerm>> groundBuildUp(const PreparedInput& p) {
    const QList<Node>& nodes = p.nodes.nodes;
    const double years = p.input.buildUpYears.value_or(0);
    QList<QList<GroundTerm>> terms(nodes.size());
    if (!p.nodes.fromChainSection) {
        for (int j = 0; j < nodes.size(); ++j) {
            if (!deposits(nodes[j])) continue;
            const double loss = nodes[j].decayConstant * SecondsPerYear + RemovalPerYear;
            terms[j] << GroundTerm{j, -std::expm1(-loss * years) / loss};
        }
        return terms;
    }
    const BuildUpGrid grid = BuildUpGrid::of(BuildUpGrid::buildUpDays(rt::CStr(years)),
                                             BuildUpGrid::stepDays(p.input.decayStep));
    PathWalk walk(nodes, grid);
    for (int j = 0; j < nodes.size(); ++j)
        if (deposits(nodes[j])) terms[j] = walk.termsOf(j);
    return terms;
}

} // namespace models
