#include "decay/GraphExponential.h"

#include <algorithm>
#include <array>
#include <cmath>
#include <functional>
#include <limits>

namespace {

constexpr double Rounding = std::numeric_limits<double>::epsilon();
// An entry taken upward is kept while the bound of its error stays below this part of it (a
// step's solution is held to 5E-05); one whose z lies within 1 of its ancestor's that loses it
// is taken downward.
constexpr double RecurrenceError = 1e-8;
// Beyond this difference of z the recurrence is taken upward at every order, as downward it
// multiplies its errors by the difference each order.
constexpr double FarApart = 4;
// What the start of a downward recurrence may leave in the orders an entry must hold.
constexpr double Truncation = 1e-17;
// The most orders a near entry takes on top of those its children need.
constexpr int MostOrders = 40;
// e^(-z) is 0 beyond this.
constexpr double LargestExponent = 745;

// 1 / k!, 0 beyond the largest factorial a double holds.
double inverseFactorial(int k) {
    static const std::array<double, 171> table = [] {
        std::array<double, 171> t{};
        t[0] = 1;
        for (size_t i = 1; i < t.size(); ++i)
            t[i] = t[i - 1] / double(i);
        return t;
    }();
    return size_t(k) < table.size() ? table[size_t(k)] : 0;
}

// The orders above `need` from which the downward recurrence takes a start's error below
// Truncation of the entry at `need`, for a difference of z `d`: the error shrinks about as
// d / k each order k.
int marginFor(double d, int need) {
    int k = 1;
    for (double bound = d / (need + 1); bound > Truncation && k < MostOrders;
         bound *= d / (need + k))
        ++k;
    return k;
}

} // namespace

GraphExponential::GraphExponential(int nodes, const std::vector<Edge>& edges)
    : byAncestor_(size_t(nodes)), exponential_(size_t(nodes)) {
    const size_t count = size_t(nodes);
    std::vector<std::vector<int>> parentEdges(count), childEdges(count);
    for (size_t e = 0; e < edges.size(); ++e) {
        parentEdges[size_t(edges[e].child)].push_back(int(e));
        childEdges[size_t(edges[e].parent)].push_back(int(e));
    }
    // Each node's ancestors and itself, nearest (highest numbered) first.
    std::vector<std::vector<int>> above(count);
    for (size_t n = 0; n < count; ++n) {
        std::vector<int>& a = above[n];
        a.push_back(int(n));
        for (int e : parentEdges[n]) {
            const std::vector<int>& up = above[size_t(edges[size_t(e)].parent)];
            a.insert(a.end(), up.begin(), up.end());
        }
        std::sort(a.begin(), a.end(), std::greater<>());
        a.erase(std::unique(a.begin(), a.end()), a.end());
    }
    entriesBegin_.push_back(0);
    for (size_t n = 0; n < count; ++n) {
        for (int q : above[n]) {
            node_.push_back(int(n));
            ancestor_.push_back(q);
        }
        entriesBegin_.push_back(int(node_.size()));
    }
    // The entry (n, q), where q is n or one of its ancestors; -1 where it is not.
    const auto entryOf = [&](int n, int q) {
        const std::vector<int>& a = above[size_t(n)];
        const auto at = std::lower_bound(a.begin(), a.end(), q, std::greater<>());
        return at != a.end() && *at == q ? entriesBegin_[size_t(n)] + int(at - a.begin()) : -1;
    };
    place_.resize(node_.size());
    for (size_t entry = 0; entry < node_.size(); ++entry) {
        const int n = node_[entry], q = ancestor_[entry];
        std::vector<int>& ofQ = byAncestor_[size_t(q)];
        place_[entry] = int(ofQ.size());
        ofQ.push_back(int(entry));
        upBegin_.push_back(int(ups_.size()));
        downBegin_.push_back(int(downs_.size()));
        if (n == q) continue;
        for (int e : parentEdges[size_t(n)])
            if (const int up = entryOf(edges[size_t(e)].parent, q); up >= 0)
                ups_.push_back({e, up, place_[size_t(up)]});
        for (int e : childEdges[size_t(q)])
            if (const int down = entryOf(n, edges[size_t(e)].child); down >= 0)
                downs_.push_back({e, down, 0});
    }
    upBegin_.push_back(int(ups_.size()));
    downBegin_.push_back(int(downs_.size()));
    first_.resize(node_.size());
}

