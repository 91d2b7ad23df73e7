// Members formed in the air go on growing in flight, each removed only while airborne at its own
// rates: the air concentration and deposition of a member that its ancestor forms, through
// Plumex's tables and Summex, against the exact solution of the decay equations of the chain (a
// matrix exponential, worked out here on its own) without depletion, and against a solution of
// the members' equations with their removal, stepped finely here on its own.
#include "decay/ChainPath.h"
#include "decay/DecayData.h"
#include "decay/MatrixExponential.h"
#include "frame/Global.h"
#include "models/AirborneChains.h"
#include "models/Depletion.h"
#include "models/Dispersion.h"
#include "models/Exposure.h"
#include "models/ModelCase.h"
#include "models/NuclideLibrary.h"
#include "models/ReleaseOrigins.h"
#include "models/Units.h"
#include "support/ProgramFolderFixture.h"

#include <cmath>
#include <numbers>
#include <vector>

using namespace models;

namespace {

using test::exponential;
using test::Matrix;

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
    // the origin alone released at 1 Ci/y and every node's line what that gives it after the
    // short decay time; nothing deposits.
    QList<Node> chainOf(const QString& origin) const {
        const DecayData::Chain chain = decay_.chainOf(origin);
        QList<Node> nodes;
        for (int k = 0; k < chain.members.size(); ++k) {
            Node& n = nodes.emplace_back();
            n.name = chain.members[k];
            n.decayConstant = *library_.nuclide(n.name)->decayConstant / SecondsPerDay;
            n.listedRelease[0] = k == 0 ? 1 : 0;
            for (int i = 0; i < k; ++i)
                if (chain.fractions[i][k] > 0) n.parents << NodeParent{i, chain.fractions[i][k]};
        }
        for (int k = 0; k < nodes.size(); ++k)
            nodes[k].release[0] = double(exact(nodes, k, ShortSeconds));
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

    // The chain of `origin` as chainOf, each member removed as members of its kind are: a gas
    // not at all, elemental iodine and particulates at rates of their own.
    QList<Node> removedChainOf(const QString& origin) const {
        QList<Node> nodes = chainOf(origin);
        for (Node& n : nodes) {
            const QString type = library_.nuclide(n.name)->defaultType;
            if (type == "V") {
                n.depositionVelocity = 0.015;
                n.scavenging = 3e-5;
            } else if (type != "G") {
                n.depositionVelocity = 0.008;
                n.scavenging = 1e-4;
            }
        }
        return nodes;
    }

    // One plume: a wind from the north of one class and speed, and the source's height, with
    // a rise in classes A to D of `rise` m at `risen` m, as a buoyant plume's, from the stack on.
    struct Plume {
        int stabilityClass;
        double speed, height, rise = 0, risen = 0;

        PlumeRise plumeRise() const {
            PlumeRise r{height};
            if (rise > 0) {
                r.finalRise = rise;
                r.finalDistance = risen;
                r.transitional = rise / std::cbrt(risen * risen);
                r.ceiling = ModelCase::Lid;
            }
            return r;
        }
    };

    // The prepared input of `nodes` released into the plume at `distances`.
    static PreparedInput preparedOf(const QList<Node>& nodes, const QList<double>& distances,
                                    const Plume& plume) {
        Weather weather;
        weather.frequency[0][size_t(plume.stabilityClass)] = 1;
        weather.speed[0][size_t(plume.stabilityClass)] = plume.speed;
        PreparedInput p = ModelCase::prepared(weather, distances, nodes);
        p.plumes[0][0][size_t(plume.stabilityClass)] = plume.plumeRise();
        p.input.shortDecaySeconds = ShortSeconds;
        p.input.buildUpYears = 1;
        p.input.humidity = 8;
        for (const Node& n : nodes)
            p.input.chainNodes.emplace_back().name = n.name;
        return p;
    }

    // A solution of the members' equations along the plume, written here apart from the
    // program's: member by member in the chain's order, on fine steps evenly spaced on a log
    // scale from DryDepletionStart (after one from 0), each member's loss taken at the step's
    // middle and its parents' activity linear over the step, integrated exactly against the
    // loss. Node j's activity at each distance per its activity leaving the stack.
    std::vector<double> solvedApart(const QList<Node>& nodes, int j, const Plume& plume,
                                    const QList<double>& distances) const {
        std::vector<double> grid{0, DryDepletionStart};
        constexpr int StepsPerStretch = 10000;
        for (double to : distances) {
            const double from = grid.back();
            for (int i = 1; i < StepsPerStretch; ++i)
                grid.push_back(from * std::pow(to / from, double(i) / StepsPerStretch));
            grid.push_back(to);
        }
        const size_t members = size_t(j) + 1;
        std::vector<double> now(members), next(members);
        for (size_t m = 0; m < members; ++m)
            now[m] = double(exact(nodes, int(m), ShortSeconds));
        std::vector<double> result;
        const double lid = ModelCase::Lid;
        for (size_t g = 1; g < grid.size(); ++g) {
            const double dt = (grid[g] - grid[g - 1]) / plume.speed;
            const double middle = (grid[g] + grid[g - 1]) / 2;
            const double vertical = middle > DryDepletionStart
                                        ? verticalTerm(plume.stabilityClass, middle,
                                                       plume.plumeRise().height(middle), lid)
                                        : 0;
            for (size_t m = 0; m < members; ++m) {
                const Node& n = nodes[qsizetype(m)];
                const double loss =
                    n.decayConstant + n.scavenging +
                    std::sqrt(2 / std::numbers::pi) * n.depositionVelocity * vertical;
                double before = 0, after = 0; // what its parents feed it, per lambda
                for (const NodeParent& parent : n.parents) {
                    before += parent.fraction * now[size_t(parent.node)];
                    after += parent.fraction * next[size_t(parent.node)];
                }
                // The integrals of e^(-loss (dt - s)) times 1 - s/dt and s/dt over the step.
                const double y = loss * dt;
                const double rising = y < 1e-3 ? dt * (0.5 - y / 6 + y * y / 24)
                                               : dt * (y + std::expm1(-y)) / (y * y);
                const double whole =
                    y < 1e-3 ? dt * (1 - y / 2 + y * y / 6) : -dt * std::expm1(-y) / y;
                next[m] = now[m] * std::exp(-y) +
                          n.decayConstant * (before * (whole - rising) + after * rising);
            }
            std::swap(now, next);
            if (distances.contains(grid[g])) result.push_back(now[size_t(j)]);
        }
        const double leaving = double(exact(nodes, j, ShortSeconds));
        for (double& r : result)
            r /= leaving;
        return result;
    }

    // The place of the member named `name` among `nodes`; their count where none is.
    static int indexOf(const QList<Node>& nodes, const QString& name) {
        return int(std::find_if(nodes.begin(), nodes.end(),
                                [&](const Node& n) { return n.name == name; }) -
                   nodes.begin());
    }

    // Node j's air and deposition at the distances, from Plumex's tables `t` and Summex's
    // exposure `e` of the plume, against the members' equations solved apart: equal within 1e-4.
    void expectSolvedApart(const QList<Node>& nodes, int j, const Plume& plume,
                           const QList<double>& distances, const DispersionTables& t,
                           const Exposure& e) const {
        const std::vector<double> left = solvedApart(nodes, j, plume, distances);
        for (int n = 0; n < distances.size(); ++n) {
            const double perCurie =
                BqPerCi / SecondsPerYear * nodes[j].release[0] * left[size_t(n)];
            const double chi = t.undepleted[0].at(South, n);
            const double washout = 16 / (2 * std::numbers::pi * distances[n] * plume.speed);
            const double air = perCurie * chi;
            const double deposition =
                perCurie * (nodes[j].depositionVelocity * chi + nodes[j].scavenging * washout);
            const auto where = [&] {
                return nodes[j].name.toStdString() + " from " + nodes[0].name.toStdString() +
                       ", class " + std::to_string(plume.stabilityClass) + ", " +
                       std::to_string(plume.speed) + " m/s, " + std::to_string(plume.height) +
                       " m rising " + std::to_string(plume.rise) + " m, at " +
                       std::to_string(distances[n]) + " m";
            };
            EXPECT_NEAR(e.nodes[j].air.at(South, n), air, 1e-4 * air) << where();
            EXPECT_NEAR(e.nodes[j].deposition.at(South, n), deposition, 1e-4 * deposition)
                << where();
        }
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
                    BqPerCi / SecondsPerYear * air.chiOverQ[n] * nodes[j].release[0] * grown;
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
            const double expected =
                BqPerCi / SecondsPerYear * air.chiOverQ[n] * nodes[1].release[0] * parentsDecay;
            EXPECT_NEAR(air.byNode[1][n], expected, 1e-4 * expected) << distances[n];
        }
    }
    const QList<Node> nodes = chainOf("Cs-137");
    const Air air = airOf(nodes, distances, speed);
    QList<double> rise;
    for (int n = 0; n < distances.size(); ++n)
        rise << air.byNode[1][n] /
                    (BqPerCi / SecondsPerYear * air.chiOverQ[n] * nodes[1].release[0]);
    EXPECT_GT(rise[0], 1.07);
    EXPECT_GT(rise[2], 1.11);
    EXPECT_LT(rise[2], 1.12);
    EXPECT_LT(rise[0], rise[1]);
}

} // namespace

