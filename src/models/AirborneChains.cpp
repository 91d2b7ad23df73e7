/*
 * Turns the transits' paths into the merged graphs that ChainFlight solves. PathTree builds a tree
 * of branches keyed by member and start time, with one root per origin, and gives each branch the
 * activity that leaves the stack via chainDecayFactor. alikeBelow then folds alike subtrees into
 * shared nodes from the leaves up, and nodeOrder numbers the nodes origin by origin and by depth.
 * merged fills FlightGraphs with each node's loss, deposition velocity and summed leaving, links
 * carrying fraction times the child's decay constant, and per-origin starts; each part records its
 * end nodes. factors flies every graph and divides the activity reached at a part's ends by that
 * part's leaving.
 */
#include "models/AirborneChains.h"

#include "decay/DecayFactors.h"

#include <algorithm>
#include <map>
#include <numeric>
#include <tuple>

namespace models {

namespace {

// A member reached along one path from its origin, with the origin's short decay time: the
// parts that end there and what of it leaves the stack per unit activity of the origin.
struct Branch {
    Transit::Member member;
    double startSeconds = 0;
    // -1 for a root; otherwise the index of a branch that always lies earlier in branches.
    int parent = -1;
    // parts holds the indices of the transits whose paths end at this branch; a transit can appear
    // twice if two of its paths are identical.
    std::vector<int> children, parts;
    double leaving = 0;
};

// The paths as a tree of branches, one root for each origin; children come after their parents.
struct PathTree {
    // A branch is pushed only after its parent exists, so every parent precedes its children;
    // setLeaving and alikeBelow rely on this.
    std::vector<Branch> branches;
    std::vector<int> roots;

    explicit PathTree(const QList<Transit>& transits) {
        for (qsizetype e = 0; e < transits.size(); ++e)
            for (const Transit::Path& path : transits[e].paths)
                add(path, transits[e].startSeconds, int(e));
        setLeaving();
    }

    // The root of branch b, as its place among the roots, and its depth below it.
    std::pair<int, int> rootAndDepth(int b) const {
        int depth = 0;
        for (; branches[size_t(b)].parent >= 0; b = branches[size_t(b)].parent)
            ++depth;
        // For a branch whose parent is the second root, this gives {1, 1}.
        return {int(std::find(roots.begin(), roots.end(), b) - roots.begin()), depth};
    }

private:
    // Walks the path from its origin, reusing a sibling with an equal member and start time and
    // adding a new branch otherwise; the last branch reached records the part.
    void add(const Transit::Path& path, double startSeconds, int part) {
        int at = -1;
        for (const Transit::Member& member : path.members) {
            std::vector<int>& siblings = at < 0 ? roots : branches[size_t(at)].children;
            const auto same = std::find_if(siblings.begin(), siblings.end(), [&](int b) {
                return branches[size_t(b)].member == member &&
                       branches[size_t(b)].startSeconds == startSeconds;
            });
            int next = same == siblings.end() ? -1 : *same;
            if (next < 0) {
                next = int(branches.size());
                siblings.push_back(next);
                branches.push_back({member, startSeconds, at, {}, {}, 0});
            }
            at = next;
        }
        branches[size_t(at)].parts.push_back(part);
    }

    // What leaves the stack of each branch's member per unit activity of its origin.
    void setLeaving() {
        // Visiting branches in index order guarantees a parent's fraction is set before its
        // children read it.
        std::vector<double> fractions(branches.size()), lambdas;
        for (size_t b = 0; b < branches.size(); ++b) {
            Branch& branch = branches[b];
            fractions[b] =
                branch.member.fraction * (branch.parent < 0 ? 1 : fractions[size_t(branch.parent)]);
            lambdas.clear();
            // Inserting at the front lists the decay constants from the root down to this branch.
            for (int a = int(b); a >= 0; a = branches[size_t(a)].parent)
                lambdas.insert(lambdas.begin(), branches[size_t(a)].member.decayConstant);
            branch.leaving = fractions[b] * chainDecayFactor(lambdas, branch.startSeconds);
        }
    }
};

// The node of each branch: branches alike below share one, a member's node standing for every
// member whose constants, parts ending there and children's nodes (with their branching
// fractions) are its own. `representative` receives a branch of each node.
std::vector<int> alikeBelow(const PathTree& tree, std::vector<int>& representative) {
    using Key = std::tuple<double, double, double, double, std::vector<int>,
                           std::vector<std::pair<double, int>>>;
    const std::vector<Branch>& branches = tree.branches;
    std::map<Key, int> nodeOf;
    std::vector<int> node(branches.size());
    // Going backwards visits every child before its parent, so node[c] is already set when the key
    // is built.
    for (size_t b = branches.size(); b-- > 0;) {
        const Branch& branch = branches[b];
        std::vector<int> parts = branch.parts;
        std::sort(parts.begin(), parts.end());
        std::vector<std::pair<double, int>> children;
        for (int c : branch.children)
            children.emplace_back(branches[size_t(c)].member.fraction, node[size_t(c)]);
        std::sort(children.begin(), children.end());
        // Sorting parts and children makes the key ignore sibling order; the branch's own fraction
        // is left out because it belongs to the parent's link.
        const Key key{branch.member.decayConstant,
                      branch.member.depositionVelocity,
                      branch.member.scavenging,
                      branch.startSeconds,
                      parts,
                      children};
        // Nodes are numbered as first seen, and representative gets that first branch, which is
        // the highest-indexed branch of the node.
        const auto [at, added] = nodeOf.emplace(key, int(representative.size()));
        if (added) representative.push_back(int(b));
        node[b] = at->second;
    }
    return node;
}

// The nodes in the order they are numbered: origin by origin, parents before children, by the
// depth of their deepest branch, which lies below every parent's; and each node's origin.
std::vector<int> nodeOrder(const PathTree& tree, const std::vector<int>& node, size_t nodes,
                           std::vector<int>& root) {
    std::vector<int> depth(nodes, 0);
    // A node whose branches lie under several roots keeps the last root seen.
    root.assign(nodes, 0);
    for (size_t b = 0; b < tree.branches.size(); ++b) {
        const auto [r, d] = tree.rootAndDepth(int(b));
        root[size_t(node[b])] = r;
        depth[size_t(node[b])] = std::max(depth[size_t(node[b])], d);
    }
    std::vector<int> order(nodes);
    std::iota(order.begin(), order.end(), 0);
    // std::sort is not stable, so nodes with equal root and depth come out in no set order.
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        return std::pair(root[size_t(a)], depth[size_t(a)]) <
               std::pair(root[size_t(b)], depth[size_t(b)]);
    });
    return order;
}

} // namespace

