#include "decay/GraphExponential.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace {

constexpr double Rounding = std::numeric_limits<double>::epsilon();
constexpr double Infinity = std::numeric_limits<double>::infinity();
// Losses this far apart or more fall in different clusters, unless two clusters join.
constexpr double ClusterGap = 1;
// Within such a cluster, a gap may part the losses where the terms of the two parts cancel by
// at most this: m! coth(gap / 2)^m for m members of one part along a path.
constexpr double SplitCancellation = 1e6;
// What an order may leave of a series' terms where the series ends or drops it.
constexpr double Truncation = 1e-13;
// A cluster's middle lies at its median loss where each of its members lies nearer to it, by
// this factor, than the nearest of the member's descendants outside it, and the cluster is no
// wider than MedianWidth: a member w above the median sums terms up to e^(2 w) times its value,
// as much as one at the middle of a cluster MostWidth wide.
constexpr double MedianReach = 2;
// The most orders a series takes; the bound of its error says what one cut off there leaves.
constexpr int MostOrders = 400;
// e^(-z) is 0 beyond this.
constexpr double LargestExponent = 745;
// The widest a cluster may be: its series' terms then reach at most e^(MostWidth) times its value.
constexpr double MostWidth = 3;
constexpr double MedianWidth = MostWidth / 2;
// e^w lies below 1 + WidthTerms w for w from 0 to MostWidth.
const double WidthTerms = (std::exp(MostWidth) - 1) / MostWidth;
// The most sub-steps a step is taken in (a graph of as many nodes spread as widely).
constexpr int MostSteps = 1 << 16;

// By the most members along a path: the least gap at which a cluster may be parted. Members
// that lie along no common path never divide by their difference: any gap parts them.
const std::array<double, 8> SplitGaps = [] {
    std::array<double, 8> gaps{};
    double factorial = 1;
    for (size_t m = 2; m < gaps.size(); ++m) {
        factorial *= double(m);
        const double tanh = std::pow(factorial / SplitCancellation, 1 / double(m));
        gaps[m] = tanh < 1 ? 2 * std::atanh(tanh) : Infinity;
    }
    return gaps;
}();

double splitGap(int most) {
    return size_t(most) < SplitGaps.size() ? SplitGaps[size_t(most)] : Infinity;
}

// 1 / k for k from 1 to MostOrders + 1.
const std::array<double, MostOrders + 2> Inverses = [] {
    std::array<double, MostOrders + 2> t{};
    for (size_t k = 1; k < t.size(); ++k)
        t[k] = 1 / double(k);
    return t;
}();

} // namespace

GraphExponential::GraphExponential(int nodes, const std::vector<Edge>& edges)
    : graphOf_(size_t(nodes)), place_(size_t(nodes)) {
    const size_t count = size_t(nodes);
    std::vector<std::vector<int>> parentEdges(count);
    for (size_t e = 0; e < edges.size(); ++e)
        parentEdges[size_t(edges[e].child)].push_back(int(e));
    parentsBegin_.push_back(0);
    for (size_t n = 0; n < count; ++n) {
        for (int e : parentEdges[n]) {
            parentEdge_.push_back(e);
            parentNode_.push_back(edges[size_t(e)].parent);
        }
        parentsBegin_.push_back(int(parentEdge_.size()));
    }
    // The connected graphs: each edge merges its parent's and its child's.
    std::vector<int> root(count);
    std::iota(root.begin(), root.end(), 0);
    const auto rootOf = [&](int n) {
        while (root[size_t(n)] != n)
            n = root[size_t(n)] = root[size_t(root[size_t(n)])];
        return n;
    };
    for (const Edge& e : edges)
        root[size_t(rootOf(e.child))] = rootOf(e.parent);
    std::vector<int> graphOfRoot(count, -1);
    for (size_t n = 0; n < count; ++n) {
        int& g = graphOfRoot[size_t(rootOf(int(n)))];
        if (g < 0) {
            g = int(graphs_.size());
            graphs_.emplace_back();
        }
        graphOf_[n] = g;
        place_[n] = int(graphs_[size_t(g)].nodes.size());
        graphs_[size_t(g)].nodes.push_back(int(n));
    }
    stepZ_.resize(count);
    stepW_.resize(edges.size());
    for (std::vector<double>* v : {&now_, &carried_, &stepError_, &carryError_})
        v->resize(count);
    reach_.resize(MostOrders + 2);
}

