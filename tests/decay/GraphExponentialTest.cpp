// The exponential of a decay graph's rates over one step against a matrix exponential worked out
// in long double apart from it: a uranium-238 series whose branches meet again, with members of
// nearly equal loss (uranium-234, thorium-230, radium-226 and lead-210 beside one another and
// beside radon's gas), stiff ones (polonium-214) and steps from a second to a day.
#include "decay/GraphExponential.h"
#include "decay/MatrixExponential.h"

#include <gtest/gtest.h>

#include <cmath>
#include <vector>

namespace {

struct Member {
    double lambda;   // 1/s
    bool depositing; // removed at the step's dry rate
};
struct Link {
    int parent, child;
    double fraction;
};

// U-238, Th-234, Pa-234m, Pa-234, U-234, Th-230, Ra-226, Rn-222, Po-218, Pb-214, At-218,
// Rn-218, Bi-214, Po-214, Tl-210, Pb-210, Bi-210, Po-210: parents first.
const std::vector<Member> members = {
    {4.92e-18, true}, {3.33e-7, true},  {9.87e-3, true}, {2.87e-5, true}, {8.95e-14, true},
    {2.91e-13, true}, {1.37e-11, true}, {2.1e-6, false}, {3.73e-3, true}, {4.31e-4, true},
    {0.462, true},    {19.8, false},    {5.81e-4, true}, {4220, true},    {8.89e-3, true},
    {9.89e-10, true}, {1.6e-6, true},   {5.8e-8, true}};
const std::vector<Link> links = {
    {0, 1, 1},         {1, 2, 1},       {2, 3, 0.0016},  {2, 4, 0.9984}, {3, 4, 1},
    {4, 5, 1},         {5, 6, 1},       {6, 7, 1},       {7, 8, 1},      {8, 9, 0.9998},
    {8, 10, 0.0002},   {10, 12, 0.999}, {10, 11, 0.001}, {9, 12, 1},     {12, 13, 0.99979},
    {12, 14, 0.00021}, {11, 13, 1},     {13, 15, 1},     {14, 15, 1},    {15, 16, 1},
    {16, 17, 1}};

// Every member's activity after a step of h seconds in which the dry rate removes `dry` of a
// depositing member, from activities spanning sixty orders of magnitude, within 1E-09 of the
// exact solution and within the bound the exponential gives (beside the 1E-10 that squaring a
// step as stiff as polonium-214's costs the exact solution itself).
TEST(GraphExponential, IsTheExactSolutionOfAStepWhateverTheLossesAndTheirSpread) {
    const size_t n = members.size();
    std::vector<GraphExponential::Edge> edges;
    for (const Link& l : links)
        edges.push_back({l.parent, l.child});
    GraphExponential graph(int(n), edges);
    const struct {
        double seconds, dry;
    } steps[] = {{1, 1e-6}, {20, 3e-4}, {300, 0.05}, {3000, 1e-3}, {3000, 0.3}, {86400, 2}};
    for (const auto& step : steps) {
        std::vector<double> z(n), w, from(n), to(n), error(n);
        test::Matrix k(n, std::vector<long double>(n));
        for (size_t m = 0; m < n; ++m) {
            z[m] = members[m].lambda * step.seconds + (members[m].depositing ? step.dry : 0);
            from[m] = std::pow(10.0, -3.5 * double(m));
            k[m][m] = -(long double)z[m];
        }
        for (const Link& l : links) {
            w.push_back(l.fraction * members[size_t(l.child)].lambda * step.seconds);
            k[size_t(l.child)][size_t(l.parent)] = w.back();
        }
        graph.apply(z, w, from, to, error, 0, int(n));
        const test::Matrix exact = test::exponential(k);
        for (size_t m = 0; m < n; ++m) {
            long double expected = 0;
            for (size_t q = 0; q < n; ++q)
                expected += exact[m][q] * from[q];
            const double off = double(std::fabs(to[m] - expected));
            EXPECT_LE(off, 1e-9 * double(expected))
                << "member " << m << " after " << step.seconds << " s, dry " << step.dry;
            EXPECT_LE(off, error[m] + 1e-10 * double(expected)) << "member " << m;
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

// Chains of the shapes that cost precision or range, each against the matrix exponential: a
// cluster of nearly equal losses stacked along a path through a member of far loss, losses near
// 0, a stiff member between members of small loss, and losses further apart than an integer's
// range (within the bound the exponential gives beside the 1E-09 that squaring so stiff a step
// costs the exact solution).
TEST(GraphExponential, ChainsOfEveryShapeAreTheExactSolution) {
    const struct {
        const char* shape;
        std::vector<double> z, w;
    } chains[] = {
        {"cluster through a far loss",
         {0.5, 0.5 + 1e-9, 0.5 + 2e-9, 30, 0.5 + 3e-9, 0.5 - 1e-9},
         {0.3, 0.2, 0.4, 25, 0.1}},
        {"losses near 0", {1e-14, 2e-14, 0, 1e-13}, {1e-14, 3e-15, 1e-16}},
        {"stiff between small", {1e-3, 1e6, 1e-3, 2e-3}, {1e6 * 0.999, 1e6, 1e-3}},
        {"beyond an integer's range", {1e-3, 4e9, 2e-3}, {4e9, 4e9}},
    };
    for (const auto& chain : chains) {
        const size_t n = chain.z.size();
        std::vector<GraphExponential::Edge> edges;
        test::Matrix k(n, std::vector<long double>(n));
        for (size_t m = 0; m < n; ++m)
            k[m][m] = -(long double)chain.z[m];
        for (size_t m = 1; m < n; ++m) {
            edges.push_back({int(m - 1), int(m)});
            k[m][m - 1] = chain.w[m - 1];
        }
        std::vector<double> from(n), to(n), error(n);
        for (size_t m = 0; m < n; ++m)
            from[m] = std::pow(10.0, -2.0 * double(m));
        GraphExponential(int(n), edges).apply(chain.z, chain.w, from, to, error, 0, int(n));
        const test::Matrix exact = test::exponential(k);
        for (size_t m = 0; m < n; ++m) {
            long double expected = 0;
            for (size_t q = 0; q < n; ++q)
                expected += exact[m][q] * from[q];
            EXPECT_NEAR(to[m], double(expected), 1e-9 * double(expected))
                << chain.shape << ", member " << m;
            EXPECT_LE(std::fabs(to[m] - expected), error[m] + 1e-9 * double(expected))
                << chain.shape << ", member " << m;
        }
    }
}

} // namespace
