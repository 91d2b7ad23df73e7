// Members formed in the air go on growing in flight: the air concentration of a member that its
// ancestor forms, through Plumex's tables and Summex, against the exact solution of the decay
// equations of the chain (a matrix exponential, worked out here on its own), without depletion.
#include "decay/DecayData.h"
#include "frame/Global.h"
#include "models/Exposure.h"
#include "models/ModelCase.h"
#include "models/NuclideLibrary.h"
#include "models/ReleaseOrigins.h"
#include "models/Units.h"
#include "support/ProgramFolderFixture.h"

#include <cmath>
#include <vector>

using namespace models;

namespace {

using Matrix = std::vector<std::vector<long double>>;

Matrix product(const Matrix& a, const Matrix& b) {
    const size_t n = a.size();
    Matrix c(n, std::vector<long double>(n));
    for (size_t i = 0; i < n; ++i)
        for (size_t k = 0; k < n; ++k)
            for (size_t j = 0; j < n; ++j)
                c[i][j] += a[i][k] * b[k][j];
    return c;
}

// exp(a) by scaling and squaring a Taylor series.
Matrix exponential(Matrix a) {
    const size_t n = a.size();
    long double norm = 0;
    for (const auto& row : a) {
        long double sum = 0;
        for (long double v : row)
            sum += std::fabs(v);
        norm = std::max(norm, sum);
    }
    const int squarings = norm > 0.5L ? int(std::ceil(std::log2(norm / 0.5L))) : 0;
    for (auto& row : a)
        for (long double& v : row)
            v = std::ldexp(v, -squarings);
    Matrix result(n, std::vector<long double>(n)), term = result;
    for (size_t i = 0; i < n; ++i)
        result[i][i] = term[i][i] = 1;
    for (int k = 1; k <= 30; ++k) {
        term = product(term, a);
        for (size_t i = 0; i < n; ++i)
            for (size_t j = 0; j < n; ++j) {
                term[i][j] /= k;
                result[i][j] += term[i][j];
            }
    }
    for (int s = 0; s < squarings; ++s)
        result = product(result, result);
    return result;
}

class InFlightTest : public ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        decay_ = DecayData::read(ProgDir + "DecayData.csv");
        QStringList problems;
        library_ = NuclideLibrary::read(ProgDir, problems);
        ASSERT_TRUE(problems.isEmpty()) << problems.join(' ').toStdString();
    }

    // The chain of `origin` as the save expands it, with the library's decay constants (1/s),
    // every node's line 1 Ci/y and the origin alone released; nothing deposits.
    QList<Node> chainOf(const QString& origin) const {
        const DecayData::Chain chain = decay_.chainOf(origin);
        QList<Node> nodes;
        for (int k = 0; k < chain.members.size(); ++k) {
            Node& n = nodes.emplace_back();
            n.name = chain.members[k];
            n.decayConstant = *library_.nuclide(n.name)->decayConstant / SecondsPerDay;
            n.release[0] = 1;
            n.listedRelease[0] = k == 0 ? 1 : 0;
            for (int i = 0; i < k; ++i)
                if (chain.fractions[i][k] > 0) n.parents << NodeParent{i, chain.fractions[i][k]};
        }
        return nodes;
    }

    // The activity of node j at `seconds` per unit activity of node 0 at 0: exp(K t) of the
    // chain's equations dA_j/dt = lambda_j (sum over parents i of b_ij A_i - A_j).
    static long double exact(const QList<Node>& nodes, int j, double seconds) {
        Matrix k(size_t(nodes.size()), std::vector<long double>(size_t(nodes.size())));
        for (int m = 0; m < nodes.size(); ++m) {
            k[size_t(m)][size_t(m)] = -(long double)nodes[m].decayConstant * seconds;
            for (const NodeParent& p : nodes[m].parents)
                k[size_t(m)][size_t(p.node)] =
                    (long double)nodes[m].decayConstant * p.fraction * seconds;
        }
        return exponential(k)[size_t(j)][0];
    }

    // The air concentration of every node at the south sector's distances (Bq/m3) and the
    // undepleted chi/Q there, of a north wind of class D blowing at `speed`.
    struct Air {
        QList<QList<double>> byNode;
        QList<double> chiOverQ;
    };
    static Air airOf(const QList<Node>& nodes, const QList<double>& distances, double speed) {
        Weather weather;
        weather.frequency[0][3] = 1;
        weather.speed[0][3] = speed;
        PreparedInput p = ModelCase::prepared(weather, distances, nodes);
        p.input.shortDecaySeconds = ShortSeconds;
        p.input.buildUpYears = 1;
        p.input.humidity = 8;
        for (const Node& n : nodes)
            p.input.chainNodes.emplace_back().name = n.name;
        const DispersionTables t = ModelCase::dispersion(p);
        const Exposure e = computeExposure(p, t);
        Air air;
        for (int n = 0; n < distances.size(); ++n)
            air.chiOverQ << t.undepleted[0].at(South, n);
        for (const NodeExposure& node : e.nodes) {
            QList<double>& values = air.byNode.emplace_back();
            for (int n = 0; n < distances.size(); ++n)
                values << node.air.at(South, n);
        }
        return air;
    }

    static constexpr double ShortSeconds = 500;
    static constexpr int South = 8;
    DecayData decay_;
    NuclideLibrary library_;
};