AirborneChains::AirborneChains(const QList<Transit>& transits) : AirborneChains(merged(transits)) {}

// graphs_ is declared before exponential_ and work_, so it is already moved in when the edge
// lambda and FlightWork read it.
AirborneChains::AirborneChains(Merged merged)
    : graphs_(std::move(merged.graphs)), parts_(std::move(merged.parts)),
      exponential_(int(graphs_.members.size()),
                   [this] {
                       std::vector<GraphExponential::Edge> edges;
                       for (const FlightGraphs::Link& link : graphs_.links)
                           edges.push_back({link.parent, link.child});
                       return edges;
                   }()),
      work_(graphs_) {}

AirborneChains::Merged AirborneChains::merged(const QList<Transit>& transits) {
    const PathTree tree(transits);
    const std::vector<Branch>& branches = tree.branches;
    std::vector<int> representative, root;
    const std::vector<int> node = alikeBelow(tree, representative);
    const std::vector<int> order = nodeOrder(tree, node, representative.size(), root);
    std::vector<int> number(order.size());
    for (size_t i = 0; i < order.size(); ++i)
        number[size_t(order[i])] = int(i);
    // Maps a branch to the number of its node's place in order.
    const auto numberOf = [&](size_t b) { return number[size_t(node[b])]; };

    Merged m;
    FlightGraphs& g = m.graphs;
    g.members.resize(order.size());
    for (size_t b = 0; b < branches.size(); ++b) {
        FlightGraphs::Member& member = g.members[size_t(numberOf(b))];
        // Every branch of a node overwrites the same constants, which the node key makes equal;
        // only leaving accumulates.
        member.loss = branches[b].member.decayConstant + branches[b].member.scavenging;
        member.depositionVelocity = branches[b].member.depositionVelocity;
        member.leaving += branches[b].leaving;
    }
    for (size_t i = 0; i < order.size(); ++i) {
        // A new graph starts wherever the origin changes; the closing entries are pushed after the
        // loop.
        if (i > 0 && root[size_t(order[i])] != root[size_t(order[i - 1])]) {
            g.memberStarts.push_back(int(i));
            g.linkStarts.push_back(int(g.links.size()));
        }
        const Branch& branch = branches[size_t(representative[size_t(order[i])])];
        std::map<int, double> children; // the fractions into each child's node
        for (int c : branch.children)
            children[numberOf(size_t(c))] += branches[size_t(c)].member.fraction;
        for (const auto& [child, fraction] : children) {
            const double lambda =
                branches[size_t(representative[size_t(order[size_t(child)])])].member.decayConstant;
            // The rate is b_pm times lambda_m of the child, the source term of the child's
            // equation; the std::map orders each parent's links by child number.
            g.links.push_back({int(i), child, fraction * lambda});
        }
    }
    g.memberStarts.push_back(int(order.size()));
    g.linkStarts.push_back(int(g.links.size()));
    // Ends are collected once per node, but each adds the node's whole leaving, which includes
    // branches of other transits that share the node.
    for (qsizetype e = 0; e < transits.size(); ++e) {
        Part& part = m.parts.emplace_back();
        for (size_t b = 0; b < branches.size(); ++b)
            if (std::count(branches[b].parts.begin(), branches[b].parts.end(), int(e)) &&
                std::find(part.ends.begin(), part.ends.end(), numberOf(b)) == part.ends.end()) {
                part.ends.push_back(numberOf(b));
                part.leaving += g.members[size_t(numberOf(b))].leaving;
            }
    }
    return m;
}

std::vector<std::vector<double>> AirborneChains::factors(const VerticalIntegral& integral,
                                                         const std::vector<double>& upTo, double u,
                                                         const QList<double>& distances) {
    const size_t count = size_t(distances.size());
    // Laid out member by member, with one slot per distance: member m at distance k is m * count +
    // k.
    std::vector<double> reached(graphs_.members.size() * count);
    PlumeIntegrals integrals(integral, upTo, distances);
    // Each graph writes only its own members' slots of reached.
    for (int graph = 0; graph < graphs_.graphs(); ++graph)
        ChainFlight(graphs_, graph, exponential_, work_, integrals, u, distances).fly(reached);

    std::vector<std::vector<double>> result(parts_.size());
    for (size_t e = 0; e < parts_.size(); ++e) {
        std::vector<double>& factor = result[e];
        factor.assign(count, 0);
        for (size_t k = 0; k < count; ++k) {
            for (int end : parts_[e].ends)
                factor[k] += reached[size_t(end) * count + k];
            // Normalising by the part's a_oj(t_s) gives the depletion-and-transit factor per unit
            // leaving the stack.
            factor[k] /= parts_[e].leaving;
        }
    }
    return result;
}

} // namespace models
