#include "models/DispersionComputation.h"
#include "models/Depletion.h"
#include "models/ModelCase.h"
#include "runtime/RuntimeError.h"

#include <gtest/gtest.h>

#include <cmath>

using namespace models;

namespace {

// What is released either stays airborne past the outer edge of the last annulus or lands in
// an annulus: with no decay, on a fine grid (600 distances from 10 m to 50 km), the two add up
// to the release within 1 %.
TEST(DispersionComputationTest, DepositionAndWhatStaysAirborneAddUpToTheRelease) {
    const Weather weather = ModelCase::evenWeather();
    const QList<double> distances = ModelCase::logSpaced(10, 50000, 600);
    const Node node = ModelCase::node("Cs-137", 0.01, 2e-4);
    const PreparedInput p = ModelCase::prepared(weather, distances, {node});
    const DispersionTables t = ModelCase::dispersion(p);

    const SectorTable& deposition = ModelCase::own(t, p, 0).deposition[0];
    double deposited = 0;
    for (int n = 0; n < distances.size(); ++n) {
        const double inner = p.annulusBounds[n], outer = p.annulusBounds[n + 1];
        const double sectorArea = M_PI * (outer * outer - inner * inner) / SectorCount;
        for (int s = 0; s < SectorCount; ++s)
            deposited += deposition.at(s, n) * sectorArea;
    }
    const double edge = p.annulusBounds.last();
    const Depletion depletion{node.depositionVelocity, node.scavenging};
    double airborne = 0;
    for (size_t c = 0; c < SectorCount; ++c)
        for (size_t k = 0; k < ClassCount; ++k) {
            const double integral =
                verticalIntegrals(int(k), p.plumes[0][c][k], ModelCase::Lid, {edge})[0];
            airborne +=
                weather.frequency[c][k] * depletion.factor(weather.speed[c][k], edge, integral);
        }
    EXPECT_GT(deposited, 0.3); // the test means something
    EXPECT_NEAR(deposited + airborne, 1, 0.01);
}

// A wind direction that never blows leaves the receptor sector opposite it without air
// concentration or deposition; every other sector gets some.
TEST(DispersionComputationTest, ASectorWhoseWindNeverBlowsGetsNothing) {
    Weather weather = ModelCase::evenWeather();
    const int west = 4, east = 12;
    for (double& f : weather.frequency[west])
        f = 0;
    const PreparedInput p =
        ModelCase::prepared(weather, {500, 2000, 8000}, {ModelCase::node("Cs-137", 0.01, 2e-4)});
    const DispersionTables t = ModelCase::dispersion(p);
    for (int s = 0; s < SectorCount; ++s)
        for (int n = 0; n < 3; ++n) {
            const bool east_ = s == east;
            EXPECT_EQ(t.undepleted[0].at(s, n) == 0, east_) << s;
            EXPECT_EQ(ModelCase::own(t, p, 0).chi[0].at(s, n) == 0, east_) << s;
            EXPECT_EQ(ModelCase::own(t, p, 0).deposition[0].at(s, n) == 0, east_) << s;
        }
}

// Nodes that deposit and decay alike share one table; the deposition groups' tables leave the
// decay out; a node that decays in transit loses the share that exp(-lambda x/u) says.
TEST(DispersionComputationTest, TablesPerDepletionAndTheirDecayInTransit) {
    Weather weather;
    weather.frequency[0][3] = 1; // north wind, class D, 5 m/s
    weather.speed[0][3] = 5;
    const double lambda = 1e-3;
    const PreparedInput p = ModelCase::prepared(
        weather, {1000, 4000},
        {ModelCase::node("Cs-137", 0.01, 0), ModelCase::node("Cs-134", 0.01, 0),
         ModelCase::node("Ba-137m", 0.01, 0, lambda), ModelCase::node("Xe-133", 0, 0)});
    const DispersionTables t = ModelCase::dispersion(p);

    // Caesium's two alike, barium's with its decay, xenon's; the groups need no other.
    EXPECT_EQ(t.depleted.size(), 3);
    const int south = 8;
    for (int n = 0; n < 2; ++n) {
        const double x = p.distances[n];
        EXPECT_NEAR(ModelCase::own(t, p, 2).chi[0].at(south, n) /
                        ModelCase::own(t, p, 0).chi[0].at(south, n),
                    std::exp(-lambda * x / 5), 1e-12);
        EXPECT_DOUBLE_EQ(ModelCase::own(t, p, 3).chi[0].at(south, n), t.undepleted[0].at(south, n));
        EXPECT_EQ(ModelCase::own(t, p, 3).deposition[0].at(south, n), 0);
        EXPECT_LT(ModelCase::own(t, p, 0).chi[0].at(south, n), t.undepleted[0].at(south, n));
    }
}

// Radon-222 released at `radon` and radium-226 at `radium` Ci/y, and Pb-214, which both form in
// the air, removed while airborne at its own rates: a north wind of class D at 2 m/s.
PreparedInput radonAndRadium(double radon, double radium, const QList<double>& distances) {
    Weather weather;
    weather.frequency[0][3] = 1;
    weather.speed[0][3] = 2;
    Node ra = ModelCase::node("Ra-226", 0.005, 1e-4, 1.37e-11);
    Node rn = ModelCase::node("Rn-222", 0, 0, 2.1e-6);
    Node pb = ModelCase::node("Pb-214", 0.005, 1e-4, 4.31e-4);
    ra.listedRelease[0] = ra.release[0] = radium;
    rn.listedRelease[0] = rn.release[0] = radon;
    rn.parents << NodeParent{0, 1};
    pb.parents << NodeParent{1, 1};
    PreparedInput p = ModelCase::prepared(weather, distances, {ra, rn, pb});
    p.input.shortDecaySeconds = 500;
    return p;
}

// A step of the members' solution whose error is not a finite number is refused, naming what
// could not be solved and where, where it was taken and the tables held values that are no
// numbers: radon and Pb-214 washed out at rates beyond any bound, whose losses over a step are
// beyond a double's range.
TEST(DispersionComputationTest, AStepWhoseErrorIsNotFiniteIsRefusedNamingWhatAndWhere) {
    PreparedInput p = radonAndRadium(1, 0, {1000, 10000});
    p.nodes.nodes[1].scavenging = p.nodes.nodes[2].scavenging = 1e305;
    try {
        ModelCase::dispersion(p);
        ADD_FAILURE() << "not refused";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.description().toStdString(),
                  "The activities in flight of Pb-214 formed from Rn-222 could not be solved for "
                  "source 1, wind column N, class D, beyond 4000 m: the error of a step is not a "
                  "finite number");
    }
}

} // namespace