// Each member is removed only while airborne, at its own rates: a depositing member formed from
// a gas is depleted only from where it forms, and a gas formed from a depositing parent carries
// only what the parent kept airborne. The air and the deposition of the member through Plumex's
// tables and Summex, against the members' equations solved apart, within 1e-4 out to 80 km; the
// whole-path depletion of the node missed by up to ten times at 60 km. Among the chains, a path
// of nearly equal losses beside a gas (uranium-234, thorium-230 and radium-226 before radon and
// its progeny down to lead-210) and a short-lived gas under a long-lived parent (radon-220).
TEST_F(InFlightTest, EachMemberIsRemovedOnlyWhileAirborneAtItsOwnRates) {
    const QList<double> distances{1000, 10000, 60000, 80000};
    const struct {
        const char* origin;
        QStringList members;
    } chains[] = {{"Rn-222", {"Pb-214", "Bi-214"}}, {"Kr-88", {"Rb-88"}},
                  {"Xe-138", {"Cs-138"}},           {"I-135", {"Xe-135"}},
                  {"Ra-226", {"Rn-222"}},           {"U-234", {"Rn-222", "Pb-214", "Pb-210"}},
                  {"Ra-224", {"Rn-220", "Pb-212"}}};
    for (const auto& chain : chains) {
        const QList<Node> nodes = removedChainOf(chain.origin);
        for (const int stabilityClass : {3, 5})
            for (const double speed : {1.0, 5.0})
                for (const double height : {0.0, 30.0}) {
                    const Plume plume{stabilityClass, speed, height};
                    const PreparedInput p = preparedOf(nodes, distances, plume);
                    const DispersionTables t = ModelCase::dispersion(p);
                    const Exposure e = computeExposure(p, t);
                    for (const QString& member : chain.members) {
                        const int j = indexOf(nodes, member);
                        ASSERT_LT(j, nodes.size()) << member.toStdString();
                        expectSolvedApart(nodes, j, plume, distances, t, e);
                    }
                }
    }
}