void GraphExponential::apply(std::span<const double> z, std::span<const double> w,
                             std::span<const double> from, std::span<double> to,
                             std::span<double> error, int first, int last) {
    z_ = z;
    w_ = w;
    for (int n = first; n < last; ++n) {
        Graph& g = graphs_[size_t(graphOf_[size_t(n)])];
        if (g.nodes.front() == n) solve(g, from, to, error);
    }
}

void GraphExponential::solve(Graph& g, std::span<const double> from, std::span<double> to,
                             std::span<double> error) {
    for (int n : g.nodes)
        if (!std::isfinite(z_[size_t(n)])) {
            for (int m : g.nodes)
                to[size_t(m)] = error[size_t(m)] = std::numeric_limits<double>::quiet_NaN();
            return;
        }
    const Plan& p = planFor(g);
    if (p.steps == 1) {
        subZ_ = z_;
        subW_ = w_;
        placeMiddles(g, p);
        takeStep(g, p, from, to, error);
        return;
    }
    // Each sub-step's bound is carried through those after it; exp(K / m) has no negative entry.
    const double steps = p.steps;
    for (int n : g.nodes) {
        stepZ_[size_t(n)] = z_[size_t(n)] / steps;
        for (int t = parentsBegin_[size_t(n)]; t < parentsBegin_[size_t(n) + 1]; ++t)
            stepW_[size_t(parentEdge_[size_t(t)])] = w_[size_t(parentEdge_[size_t(t)])] / steps;
        now_[size_t(n)] = from[size_t(n)];
        carried_[size_t(n)] = 0;
    }
    subZ_ = stepZ_;
    subW_ = stepW_;
    placeMiddles(g, p);
    for (int s = 0; s < p.steps; ++s) {
        if (s > 0) {
            takeStep(g, p, carried_, carried_, carryError_);
            for (int n : g.nodes)
                carried_[size_t(n)] += carryError_[size_t(n)];
        }
        takeStep(g, p, now_, now_, stepError_);
        for (int n : g.nodes)
            carried_[size_t(n)] =
                (carried_[size_t(n)] + stepError_[size_t(n)]) * (1 + 4 * Rounding);
    }
    for (int n : g.nodes) {
        to[size_t(n)] = now_[size_t(n)];
        error[size_t(n)] = carried_[size_t(n)];
    }
}

// The plan of the graph's losses: one kept while it holds.
const GraphExponential::Plan& GraphExponential::planFor(Graph& g) {
    const size_t count = g.nodes.size();
    gaps_.resize(count);
    const auto takeGaps = [&] {
        bool ordered = true;
        for (size_t i = 1; i < count; ++i) {
            gaps_[i] = loss(g, g.byLoss[i]) - loss(g, g.byLoss[i - 1]);
            ordered = ordered && gaps_[i] >= 0;
        }
        return ordered;
    };
    if (g.byLoss.size() != count || !takeGaps()) {
        g.byLoss.resize(count);
        std::iota(g.byLoss.begin(), g.byLoss.end(), 0);
        std::sort(g.byLoss.begin(), g.byLoss.end(),
                  [&](int a, int b) { return loss(g, a) < loss(g, b); });
        takeGaps();
        for (Plan& plan : g.plans)
            plan.steps = 0;
        ++g.order;
    }
    const int steps = subSteps(g);
    // The latest, or another, that holds; or a new one in place of the one taken longest ago.
    size_t oldest = 0;
    for (size_t k = 0; k < g.plans.size(); ++k) {
        const size_t at = (g.latest + k) % g.plans.size();
        if (holds(g, g.plans[at], steps)) {
            g.latest = at;
            g.plans[at].used = ++g.uses;
            return g.plans[at];
        }
        if (g.plans[at].used < g.plans[oldest].used) oldest = at;
    }
    g.latest = oldest;
    g.plans[oldest].used = ++g.uses;
    formPlan(g, g.plans[oldest], steps);
    return g.plans[g.latest];
}

// The fewest sub-steps m that leave no cluster of K / m wider than MostWidth: the clusters of K / m
// are parted where the losses lie m or more apart, and may merge as m grows.
int GraphExponential::subSteps(const Graph& g) const {
    int m = 1;
    for (;;) {
        double widest = 0, width = 0;
        for (size_t i = 1; i < g.nodes.size(); ++i) {
            width = gaps_[i] >= m * ClusterGap ? 0 : width + gaps_[i];
            widest = std::max(widest, width);
        }
        if (widest <= m * MostWidth || m == MostSteps) return m;
        m = int(std::min(double(MostSteps), std::ceil(widest / MostWidth)));
    }
}