// Each member's part leaves the stack as its short-time line and is carried on to x / u by the
// chain's equations: equal to the exact solution within 1e-4.
TEST_F(InFlightTest, AMemberFormedInTheAirGrowsAsTheDecayEquationsSay) {
    const QList<double> distances{1000, 10000, 60000};
    const struct {
        const char *origin, *member;
    } pairs[] = {{"Rn-222", "Pb-214"},
                 {"Rn-222", "Bi-214"},
                 {"Kr-88", "Rb-88"},
                 {"Xe-138", "Cs-138"},
                 {"Te-132", "I-132"}};
    for (const auto& pair : pairs) {
        const QList<Node> nodes = chainOf(pair.origin);
        int j = 0;
        while (j < nodes.size() && nodes[j].name != pair.member)
            ++j;
        ASSERT_LT(j, nodes.size()) << pair.member;
        for (double speed : {2.0, 6.0}) {
            const Air air = airOf(nodes, distances, speed);
            for (int n = 0; n < distances.size(); ++n) {
                const double tau = distances[n] / speed;
                const double grown =
                    double(exact(nodes, j, ShortSeconds + tau) / exact(nodes, j, ShortSeconds));
                const double expected =
                    BqPerCi / SecondsPerYear * air.chiOverQ[n] * grown; // a line of 1 Ci/y
                EXPECT_NEAR(air.byNode[j][n], expected, 1e-4 * expected)
                    << pair.member << " from " << pair.origin << " at " << distances[n] << " m, "
                    << speed << " m/s: grown " << grown;
            }
        }
    }
}

// Rh-106 is in equilibrium with Ru-106 when it leaves the stack: it goes on with its parent's
// decay alone. Ba-137m is at 90 % of its equilibrium with Cs-137 there: it rises by up to 12 %.
TEST_F(InFlightTest, AMemberInEquilibriumStaysAndOneNearItRisesToIt) {
    const QList<double> distances{1000, 10000, 60000};
    const double speed = 2;
    {
        const QList<Node> nodes = chainOf("Ru-106");
        const Air air = airOf(nodes, distances, speed);
        for (int n = 0; n < distances.size(); ++n) {
            const double parentsDecay = std::exp(-nodes[0].decayConstant * distances[n] / speed);
            const double expected = BqPerCi / SecondsPerYear * air.chiOverQ[n] * parentsDecay;
            EXPECT_NEAR(air.byNode[1][n], expected, 1e-4 * expected) << distances[n];
        }
    }
    const QList<Node> nodes = chainOf("Cs-137");
    const Air air = airOf(nodes, distances, speed);
    QList<double> rise;
    for (int n = 0; n < distances.size(); ++n)
        rise << air.byNode[1][n] / (BqPerCi / SecondsPerYear * air.chiOverQ[n]);
    EXPECT_GT(rise[0], 1.07);
    EXPECT_GT(rise[2], 1.11);
    EXPECT_LT(rise[2], 1.12);
    EXPECT_LT(rise[0], rise[1]);
}

} // namespace
