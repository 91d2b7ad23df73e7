// What a node needs for each pathway's dose, and the warnings that name only what applies: a
// node whose food the run does not compute, or that holds nothing of it when eaten, has no root
// uptake to leave out, nor has a gas, which takes none; tritium's and carbon-14's F_m and F_f,
// which their specific activity models do not use, and radon-222's own inhalation coefficient
// are warned of only when they are not 0.
#include "models/Pathways.h"
#include "models/NodeTable.h"

#include <gtest/gtest.h>

using namespace models;

namespace {

Node withEveryValue(const char* name) {
    Node n;
    n.name = name;
    n.coefficients.inhalation = 1e-9;
    n.coefficients.airSubmersion = n.coefficients.groundSurface = 1e-16;
    n.ingestionFactor = 1e-9;
    n.pastureFactor = n.cropFactor = n.milkFactor = n.meatFactor = 0.1;
    n.depositionVelocity = 0.0058;
    return n;
}

Node gas(Node n) {
    n.depositionVelocity = n.scavenging = 0;
    return n;
}

TEST(PathwaysTest, MissingValuesAndTheRootUptakeLeftOut) {
    const auto without = [](const char* name,
                            std::initializer_list<std::optional<double> Node::*> fields,
                            double decayConstant = 0) {
        Node n = withEveryValue(name);
        for (auto field : fields)
            n.*field = std::nullopt;
        n.decayConstant = decayConstant; // 1/s
        return n;
    };
    const struct {
        Node node;
        QStringList vegetables, milk, meat, leftOut;
    } cases[] = {
        {withEveryValue("Cs-137"), {}, {}, {}, {}},
        {without("La-140", {&Node::cropFactor}), {}, {}, {}, {"crops"}},
        {without("La-140", {&Node::pastureFactor}), {}, {}, {}, {"pasture"}},
        // Milk and meat not computed: no pasture is eaten.
        {without("Fr-223",
                 {&Node::cropFactor, &Node::pastureFactor, &Node::milkFactor, &Node::meatFactor}),
         {},
         {"F_m"},
         {"F_f"},
         {"crops"}},
        {without("Fr-223", {&Node::pastureFactor, &Node::milkFactor}),
         {},
         {"F_m"},
         {},
         {"pasture"}},
        // U-235m (26 minutes) without its ingestion coefficient: crops eaten 14 days after
        // harvest and milk a day after milking still hold some, meat 20 days after slaughter
        // none.
        {without("U-235m", {&Node::ingestionFactor, &Node::cropFactor, &Node::pastureFactor},
                 4.46e-4),
         {"ingestion coefficient"},
         {"ingestion coefficient"},
         {},
         {}},
        // Nothing of Po-214 (164 microseconds) is left in any food: its ingestion is a computed 0
        // and no value is wanted for it.
        {without("Po-214",
                 {&Node::ingestionFactor, &Node::cropFactor, &Node::pastureFactor,
                  &Node::milkFactor, &Node::meatFactor},
                 4.22e3),
         {},
         {},
         {},
         {}},
        // The specific activity models take no soil-to-plant or animal transfer factor.
        {without("H-3",
                 {&Node::cropFactor, &Node::pastureFactor, &Node::milkFactor, &Node::meatFactor}),
         {},
         {},
         {},
         {}},
        {without("C-14", {&Node::milkFactor, &Node::meatFactor}), {}, {}, {}, {}},
        // A gas takes no root uptake: no soil-to-plant factor is wanted for it.
        {gas(without("Rn-222", {&Node::cropFactor, &Node::pastureFactor}, 2.1e-6)), {}, {}, {}, {}},
    };
    for (const auto& c : cases) {
        const std::string what = c.node.name.toStdString();
        EXPECT_EQ(missingFor(c.node, Pathway::Vegetables, false), c.vegetables) << what;
        EXPECT_EQ(missingFor(c.node, Pathway::Milk, false), c.milk) << what;
        EXPECT_EQ(missingFor(c.node, Pathway::Meat, false), c.meat) << what;
        EXPECT_EQ(rootUptakeLeftOut(c.node), c.leftOut) << what;
    }
}

// Radon-220 has no equilibrium-equivalent rule: Pb-212 and Bi-212 are breathed with their own
// coefficients, and Po-216 and Po-212, which live below a second, have none and need none,
// their inhalation dose a computed 0; Po-218 without radon above it needs its own.
TEST(PathwaysTest, ThoronsProgenyBelowASecondNeedNoInhalationCoefficient) {
    const struct {
        const char* name;
        bool given;
        QStringList missing;
        bool withoutDose;
    } cases[] = {
        {"Po-216", false, {}, true},
        {"Po-212", false, {}, true},
        {"Po-212", true, {}, false},
        {"Pb-212", false, {"inhalation coefficient"}, false},
        {"Bi-212", false, {"inhalation coefficient"}, false},
        {"Po-218", false, {"inhalation coefficient"}, false},
    };
    for (const auto& c : cases) {
        Node n = withEveryValue(c.name);
        if (!c.given) n.coefficients.inhalation = std::nullopt;
        EXPECT_EQ(missingFor(n, Pathway::Inhalation, false), c.missing) << c.name;
        EXPECT_EQ(breathedWithoutDose(n), c.withoutDose) << c.name;
    }
}

TEST(PathwaysTest, WarningsNameOnlyWhatApplies) {
    NodeTable table;
    table.nodes << withEveryValue("Cs-137") << withEveryValue("Rn-222") << withEveryValue("H-3")
                << withEveryValue("C-14");
    table.nodes[1].coefficients.inhalation = 0;
    table.nodes[2].milkFactor = table.nodes[3].milkFactor = 0; // no F_m and F_f given
    table.nodes[2].meatFactor = table.nodes[3].meatFactor = std::nullopt;
    EXPECT_EQ(pathwayWarnings(table), QStringList());

    table.nodes[1].coefficients.inhalation = std::nullopt;
    EXPECT_EQ(pathwayWarnings(table), QStringList());

    table.nodes[1].coefficients.inhalation = 6.5e-10;
    table.nodes[2].milkFactor = 0.01;
    table.nodes[3].meatFactor = 0.05;
    Node lanthanum = withEveryValue("La-140");
    lanthanum.cropFactor = lanthanum.pastureFactor = std::nullopt;
    Node thoron = gas(withEveryValue("Rn-220"));
    thoron.cropFactor = thoron.pastureFactor = std::nullopt;
    table.nodes << lanthanum << thoron;
    const QStringList warnings = pathwayWarnings(table);
    ASSERT_EQ(warnings.size(), 3);
    EXPECT_TRUE(warnings[0].endsWith("computed: La-140 (crops, pasture)."))
        << warnings[0].toStdString();
    EXPECT_EQ(warnings[1].toStdString(),
              "The dataset's milk and meat transfer factors of these nuclides are not used: their "
              "milk and meat follow the specific activity of the animals' feed: H-3 (F_m 0.01 "
              "d/L); C-14 (F_f 0.05 d/kg).");
    EXPECT_TRUE(
        warnings[2].startsWith("Rn-222's inhalation coefficient, 6.5E-10 Sv/Bq, is not used"))
        << warnings[2].toStdString();
}

} // namespace