// Whether the plan was formed for these sub-steps and the losses' gaps keep their parts.
bool GraphExponential::holds(const Graph& g, const Plan& p, int steps) const {
    if (p.steps != steps) return false;
    double low = loss(g, g.byLoss.front());
    int most = p.wideMost.front();
    for (size_t i = 1; i < g.nodes.size(); ++i) {
        const bool wide = gaps_[i] >= steps * ClusterGap;
        if (wide != bool(p.wide[i])) return false;
        bool joined = false;
        if (wide) {
            joined = joins(g, p, i, low, most, steps);
            if (joined != bool(p.joined[i])) return false;
        }
        const bool starts = (wide && !joined) || gaps_[i] >= steps * splitGap(p.most[i]);
        if (starts != bool(p.starts[i])) return false;
    }
    return true;
}

// Whether the wide cluster from place i (in the order of losses) joins the one below, the run of
// joined clusters below it reaching down to `low` with `most` members along a path: where the two
// together are no wider than MostWidth and their gap too narrow for their members along a path,
// so that their terms would cancel. Then `most` takes its members, otherwise a run starts at i.
bool GraphExponential::joins(const Graph& g, const Plan& p, size_t i, double& low, int& most,
                             int steps) const {
    const double high = loss(g, g.byLoss[size_t(p.wideEnd[i])]);
    const bool joined =
        gaps_[i] < steps * splitGap(most + p.wideMost[i]) && high - low <= steps * MostWidth;
    if (joined)
        most += p.wideMost[i];
    else {
        low = loss(g, g.byLoss[i]);
        most = p.wideMost[i];
    }
    return joined;
}

// The clusters of a sub-step's losses: parted where the gap is ClusterGap or more, unless two
// such wide clusters join; and within a cluster where the gap is wide enough for the most of its
// members along a path. Then the cells they reach.
void GraphExponential::formPlan(Graph& g, Plan& p, int steps) {
    const size_t count = g.nodes.size();
    // Cells formed for the same order of losses and the same clusters are kept.
    const bool formed = p.order == g.order;
    if (formed) startsBefore_ = p.starts;
    p.steps = steps;
    p.wide.assign(count, 1);
    for (size_t i = 1; i < count; ++i)
        p.wide[i] = gaps_[i] >= steps * ClusterGap;
    p.starts = p.wide;
    std::vector<int>& cluster = clusterOf_;
    assignClusters(g, p, cluster);
    takeMost(g, p, cluster, p.wideMost);
    p.wideEnd.resize(count);
    for (size_t i = count; i-- > 0;)
        p.wideEnd[i] = i + 1 == count || p.wide[i + 1] ? int(i) : p.wideEnd[i + 1];
    p.joined.assign(count, 0);
    double low = loss(g, g.byLoss.front());
    int most = p.wideMost.front();
    bool parted = false;
    for (size_t i = 1; i < count; ++i)
        if (p.wide[i] && joins(g, p, i, low, most, steps)) {
            p.joined[i] = 1;
            p.starts[i] = 0;
        }
    if (p.starts != p.wide) {
        assignClusters(g, p, cluster);
        takeMost(g, p, cluster, p.most);
    } else
        p.most = p.wideMost;
    for (size_t i = 1; i < count; ++i)
        if (!p.starts[i] && gaps_[i] >= steps * splitGap(p.most[i])) {
            p.starts[i] = 1;
            parted = true;
        }
    if (parted) assignClusters(g, p, cluster);
    if (formed && p.starts == startsBefore_) return;
    const size_t clusters = p.firstOf.size();
    if (parted) countMembers(g, cluster, int(clusters));
    p.lone.resize(clusters);
    for (size_t c = 0; c < clusters; ++c)
        p.lone[c] = clusterEnd(g, p, c) == size_t(p.firstOf[c]) + 1;
    p.allLone = std::all_of(p.lone.begin(), p.lone.end(), [](unsigned char l) { return l; });
    formCells(g, p, cluster);
    p.order = g.order;
    if (offset_.size() < p.cells.size()) {
        offset_.resize(p.cells.size());
        length_.resize(p.cells.size());
        lone_.resize(p.cells.size());
        loneBound_.resize(p.cells.size());
    }
}

