// The exponential of a decay graph's rates over one step against a matrix exponential worked out
// apart from it to far more digits than a double holds: a uranium-238 series whose branches meet
// again, with members of nearly equal loss (uranium-234, thorium-230, radium-226 and lead-210
// beside one another and beside radon's gas), stiff ones (polonium-214) and steps from a second
// to a day; chains of the shapes that cost precision or range; chains and graphs whose losses,
// less than 1 apart from one to the next, spread over a wide range; and chains whose clusters of
// many members lie 1 or a few apart.
#include "decay/GraphExponential.h"
#include "decay/MatrixExponential.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <iterator>
#include <memory>
#include <random>
#include <sstream>
#include <string>
#include <vector>

namespace {

struct Case {
    std::string shape;
    std::vector<double> z, w, from;
    std::vector<GraphExponential::Edge> edges;
};

// Each node's activity within this of the exact one, relative to it, and within the bound the
// exponential gives.
constexpr double Tolerance = 1e-13;

// A chain: each node the parent of the next, the first's activity 1 and the others' as given.
Case chain(std::string shape, std::vector<double> z, std::vector<double> w,
           std::vector<double> from = {}) {
    Case c{std::move(shape), std::move(z), std::move(w), std::move(from), {}};
    if (c.from.empty()) {
        c.from.assign(c.z.size(), 0);
        c.from[0] = 1;
    }
    for (size_t m = 1; m < c.z.size(); ++m)
        c.edges.push_back({int(m - 1), int(m)});
    return c;
}

// U-238, Th-234, Pa-234m, Pa-234, U-234, Th-230, Ra-226, Rn-222, Po-218, Pb-214, At-218,
// Rn-218, Bi-214, Po-214, Tl-210, Pb-210, Bi-210, Po-210: parents first; each member's decay
// constant (1/s) and whether the step's dry rate removes it, and each link's branching fraction.
// One step of h seconds in which the dry rate removes `dry` of a depositing member, from
// activities spanning sixty orders of magnitude.
Case uraniumSeries(double h, double dry) {
    const struct {
        double lambda;
        bool depositing;
    } members[] = {{4.92e-18, true}, {3.33e-7, true},  {9.87e-3, true},  {2.87e-5, true},
                   {8.95e-14, true}, {2.91e-13, true}, {1.37e-11, true}, {2.1e-6, false},
                   {3.73e-3, true},  {4.31e-4, true},  {0.462, true},    {19.8, false},
                   {5.81e-4, true},  {4220, true},     {8.89e-3, true},  {9.89e-10, true},
                   {1.6e-6, true},   {5.8e-8, true}};
    const struct {
        int parent, child;
        double fraction;
    } links[] = {{0, 1, 1},       {1, 2, 1},      {2, 3, 0.0016},    {2, 4, 0.9984},
                 {3, 4, 1},       {4, 5, 1},      {5, 6, 1},         {6, 7, 1},
                 {7, 8, 1},       {8, 9, 0.9998}, {8, 10, 0.0002},   {10, 12, 0.999},
                 {10, 11, 0.001}, {9, 12, 1},     {12, 13, 0.99979}, {12, 14, 0.00021},
                 {11, 13, 1},     {13, 15, 1},    {14, 15, 1},       {15, 16, 1},
                 {16, 17, 1}};
    std::ostringstream shape;
    shape << "uranium-238 series over " << h << " s, dry " << dry;
    Case c{shape.str(), {}, {}, {}, {}};
    for (size_t m = 0; m < std::size(members); ++m) {
        c.z.push_back(members[m].lambda * h + (members[m].depositing ? dry : 0));
        c.from.push_back(std::pow(10.0, -3.5 * double(m)));
    }
    for (const auto& l : links) {
        c.edges.push_back({l.parent, l.child});
        c.w.push_back(l.fraction * members[size_t(l.child)].lambda * h);
    }
    return c;
}

// A graph of `count` nodes whose losses drift from `first` by steps from -0.8 to 1.1, each node
// formed from one or two of the four before it (w from 0.2 to 1.7), every third or so holding an
// activity of its own: from a generator whose sequence the standard fixes.
Case driftingGraph(unsigned seed, int count, double first) {
    std::mt19937 random(seed);
    const auto uniform = [&] { return double(random()) / 4294967296.0; };
    Case c{"drifting graph of " + std::to_string(count) + " nodes, seed " + std::to_string(seed),
           {},
           {},
           {},
           {}};
    for (double z = first; int(c.z.size()) < count; z = std::max(0.0, z + 1.9 * uniform() - 0.8)) {
        c.z.push_back(z);
        c.from.push_back(c.z.size() == 1 || uniform() < 0.3 ? uniform() : 0);
    }
    for (int m = 1; m < count; ++m) {
        const int one = std::max(0, m - 1 - int(4 * uniform()));
        const int other = std::max(0, m - 1 - int(4 * uniform()));
        for (int parent : one == other ? std::vector{one} : std::vector{one, other}) {
            c.edges.push_back({parent, m});
            c.w.push_back(0.2 + 1.5 * uniform());
        }
    }
    return c;
}

std::vector<Case> cases() {
    std::vector<Case> all;
    // Steps taken one after another by one exponential, as a flight takes them, whole and in
    // halves.
    for (const auto& [h, dry] : std::vector<std::pair<double, double>>{{1, 1e-6},
                                                                       {20, 3e-4},
                                                                       {300, 0.05},
                                                                       {150, 0.025},
                                                                       {300, 0.05},
                                                                       {3000, 1e-3},
                                                                       {3000, 0.3},
                                                                       {86400, 2}})
        all.push_back(uraniumSeries(h, dry));
    // A cluster of nearly equal losses stacked along a path through a member of far loss, losses
    // near 0, a stiff member between members of small loss, losses further apart than an
    // integer's range.
    const std::vector<double> falling{1, 1e-2, 1e-4, 1e-6, 1e-8, 1e-10};
    all.push_back(chain("cluster through a far loss",
                        {0.5, 0.5 + 1e-9, 0.5 + 2e-9, 30, 0.5 + 3e-9, 0.5 - 1e-9},
                        {0.3, 0.2, 0.4, 25, 0.1}, falling));
    all.push_back(chain("losses near 0", {1e-14, 2e-14, 0, 1e-13}, {1e-14, 3e-15, 1e-16},
                        {1, 1e-2, 1e-4, 1e-6}));
    all.push_back(chain("stiff between small", {1e-3, 1e6, 1e-3, 2e-3}, {1e6 * 0.999, 1e6, 1e-3},
                        {1, 1e-2, 1e-4, 1e-6}));
    all.push_back(
        chain("beyond an integer's range", {1e-3, 4e9, 2e-3}, {4e9, 4e9}, {1, 1e-2, 1e-4}));
    // Losses less than 1 apart chained into one wide cluster: falling along the path, going up and
    // down between neighbours while they drift, rising.
    std::vector<double> z30, z40, z51, rising;
    for (int m = 0; m < 30; ++m)
        z30.push_back(26 - 26.0 * m / 29);
    for (int m = 0; m < 40; ++m)
        z40.push_back(16 - 0.4 * m + (m % 2 ? 0.25 : -0.25));
    for (int m = 0; m < 51; ++m) {
        z51.push_back(49.5 - 0.99 * m);
        rising.push_back(0.99 * m);
    }
    all.push_back(chain("chain of 30 from 26 down to 0", z30, std::vector<double>(29, 1)));
    all.push_back(chain("zigzag chain of 40 from 16 down", z40, std::vector<double>(39, 1)));
    all.push_back(chain("chain of 51 from 49.5 down to 0", z51, std::vector<double>(50, 1)));
    all.push_back(chain("chain of 51 from 0 up to 49.5", rising, std::vector<double>(50, 0.7)));
    // Clusters 1 or a few apart with many members along a path: eight above eight, ten below ten,
    // and losses going up and down between two.
    std::vector<double> eight(16, 0), ten(20, 0), alternating;
    for (int m = 0; m < 8; ++m)
        eight[size_t(m)] = 2;
    for (int m = 10; m < 20; ++m)
        ten[size_t(m)] = 1.5;
    for (int m = 0; m < 16; ++m)
        alternating.push_back(m % 2 ? 2.5 : 0.3);
    all.push_back(chain("eight at 2 above eight at 0", eight, std::vector<double>(15, 1)));
    all.push_back(chain("ten at 0 above ten at 1.5", ten, std::vector<double>(19, 1)));
    all.push_back(
        chain("alternating between 0.3 and 2.5", alternating, std::vector<double>(15, 1)));
    for (unsigned seed = 1; seed <= 6; ++seed)
        all.push_back(driftingGraph(seed, 10 + 6 * int(seed), 5));
    return all;
}

bool sameGraph(const Case& a, const Case& b) {
    return a.z.size() == b.z.size() &&
           std::equal(a.edges.begin(), a.edges.end(), b.edges.begin(), b.edges.end(),
                      [](auto e, auto f) { return e.parent == f.parent && e.child == f.child; });
}

TEST(GraphExponential, IsTheExactSolutionOfAStepWhateverTheLossesAndTheirSpread) {
    const std::vector<Case> all = cases();
    std::unique_ptr<GraphExponential> graph;
    for (size_t i = 0; i < all.size(); ++i) {
        const Case& c = all[i];
        const size_t n = c.z.size();
        if (i == 0 || !sameGraph(c, all[i - 1]))
            graph = std::make_unique<GraphExponential>(int(n), c.edges);
        test::Matrix k(n, std::vector<long double>(n));
        for (size_t m = 0; m < n; ++m)
            k[m][m] = -(long double)c.z[m];
        for (size_t e = 0; e < c.edges.size(); ++e)
            k[size_t(c.edges[e].child)][size_t(c.edges[e].parent)] = c.w[e];
        std::vector<double> to(n), error(n);
        graph->apply(c.z, c.w, c.from, to, error, 0, int(n));
        const test::Matrix exact = test::exponential(k);
        for (size_t m = 0; m < n; ++m) {
            long double expected = 0;
            for (size_t q = 0; q < n; ++q)
                expected += exact[m][q] * c.from[q];
            const double off = double(std::fabs(to[m] - expected));
            EXPECT_LE(off, Tolerance * double(expected)) << c.shape << ", node " << m;
            EXPECT_LE(off, error[m]) << c.shape << ", node " << m;
        }
    }
}

// Members of exactly equal loss give the limit of the formula: along a chain of four, the last
// holds (w h)^3 e^(-z) / 3! of the first's unit.
TEST(GraphExponential, EqualLossesGiveTheLimit) {
    GraphExponential chain(4, {{0, 1}, {1, 2}, {2, 3}});
    const std::vector<double> z(4, 0.7), w(3, 0.2), from{1, 0, 0, 0};
    std::vector<double> to(4), error(4);
    chain.apply(z, w, from, to, error, 0, 4);
    const double expected = 0.2 * 0.2 * 0.2 * std::exp(-0.7) / 6;
    EXPECT_NEAR(to[3], expected, 1e-14 * expected);
}

} // namespace
