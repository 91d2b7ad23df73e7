#pragma once

#include <span>
#include <vector>

// The exponential of the rates of a decay graph over one step, applied to the activities at the
// step's start: the exact solution of dA/dt = K A for constant K, where K holds -z_n on its
// diagonal (each node's loss over the step) and, for each edge e from parent to child, w_e at
// (child, parent) (what the child forms per unit activity of the parent over the step). Nodes are
// numbered parents before children.
//
// The losses are grouped into clusters, sorted and parted where a gap is 1 or more (or, where
// few of a cluster's members lie along any path, where their terms cannot cancel much). Over the
// step (t from 0 to 1) each node's activity is a sum over the clusters C that reach it (its own
// and its ancestors') of e^(-sigma_C t) P_nC(t), sigma_C a middle of C's losses and P_nC a power
// series in t, which follows from its parents' along every path at once:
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
// where that keeps the series short, the middle of its losses otherwise. Each order keeps a bound
// of its rounding error, and each node's result one of its error, the orders dropped included.
// The clusters of a graph are kept while the order of its losses and their gaps' parts hold.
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
    // One connected graph: its nodes, parents before children, and the clusters of the losses
    // it was last solved with.
    struct Graph {
        std::vector<int> nodes;
        std::vector<int> byLoss;           // places in nodes, by increasing loss
        std::vector<unsigned char> wide;   // by place in that order: whether a wide cluster starts
        std::vector<unsigned char> starts; // whether a cluster starts
        std::vector<int> most;             // the most members along a path of its wide cluster
        std::vector<int> cluster;          // by place
        int clusters = 0;
        std::vector<unsigned char> reached; // by place and cluster: whether the cluster reaches it
        std::vector<unsigned char> lone;    // by cluster: whether it has one member
    };
    // A cluster's series at a node at t = 1, and the bound of its error.
    struct Series {
        double sum = 0, bound = 0;
    };

    void solve(Graph& g);
    bool clustersHold(const Graph& g) const;
    void formClusters(Graph& g);
    void assignClusters(Graph& g);
    void countMembers(Graph& g);
    void placeMiddles(Graph& g);
    void takeDistances(const Graph& g, size_t cluster);
    Series takeSeries(const Graph& g, size_t place, size_t cluster, double& start,
                      double& startBound);
    Series takeLone(const Graph& g, size_t place, size_t cluster, double& start,
                    double& startBound);
    void keep(size_t cell, const double* value, const double* bound, int last);
    double loss(const Graph& g, int place) const { return z_[size_t(g.nodes[size_t(place)])]; }

    // By node: its edges in (into parentEdge_ and parentNode_, one more than the nodes), its
    // graph and its place there.
    std::vector<int> parentsBegin_, parentEdge_, parentNode_;
    std::vector<int> graphOf_, place_;
    std::vector<Graph> graphs_;

    // The evaluation in work.
    std::span<const double> z_, w_, from_;
    std::span<double> to_, error_;
    // By cluster: its middle and e^(-sigma).
    std::vector<double> sigma_, exponential_;
    // By place and cluster: the most members of the cluster along a path to the node (while
    // clusters are formed), the distance from the cluster's middle of the nearest of the node's
    // descendants outside it, and where its series' orders lie in value_ and bound_ and its last.
    std::vector<int> members_;
    std::vector<double> distance_;
    std::vector<int> offset_, length_;
    std::vector<double> value_, bound_;
    size_t used_ = 0;
    // The series in work, and the reach of its orders.
    std::vector<double> series_, seriesBound_, reach_;
};