// By place in the order of losses, the most members of its cluster along a path (members_ counts
// them by place and cluster).
void GraphExponential::takeMost(const Graph& g, const Plan& p, const std::vector<int>& cluster,
                                std::vector<int>& most) {
    const size_t clusters = p.firstOf.size();
    countMembers(g, cluster, int(clusters));
    std::vector<int>& mostOf = mostOf_;
    mostOf.assign(clusters, 0);
    for (size_t cell = 0; cell < members_.size(); ++cell)
        mostOf[cell % clusters] = std::max(mostOf[cell % clusters], members_[cell]);
    most.resize(g.nodes.size());
    for (size_t i = 0; i < most.size(); ++i)
        most[i] = mostOf[size_t(cluster[size_t(g.byLoss[i])])];
}

// Each place's cluster, a new one at each place in the order of losses where one starts.
void GraphExponential::assignClusters(const Graph& g, Plan& p, std::vector<int>& cluster) const {
    cluster.resize(g.nodes.size());
    p.firstOf.clear();
    for (size_t i = 0; i < g.byLoss.size(); ++i) {
        if (i == 0 || p.starts[i]) p.firstOf.push_back(int(i));
        cluster[size_t(g.byLoss[i])] = int(p.firstOf.size()) - 1;
    }
}

// By place and cluster, the most members of the cluster along a path to the node.
void GraphExponential::countMembers(const Graph& g, const std::vector<int>& cluster, int clusters) {
    const size_t count = g.nodes.size(), width = size_t(clusters);
    members_.assign(count * width, 0);
    for (size_t i = 0; i < count; ++i) {
        const int n = g.nodes[i];
        int* m = members_.data() + i * width;
        for (int t = parentsBegin_[size_t(n)]; t < parentsBegin_[size_t(n) + 1]; ++t) {
            const int* up =
                members_.data() + size_t(place_[size_t(parentNode_[size_t(t)])]) * width;
            for (size_t c = 0; c < width; ++c)
                m[c] = std::max(m[c], up[c]);
        }
        ++m[size_t(cluster[i])];
    }
}

// The cells of each node, the clusters above it first and its own last, with their parents'.
void GraphExponential::formCells(const Graph& g, Plan& p, const std::vector<int>& cluster) {
    const size_t count = g.nodes.size(), clusters = p.firstOf.size();
    std::vector<int>& cellOf = members_; // by place and cluster, once read
    p.cells.clear();
    p.parents.clear();
    p.cellsBegin.resize(count + 1);
    const auto add = [&](size_t i, size_t c) {
        const int n = g.nodes[i];
        Cell cell{int(i), int(c), int(p.parents.size()), 0, size_t(cluster[i]) == c};
        for (int t = parentsBegin_[size_t(n)]; t < parentsBegin_[size_t(n) + 1]; ++t) {
            const int up = cellOf[size_t(place_[size_t(parentNode_[size_t(t)])]) * clusters + c];
            if (up >= 0) p.parents.push_back({parentEdge_[size_t(t)], up});
        }
        cell.parentsEnd = int(p.parents.size());
        cellOf[i * clusters + c] = int(p.cells.size());
        p.cells.push_back(cell);
    };
    for (size_t i = 0; i < count; ++i) {
        p.cellsBegin[i] = int(p.cells.size());
        int* row = cellOf.data() + i * clusters;
        for (size_t c = 0; c < clusters; ++c) {
            const bool above = row[c] > 0 && size_t(cluster[i]) != c;
            row[c] = -1;
            if (above) add(i, c);
        }
        add(i, size_t(cluster[i]));
    }
    p.cellsBegin[count] = int(p.cells.size());
}