inline bool GraphExponential::precise(const Value& v) {
    return v.error <= RecurrenceError * std::abs(v.value);
}

inline double GraphExponential::difference(int entry) const {
    return z_[size_t(node_[size_t(entry)])] - z_[size_t(ancestor_[size_t(entry)])];
}

// (U - B) / d with its error, U and B the two sums of the recurrence.
inline GraphExponential::Value GraphExponential::upward(const Value& up, const Value& below,
                                                        double d) {
    const double v = (up.value - below.value) / d;
    return {v, (up.error + below.error + Rounding * (up.value + below.value)) / std::abs(d) +
                   Rounding * std::abs(v)};
}

// U_k of an entry: from the orders of the ancestor in work, or at order 0 from the first pass.
inline GraphExponential::Value GraphExponential::parentsSum(int entry, int k,
                                                            bool fromOrders) const {
    Value s;
    for (int t = upBegin_[size_t(entry)]; t < upBegin_[size_t(entry) + 1]; ++t) {
        const Term& term = ups_[size_t(t)];
        const Value v = fromOrders ? orders_[offset_[size_t(term.place)] + size_t(k)]
                                   : first_[size_t(term.entry)];
        const double w = w_[size_t(term.edge)];
        s.value += w * v.value;
        s.error += w * v.error;
    }
    s.error += 2 * Rounding * (upBegin_[size_t(entry) + 1] - upBegin_[size_t(entry)]) * s.value;
    return s;
}

// The sum over the children c of an entry's ancestor of w F_0(n, c).
inline GraphExponential::Value GraphExponential::childrenSum(int entry) const {
    Value s;
    for (int t = downBegin_[size_t(entry)]; t < downBegin_[size_t(entry) + 1]; ++t) {
        const Term& term = downs_[size_t(t)];
        const Value v = first_[size_t(term.entry)];
        const double w = w_[size_t(term.edge)];
        s.value += w * v.value;
        s.error += w * v.error;
    }
    s.error += 2 * Rounding * (downBegin_[size_t(entry) + 1] - downBegin_[size_t(entry)]) * s.value;
    return s;
}

void GraphExponential::apply(std::span<const double> z, std::span<const double> w,
                             std::span<const double> from, std::span<double> to,
                             std::span<double> error, int first, int last) {
    z_ = z;
    w_ = w;
    for (int n = first; n < last; ++n)
        exponential_[size_t(n)] = z[size_t(n)] > LargestExponent ? 0 : std::exp(-z[size_t(n)]);
    // An ancestor's entries need those of its children.
    for (int q = last - 1; q >= first; --q)
        takeAncestor(q);
    for (int n = first; n < last; ++n) {
        double total = 0, bound = 0;
        for (int entry = entriesBegin_[size_t(n)]; entry < entriesBegin_[size_t(n) + 1]; ++entry) {
            const Value f = first_[size_t(entry)];
            const double a = from[size_t(ancestor_[size_t(entry)])];
            total += f.value * a;
            bound += f.error * std::abs(a) + Rounding * std::abs(total);
        }
        to[size_t(n)] = total;
        error[size_t(n)] = bound;
    }
}