// Where every member is removed as the node is, the members' solution is the product of the
// decay and growth in flight and the node's dry and wet depletion, exactly: chains whose
// long-lived members lie close together, under a plume that comes down and one at the ground.
TEST_F(InFlightTest, WhereTheMembersShareTheirRemovalTheSolutionIsTheWholePathProduct) {
    const QList<double> distances = ModelCase::logSpaced(300, 80000, 6);
    for (const char* origin : {"U-238", "Ra-226", "Te-132", "Cs-137"}) {
        QList<Node> nodes = chainOf(origin);
        for (Node& n : nodes) {
            n.depositionVelocity = 0.008;
            n.scavenging = 1e-4;
        }
        const ReleaseOrigins origins(nodes, ShortSeconds);
        QList<Transit> transits;
        // The members the save gives a line: those that a unit release forms above its floor.
        for (int j = 0; j < nodes.size(); ++j)
            for (int transit :
                 nodes[j].release[0] >= ActivityFloor ? origins.transitsOf(j) : QList<int>())
                if (!origins.transits()[transit].plain()) transits << origins.transits()[transit];
        ASSERT_FALSE(transits.isEmpty()) << origin;
        AirborneChains chains(transits);
        for (const Plume& plume : {Plume{3, 2, 60}, Plume{5, 1, 0}}) {
            const PlumeRise rise{plume.height};
            const VerticalIntegral integral(plume.stabilityClass, rise, ModelCase::Lid);
            const std::vector<double> integrals = integral.upTo(distances);
            const std::vector<std::vector<double>> solved =
                chains.factors(integral, integrals, plume.speed, distances);
            for (int e = 0; e < transits.size(); ++e)
                for (int n = 0; n < distances.size(); ++n) {
                    const Depletion shared{0.008, 1e-4, transits[e]};
                    const double product =
                        shared.factor(plume.speed, distances[n], integrals[size_t(n)]);
                    EXPECT_NEAR(solved[size_t(e)][size_t(n)], product, 1e-9 * product)
                        << origin << " part " << e << " at " << distances[n];
                }
        }
    }
}

// Xe-138's Cs-138 in winds at the 0.5 m/s floor out to 10 km, read at few distances so that the
// flight takes long steps between them, under plumes that rise as buoyant ones do or stay up in
// a stable class: within 1e-4 of the members' equations solved apart at every distance. Holding
// each step's error alone below a tolerance left 8E-03 at 7,352 m under a rising ground-level
// plume of class D, as the errors of many steps add up and long steps missed the plume coming
// down.
TEST_F(InFlightTest, AMemberFormedInASlowFlightIsWithinItsAccuracyAtEveryDistance) {
    const QList<Node> nodes = removedChainOf("Xe-138");
    const int j = indexOf(nodes, "Cs-138");
    ASSERT_LT(j, nodes.size());
    const struct {
        Plume plume;
        QList<double> distances;
    } flights[] = {{{3, 0.5, 0, 60, 500}, {7352, 10000}},
                   {{1, 0.5, 60, 60, 500}, {3000, 10000}},
                   {{2, 0.5, 10, 60, 500}, {600, 7352}},
                   {{4, 0.5, 30}, {3000, 10000}}};
    for (const auto& flight : flights) {
        const PreparedInput p = preparedOf(nodes, flight.distances, flight.plume);
        const DispersionTables t = ModelCase::dispersion(p);
        expectSolvedApart(nodes, j, flight.plume, flight.distances, t, computeExposure(p, t));
    }
}
