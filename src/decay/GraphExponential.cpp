#include "decay/GraphExponential.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <limits>
#include <numeric>

namespace {

constexpr double Rounding = std::numeric_limits<double>::epsilon();
constexpr double Infinity = std::numeric_limits<double>::infinity();
// Losses this far apart or more fall in different clusters.
constexpr double ClusterGap = 1;
// Within such a cluster, a gap may part the losses where the terms of the two parts cancel by
// at most this: m! coth(gap / 2)^m for m members of one part along a path.
constexpr double SplitCancellation = 1e6;
// What an order may leave of a series' terms where the series ends or drops it.
constexpr double Truncation = 1e-13;
// A cluster's middle lies at its median loss where each of its members lies nearer to it, by
// this factor, than the nearest of the member's descendants outside it.
constexpr double MedianReach = 2;
// The most orders a series takes; the bound of its error says what one cut off there leaves.
constexpr int MostOrders = 400;
// e^(-z) is 0 beyond this.
constexpr double LargestExponent = 745;

// By the most members along a path: the least gap at which a cluster may be parted.
const std::array<double, 8> SplitGaps = [] {
    std::array<double, 8> gaps{};
    double factorial = 1;
    for (size_t m = 1; m < gaps.size(); ++m) {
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
    series_.resize(MostOrders + 2);
    seriesBound_.resize(MostOrders + 2);
    reach_.resize(MostOrders + 2);
}

void GraphExponential::apply(std::span<const double> z, std::span<const double> w,
                             std::span<const double> from, std::span<double> to,
                             std::span<double> error, int first, int last) {
    z_ = z;
    w_ = w;
    from_ = from;
    to_ = to;
    error_ = error;
    for (int n = first; n < last; ++n) {
        Graph& g = graphs_[size_t(graphOf_[size_t(n)])];
        if (g.nodes.front() == n) solve(g);
    }
}

void GraphExponential::solve(Graph& g) {
    for (int n : g.nodes)
        if (!std::isfinite(z_[size_t(n)])) {
            for (int m : g.nodes)
                to_[size_t(m)] = error_[size_t(m)] = std::numeric_limits<double>::quiet_NaN();
            return;
        }
    if (!clustersHold(g)) formClusters(g);
    placeMiddles(g);
    const size_t clusters = size_t(g.clusters);
    offset_.assign(g.nodes.size() * clusters, 0);
    length_.assign(g.nodes.size() * clusters, -1);
    used_ = 0;
    for (size_t i = 0; i < g.nodes.size(); ++i) {
        const size_t own = size_t(g.cluster[i]);
        // The series of the clusters above, then the node's own from what they leave at t = 0.
        double start = from_[size_t(g.nodes[i])], startBound = 0;
        double total = 0, bound = 0, size = 0;
        const auto add = [&](size_t c) {
            const Series s = takeSeries(g, i, c, start, startBound);
            const double x = exponential_[c];
            total += x * s.sum;
            size += x * std::abs(s.sum);
            bound += x * s.bound;
        };
        for (size_t c = 0; c < clusters; ++c)
            if (c != own && g.reached[i * clusters + c]) add(c);
        add(own);
        to_[size_t(g.nodes[i])] = total;
        error_[size_t(g.nodes[i])] = bound + double(clusters + 1) * Rounding * size;
    }
}

// Whether the losses keep the order and the parts of their gaps that formed the graph's
// clusters.
bool GraphExponential::clustersHold(const Graph& g) const {
    if (g.clusters == 0) return false;
    for (size_t i = 1; i < g.byLoss.size(); ++i) {
        const double gap = loss(g, g.byLoss[i]) - loss(g, g.byLoss[i - 1]);
        if (gap < 0) return false;
        const bool wide = gap >= ClusterGap;
        if (wide != bool(g.wide[i]) || (wide || gap >= splitGap(g.most[i])) != bool(g.starts[i]))
            return false;
    }
    return true;
}

// The clusters of the graph's losses: parted where the gap is ClusterGap or more, and within
// such a wide cluster where the gap is wide enough for the most of its members along a path.
void GraphExponential::formClusters(Graph& g) {
    const size_t count = g.nodes.size();
    g.byLoss.resize(count);
    std::iota(g.byLoss.begin(), g.byLoss.end(), 0);
    std::sort(g.byLoss.begin(), g.byLoss.end(),
              [&](int a, int b) { return loss(g, a) < loss(g, b); });
    g.wide.assign(count, 1);
    for (size_t i = 1; i < count; ++i)
        g.wide[i] = loss(g, g.byLoss[i]) - loss(g, g.byLoss[i - 1]) >= ClusterGap;
    g.starts = g.wide;
    assignClusters(g);
    countMembers(g);
    std::vector<int> mostOf(size_t(g.clusters), 0); // by wide cluster
    for (size_t cell = 0; cell < members_.size(); ++cell)
        mostOf[cell % mostOf.size()] = std::max(mostOf[cell % mostOf.size()], members_[cell]);
    g.most.resize(count);
    for (size_t i = 0; i < count; ++i)
        g.most[i] = mostOf[size_t(g.cluster[size_t(g.byLoss[i])])];
    bool parted = false;
    for (size_t i = 1; i < count; ++i)
        if (!g.wide[i] && loss(g, g.byLoss[i]) - loss(g, g.byLoss[i - 1]) >= splitGap(g.most[i])) {
            g.starts[i] = 1;
            parted = true;
        }
    if (parted) {
        assignClusters(g);
        countMembers(g);
    }
    g.reached.resize(members_.size());
    for (size_t cell = 0; cell < members_.size(); ++cell)
        g.reached[cell] = members_[cell] > 0;
}

// Each place's cluster, a new one at each place in the order of losses where one starts.
void GraphExponential::assignClusters(Graph& g) {
    g.cluster.resize(g.nodes.size());
    int c = -1;
    for (size_t i = 0; i < g.byLoss.size(); ++i) {
        if (i == 0 || g.starts[i]) ++c;
        g.cluster[size_t(g.byLoss[i])] = c;
    }
    g.clusters = c + 1;
}

// By place and cluster, the most members of the cluster along a path to the node.
void GraphExponential::countMembers(Graph& g) {
    const size_t count = g.nodes.size(), clusters = size_t(g.clusters);
    members_.assign(count * clusters, 0);
    for (size_t i = 0; i < count; ++i) {
        const int n = g.nodes[i];
        int* m = members_.data() + i * clusters;
        for (int t = parentsBegin_[size_t(n)]; t < parentsBegin_[size_t(n) + 1]; ++t) {
            const int* up =
                members_.data() + size_t(place_[size_t(parentNode_[size_t(t)])]) * clusters;
            for (size_t c = 0; c < clusters; ++c)
                m[c] = std::max(m[c], up[c]);
        }
        ++m[size_t(g.cluster[i])];
    }
}

// Each cluster's middle at its median loss, or at the middle of its losses where a member lies
// too near to the nearest of its descendants outside the cluster; and the distances of those.
void GraphExponential::placeMiddles(Graph& g) {
    const size_t clusters = size_t(g.clusters), count = g.nodes.size();
    sigma_.resize(clusters);
    exponential_.resize(clusters);
    g.lone.assign(clusters, 0);
    distance_.resize(count * clusters);
    const auto place = [&](size_t c, double sigma) {
        sigma_[c] = sigma;
        exponential_[c] = sigma > LargestExponent ? 0 : std::exp(-sigma);
    };
    for (size_t begin = 0, c = 0; begin < count; ++c) {
        size_t end = begin + 1;
        while (end < count && !g.starts[end])
            ++end;
        g.lone[c] = end == begin + 1;
        place(c, loss(g, g.byLoss[(begin + end - 1) / 2]));
        // A lone member's series is a single order: no distance limits it.
        if (!g.lone[c]) {
            takeDistances(g, c);
            bool near = false;
            for (size_t j = begin; j < end && !near; ++j) {
                const size_t p = size_t(g.byLoss[j]);
                near = std::abs(loss(g, int(p)) - sigma_[c]) * MedianReach >=
                       distance_[p * clusters + c];
            }
            if (near) {
                const double low = loss(g, g.byLoss[begin]), high = loss(g, g.byLoss[end - 1]);
                place(c, low + (high - low) / 2);
                takeDistances(g, c);
            }
        }
        begin = end;
    }
}

// By place, the distance from cluster c's middle of the nearest of the node's descendants
// outside c.
void GraphExponential::takeDistances(const Graph& g, size_t c) {
    const size_t clusters = size_t(g.clusters);
    for (size_t i = 0; i < g.nodes.size(); ++i)
        distance_[i * clusters + c] = Infinity;
    for (size_t i = g.nodes.size(); i-- > 0;) {
        const int n = g.nodes[i];
        if (!g.reached[i * clusters + c]) continue;
        const double below =
            std::min(distance_[i * clusters + c],
                     size_t(g.cluster[i]) == c ? Infinity : std::abs(z_[size_t(n)] - sigma_[c]));
        for (int t = parentsBegin_[size_t(n)]; t < parentsBegin_[size_t(n) + 1]; ++t) {
            double& up = distance_[size_t(place_[size_t(parentNode_[size_t(t)])]) * clusters + c];
            up = std::min(up, below);
        }
    }
}

// The series of cluster c at a node: its parents' series formed into it, cut after the last
// order that this node and those below it outside c need; then the recurrence, upward from
// `start` where the node is one of c's (and then its bound in `startBound`), downward where it is
// not (taking its order 0 from `start`). Its value at t = 1 with the bound of its error.
GraphExponential::Series GraphExponential::takeSeries(const Graph& g, size_t place, size_t c,
                                                      double& start, double& startBound) {
    const size_t clusters = size_t(g.clusters);
    const size_t cell = place * clusters + c;
    const int node = g.nodes[place];
    const bool own = size_t(g.cluster[place]) == c;
    if (g.lone[c]) return takeLone(g, place, c, start, startBound);
    // Upward, order k + 1 takes the parents' order k.
    const int shift = own ? 1 : 0;
    double* a = series_.data();
    double* e = seriesBound_.data();
    int taken = -1;
    for (int t = parentsBegin_[size_t(node)]; t < parentsBegin_[size_t(node) + 1]; ++t)
        taken =
            std::max(taken, length_[size_t(place_[size_t(parentNode_[size_t(t)])]) * clusters + c]);
    taken = std::min(taken, MostOrders - shift);
    std::fill(a, a + taken + 2, 0.0);
    std::fill(e, e + taken + 2, 0.0);
    const double summing =
        (parentsBegin_[size_t(node) + 1] - parentsBegin_[size_t(node)]) * Rounding;
    for (int t = parentsBegin_[size_t(node)]; t < parentsBegin_[size_t(node) + 1]; ++t) {
        const size_t from = size_t(place_[size_t(parentNode_[size_t(t)])]) * clusters + c;
        const int top = std::min(length_[from], taken);
        if (top < 0) continue;
        const double w = w_[size_t(parentEdge_[size_t(t)])];
        const double* up = value_.data() + offset_[from];
        const double* upBound = bound_.data() + offset_[from];
        for (int k = 0; k <= top; ++k) {
            a[k + shift] += w * up[k];
            e[k + shift] += w * (upBound[k] + summing * std::abs(up[k]));
        }
    }
    const double d = z_[size_t(node)] - sigma_[c];
    // The nearest of this node (if outside c) and those below it outside c: an error in order k
    // makes at most reach_k of its value, over what one in order 0 makes.
    const double near = 1 / (own ? distance_[cell] : std::min(std::abs(d), distance_[cell]));
    double terms = 0;
    for (int k = shift; k <= taken + shift; ++k)
        terms += std::abs(a[k]);
    reach_[0] = 1;
    for (int k = 1; k <= taken + shift; ++k)
        reach_[size_t(k)] = 1 + k * near * reach_[size_t(k - 1)];
    // The parents' orders that matter here.
    while (taken > 0 &&
           std::abs(a[taken + shift]) * reach_[size_t(taken + shift)] <= Truncation * terms) {
        a[taken + shift] = e[taken + shift] = 0;
        --taken;
    }
    Series s;
    int top = 0, last = 0;
    if (own) {
        // a_(k+1) = (b_k - d a_k) / (k + 1), b_k the parents' sum; past the parents' orders the
        // series of e^(-d t), cut where what is left, shrinking by at most q an order, is below
        // Truncation of the terms.
        a[0] = start;
        e[0] = startBound;
        s = {start, startBound};
        terms = std::abs(start);
        double reach = 1;
        bool ended = false;
        for (int k = 0; k < MostOrders && !ended; ++k) {
            const double input = k <= taken ? a[k + 1] : 0;
            const double inputBound = k <= taken ? e[k + 1] : 0;
            const double b = input * Inverses[size_t(k + 1)];
            const double g = d * Inverses[size_t(k + 1)];
            const double down = g * a[k];
            const double next = b - down;
            a[k + 1] = next;
            e[k + 1] = (inputBound * Inverses[size_t(k + 1)] +
                        3 * Rounding * (std::abs(b) + std::abs(down))) +
                       std::abs(g) * e[k];
            s.sum += next;
            s.bound += e[k + 1];
            terms += std::abs(next);
            reach = 1 + (k + 1) * near * reach;
            top = k + 1;
            const double matters = std::abs(next) * reach;
            if (matters > Truncation * terms) last = top;
            if (k > taken) {
                const double q = std::abs(d) * (Inverses[size_t(k + 2)] + near);
                ended = q < 1 && matters * q <= (1 - q) * Truncation * terms;
            }
        }
        // A series cut off before it shrank: its terms bound what it left.
        if (!ended) s.bound += terms;
    } else {
        // a_k = (b_k - (k + 1) a_(k+1)) / d from the parents' last order: a polynomial's.
        top = last = std::max(taken, 0);
        const double inverse = 1 / d, size = std::abs(inverse);
        a[top] *= inverse;
        e[top] = e[top] * size + Rounding * std::abs(a[top]);
        s = {a[top], e[top]};
        terms = std::abs(a[top]);
        for (int k = top - 1; k >= 0; --k) {
            const double b = a[k] * inverse;
            const double g = (k + 1) * inverse;
            const double up = g * a[k + 1];
            const double next = b - up;
            a[k] = next;
            e[k] = (e[k] * size + 3 * Rounding * (std::abs(b) + std::abs(up))) +
                   std::abs(g) * e[k + 1];
            s.sum += next;
            s.bound += e[k];
            terms += std::abs(next);
        }
        start -= a[0];
        startBound += e[0] + Rounding * (std::abs(start) + std::abs(a[0]));
    }
    keep(cell, a, e, last);
    // The orders dropped here and by the parents, and the sum's rounding.
    s.bound += (top + 2) * (Truncation + Rounding) * terms;
    return s;
}

// The series of a cluster of one member, a single order: the node's start where it is the
// member, its parents' orders over its distance from the member where it lies below.
GraphExponential::Series GraphExponential::takeLone(const Graph& g, size_t place, size_t c,
                                                    double& start, double& startBound) {
    const size_t clusters = size_t(g.clusters);
    const size_t cell = place * clusters + c;
    const int node = g.nodes[place];
    double a = start, e = startBound;
    if (size_t(g.cluster[place]) != c) {
        a = e = 0;
        const double summing =
            (parentsBegin_[size_t(node) + 1] - parentsBegin_[size_t(node)]) * Rounding;
        for (int t = parentsBegin_[size_t(node)]; t < parentsBegin_[size_t(node) + 1]; ++t) {
            const size_t from = size_t(place_[size_t(parentNode_[size_t(t)])]) * clusters + c;
            if (length_[from] < 0) continue;
            const double w = w_[size_t(parentEdge_[size_t(t)])];
            const double up = value_[size_t(offset_[from])];
            a += w * up;
            e += w * (bound_[size_t(offset_[from])] + summing * std::abs(up));
        }
        const double inverse = 1 / (z_[size_t(node)] - sigma_[c]);
        a *= inverse;
        e = e * std::abs(inverse) + Rounding * std::abs(a);
        start -= a;
        startBound += e + Rounding * (std::abs(start) + std::abs(a));
    }
    keep(cell, &a, &e, 0);
    return {a, e + Rounding * std::abs(a)};
}

// Keeps a series' orders from 0 to `last` for the nodes below.
void GraphExponential::keep(size_t cell, const double* value, const double* bound, int last) {
    const size_t at = used_, size = size_t(last) + 1;
    if (value_.size() < at + size) {
        value_.resize(2 * (at + size));
        bound_.resize(value_.size());
    }
    std::copy(value, value + size, value_.begin() + ptrdiff_t(at));
    std::copy(bound, bound + size, bound_.begin() + ptrdiff_t(at));
    offset_[cell] = int(at);
    length_[cell] = last;
    used_ = at + size;
}
