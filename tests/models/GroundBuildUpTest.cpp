#include "models/GroundBuildUp.h"
#include "decay/DecayData.h"
#include "frame/Global.h"
#include "models/CoefficientTables.h"
#include "models/ModelFolder.h"
#include "models/PreparedInput.h"
#include "models/Units.h"

#include <cmath>

using namespace models;

namespace {

class GroundBuildUpTest : public ModelFolderTest {
protected:
    // The input as Prestep prepares its node table.
    PreparedInput prepared(const QStringList& dataset) const {
        putInput(dataset);
        QStringList problems;
        PreparedInput p;
        p.input = readInputDat(ProgDir + "Input.Dat", problems);
        p.nodes = nodeTableOf(p.input, DecayData::read(ProgDir + "DecayData.csv"),
                              CoefficientTables::read(ProgDir, problems));
        EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
        return p;
    }

    // The ground activity per unit D/Q of node j from source i: sum over a of R_ia G_aj.
    static double perDeposition(const PreparedInput& p, const QList<QList<GroundTerm>>& terms,
                                int j, int i) {
        double sum = 0;
        for (const GroundTerm& t : terms[j])
            sum += p.nodes.nodes[t.ancestor].listedRelease[size_t(i)] * t.factor;
        return sum;
    }
};

// With every member depositing alike, the ground activity per unit D/Q is the chain section's
// build-up activity, node by node and source by source: the same closed form, per releasing
// ancestor and path. The section writes four digits and floors values below 1E-09 to 0.
TEST_F(GroundBuildUpTest, EveryMemberDepositingAlikeGivesTheChainSectionsBuildUp) {
    for (const QString& dataset : {QStringLiteral(":/sample/torix.dat"),
                                   QStringLiteral(TORIX_GOLDEN_DIR "/chains_uranium.dat"),
                                   QStringLiteral(TORIX_GOLDEN_DIR "/chains_cesium.dat"),
                                   QStringLiteral(TORIX_GOLDEN_DIR "/chains_unlimited.dat")}) {
        SCOPED_TRACE(dataset.toStdString());
        PreparedInput p = prepared(datasetLines(dataset));
        ASSERT_TRUE(p.nodes.fromChainSection);
        for (Node& n : p.nodes.nodes)
            n.depositionVelocity = 0.01;
        const QList<QList<GroundTerm>> terms = groundBuildUp(p);
        int compared = 0;
        for (int j = 0; j < p.nodes.nodes.size(); ++j)
            for (int i = 0; i < int(p.input.sources.size()); ++i) {
                const double line = p.nodes.nodes[j].buildUp[size_t(i)];
                const double ours = perDeposition(p, terms, j, i);
                if (line == 0) {
                    EXPECT_LT(ours, 1e-9) << p.nodes.nodes[j].name.toStdString();
                    continue;
                }
                EXPECT_NEAR(ours, line, 2e-3 * line) << p.nodes.nodes[j].name.toStdString();
                ++compared;
            }
        EXPECT_GT(compared, 3);
    }
}

// Radon-222 does not deposit: what it grows into on the ground from the radium deposited there
// stays off it, so Po-218 holds only its own deposition; radium's own ground activity is
// untouched.
TEST_F(GroundBuildUpTest, ActivityGrownThroughANobleGasStaysOffTheGround) {
    PreparedInput p = prepared(datasetLines(QStringLiteral(":/sample/torix.dat")));
    for (Node& n : p.nodes.nodes)
        n.listedRelease.fill(n.name == "Ra-226" || n.name == "Po-218" ? 1 : 0);
    const QList<QList<GroundTerm>> terms = groundBuildUp(p);
    const auto termsOf = [&](const char* name) {
        QStringList ancestors;
        for (int j = 0; j < p.nodes.nodes.size(); ++j)
            if (p.nodes.nodes[j].name == name)
                for (const GroundTerm& t : terms[j])
                    ancestors << p.nodes.nodes[t.ancestor].name;
        return ancestors;
    };
    EXPECT_EQ(termsOf("Rn-222"), QStringList());
    EXPECT_EQ(termsOf("Po-218"), QStringList({"Po-218"}));
    EXPECT_EQ(termsOf("Ra-226"), QStringList({"Ra-226"}));
}

// Without a chain section a nuclide builds up from its own deposition alone:
// G = (1 - exp(-(lambda + 0.02/y) T)) / (lambda + 0.02/y).
TEST_F(GroundBuildUpTest, WithoutAChainSectionTheClosedFormOfOneNuclide) {
    PreparedInput p;
    p.input.buildUpYears = 30;
    const struct {
        double lambdaPerYear, depositionVelocity, expected;
    } cases[] = {
        {0, 0.01, 22.559418},                            // stable: (1 - e^-0.6) / 0.02
        {std::log(2) / 30.08, 0.01, 16.845484},          // Cs-137
        {std::log(2) / (8.02 / 365.25), 0.01, 0.031658}, // I-131: its mean life, nearly
        {0, 0, -1},                                      // a noble gas: none
    };
    for (const auto& c : cases) {
        Node n;
        n.decayConstant = c.lambdaPerYear / SecondsPerYear;
        n.depositionVelocity = c.depositionVelocity;
        p.nodes.nodes = {n};
        const QList<QList<GroundTerm>> terms = groundBuildUp(p);
        if (c.expected < 0) {
            EXPECT_TRUE(terms[0].isEmpty());
            continue;
        }
        ASSERT_EQ(terms[0].size(), 1);
        EXPECT_NEAR(terms[0][0].factor, c.expected, 1e-5 * c.expected);
    }
}

} // namespace