// Each cluster's middle at its median loss, or at the middle of its losses where it is wider than
// MedianWidth or a member lies too near to the nearest of its descendants outside the cluster;
// the distances of those, the part of Truncation each series keeps, and e^(-sigma).
void GraphExponential::placeMiddles(const Graph& g, const Plan& p) {
    const size_t clusters = p.firstOf.size();
    sigma_.resize(clusters);
    exponential_.resize(clusters);
    // A series about the middle of a cluster as wide as w sums terms up to e^w times its value (e^w
    // at most 1 + WidthTerms w); each sub-step keeps its part of Truncation of that.
    double widest = 0;
    bool atMedian = false; // whether a cluster of several members lies at its median
    for (size_t c = 0; c < clusters; ++c) {
        const double low = subLoss(g, size_t(p.firstOf[c])),
                     high = subLoss(g, clusterEnd(g, p, c) - 1);
        const bool wide = high - low > MedianWidth;
        sigma_[c] = wide ? low + (high - low) / 2
                         : subLoss(g, (size_t(p.firstOf[c]) + clusterEnd(g, p, c) - 1) / 2);
        atMedian = atMedian || (!wide && !p.lone[c]);
        widest = std::max(widest, high - low);
    }
    truncation_ = Truncation / (p.steps * (1 + WidthTerms * widest));
    if (!p.allLone) takeDistances(g, p);
    if (atMedian) placeNear(g, p);
    takeExponentials();
}

// The middle of a cluster at its median where a member lies too near to the nearest of its
// descendants outside the cluster; and the distances again.
void GraphExponential::placeNear(const Graph& g, const Plan& p) {
    const size_t clusters = p.firstOf.size();
    bool moved = false;
    for (size_t c = 0; c < clusters; ++c) {
        const double low = subLoss(g, size_t(p.firstOf[c])),
                     high = subLoss(g, clusterEnd(g, p, c) - 1);
        if (p.lone[c] || high - low > MedianWidth) continue;
        bool near = false;
        for (size_t j = size_t(p.firstOf[c]); j < clusterEnd(g, p, c) && !near; ++j) {
            const size_t own = size_t(p.cellsBegin[size_t(g.byLoss[j]) + 1] - 1);
            near = std::abs(subLoss(g, j) - sigma_[c]) * MedianReach >= distance_[own];
        }
        if (near) {
            sigma_[c] = low + (high - low) / 2;
            moved = true;
        }
    }
    if (moved) takeDistances(g, p);
}

// By cluster, e^(-sigma).
void GraphExponential::takeExponentials() {
    for (size_t c = 0; c < sigma_.size(); ++c)
        exponential_[c] = sigma_[c] > LargestExponent ? 0 : std::exp(-sigma_[c]);
}

// By cell of a cluster of more than one member, the distance from the cluster's middle of the
// nearest of the node's descendants outside it.
void GraphExponential::takeDistances(const Graph& g, const Plan& p) {
    distance_.assign(p.cells.size(), Infinity);
    for (size_t i = p.cells.size(); i-- > 0;) {
        const Cell& cell = p.cells[i];
        if (p.lone[size_t(cell.cluster)]) continue;
        const double sigma = sigma_[size_t(cell.cluster)];
        const double below = std::min(
            distance_[i],
            cell.own ? Infinity : std::abs(subZ_[size_t(g.nodes[size_t(cell.place)])] - sigma));
        for (int t = cell.parentsBegin; t < cell.parentsEnd; ++t) {
            double& up = distance_[size_t(p.parents[size_t(t)].cell)];
            up = std::min(up, below);
        }
    }
}

// One sub-step, y = exp(K / m) x (y may be x), with the bound of each node's error.
void GraphExponential::takeStep(const Graph& g, const Plan& p, std::span<const double> x,
                                std::span<double> y, std::span<double> error) {
    used_ = 0;
    for (size_t i = 0, c = 0; i < g.nodes.size(); ++i) {
        const size_t n = size_t(g.nodes[i]), end = size_t(p.cellsBegin[i + 1]);
        const double terms = double(end - c + 1);
        // The series of the clusters above, then the node's own from what they leave at t = 0.
        double start = x[n], startBound = 0;
        double total = 0, bound = 0, size = 0;
        for (; c < end; ++c) {
            const Cell& cell = p.cells[c];
            const size_t cluster = size_t(cell.cluster);
            Series s;
            if (!p.lone[cluster])
                s = takeSeries(g, p, c, start, startBound);
            else if (cell.own) {
                lone_[c] = start;
                loneBound_[c] = startBound;
                s = {start, startBound + Rounding * std::abs(start)};
            } else
                s = takeLone(g, p, c, start, startBound);
            const double factor = exponential_[cluster];
            total += factor * s.sum;
            size += factor * std::abs(s.sum);
            bound += factor * s.bound;
        }
        y[n] = total;
        error[n] = bound + terms * Rounding * size;
    }
}

