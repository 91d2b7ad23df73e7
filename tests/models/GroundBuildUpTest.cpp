#include "models/GroundBuildUp.h"
#include "decay/DecayData.h"
#include "frame/Global.h"
#include "models/CoefficientTables.h"
#include "models/DispersionComputation.h"
#include "models/DispersionTables.h"
#include "models/Exposure.h"
#include "models/ModelFolder.h"
#include "models/PreparedInput.h"
#include "models/Programs.h"
#include "models/SavedRuns.h"
#include "models/Units.h"
#include "support/SavedDataset.h"

#include <algorithm>
#include <cmath>
#include <functional>

using namespace models;

namespace {

constexpr double ParticulateRemoval = 5.48e-5; // the library's LAMSUR, per day

// The nodes that release, which these cases give by their lines.
QList<bool> releasedByLine(const PreparedInput& p) {
    QList<bool> released;
    for (const Node& n : p.nodes.nodes)
        released << std::any_of(n.release.begin(), n.release.end(), [](double r) { return r > 0; });
    return released;
}

class GroundBuildUpTest : public ModelFolderTest {
protected:
    // The input as Prestep prepares its node table.
    PreparedInput prepared(const QStringList& dataset) const {
        putInput(dataset);
        QStringList problems;
        PreparedInput p;
        p.input = readInputDat(ProgDir + "Input.Dat", problems);
        p.nodes = nodeTableOf(p.input, problems);
        EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
        return p;
    }

    // Whether the node lives longer than 30 days and deposits as `like` does.
    static bool longLivedAndDepositingLike(const Node& n, const Node& like) {
        return n.decayConstant * SecondsPerDay * 30 <= 1 &&
               n.depositionVelocity == like.depositionVelocity;
    }

    // Compares, in every cell, the ground of each node `compared` takes and whose chain section
    // holds a build-up line with that line times the D/Q of its deposition group, within 1 %;
    // returns the names of the nodes compared.
    static QString agreeingWithTheBuildUpLines(const HandedOn& run,
                                               const std::function<bool(int)>& compared) {
        const PreparedInput& p = run.prepared;
        const Exposure e = computeExposure(p, run.tables);
        const QList<Node>& nodes = p.nodes.nodes;
        QStringList names;
        for (int j = 0; j < nodes.size(); ++j) {
            const auto& lines = nodes[j].buildUp;
            if (!compared(j) ||
                std::all_of(lines.begin(), lines.end(), [](double a) { return a == 0; }))
                continue;
            names << nodes[j].name;
            // These members live too long to decay in flight: the D/Q of their deposition group.
            const DepletedTables& group = *run.tables.of(depletionOf(p, j, Transit::decay(0)));
            for (int s = 0; s < SectorCount; ++s)
                for (int k = 0; k < p.distances.size(); ++k) {
                    double line = 0;
                    for (int i = 0; i < p.sourceCount(); ++i)
                        line += lines[size_t(i)] * BqPerCi * group.deposition[i].at(s, k);
                    EXPECT_NEAR(e.nodes[j].ground.at(s, k), line, 1e-2 * line)
                        << nodes[j].name.toStdString() << " in cell " << s << " " << k;
                }
        }
        return names.join(' ');
    }

