// Summex's computation on a prepared input and dispersion tables made by hand (HandCase).
#include "models/Exposure.h"
#include "models/Doses.h"
#include "models/FoodChain.h"
#include "models/HandCase.h"
#include "models/PreparedInput.h"
#include "models/ReportedDoses.h"
#include "models/Units.h"
#include "support/PathFactors.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <span>
#include <vector>

using namespace models;

namespace {

constexpr double ChiOverQ = HandCase::ChiOverQ, DOverQ = HandCase::DOverQ;
constexpr double Rate = HandCase::Rate;

Node caesium() {
    return HandCase::caesium();
}

// Air, deposition and ground from the tables; the foods from them; each pathway's dose.
TEST(ExposureTest, ConcentrationsAndDosesOfEachPathwayByHand) {
    const HandCase hand({caesium()});
    const Exposure e = hand.run();
    const NodeExposure& n = e.nodes[0];
    const Node& cs = hand.p.nodes.nodes[0];
    const double lambdaPerYear = cs.decayConstant * SecondsPerYear;
    const double g = -std::expm1(-(lambdaPerYear + 0.02) * 10) / (lambdaPerYear + 0.02);
    const int s = 5, k = 1; // WSW at 1500 m
    const double air = Rate * ChiOverQ * 3, deposition = Rate * DOverQ * 3;
    const double ground = BqPerCi * DOverQ * 3 * g;
    const double lambda = cs.decayConstant * SecondsPerDay;
    const double crops = uptake(Crops, lambda, 0.04).of(deposition * 86400, ground);
    const double pasture = uptake(Pasture, lambda, 1).of(deposition * 86400, ground);
    const struct {
        const char* what;
        double value, expected;
    } cases[] = {
        // 3.7E+10 Bq / 3.15576E+07 s x 1E-06 s/m3 x 3
        {"air, Bq/m3", n.air.at(s, k), 3.517378e-3},
        {"deposition, Bq/(m2 s)", n.deposition.at(s, k), 3.517378e-5},
        {"ground, Bq/m2", n.ground.at(s, k), 1110 * g},
        {"crops", n.food[size_t(Food::Crops)]->at(s, k), crops},
        {"milk", n.food[size_t(Food::Milk)]->at(s, k), milkPerPasture(0.01, lambda) * pasture},
        {"meat", n.food[size_t(Food::Meat)]->at(s, k), meatPerPasture(0.05, lambda) * pasture},
        {"inhaled", n.dose[size_t(Pathway::Inhalation)]->at(s, k), air * 8400 * 4.6e-9},
        {"air submersion", n.dose[size_t(Pathway::AirSubmersion)]->at(s, k),
         air * 3.89e-16 * SecondsPerYear},
        {"ground surface", n.dose[size_t(Pathway::GroundSurface)]->at(s, k),
         ground * 7.85e-18 * SecondsPerYear},
        {"vegetables", n.dose[size_t(Pathway::Vegetables)]->at(s, k), 410 * crops * 1.3e-8},
        {"milk eaten", n.dose[size_t(Pathway::Milk)]->at(s, k),
         250 * milkPerPasture(0.01, lambda) * pasture * 1.3e-8},
        {"meat eaten", n.dose[size_t(Pathway::Meat)]->at(s, k),
         100 * meatPerPasture(0.05, lambda) * pasture * 1.3e-8},
    };
    for (const auto& c : cases)
        EXPECT_NEAR(c.value, c.expected, 1e-6 * c.expected) << c.what;
    double total = 0;
    for (const auto& dose : n.dose)
        total += dose->at(s, k);
    EXPECT_NEAR(e.total.at(s, k), total, 1e-12 * total);
}

// The soil's removal is the node's LAMSUR: without it more caesium stays on the ground,
// 1110 Bq/m2 per Ci/y at WSW, 1500 m, times (1 - e^(-lambda T)) / lambda.
TEST(ExposureTest, ALamsurOfNoneKeepsMoreOnTheGround) {
    HandCase hand({caesium()});
    const double removed = hand.run().nodes[0].ground.at(5, 1);
    hand.p.input.chainNodes[0].surfaceRemoval = 0;
    const double kept = hand.run().nodes[0].ground.at(5, 1);
    const double lambda = hand.p.nodes.nodes[0].decayConstant * SecondsPerYear;
    EXPECT_NEAR(kept, 1110 * -std::expm1(-lambda * 10) / lambda, 1e-6 * kept);
    EXPECT_GT(kept, 1.08 * removed);
}

// Radium-226 released alone, held airborne here so that the ground holds only what forms in the
// air: what radon forms over the short decay time deposits, though radon does not, and all of
// it turns into Pb-210 on the ground. Each member's deposited atoms (release / lambda) become
// Pb-210 within hours, which then builds up over 10 years:
// lambda_Pb210 x sum of R / lambda x (1 - e^(-L T)) / L, L = lambda_Pb210 + 2 %/y.
TEST(ExposureTest, MembersFormedInTheAirReachTheGround) {
    const char* names[] = {"Ra-226", "Rn-222", "Po-218", "Pb-214", "Bi-214", "Po-214", "Pb-210"};
    const std::vector<double> perDay = {1.18610880082E-06, 0.181286041731, 321.978045163,
                                        37.2437291047,     50.1573839199,  364503447.355,
                                        8.54853189778E-05};
    QList<Node> chain;
    std::vector<double> leaving; // Ci/y
    for (size_t k = 0; k < perDay.size(); ++k) {
        Node n = caesium();
        n.name = names[k];
        n.decayConstant = perDay[k] / SecondsPerDay;
        // What 1 Ci/y of radium gives after 500 s; the chain section's short-time line writes it
        // as 0 below the save's floor of 1E-09 Ci/y (Pb-210), which takes nothing away.
        const std::vector<double> lambdas(perDay.begin(), perDay.begin() + long(k) + 1);
        leaving.push_back(shortTimeFactor(lambdas, std::vector<double>(k, 1.0), 500));
        n.release[0] = leaving.back() < 1e-9 ? 0 : leaving.back();
        n.listedRelease[0] = k == 0 ? 1 : 0;
        if (k > 0) n.parents << NodeParent{int(k) - 1, 1};
        chain << n;
    }
    chain[0].depositionVelocity = chain[1].depositionVelocity = 0;
    const Exposure e = HandCase(chain).run();
    EXPECT_EQ(e.nodes[1].ground.at(0, 0), 0); // no deposited ancestor forms radon
    const double lead = perDay[6] * DaysPerYear, loss = lead + 0.02;
    double atoms = 0; // deposited a year per unit D/Q, in Ci/y per (1/y)
    for (size_t k = 2; k < perDay.size(); ++k)
        atoms += leaving[k] / (perDay[k] * DaysPerYear);
    const double expected = BqPerCi * DOverQ * lead * atoms * -std::expm1(-loss * 10) / loss;
    EXPECT_GT(expected, 0);
    EXPECT_NEAR(e.nodes[6].ground.at(0, 0), expected, 1e-4 * expected);
}

// Radon that radium's deposit forms on the ground stays there and decays, lost only by decay (a
// LAMSUR of 0): Ra -> Rn over 10 years by the closed form, per Ci/y of radium deposited,
// lambda_Rn (A / L_Ra + B / L_Rn) with A = (1 - e^(-L_Ra T)) / (L_Rn - L_Ra) and
// B = (1 - e^(-L_Rn T)) / (L_Ra - L_Rn). It gives the ground-surface dose by radon's own
// coefficient, and no root uptake, though its element is given a soil-to-plant factor: a gas's
// plants take nothing.
TEST(ExposureTest, AGasFormedOnTheGroundStaysThereWithoutRootUptake) {
    Node radium = caesium(), radon = caesium();
    radium.name = "Ra-226";
    radium.decayConstant = 1.37e-11; // 1/s
    radon.name = "Rn-222";
    radon.decayConstant = 2.098e-6;
    radon.depositionVelocity = 0;
    radon.release[0] = radon.listedRelease[0] = 0;
    radon.parents << NodeParent{0, 1};
    HandCase hand({radium, radon});
    hand.p.input.chainNodes[1].surfaceRemoval = 0;
    for (DepletedTables& tables : hand.t.depleted) // a gas deposits nothing
        if (tables.depletion.depositionVelocity == 0) tables.deposition[0] = SectorTable::zero(2);
    const Exposure e = hand.run();
    const NodeExposure& n = e.nodes[1];

    const int s = 6, k = 1;
    const double ra = radium.decayConstant * SecondsPerYear + 0.02;
    const double rn = radon.decayConstant * SecondsPerYear;
    const double grown =
        rn * (-std::expm1(-ra * 10) / ra / (rn - ra) + -std::expm1(-rn * 10) / rn / (ra - rn));
    const double ground = BqPerCi * DOverQ * HandCase::shape(s, k) * grown;
    EXPECT_NEAR(n.ground.at(s, k), ground, 1e-6 * ground);
    EXPECT_NEAR(n.dose[size_t(Pathway::GroundSurface)]->at(s, k), externalDose(ground, 7.85e-18),
                1e-6 * externalDose(ground, 7.85e-18));
    EXPECT_EQ(n.deposition.at(s, k), 0);
    for (Food food : {Food::Crops, Food::Pasture})
        EXPECT_EQ(n.food[size_t(food)]->at(s, k), 0) << int(food);
}

// Home-grown food is the cell's own, food from the area the mean over the grid weighted by the
// annuli (the shape's mean: 8.5 / 4 + 4.25 x 3 / 4 = 5.3125), imported food carries nothing.
TEST(ExposureTest, TheFoodFractions) {
    HandCase hand({caesium()});
    const auto vegetablesDose = [&](FoodFractions f, Cell c) {
        hand.p.input.vegetables = hand.p.input.milk = hand.p.input.meat = f;
        const Exposure e = hand.run();
        double ingested = 0;
        for (Pathway p : {Pathway::Vegetables, Pathway::Milk, Pathway::Meat})
            ingested += e.nodes[0].dose[size_t(p)]->at(c.sector, c.distance);
        return ingested;
    };
    const double atUnitShape = vegetablesDose({1, 0, 0}, {0, 0});
    EXPECT_NEAR(vegetablesDose({1, 0, 0}, {7, 1}), 4 * atUnitShape, 1e-9 * atUnitShape);
    EXPECT_NEAR(vegetablesDose({0, 1, 0}, {7, 1}), 5.3125 * atUnitShape, 1e-9 * atUnitShape);
    EXPECT_NEAR(vegetablesDose({0.25, 0.5, 0.25}, {0, 0}), (0.25 + 0.5 * 5.3125) * atUnitShape,
                1e-9 * atUnitShape);
    EXPECT_EQ(vegetablesDose({0, 0, 1}, {7, 1}), 0); // computed: nothing eaten is grown here
}

// Tritium's and carbon-14's foods by the specific activity models, from the air alone: the
// vegetation of Regulatory Guide 1.109, milk and meat in equilibrium with the pasture's water
// (H-3: 0.87 and 0.66 x 1000 x 0.5 x chi / 8 g/m3) and the air's carbon (C-14: 65 and 200 g/kg
// x chi / 0.16 g/m3), decayed over 1 and 20 days. The dataset's F_m and F_f are not used.
TEST(ExposureTest, TritiumAndCarbon14) {
    Node tritium = caesium(), carbon = caesium();
    tritium.name = "H-3";
    tritium.decayConstant = std::log(2) / (12.32 * SecondsPerYear);
    carbon.name = "C-14";
    carbon.decayConstant = std::log(2) / (5700 * SecondsPerYear);
    for (Node* n : {&tritium, &carbon}) {
        n->depositionVelocity = 0;
        n->cropFactor = n->pastureFactor = n->milkFactor = n->meatFactor = std::nullopt;
    }
    const int s = 6, k = 1; // SW at 1500 m
    const auto expectFoods = [&](const Exposure& e, const char* what) {
        const struct {
            double crops, pasture, milk, meat; // per Bq/m3, before the delays
        } perAir[] = {{46.875, 234.375, 54.375, 41.25}, {687.5, 3437.5, 406.25, 1250}};
        for (int j = 0; j < 2; ++j) {
            SCOPED_TRACE(testing::Message() << what << (j == 0 ? ", H-3" : ", C-14"));
            const NodeExposure& x = e.nodes[j];
            const double air = x.air.at(s, k);
            EXPECT_NEAR(air, Rate * ChiOverQ * 3.5 * HandCase::leaving(j == 0 ? tritium : carbon),
                        1e-12);
            const double perDay = (j == 0 ? tritium : carbon).decayConstant * SecondsPerDay;
            const double milk = perAir[j].milk * air * std::exp(-perDay);
            const double meat = perAir[j].meat * air * std::exp(-20 * perDay);
            ASSERT_TRUE(x.food[size_t(Food::Milk)] && x.food[size_t(Food::Meat)]);
            const auto food = [&](Food f) { return x.food[size_t(f)]->at(s, k); };
            EXPECT_NEAR(food(Food::Crops), perAir[j].crops * air, 1e-9 * air);
            EXPECT_NEAR(food(Food::Pasture), perAir[j].pasture * air, 1e-9 * air);
            EXPECT_NEAR(food(Food::Milk), milk, 1e-9 * milk);
            EXPECT_NEAR(food(Food::Meat), meat, 1e-9 * meat);
            EXPECT_NEAR(x.dose[size_t(Pathway::Vegetables)]->at(s, k),
                        410 * perAir[j].crops * air * 1.3e-8, 1e-9 * air);
            ASSERT_TRUE(x.dose[size_t(Pathway::Milk)]);
            ASSERT_TRUE(x.dose[size_t(Pathway::Meat)]);
            EXPECT_NEAR(x.dose[size_t(Pathway::Milk)]->at(s, k), 250 * milk * 1.3e-8, 1e-9 * milk);
            EXPECT_NEAR(x.dose[size_t(Pathway::Meat)]->at(s, k), 100 * meat * 1.3e-8, 1e-9 * meat);
            EXPECT_EQ(x.ground.at(s, k), 0); // vapour does not deposit
        }
    };
    expectFoods(HandCase({tritium, carbon}).run(), "no F_m, F_f");
    tritium.milkFactor = carbon.milkFactor = 0.01;
    tritium.meatFactor = carbon.meatFactor = 0.05;
    expectFoods(HandCase({tritium, carbon}).run(), "F_m, F_f given");
}

// Radon-222's dose by its working level holds by inhalation that of the short-lived progeny it
// forms; a pathway whose value is missing (here francium's F_m and F_f) is not computed and
// stays out of the total.
TEST(ExposureTest, RadonProgenyAndPathwaysWithoutAValue) {
    Node radon = caesium(), polonium = caesium(), francium = caesium();
    radon.name = "Rn-222";
    radon.depositionVelocity = 0;
    radon.coefficients.inhalation = std::nullopt;
    polonium.name = "Po-218";
    polonium.coefficients.inhalation = std::nullopt;
    polonium.listedRelease[0] = 0;
    polonium.parents << NodeParent{0, 1};
    francium.name = "Fr-223";
    francium.milkFactor = francium.meatFactor = std::nullopt;
    const Exposure e = HandCase({radon, polonium, francium}).run();
    const double air = Rate * ChiOverQ * HandCase::leaving(radon);
    EXPECT_NEAR(e.nodes[0].dose[size_t(Pathway::Inhalation)]->at(0, 0), 0.6 * air * 9e-9 * 8766,
                1e-18);
    EXPECT_TRUE(e.nodes[1].inhalationInRadon);
    EXPECT_EQ(e.nodes[1].dose[size_t(Pathway::Inhalation)]->at(0, 0), 0);
    for (Pathway p : {Pathway::Milk, Pathway::Meat})
        EXPECT_FALSE(e.nodes[2].dose[size_t(p)]) << pathwayName(p).toStdString();
    EXPECT_TRUE(e.nodes[2].dose[size_t(Pathway::Vegetables)]);
    EXPECT_TRUE(e.nodes[2].dose[size_t(Pathway::GroundSurface)]);

    double computed = 0;
    for (const NodeExposure& n : e.nodes)
        for (const auto& dose : n.dose)
            computed += dose ? dose->at(3, 1) : 0;
    EXPECT_NEAR(e.total.at(3, 1), computed, 1e-12 * computed);

    // Po-218 released of its own needs its own coefficient, beside radon-222 as well.
    polonium.listedRelease[0] = 1;
    polonium.parents.clear();
    const Exposure listed = HandCase({radon, polonium}).run();
    EXPECT_FALSE(listed.nodes[1].inhalationInRadon);
    EXPECT_FALSE(listed.nodes[1].dose[size_t(Pathway::Inhalation)]);
}

// Radon-222's working level and dose take the equilibrium equivalent concentration of the
// progeny it forms, part by part: 0.105 C(Po-218) + 0.516 C(Pb-214) + 0.379 C(Bi-214) of what
// descends through radon, not of Pb-214's own release nor of what that grows into Bi-214, which
// are breathed with their own coefficients.
TEST(ExposureTest, RadonsWorkingLevelTakesTheProgenyItForms) {
    // Per day, as the dataset writes them.
    const std::vector<double> perDay{0.181286041731, 321.978045163, 37.3178399, 50.2328};
    QList<Node> nodes;
    for (const char* name : {"Rn-222", "Po-218", "Pb-214", "Bi-214"}) {
        Node& n = nodes.emplace_back(caesium());
        n.name = name;
        n.decayConstant = perDay[size_t(nodes.size() - 1)] / SecondsPerDay;
        n.listedRelease[0] = 0;
        if (nodes.size() > 1) n.parents << NodeParent{int(nodes.size()) - 2, 1};
    }
    nodes[0].depositionVelocity = 0;
    nodes[0].listedRelease[0] = 1;
    nodes[2].listedRelease[0] = 2; // Pb-214 of its own
    const std::span<const double> constants(perDay);
    const std::vector<double> ones(3, 1.0);
    const auto fromRadon = [&](size_t member) {
        return shortTimeFactor(constants.first(member + 1), std::span(ones).first(member), 500);
    };
    const double ownLead = 2 * shortTimeFactor(constants.subspan(2, 1), {}, 500);
    const double ownBismuth = 2 * shortTimeFactor(constants.subspan(2, 2), {{1.0}}, 500);
    for (size_t j = 0; j < 4; ++j)
        nodes[qsizetype(j)].release[0] =
            fromRadon(j) + (j == 2 ? ownLead : 0) + (j == 3 ? ownBismuth : 0);

    const Exposure e = HandCase(nodes).run();
    const int s = 4, k = 1;
    const double air = Rate * ChiOverQ * HandCase::shape(s, k);
    const double eec = air * (0.105 * fromRadon(1) + 0.516 * fromRadon(2) + 0.379 * fromRadon(3));
    EXPECT_TRUE(e.nodes[0].progenyNotFollowed.isEmpty());
    EXPECT_NEAR(e.nodes[0].equilibriumEquivalent->at(s, k), eec, 1e-12 * eec);
    EXPECT_NEAR(e.nodes[0].dose[size_t(Pathway::Inhalation)]->at(s, k), eec * 9e-9 * 8766,
                1e-12 * eec * 9e-9 * 8766);
    const auto inhaled = [&](int j) { return e.nodes[j].dose[size_t(Pathway::Inhalation)]; };
    EXPECT_EQ(inhaled(1)->at(s, k), 0); // all of it formed through radon
    EXPECT_NEAR(inhaled(2)->at(s, k), inhalationDose(air * ownLead, 4.6e-9), 1e-9 * air);
    EXPECT_NEAR(inhaled(3)->at(s, k), inhalationDose(air * ownBismuth, 4.6e-9), 1e-9 * air);
}

// Every food is eaten a day or more after it takes up activity, so a member that lives seconds
// or less holds nothing in it by then: its ingestion by every food is a computed 0, without an
// ingestion coefficient, a soil-to-plant or an animal transfer factor, and the total holds it.
TEST(ExposureTest, AFoodThatHoldsNothingWhenEatenGivesAComputedZero) {
    Node polonium = caesium();
    polonium.name = "Po-214";
    polonium.decayConstant = 4.22e3; // 1/s, a half-life of 164 microseconds
    for (auto value : {&Node::ingestionFactor, &Node::cropFactor, &Node::pastureFactor,
                       &Node::milkFactor, &Node::meatFactor})
        polonium.*value = std::nullopt;
    const Exposure e = HandCase({polonium}).run();
    const NodeExposure& n = e.nodes[0];
    ASSERT_GT(n.deposition.at(5, 1), 0);
    const auto zero = [](const std::optional<SectorTable>& table) {
        return table && std::all_of(table->values.begin(), table->values.end(),
                                    [](double v) { return v == 0; });
    };
    for (Food food : {Food::Crops, Food::Milk, Food::Meat})
        EXPECT_TRUE(zero(n.food[size_t(food)])) << int(food);
    for (Pathway p : {Pathway::Vegetables, Pathway::Milk, Pathway::Meat})
        EXPECT_TRUE(zero(n.dose[size_t(p)])) << pathwayName(p).toStdString();
    EXPECT_EQ(e.total.at(5, 1), n.dose[size_t(Pathway::Inhalation)]->at(5, 1) +
                                    n.dose[size_t(Pathway::AirSubmersion)]->at(5, 1) +
                                    n.dose[size_t(Pathway::GroundSurface)]->at(5, 1));
}

// A nuclide listed beside its parent with the identity of the parent's member is one node with
// two origins: its own release decays in transit at its own constant and counts its own
// inhalation; what radon-222 grows into it has a transit of its own and is held in radon's dose.
TEST(ExposureTest, AMergedNodeKeepsEachOriginsPart) {
    const double radonPerDay = 0.181286041731, poloniumPerDay = 321.978045163;
    Node radon = caesium(), polonium = caesium();
    radon.name = "Rn-222";
    radon.depositionVelocity = 0;
    radon.decayConstant = radonPerDay / SecondsPerDay;
    polonium.name = "Po-218";
    polonium.decayConstant = poloniumPerDay / SecondsPerDay;
    polonium.parents << NodeParent{0, 1};
    const double own = shortTimeFactor(std::vector{poloniumPerDay}, {}, 500);
    const double grown = shortTimeFactor(std::vector{radonPerDay, poloniumPerDay}, {{1.0}}, 500);
    polonium.release[0] = own + grown; // the chain section's line
    radon.release[0] = shortTimeFactor(std::vector{radonPerDay}, {}, 500);
    HandCase hand({radon, polonium});
    // Polonium's own decay in transit takes away a third of its own release.
    DepletedTables& ownDecay = hand.tablesOf(1, Transit::decay(polonium.decayConstant));
    for (SectorTable* table : {&ownDecay.chi[0], &ownDecay.deposition[0]})
        for (double& v : table->values)
            v *= 2.0 / 3;
    const Exposure e = hand.run();
    const int s = 2, k = 1; // NW at 1500 m
    const double air = Rate * ChiOverQ * HandCase::shape(s, k);
    const NodeExposure& n = e.nodes[1];
    EXPECT_FALSE(n.inhalationInRadon);
    EXPECT_NEAR(n.air.at(s, k), air * (own * 2 / 3 + grown), 1e-9 * air);
    EXPECT_NEAR(n.deposition.at(s, k), air / ChiOverQ * DOverQ * (own * 2 / 3 + grown),
                1e-9 * air * DOverQ / ChiOverQ);
    EXPECT_NEAR(n.dose[size_t(Pathway::Inhalation)]->at(s, k),
                inhalationDose(air * own * 2 / 3, *polonium.coefficients.inhalation), 1e-9 * air);
}

// A missing soil-to-plant factor leaves out the root uptake alone: the plant keeps the
// deposition on it, and the foods and doses that eat it are computed; a missing F_m or F_f
// leaves out milk or meat alone.
TEST(ExposureTest, AMissingFactorLeavesOutOnlyWhatNeedsIt) {
    const int s = 5, k = 1; // WSW at 1500 m
    const Node full = caesium();
    const double deposition = Rate * DOverQ * 3 * SecondsPerDay * HandCase::leaving(full);
    const double lambda = full.decayConstant * SecondsPerDay;
    const double crops = uptake(Crops, lambda, std::nullopt).of(deposition, 0);
    const double pasture = uptake(Pasture, lambda, std::nullopt).of(deposition, 0);
    const struct {
        const char* what;
        std::optional<double> Node::*factor;
        Pathway pathway;
        std::optional<double> food; // Bq/kg or Bq/L eaten; none: not computed
    } cases[] = {
        {"no B_vas", &Node::cropFactor, Pathway::Vegetables, crops},
        {"no B_vs, milk", &Node::pastureFactor, Pathway::Milk,
         milkPerPasture(0.01, lambda) * pasture},
        {"no B_vs, meat", &Node::pastureFactor, Pathway::Meat,
         meatPerPasture(0.05, lambda) * pasture},
        {"no F_m", &Node::milkFactor, Pathway::Milk, std::nullopt},
        {"no F_f", &Node::meatFactor, Pathway::Meat, std::nullopt},
    };
    for (const auto& c : cases) {
        Node node = full;
        node.*c.factor = std::nullopt;
        const NodeExposure n = HandCase({node}).run().nodes[0];
        for (Pathway p : Pathways)
            EXPECT_EQ(n.dose[size_t(p)].has_value(), p != c.pathway || c.food.has_value())
                << c.what << ", " << pathwayName(p).toStdString();
        if (!c.food) continue;
        const Food food = c.pathway == Pathway::Vegetables ? Food::Crops
                          : c.pathway == Pathway::Milk     ? Food::Milk
                                                           : Food::Meat;
        const double perYear = c.pathway == Pathway::Vegetables ? 410
                               : c.pathway == Pathway::Milk     ? 250
                                                                : 100;
        EXPECT_NEAR(n.food[size_t(food)]->at(s, k), *c.food, 1e-9 * *c.food) << c.what;
        const double dose = perYear * *c.food * 1.3e-8;
        EXPECT_NEAR(n.dose[size_t(c.pathway)]->at(s, k), dose, 1e-9 * dose) << c.what;
    }
}

// The individual's location, the cell of highest dose when it is 0 0, and for a population
// run the collective dose and the inhabited cell of highest dose; risk 5.7E-02 per Sv.
TEST(ExposureTest, ThePlaceTheCollectiveDoseAndTheRisk) {
    HandCase hand({caesium()});
    hand.p.input.locationSector = 3;
    hand.p.input.locationDistance = 2;
    Exposure e = hand.run();
    EXPECT_EQ(e.place, (Cell{2, 1}));
    EXPECT_EQ(e.choice, PlaceChoice::Dataset);

    hand.p.input.locationSector = hand.p.input.locationDistance = 0;
    e = hand.run();
    EXPECT_EQ(e.place, (Cell{15, 0})); // NNE, 500 m: the shape's largest
    EXPECT_EQ(e.choice, PlaceChoice::HighestDose);
    const ReportedDoses individual(hand.p, e);
    EXPECT_EQ(individual.total(), e.total.at(15, 0));

    PopulationInput people;
    people.ringRadii = {1000, 2000};
    for (QList<double>& ring : people.people)
        ring = {0, 0};
    people.people[0] = {0, 10};  // N, 1500 m
    people.people[4] = {20, 30}; // W
    hand.p.population = people;
    e = hand.run();
    EXPECT_EQ(e.place, (Cell{4, 0}));
    EXPECT_EQ(e.choice, PlaceChoice::HighestInhabited);
    const double collectiveDose =
        10 * e.total.at(0, 1) + 20 * e.total.at(4, 0) + 30 * e.total.at(4, 1);
    const ReportedDoses population(hand.p, e);
    EXPECT_NEAR(population.total(), collectiveDose, 1e-12 * collectiveDose);
    EXPECT_NEAR(riskOf(population.total()), 5.7e-2 * collectiveDose, 1e-12 * collectiveDose);
    EXPECT_EQ(population.unit(), "person-Sv/y");

    for (QList<double>& ring : hand.p.population->people)
        ring = {0, 0};
    e = hand.run();
    EXPECT_EQ(e.choice, PlaceChoice::NobodyLives);
    EXPECT_EQ(ReportedDoses(hand.p, e).total(), 0);
}

} // namespace
