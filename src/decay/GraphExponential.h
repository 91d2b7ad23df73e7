#pragma once

#include <span>
#include <vector>

// The exponential of the rates of a decay graph over one step, applied to the activities at the
// step's start: the exact solution of dA/dt = K A for constant K, where K holds -z_n on its
// diagonal (each node's loss over the step) and, for each edge e from parent to child, w_e at
// (child, parent) (what the child forms per unit activity of the parent over the step). Nodes are
// numbered parents before children.
//
// exp(K) holds at (n, q), q an ancestor of n or n itself, the sum over the paths from q to n of
// the product of their w times D(z over the path), D the alternating divided difference of e^(-z)
// (chainDecayFactor's kernel). Let F_k(n, q) be the same sum with z_q counted k more times in
// each D (the k-th derivative in z_q over k!, up to sign), F_0 = exp(K); F_k(q, q) = e^(-z_q) / k!.
// As K commutes with exp(K) (Parlett's recurrence), with d = z_n - z_q and U_k the sum over the
// parents p of n of w F_k(p, q),
//   d F_0(n, q) = U_0 - sum over the children c of q of w F_0(n, c),
//   d F_k(n, q) = U_k - F_(k-1)(n, q),
// so that the entries of a node follow from its parents' along every path at once. Taken upward
// in k these lose precision as d is small against 1 (and against k); taken downward,
//   F_(k-1)(n, q) = U_k - d F_k(n, q),
// from an order high enough, they lose none there: a start's error shrinks by d / k each order
// k. So an ancestor's entries are taken upward at order 0 alone where each holds its precision
// so, and otherwise each at the orders it must hold: one whose z lies near the ancestor's, taken
// downward, needs its parents precise one order higher, and holding a margin of orders above,
// and its parents need theirs in turn; an entry is taken upward below its difference of z and
// downward above it. Members of nearly equal loss (uranium-234, thorium-230 and radium-226 beside
// one another) cost a few orders, whatever lies between them on their paths, and no sorting.
// Each entry keeps a bound of its rounding error.
class GraphExponential {
public:
    struct Edge {
        int parent = 0, child = 0;
    };

    GraphExponential(int nodes, const std::vector<Edge>& edges);

    // `to` = exp(K) `from` for the nodes from `first` to before `last`, which no edge joins to
    // other nodes; `z` by node, `w` by edge. `error` receives a bound of each node's error in `to`
    // (not a number where a value is not).
    void apply(std::span<const double> z, std::span<const double> w, std::span<const double> from,
               std::span<double> to, std::span<double> error, int first, int last);

private:
    struct Value {
        double value = 0, error = 0;
    };
    // A term of an entry's sums: the edge's w times another entry (of a parent: its place among
    // its ancestor's).
    struct Term {
        int edge = 0, entry = 0, place = 0;
    };

    void takeAncestor(int q);
    bool takeOrders(int q);
    static bool precise(const Value& v);
    double difference(int entry) const;
    static Value upward(const Value& up, const Value& below, double d);
    Value parentsSum(int entry, int k, bool fromOrders) const;
    Value childrenSum(int entry) const;

    // By entry (n, q): the node n and its ancestor q, its place among q's entries, and the terms
    // of its sums over n's parents and q's children.
    std::vector<int> node_, ancestor_, place_;
    std::vector<int> upBegin_, downBegin_; // into ups_ and downs_, one more than the entries
    std::vector<Term> ups_, downs_;
    std::vector<int> entriesBegin_;            // by node, one more: its entries (n, q)
    std::vector<std::vector<int>> byAncestor_; // by node q: its entries (n, q), q's own first

    // The evaluation in work.
    std::span<const double> z_, w_;
    std::vector<double> exponential_; // e^(-z) by node
    std::vector<Value> first_;        // F_0 by entry
    // The ancestor in work, by its entries' places: whether its z lies near q's and the
    // recurrence lost its precision there, the orders taken upward, those that must be precise,
    // the highest order taken, and where its orders F_0 to the highest lie in orders_.
    std::vector<bool> near_;
    std::vector<int> upward_, need_;
    std::vector<int> highest_;
    std::vector<size_t> offset_;
    std::vector<Value> orders_;
};
