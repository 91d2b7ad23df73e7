#pragma once

#include <array>
#include <span>
#include <vector>

// The exponential of the rates of a decay graph over one step, applied to the activities at the
// step's start: the exact solution of dA/dt = K A for constant K, where K holds -z_n on its
// diagonal (each node's loss over the step) and, for each edge e from parent to child, w_e at
// (child, parent) (what the child forms per unit activity of the parent over the step). Nodes are
// numbered parents before children.
//
// The losses are grouped into clusters, sorted and parted where a gap is 1 or more (unless the
// clusters on either side join, below), and within a cluster where few of its members lie along
// any path, so that their terms cannot cancel much (members that lie along no common path are
// clusters of their own). Over the step (t from 0 to 1) each node's activity is a sum over the
// clusters C that reach it (its own and its ancestors') of e^(-sigma_C t) P_nC(t), sigma_C a
// middle of C's losses and P_nC a power series in t, which follows from its parents' along every
// path at once:
//   P_nC' = -(z_n - sigma_C) P_nC + sum over the parents p of n of w P_pC.
// A node of C takes its series upward in the orders, from the start that gives its activity at
// t = 0, until what is left is below Truncation of its terms: as |z_n - sigma_C| is small, it
// shrinks as the Taylor series of e^(-(z_n - sigma_C) t). A node outside C takes the one solution
// made of C's terms alone, downward in the orders from its parents' last: a polynomial's. Nothing
// is divided by a difference of losses below the gap that parts two clusters, however close the
// losses along a path (uranium-234, thorium-230 and radium-226, and below radon's gas lead-210,
// bismuth-210 and polonium-210), and members of nearly equal loss cost a few orders. A series
// keeps the orders that its node's value, or the value of a node below outside C, needs: an error
// in order k of a series makes at most reach_k times as much of the value of a node at distance D
// from sigma_C as one in order 0, reach_k = 1 + (k / D) reach_(k-1); sigma_C is C's median loss
// where that keeps the series short and its terms small, the middle of its losses otherwise. Each
// order keeps a bound
// of its rounding error, and each node's result one of its error, the orders dropped included.
//
// The series of a cluster as wide as w sums terms up to e^w times its value, so it keeps
// Truncation / e^w of its terms, and no cluster is wider than MostWidth. Where losses less than 1
// apart chain across a wider range, the step is taken as m equal sub-steps of K / m, the fewest
// that leave none wider (the clusters of K / m are parted where losses lie m or more apart; each
// sub-step keeps 1 / m of Truncation). exp(K / m) has no negative entry, so the bound of what a
// sub-step leaves is carried through those after it by the same exponential. Two clusters 1 or a
// few apart with many members along a path cancel far more than members within a cluster (ten
// and ten, 1.5 apart, lose every digit): two whose members along a path are too many for their
// gap, by the rule within a cluster, join where together they are no wider than MostWidth (wider,
// they stay apart, and their bound says what that costs). A graph's clusters and sub-steps are
// kept while the order of its losses and their gaps' parts hold: the last few, as a step is taken
// whole and in halves and its length changes.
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
    // The plans kept of each graph.
    static constexpr size_t Plans = 8;
    // A cluster's series at a node (its place in the graph), formed from its parents' series of
    // the same cluster: cells, each with the edge it comes along.
    struct Cell {
        int place = 0, cluster = 0;
        int parentsBegin = 0, parentsEnd = 0;
        bool own = false; // whether the node is one of the cluster's
    };
    struct ParentCell {
        int edge = 0, cell = 0;
    };
    // The clusters of a graph's losses over a sub-step, and the cells they reach.
    struct Plan {
        int steps = 0;  // sub-steps; 0 where none is formed
        int order = -1; // the order of losses its cells were formed for
        long used = 0;  // when it was last taken
        // By place in the order of losses: whether a wide cluster starts there, and whether it
        // joins the one below; where its wide cluster ends and the most members along a path of
        // it; whether a cluster starts, and the most members along a path of its cluster before
        // clusters were parted within.
        std::vector<unsigned char> wide, joined;
        std::vector<int> wideEnd, wideMost;
        std::vector<unsigned char> starts;
        std::vector<int> most;
        std::vector<int> firstOf;        // by cluster, its first place in the order of losses
        std::vector<unsigned char> lone; // by cluster: whether it has one member
        bool allLone = true;             // whether every cluster has
        std::vector<int> cellsBegin;     // by place, into cells: the node's, its own last
        std::vector<Cell> cells;
        std::vector<ParentCell> parents;
    };
    // One connected graph: its nodes, parents before children, their places by increasing loss,
    // and the plans of its last steps (a step taken whole and in halves, and at the lengths
    // before it, may need several).
    struct Graph {
        std::vector<int> nodes;
        std::vector<int> byLoss;
        int order = 0; // counts the sorts of byLoss
        std::array<Plan, Plans> plans;
        size_t latest = 0;
        long uses = 0; // counts the plans taken
    };
    // A cluster's series at a node at t = 1, and the bound of its error.
    struct Series {
        double sum = 0, bound = 0;
    };

    void solve(Graph& g, std::span<const double> from, std::span<double> to,
               std::span<double> error);
    const Plan& planFor(Graph& g);
    int subSteps(const Graph& g) const;
    bool holds(const Graph& g, const Plan& p, int steps) const;
    bool joins(const Graph& g, const Plan& p, size_t i, double& low, int& most, int steps) const;
    void formPlan(Graph& g, Plan& p, int steps);
    void assignClusters(const Graph& g, Plan& p, std::vector<int>& cluster) const;
    void takeMost(const Graph& g, const Plan& p, const std::vector<int>& cluster,
                  std::vector<int>& most);
    void countMembers(const Graph& g, const std::vector<int>& cluster, int clusters);
    void formCells(const Graph& g, Plan& p, const std::vector<int>& cluster);
    void placeMiddles(const Graph& g, const Plan& p);
    void placeNear(const Graph& g, const Plan& p);
    void takeDistances(const Graph& g, const Plan& p);
    void takeExponentials();
    void takeStep(const Graph& g, const Plan& p, std::span<const double> x, std::span<double> y,
                  std::span<double> error);
    Series takeSeries(const Graph& g, const Plan& p, size_t cell, double& start,
                      double& startBound);
    int gatherParents(const Plan& p, const Cell& cell, int shift, double* a, double* e);
    int trimOrders(const double* a, int taken, int shift, double near);
    Series takeUpward(double* a, double* e, int taken, double d, double near, double start,
                      double startBound, int& last);
    Series takeDownward(double* a, double* e, int taken, double d, double& start,
                        double& startBound, int& last);
    Series takeLone(const Graph& g, const Plan& p, size_t cell, double& start, double& startBound);
    double loss(const Graph& g, int place) const { return z_[size_t(g.nodes[size_t(place)])]; }
    // The sub-step's loss at place i in the order of losses, and the place after cluster c's last.
    double subLoss(const Graph& g, size_t i) const {
        return subZ_[size_t(g.nodes[size_t(g.byLoss[i])])];
    }
    size_t clusterEnd(const Graph& g, const Plan& p, size_t c) const {
        return c + 1 < p.firstOf.size() ? size_t(p.firstOf[c + 1]) : g.nodes.size();
    }

    // By node: its edges in (into parentEdge_ and parentNode_, one more than the nodes), its
    // graph and its place there.
    std::vector<int> parentsBegin_, parentEdge_, parentNode_;
    std::vector<int> graphOf_, place_;
    std::vector<Graph> graphs_;

    // The evaluation in work: the step's losses and formations, and those of its sub-steps.
    std::span<const double> z_, w_;
    std::vector<double> stepZ_, stepW_;
    std::span<const double> subZ_, subW_;
    double truncation_ = 0;
    // By cluster: its middle and e^(-sigma).
    std::vector<double> sigma_, exponential_;
    // While clusters are formed, by place: its cluster; by place and cluster: the most members of
    // the cluster along a path to the node, then the cell; by cluster: the most members along a
    // path; by place in the order of losses: where clusters started in the plan formed before.
    std::vector<int> clusterOf_, members_, mostOf_;
    std::vector<unsigned char> startsBefore_;
    // By place in the order of losses: the gap below it.
    std::vector<double> gaps_;
    // By cell: the distance from its cluster's middle of the nearest of the node's descendants
    // outside the cluster; where its series' orders lie in value_ and bound_, and its last; and
    // for a cluster of one member, its single order and that order's bound.
    std::vector<double> distance_;
    std::vector<int> offset_, length_;
    std::vector<double> lone_, loneBound_;
    std::vector<double> value_, bound_;
    size_t used_ = 0;
    // The sub-steps' activities and bounds, and the bounds carried, by node.
    std::vector<double> now_, carried_, stepError_, carryError_;
    // The reach of a series' orders.
    std::vector<double> reach_;
};