// The series of a cell's cluster at its node: its parents' series formed into it, cut after the
// last order that this node and those below it outside the cluster need; then the recurrence,
// upward from `start` where the node is one of the cluster's (and then its bound in
// `startBound`), downward where it is not (taking its order 0 from `start`). Its value at t = 1
// with the bound of its error.
GraphExponential::Series GraphExponential::takeSeries(const Graph& g, const Plan& p, size_t index,
                                                      double& start, double& startBound) {
    const Cell& cell = p.cells[index];
    if (value_.size() < used_ + MostOrders + 2) {
        value_.resize(2 * (used_ + MostOrders + 2));
        bound_.resize(value_.size());
    }
    double* a = value_.data() + used_;
    double* e = bound_.data() + used_;
    // Upward, order k + 1 takes the parents' order k.
    const int shift = cell.own ? 1 : 0;
    int taken = gatherParents(p, cell, shift, a, e);
    const double d = subZ_[size_t(g.nodes[size_t(cell.place)])] - sigma_[size_t(cell.cluster)];
    // The nearest of this node (if outside the cluster) and those below it outside: an error in
    // order k makes at most reach_k of its value, over what one in order 0 makes.
    const double distance = distance_[index];
    const double near = 1 / (cell.own ? distance : std::min(std::abs(d), distance));
    taken = trimOrders(a, taken, shift, near);
    int last = 0;
    const Series s = cell.own ? takeUpward(a, e, taken, d, near, start, startBound, last)
                              : takeDownward(a, e, taken, d, start, startBound, last);
    offset_[index] = int(used_);
    length_[index] = last;
    used_ += size_t(last) + 1;
    return s;
}

// The parents' orders of the cell's cluster, times their formation, summed into order k + shift
// of a (and their bounds into e); the last order taken, -1 where none is.
int GraphExponential::gatherParents(const Plan& p, const Cell& cell, int shift, double* a,
                                    double* e) {
    int taken = -1;
    for (int t = cell.parentsBegin; t < cell.parentsEnd; ++t)
        taken = std::max(taken, length_[size_t(p.parents[size_t(t)].cell)]);
    taken = std::min(taken, MostOrders - shift);
    const double summing = (cell.parentsEnd - cell.parentsBegin) * Rounding;
    for (int t = cell.parentsBegin; t < cell.parentsEnd; ++t) {
        const ParentCell& parent = p.parents[size_t(t)];
        const int top = std::min(length_[size_t(parent.cell)], taken);
        const double w = subW_[size_t(parent.edge)];
        const double* up = value_.data() + offset_[size_t(parent.cell)];
        const double* upBound = bound_.data() + offset_[size_t(parent.cell)];
        double* to = a + shift;
        double* toBound = e + shift;
        if (t == cell.parentsBegin) {
            // The first parent's orders, and none above them.
            for (int k = 0; k <= top; ++k) {
                to[k] = w * up[k];
                toBound[k] = w * (upBound[k] + summing * std::abs(up[k]));
            }
            std::fill(to + top + 1, to + taken + 1, 0.0);
            std::fill(toBound + top + 1, toBound + taken + 1, 0.0);
        } else
            for (int k = 0; k <= top; ++k) {
                to[k] += w * up[k];
                toBound[k] += w * (upBound[k] + summing * std::abs(up[k]));
            }
    }
    return taken;
}

// The last of the parents' orders that matter here, those beyond it dropped.
int GraphExponential::trimOrders(const double* a, int taken, int shift, double near) {
    // reach_ holds the reach of order k + shift at k.
    double terms = 0, reach = shift ? 1 + near : 1, order = shift + 1;
    for (int k = 0; k <= taken; ++k, order += 1) {
        terms += std::abs(a[k + shift]);
        reach_[size_t(k)] = reach;
        reach = 1 + order * near * reach;
    }
    while (taken > 0 && std::abs(a[taken + shift]) * reach_[size_t(taken)] <= truncation_ * terms)
        --taken;
    return taken;
}