// The entries (n, q) of ancestor q: at order 0 upward; where one loses its precision, at the
// orders each needs.
void GraphExponential::takeAncestor(int q) {
    const std::vector<int>& entries = byAncestor_[size_t(q)];
    const double own = exponential_[size_t(q)];
    first_[size_t(entries[0])] = {own, 2 * Rounding * own};
    bool imprecise = false;
    for (size_t i = 1; i < entries.size(); ++i) {
        const int entry = entries[i];
        const Value f = upward(parentsSum(entry, 0, false), childrenSum(entry), difference(entry));
        first_[size_t(entry)] = f;
        imprecise = imprecise || !precise(f);
    }
    if (!imprecise) return;
    // One that only takes its parents' errors may hold its precision once they hold theirs, but
    // taking it downward costs less than finding that out.
    near_.assign(entries.size(), false);
    for (size_t i = 1; i < entries.size(); ++i)
        near_[i] = !precise(first_[size_t(entries[i])]) && std::abs(difference(entries[i])) < 1;
    while (!takeOrders(q)) {
    }
}

// The entries of ancestor q at the orders they need. The recurrence upward holds its precision
// at the orders below the difference of z, and downward above it, from a margin above the orders
// that must be precise; an entry takes both, upward below its difference. A near entry that lost
// its precision upward, and one whose z lies within FarApart of q's with precise orders needed
// above its difference, is taken downward. Whether no near entry taken upward lost its precision
// with its parents precise, which is then taken downward.
bool GraphExponential::takeOrders(int q) {
    const std::vector<int>& entries = byAncestor_[size_t(q)];
    const size_t count = entries.size();
    // The orders each entry must hold precisely (those its children's precise orders take) and
    // those it must hold at all, downward a margin above its precise ones.
    highest_.assign(count, 0);
    upward_.assign(count, 1);
    need_.assign(count, 0);
    std::vector<int>& need = need_;
    for (size_t i = count; i-- > 1;) {
        const int entry = entries[i];
        const double d = std::abs(difference(entry));
        // Upward below the difference of z; above it only where precise orders are needed.
        const int below = d < 1 ? (near_[i] ? 0 : 1) : int(std::ceil(d));
        const bool downward = d < FarApart && need[i] >= below;
        upward_[i] = downward ? below : std::numeric_limits<int>::max();
        highest_[i] = std::max(highest_[i], downward ? need[i] + marginFor(d, need[i]) : need[i]);
        for (int t = upBegin_[size_t(entry)]; t < upBegin_[size_t(entry) + 1]; ++t) {
            const size_t parent = size_t(ups_[size_t(t)].place);
            need[parent] = std::max(need[parent], downward ? need[i] + 1 : need[i]);
            highest_[parent] = std::max(highest_[parent], highest_[i]);
        }
    }
    highest_[0] = std::max(highest_[0], need[0]);
    offset_.resize(count);
    size_t size = 0;
    for (size_t i = 0; i < count; ++i) {
        offset_[i] = size;
        size += size_t(highest_[i]) + 1;
    }
    orders_.assign(size, Value{});
    const double own = exponential_[size_t(q)];
    for (int k = 0; k <= highest_[0]; ++k) {
        const double v = own * inverseFactorial(k);
        orders_[size_t(k)] = {v, 2 * Rounding * v};
    }
    bool held = true;
    for (size_t i = 1; i < count; ++i) {
        const int entry = entries[i];
        const int top = highest_[i];
        const double d = difference(entry);
        Value* f = &orders_[offset_[i]];
        const int up = std::min(upward_[i], top + 1);
        if (up > 0) {
            const Value down = childrenSum(entry);
            for (int k = 0; k < up; ++k)
                f[k] = upward(parentsSum(entry, k, true), k == 0 ? down : f[k - 1], d);
        }
        if (up <= top) {
            // A start of 0 errs by at most the parents' sum there, which shrinks by d / k each
            // order.
            const Value start = parentsSum(entry, top, true);
            f[top] = {0, start.value + start.error};
            for (int k = top; k > up; --k) {
                const Value sum = parentsSum(entry, k, true);
                const double v = sum.value - d * f[k].value;
                f[k - 1] = {v, sum.error + std::abs(d) * f[k].error +
                                   Rounding * (sum.value + std::abs(d * f[k].value))};
            }
        }
        if (up > 0 && !precise(f[0]) && std::abs(d) < 1 && !near_[i]) {
            near_[i] = true;
            held = false;
        }
        first_[size_t(entry)] = f[0];
    }
    return held;
}