    // The ground activity per unit D/Q of node j from source i: sum over a of R_ia G_aj.
    static double perDeposition(const PreparedInput& p, const QList<QList<GroundTerm>>& terms,
                                int j, int i) {
        double sum = 0;
        for (const GroundTerm& t : terms[j])
            sum += p.nodes.nodes[t.ancestor].release[size_t(i)] * t.factor;
        return sum;
    }
};

// A chain section made by hand: each node's decay constant (per day), its parent (-1 for none)
// and branching fraction, its release (Ci/y from source 1) and LAMSUR.
struct HandNode {
    const char* name;
    double lambdaPerDay;
    int parent;
    double fraction, release, removalPerDay;
};

PreparedInput handChain(std::initializer_list<HandNode> nodes, double years, const QString& step) {
    PreparedInput p;
    p.input.sources << SourceLine{};
    p.input.buildUpYears = years;
    p.input.decayStep = step;
    p.input.hasChainSection = p.nodes.fromChainSection = true;
    for (const HandNode& h : nodes) {
        NuclideLines& lines = p.input.chainNodes.emplace_back();
        lines.name = h.name;
        lines.surfaceRemoval = h.removalPerDay;
        Node& n = p.nodes.nodes.emplace_back();
        n.name = h.name;
        n.decayConstant = h.lambdaPerDay / SecondsPerDay;
        n.depositionVelocity = 0.01;
        n.release[0] = h.release;
        if (h.parent >= 0) n.parents << NodeParent{h.parent, h.fraction};
    }
    return p;
}

// The closed form by the sum over the members of a path with distinct losses L = lambda + r:
// G = (lambda_n / lambda_1) prod_{k<n} b_k lambda_k sum_k (1 - e^(-L_k T)) / L_k /
// prod_{m != k} (L_m - L_k), constants per year, G in years.
double closedForm(const std::vector<double>& lambdas, const std::vector<double>& removals,
                  double fraction, double years) {
    const size_t n = lambdas.size();
    double product = fraction * lambdas[n - 1] / lambdas[0];
    for (size_t k = 0; k + 1 < n; ++k)
        product *= lambdas[k];
    double sum = 0;
    for (size_t k = 0; k < n; ++k) {
        const double loss = lambdas[k] + removals[k];
        double denominator = loss;
        for (size_t m = 0; m < n; ++m)
            if (m != k) denominator *= lambdas[m] + removals[m] - loss;
        sum += -std::expm1(-loss * years) / denominator;
    }
    return product * sum;
}

double perYear(double perDay) {
    return perDay * DaysPerYear;
}

// The ground's build-up is the continuous closed form, whatever the chain section's time step:
// I-131 over a year, and U-238 released alone over 100 years grown into Th-234, Pa-234m and
// U-234 on the ground, each member removed at the particulates' LAMSUR.
TEST_F(GroundBuildUpTest, TheContinuousClosedFormWhateverTheTimeStep) {
    const double iodine = std::log(2) / 8.02, r = ParticulateRemoval;
    const double uranium238 = 4.24748003874E-13, thorium234 = 0.0287612937992,
                 protactinium234m = 853.104222228, uranium234 = 7.73024065706E-09;
    const double u = perYear(uranium238), th = perYear(thorium234), pa = perYear(protactinium234m),
                 u4 = perYear(uranium234), rr = perYear(r);
    const struct {
        std::function<PreparedInput(const QString&)> chain;
        std::vector<double> expected; // G from the first node, by node
    } cases[] = {
        {[&](const QString& step) {
             return handChain({{"I-131", iodine, -1, 0, 1, r}}, 1, step);
         },
         {closedForm({perYear(iodine)}, {rr}, 1, 1)}},
        {[&](const QString& step) {
             return handChain({{"U-238", uranium238, -1, 0, 1, r},
                               {"Th-234", thorium234, 0, 1, 0, r},
                               {"Pa-234m", protactinium234m, 1, 1, 0, r},
                               {"U-234", uranium234, 2, 0.9984, 0, r}},
                              100, step);
         },
         {closedForm({u}, {rr}, 1, 100), closedForm({u, th}, {rr, rr}, 1, 100),
          closedForm({u, th, pa}, {rr, rr, rr}, 1, 100),
          closedForm({u, th, pa, u4}, {rr, rr, rr, rr}, 0.9984, 100)}},
    };
    for (const auto& c : cases)
        for (const char* step : {"1", "30", "365"}) {
            const PreparedInput p = c.chain(QString::fromLatin1(step));
            const QList<QList<GroundTerm>> terms = groundBuildUp(p, releasedByLine(p));
            for (int j = 0; j < p.nodes.nodes.size(); ++j) {
                SCOPED_TRACE(p.nodes.nodes[j].name.toStdString() + " at a step of " + step);
                ASSERT_EQ(terms[j].size(), 1);
                EXPECT_EQ(terms[j][0].ancestor, 0);
                EXPECT_NEAR(terms[j][0].factor, c.expected[size_t(j)],
                            1e-9 * c.expected[size_t(j)]);
            }
        }
}

// With every member depositing alike, long-lived and released as the nuclide list gives it, the
// ground activity per unit D/Q is the chain section's build-up activity, node by node and source
// by source: the save's build-up at a step of a day against the continuous one. The section
// writes four digits and floors values below 1E-09 to 0.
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
        const QList<QList<GroundTerm>> terms = groundBuildUp(p, releasedByLine(p));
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

// Through the programs' own tables: where the step is a day, every member lives longer than 30
// days and every ancestor deposits like the node, the ground is the chain section's build-up
// line times the node's D/Q, within 1 %, in every cell (Th-232 and Ra-228 below U-236 have
// lines floored to 0).
TEST_F(GroundBuildUpTest, TheGroundAgreesWithTheBuildUpLineTimesDOverQ) {
    const auto run = runSampleToSummex();
    ASSERT_TRUE(run);
    const QList<Node>& nodes = run->prepared.nodes.nodes;
    const std::function<bool(int)> longLivedAndDepositing = [&](int j) {
        if (!longLivedAndDepositingLike(nodes[j], nodes[0])) return false;
        for (const NodeParent& parent : nodes[j].parents)
            if (!longLivedAndDepositing(parent.node)) return false;
        return true;
    };
    EXPECT_EQ(agreeingWithTheBuildUpLines(*run, longLivedAndDepositing).toStdString(),
              "U-235 U-236 U-238 Th-234");
}

// With radon's gas in the chain: radium-226 alone, a day's step. What radium's deposit forms of
// radon on the ground stays there, as the chain section's build-up takes it, so the members
// below radon that live longer than 30 days (Pb-210, Po-210) are the build-up line times their
// D/Q within 1 %, as radium is. What radon and its progeny formed in the air over the short
// decay time grow into them, which the ground takes apart, is below 1E-06 of what radium does.
TEST_F(GroundBuildUpTest, WithAGasInTheChainTheGroundAgreesWithTheBuildUpLine) {
    DatasetName = "Radium";
    DatasetPrefix = "RADIUM";
    putInput(savedDataset(individualRun({released("Ra-226", "1.0", "M", "Particulate")}),
                          ProgDir + "saved.dat"));
    putWind();
    const auto run = runToSummex();
    ASSERT_TRUE(run);
    const QList<Node>& nodes = run->prepared.nodes.nodes;
    ASSERT_EQ(nodes[1].name, "Rn-222");
    EXPECT_EQ(agreeingWithTheBuildUpLines(
                  *run, [&](int j) { return longLivedAndDepositingLike(nodes[j], nodes[0]); })
                  .toStdString(),
              "Ra-226 Pb-210 Po-210");
}

// Radon-222 does not deposit, but what radium's deposit forms of it stays on the ground and
// decays there: radon and Po-218 hold radium's deposition grown into them as well as Po-218's
// own; radon's own release puts nothing on the ground.
TEST_F(GroundBuildUpTest, ActivityGrownThroughANobleGasStaysOnTheGround) {
    PreparedInput p = prepared(datasetLines(QStringLiteral(":/sample/torix.dat")));
    for (Node& n : p.nodes.nodes)
        n.release.fill(n.name == "Ra-226" || n.name == "Rn-222" || n.name == "Po-218" ? 1 : 0);
    const QList<QList<GroundTerm>> terms = groundBuildUp(p, releasedByLine(p));
    const auto termsOf = [&](const char* name) {
        QStringList ancestors;
        for (int j = 0; j < p.nodes.nodes.size(); ++j)
            if (p.nodes.nodes[j].name == name)
                for (const GroundTerm& t : terms[j])
                    ancestors << p.nodes.nodes[t.ancestor].name;
        return ancestors;
    };
    EXPECT_EQ(termsOf("Rn-222"), QStringList({"Ra-226"}));
    EXPECT_EQ(termsOf("Po-218"), QStringList({"Ra-226", "Po-218"}));
    EXPECT_EQ(termsOf("Ra-226"), QStringList({"Ra-226"}));
}

// Radium-226 released alone, whole chains: Pb-214 and Bi-214 on the ground are radium grown
// through radon by the closed form, each member lost at its own LAMSUR (radon's 0), Bi-214
// along Po-218 -> Pb-214 and along Po-218's branch At-218. Over 100 years they stand in
// equilibrium with radium, Pb-214 at Po-218's branch of 0.9998.
TEST_F(GroundBuildUpTest, RadiumGrowsThroughRadonByTheClosedForm) {
    PreparedInput p =
        prepared(datasetLines(QStringLiteral(TORIX_GOLDEN_DIR "/chains_unlimited.dat")));
    for (Node& n : p.nodes.nodes)
        n.release.fill(n.name == "Ra-226" ? 1 : 0);
    const QList<Node>& nodes = p.nodes.nodes;
    const QList<double> removals = surfaceRemovalsPerDay(p);
    const auto index = [&](const char* name) {
        for (int j = 0; j < nodes.size(); ++j)
            if (nodes[j].name == name) return j;
        ADD_FAILURE() << name;
        return 0;
    };
    // G of a path of names, by the hand formula with the branching fractions of its links.
    const auto along = [&](std::initializer_list<const char*> path) {
        std::vector<double> lambdas, losses;
        double fraction = 1;
        int above = -1;
        for (const char* name : path) {
            const int j = index(name);
            lambdas.push_back(perYear(nodes[j].decayConstant * SecondsPerDay));
            losses.push_back(perYear(removals[j]));
            for (const NodeParent& parent : nodes[j].parents)
                if (parent.node == above) fraction *= parent.fraction;
            above = j;
        }
        return closedForm(lambdas, losses, fraction, 100);
    };
    const QList<QList<GroundTerm>> terms = groundBuildUp(p, releasedByLine(p));
    const auto fromRadium = [&](const char* name) {
        const QList<GroundTerm>& t = terms[index(name)];
        EXPECT_EQ(t.size(), 1) << name;
        EXPECT_EQ(t.value(0).ancestor, index("Ra-226")) << name;
        return t.value(0).factor;
    };
    EXPECT_EQ(removals[index("Rn-222")], 0);
    const double lead = along({"Ra-226", "Rn-222", "Po-218", "Pb-214"});
    const double bismuth = along({"Ra-226", "Rn-222", "Po-218", "Pb-214", "Bi-214"}) +
                           along({"Ra-226", "Rn-222", "Po-218", "At-218", "Bi-214"});
    EXPECT_NEAR(fromRadium("Pb-214"), lead, 1e-6 * lead);
    EXPECT_NEAR(fromRadium("Bi-214"), bismuth, 1e-6 * bismuth);
    const double radium = fromRadium("Ra-226");
    EXPECT_NEAR(lead / radium, 0.9998, 1e-3);
    EXPECT_NEAR(bismuth / radium, 1, 1e-3);
}

// Thorium-232 released alone: radon-220, formed on the ground from Ra-224 and living a minute,
// stays there, so Tl-208 on the ground is thorium grown along the whole series by the closed
// form, in equilibrium with Pb-212 at Bi-212's branch of 0.3594 after 100 years.
TEST_F(GroundBuildUpTest, ThoriumGrowsIntoThallium208OnTheGround) {
    const double r = ParticulateRemoval;
    const struct {
        const char* name;
        double lambdaPerDay, fraction, removal;
    } series[] = {
        {"Th-232", 1.35072888349E-13, 1, r}, {"Ra-228", 0.000330047666314, 1, r},
        {"Ac-228", 2.70496460706, 1, r},     {"Th-228", 0.000992767357872, 1, r},
        {"Ra-224", 0.189384475563, 1, r},    {"Rn-220", 1077.12079857, 1, 0},
        {"Po-216", 413020.113106, 1, r},     {"Pb-212", 1.56348988096, 1, r},
        {"Bi-212", 16.4844251033, 1, r},     {"Tl-208", 326.934798561, 0.3594, r},
    };
    PreparedInput p = handChain({}, 100, "1");
    std::vector<double> lambdas, losses;
    for (const auto& m : series) {
        const int j = int(p.nodes.nodes.size());
        p.input.chainNodes.emplace_back().surfaceRemoval = m.removal;
        Node& n = p.nodes.nodes.emplace_back();
        n.name = m.name;
        n.decayConstant = m.lambdaPerDay / SecondsPerDay;
        n.depositionVelocity = m.removal > 0 ? 0.01 : 0; // radon-220 does not deposit
        n.release[0] = j == 0 ? 1 : 0;
        if (j > 0) n.parents << NodeParent{j - 1, m.fraction};
        lambdas.push_back(perYear(m.lambdaPerDay));
        losses.push_back(perYear(m.removal));
    }
    const QList<QList<GroundTerm>> terms = groundBuildUp(p, releasedByLine(p));
    ASSERT_EQ(terms[9].size(), 1);
    EXPECT_EQ(terms[9][0].ancestor, 0);
    const double thallium = closedForm(lambdas, losses, 0.3594, 100);
    EXPECT_NEAR(terms[9][0].factor, thallium, 1e-6 * thallium);
    EXPECT_NEAR(thallium / terms[7][0].factor, 0.3594, 1e-4);
}

// A nuclide of its own builds up from its own deposition alone, lost at its decay constant and
// its LAMSUR: G = (1 - exp(-(lambda + r) T)) / (lambda + r); a LAMSUR of 0 leaves more on the
// ground.
TEST_F(GroundBuildUpTest, ANodeWithoutParentsByTheClosedFormOfOneNuclide) {
    PreparedInput p;
    p.input.buildUpYears = 30;
    p.input.chainNodes << NuclideLines{};
    const double twoPercent = 0.02 / DaysPerYear;
    const struct {
        double lambdaPerYear, depositionVelocity, removalPerDay, expected;
    } cases[] = {
        {0, 0.01, twoPercent, 22.559418},                            // stable: (1 - e^-0.6) / 0.02
        {std::log(2) / 30.08, 0.01, twoPercent, 16.845484},          // Cs-137
        {std::log(2) / 30.08, 0.01, 0, 21.657983},                   // Cs-137 kept by the soil
        {std::log(2) / (8.02 / 365.25), 0.01, twoPercent, 0.031658}, // I-131: its mean life, nearly
        {0, 0, twoPercent, -1},                                      // a noble gas: none
    };
    for (const auto& c : cases) {
        Node n;
        n.decayConstant = c.lambdaPerYear / SecondsPerYear;
        n.depositionVelocity = c.depositionVelocity;
        n.release[0] = 1;
        p.nodes.nodes = {n};
        p.input.chainNodes[0].surfaceRemoval = c.removalPerDay;
        const QList<QList<GroundTerm>> terms = groundBuildUp(p, releasedByLine(p));
        if (c.expected < 0) {
            EXPECT_TRUE(terms[0].isEmpty());
            continue;
        }
        ASSERT_EQ(terms[0].size(), 1);
        EXPECT_NEAR(terms[0][0].factor, c.expected, 1e-5 * c.expected);
    }
}

} // namespace
