#include "datasets/ChainFixture.h"
#include "datasets/ChainProgress.h"
#include "decay/BuildUpGrid.h"
#include "runtime/Numbers.h"
#include "support/PerStepWalk.h"

#include <cmath>

namespace {

constexpr double ShortDays = 500.0 / 86400;
constexpr double r = BuildUpGrid::RemovalPerDay;

// G(l): the sum over the passes of (r e^-l)^n, n = nT - j * step while above 0.
double G(double lambda, int nT, double step) {
    double sum = 0;
    for (int j = 0; nT - j * step > 0; ++j)
        sum += std::pow(r * std::exp(-lambda), nT - j * step);
    return sum;
}

void expectRelative(double actual, double expected, const char* what) {
    EXPECT_NEAR(actual, expected, 1e-9 * std::abs(expected)) << what;
}

class IngrowthTest : public ChainTest {};

TEST_F(IngrowthTest, LoneRootOfConstantZeroBuildsUpToTheRemovalLimit) {
    addNuclide("Aa-1", 0);
    ChainCollections chains;
    compute(chains, dataset({row("Aa-1", {1})}));
    const clsNuclide& lone = node(chains[0], "Aa-1");
    EXPECT_NEAR(lone.nTimeTActivity(), 43.2, 0.05);
    expectRelative(lone.nTimeTActivity(), G(0, 36525, 1) / 365.25, "build-up");
    EXPECT_DOUBLE_EQ(lone.nTime500SecondsActivity(), 1);

    // A step that is not above 0 runs no pass; the short time is still computed.
    for (const char* step : {"0", "-1", "abc"}) {
        DatasetValues values = dataset({row("Aa-1", {1})});
        values.txtDataStep = step;
        ChainCollections noPasses;
        compute(noPasses, values);
        EXPECT_EQ(node(noPasses[0], "Aa-1").nTimeTActivity(), 0) << step;
        EXPECT_DOUBLE_EQ(node(noPasses[0], "Aa-1").nTime500SecondsActivity(), 1) << step;
    }
}

TEST_F(IngrowthTest, TwoMembersFollowTheBatemanFormulasAndTheirLimits) {
    const struct {
        double l1, l2;
        double shortTime; // per unit b * A
    } cases[] = {
        {0.01, 0.2, 0.2 / 0.19 * (std::exp(-0.01 * ShortDays) - std::exp(-0.2 * ShortDays))},
        {0.3, 0.3, 0.3 * ShortDays * std::exp(-0.3 * ShortDays)},
        {0, 50, 1 - std::exp(-50 * ShortDays)},
    };
    const double A = 2, b = 0.6;
    finder.script("Pa-1", "Pa-1,Da-1", {{0, 1, b}});
    for (const auto& c : cases) {
        addNuclide("Pa-1", c.l1);
        addNuclide("Da-1", c.l2);
        for (double step : {1.0, 2.0}) {
            DatasetValues values = dataset({row("Pa-1", {A})});
            values.txtDataStep = rt::CStr(step);
            ChainCollections chains;
            compute(chains, values);
            const clsNuclide& child = node(chains[0], "Da-1");
            expectRelative(child.nTime500SecondsActivity(), b * A * c.shortTime, "short time");
            if (c.l1 != c.l2) {
                expectRelative(child.nTimeTActivity(),
                               A * step / 365.25 * b * c.l2 / (c.l2 - c.l1) *
                                   (G(c.l1, 36525, step) - G(c.l2, 36525, step)),
                               "build-up");
            }
            expectRelative(node(chains[0], "Pa-1").nTimeTActivity(),
                           A * step / 365.25 * G(c.l1, 36525, step), "parent");
        }
    }
}

TEST_F(IngrowthTest, AnAncestorsReleaseIsNotScaledByTheEdgeIntoIt) {
    addNuclide("Aa-1", 0.002);
    addNuclide("Bb-1", 0.05);
    addNuclide("Cc-1", 0.4);
    const auto run = [&](double fractionAB, double releaseA, double releaseB) {
        finder.script("Aa-1", "Aa-1,Bb-1,Cc-1", {{0, 1, fractionAB}, {1, 2, 1}});
        ChainCollections chains;
        compute(chains, dataset({row("Aa-1", {releaseA}), row("Bb-1", {releaseB})}));
        const clsNuclide& c = node(chains[0], "Cc-1");
        return std::pair{c.nTime500SecondsActivity(), c.nTimeTActivity()};
    };
    const auto [both, bothBuildUp] = run(0.25, 3, 2);
    const auto [fromA, fromABuildUp] = run(1, 3, 0);
    const auto [fromB, fromBBuildUp] = run(1, 0, 2);
    expectRelative(both, 0.25 * fromA + fromB, "short time");
    expectRelative(bothBuildUp, 0.25 * fromABuildUp + fromBBuildUp, "build-up");
    expectRelative(fromB,
                   2 * 0.4 / 0.35 * (std::exp(-0.05 * ShortDays) - std::exp(-0.4 * ShortDays)),
                   "B's own term at C");
}

TEST_F(IngrowthTest, ASmallLongLivedReleaseStillBuildsUp) {
    addNuclide("Ll-1", 1e-5);
    ChainCollections chains;
    compute(chains, dataset({row("Ll-1", {1e-7})}));
    const double expected = 1e-7 / 365.25 * G(1e-5, 36525, 1);
    EXPECT_GT(expected, 1e-9);
    expectRelative(node(chains[0], "Ll-1").nTimeTActivity(), expected, "build-up");
}

// Two roots, a branch that joins again below (a diamond) and a node below both roots; one
// member releases as a listed row of its own.
TEST_F(IngrowthTest, ClosedFormMatchesThePerStepWalk) {
    const struct {
        const char* name;
        double lambda;
    } nuclides[] = {{"Ra-1", 0.002}, {"Xa-1", 0.05}, {"Ya-1", 0.3},
                    {"Za-1", 0.01},  {"Wa-1", 1.1},  {"Rb-1", 0.0005}};
    for (const auto& n : nuclides)
        addNuclide(n.name, n.lambda);
    finder.script("Ra-1", "Ra-1,Xa-1,Ya-1,Za-1,Wa-1",
                  {{0, 1, 0.7}, {0, 2, 0.3}, {1, 3, 1}, {2, 3, 0.9}, {3, 4, 1}});
    finder.script("Rb-1", "Rb-1,Za-1,Wa-1", {{0, 1, 1}, {1, 2, 1}});
    for (double step : {1.0, 2.0, 1.5, 0.7}) {
        DatasetValues values = dataset({row("Ra-1", {3}), row("Ya-1", {0.5}), row("Rb-1", {2})});
        values.txtDecayTime = "10"; // 3652 days, 3652.5 going to the even neighbour
        values.txtDataStep = rt::CStr(step);
        ChainCollections chains;
        compute(chains, values);
        ASSERT_EQ(chains[0].Count(), 2);
        ASSERT_EQ(chains[0].CountNuclides(0), 6);
        const WalkResult walk = perStepWalk(chains[0], 500, 3652, step);
        ASSERT_EQ(walk.size(), 6);
        for (auto it = walk.cbegin(); it != walk.cend(); ++it) {
            const QByteArray name = it.key()->sNuclideName().toLatin1();
            expectRelative(it.key()->nTime500SecondsActivity(), it->shortTime, name);
            expectRelative(it.key()->nTimeTActivity(), it->buildUp, name);
            EXPECT_GT(it->buildUp, 0) << name.data();
        }
    }
}

TEST_F(IngrowthTest, TimeGridPassesAndNoPassForAStepNotAboveZero) {
    const struct {
        qint32 nT;
        double step;
        double passes, last;
    } cases[] = {
        {183, 1, 183, 1},   {183, 2, 92, 1},   {36525, 1.5, 24350, 1.5},
        {10, 0.7, 15, 0.2}, {10, 2.5, 4, 2.5}, {1, 0.5, 2, 0.5},
        {183, 0, 0, 0},     {183, -1, 0, 0},   {0, 1, 0, 0},
    };
    for (const auto& c : cases) {
        const BuildUpGrid grid = BuildUpGrid::of(c.nT, c.step);
        EXPECT_EQ(grid.passes, c.passes) << c.nT << " / " << c.step;
        EXPECT_NEAR(grid.last, c.last, 1e-12) << c.nT << " / " << c.step;
    }
    for (const char* text : {"1", " 0.5 ", "1e-3"})
        EXPECT_EQ(timeStepProblem(text), "") << text;
    for (const char* text : {"0", "-1", "abc", "", "2 days"})
        EXPECT_EQ(timeStepProblem(text), TimeStepMessage) << text;
}

// A step at either bound computes finite activities, and the step total shown stays in range.
TEST_F(IngrowthTest, StepsAtTheBoundsComputeFiniteActivities) {
    addNuclide("Pa-1", 1e-4);
    addNuclide("Da-1", 3e8);
    finder.script("Pa-1", "Pa-1,Da-1", {{0, 1, 1}});
    struct LastTotal : ChainProgress {
        void stepTotal(qint64 total) override { last = total; }
        qint64 last = -1;
    };
    for (const char* step : {"1E-290", "1E+290"}) {
        DatasetValues values = dataset({row("Pa-1", {2})});
        values.txtDataStep = step;
        ChainCollections chains;
        buildChains(chains, values, lookup, *de);
        lookUpDecayConstants(chains, *de);
        LastTotal progress;
        computeIngrowth(chains, values, progress);
        for (const char* name : {"Pa-1", "Da-1"}) {
            EXPECT_TRUE(std::isfinite(node(chains[0], name).nTimeTActivity())) << step << name;
            EXPECT_GT(node(chains[0], name).nTimeTActivity(), 0) << step << name;
        }
        EXPECT_GE(progress.last, 36525) << step;
    }
}

} // namespace