// A node's own series: a_(k+1) = (b_k - d a_k) / (k + 1), b_k the parents' sum; past the parents'
// orders the series of e^(-d t), cut where what is left, shrinking by at most q an order, is below
// Truncation of the terms. `last` receives the last order that the node or those below it need.
GraphExponential::Series GraphExponential::takeUpward(double* a, double* e, int taken, double d,
                                                      double near, double start, double startBound,
                                                      int& last) {
    a[0] = start;
    e[0] = startBound;
    Series s{start, startBound};
    double terms = std::abs(start), reach = 1;
    last = 0;
    int k = 0;
    double order = 1; // k + 1
    for (; k <= taken; ++k, order += 1) {
        const double inverse = Inverses[size_t(k + 1)];
        const double b = a[k + 1] * inverse;
        const double decay = d * inverse;
        const double down = decay * a[k];
        const double next = b - down;
        e[k + 1] = (e[k + 1] * inverse + 3 * Rounding * (std::abs(b) + std::abs(down))) +
                   std::abs(decay) * e[k];
        a[k + 1] = next;
        s.sum += next;
        s.bound += e[k + 1];
        terms += std::abs(next);
        reach = 1 + order * near * reach;
        if (std::abs(next) * reach > truncation_ * terms) last = k + 1;
    }
    // Past the parents' orders, the series of e^(-d t).
    bool ended = false;
    for (; k < MostOrders && !ended; ++k, order += 1) {
        const double decay = d * Inverses[size_t(k + 1)];
        const double next = -decay * a[k];
        a[k + 1] = next;
        e[k + 1] = 3 * Rounding * std::abs(next) + std::abs(decay) * e[k];
        s.sum += next;
        s.bound += e[k + 1];
        terms += std::abs(next);
        reach = 1 + order * near * reach;
        const double matters = std::abs(next) * reach;
        if (matters > truncation_ * terms) last = k + 1;
        const double q = std::abs(d) * (Inverses[size_t(k + 2)] + near);
        ended = q < 1 && matters * q <= (1 - q) * truncation_ * terms;
    }
    // A series cut off before it shrank: its terms bound what it left. Then the orders dropped
    // here and by the parents, and the sum's rounding.
    if (!ended) s.bound += terms;
    s.bound += (k + 2) * (truncation_ + Rounding) * terms;
    return s;
}

// The series of a node outside the cell's cluster: a_k = (b_k - (k + 1) a_(k+1)) / d from the
// parents' last order, a polynomial's; its order 0 is taken from `start`.
GraphExponential::Series GraphExponential::takeDownward(double* a, double* e, int taken, double d,
                                                        double& start, double& startBound,
                                                        int& last) {
    const int top = last = std::max(taken, 0);
    const double inverse = 1 / d, size = std::abs(inverse);
    a[top] *= inverse;
    e[top] = e[top] * size + Rounding * std::abs(a[top]);
    Series s{a[top], e[top]};
    double terms = std::abs(a[top]);
    double order = top; // k + 1
    for (int k = top - 1; k >= 0; --k, order -= 1) {
        const double b = a[k] * inverse;
        const double grow = order * inverse;
        const double up = grow * a[k + 1];
        const double next = b - up;
        a[k] = next;
        e[k] =
            (e[k] * size + 3 * Rounding * (std::abs(b) + std::abs(up))) + std::abs(grow) * e[k + 1];
        s.sum += next;
        s.bound += e[k];
        terms += std::abs(next);
    }
    start -= a[0];
    startBound += e[0] + Rounding * (std::abs(start) + std::abs(a[0]));
    // The orders dropped by the parents, and the sum's rounding.
    s.bound += (top + 2) * (truncation_ + Rounding) * terms;
    return s;
}

// The single order of a cluster of one member at a node below it: its parents' orders over its
// distance from the member.
GraphExponential::Series GraphExponential::takeLone(const Graph& g, const Plan& p, size_t index,
                                                    double& start, double& startBound) {
    const Cell& cell = p.cells[index];
    double a = 0, e = 0;
    const double summing = (cell.parentsEnd - cell.parentsBegin) * Rounding;
    for (int t = cell.parentsBegin; t < cell.parentsEnd; ++t) {
        const ParentCell& parent = p.parents[size_t(t)];
        const double w = subW_[size_t(parent.edge)], up = lone_[size_t(parent.cell)];
        a += w * up;
        e += w * (loneBound_[size_t(parent.cell)] + summing * std::abs(up));
    }
    const double inverse =
        1 / (subZ_[size_t(g.nodes[size_t(cell.place)])] - sigma_[size_t(cell.cluster)]);
    a *= inverse;
    e = e * std::abs(inverse) + Rounding * std::abs(a);
    lone_[index] = a;
    loneBound_[index] = e;
    start -= a;
    startBound += e + Rounding * (std::abs(start) + std::abs(a));
    return {a, e + Rounding * std::abs(a)};
}
