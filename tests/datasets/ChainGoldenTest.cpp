#include "database/DbConnection.h"
#include "datasets/ChainFixture.h"
#include "datasets/ChainProgress.h"
#include "datasets/PassOver.h"
#include "decay/DecayData.h"
#include "frame/Global.h"
#include "runtime/Numbers.h"
#include "runtime/TextFile.h"
#include "support/PathFactors.h"

#include <QFile>
#include <QRegularExpression>

#include <algorithm>
#include <functional>
#include <vector>

namespace {

// The library of the chain golden files: decay constants and defaults as the shipped library
// holds them, the class rows of the default types alike.
void replaceLibraryForChains(const QString& dbPath) {
    DbConnection db;
    db.setUp(dbPath);
    db.execute("DELETE FROM POINTER");
    db.execute("DELETE FROM NUC_CLAS");
    const struct {
        const char* name;
        const char* size;
        const char* form;
        const char* type;
        QVariant inhalation, ingestion; // empty: no published coefficient
        double bvs, bvas, fm, ff;
        const char* element;
        int record;
        double lambda;
    } library[] = {
        {"Cs-137", "1.0", "Particulate", "F", 4.6E-09, 1.3E-08, 1.0E+00, 4.0E-02, 1.0E-02, 5.0E-02,
         "55", 46, 6.2908734393E-05},
        {"Ba-137m", "1.0", "Particulate", "M", 6.0E-13, 1.0E-12, 1.0E-01, 5.0E-02, 5.0E-03, 2.0E-03,
         "56", 48, 391.11753135},
        {"U-238", "1.0", "Particulate", "M", 2.9E-06, 4.5E-08, 2.0E-01, 1.0E-02, 6.0E-04, 3.0E-03,
         "92", 114, 4.24748003874E-13},
        {"Th-234", "1.0", "Particulate", "M", 6.6E-09, 3.4E-09, 1.0E-01, 1.0E-03, 5.0E-06, 1.0E-04,
         "90", 103, 0.0287612937992},
        {"Pa-234m", "1.0", "Particulate", "M", 1.3E-12, 3.1E-12, 1.0E-01, 1.0E-02, 5.0E-06, 5.0E-06,
         "91", 107, 853.104222228},
        {"U-234", "1.0", "Particulate", "M", 3.5E-06, 4.9E-08, 2.0E-01, 1.0E-02, 6.0E-04, 3.0E-03,
         "92", 109, 7.73024065706E-09},
        {"Th-230", "1.0", "Particulate", "M", 4.3E-05, 2.1E-07, 1.0E-01, 1.0E-03, 5.0E-06, 1.0E-04,
         "90", 100, 2.51760955334E-08},
        {"Ra-226", "1.0", "Particulate", "M", 3.5E-06, 2.8E-07, 4.0E-01, 4.0E-02, 1.0E-03, 5.0E-03,
         "88", 92, 1.18610880082E-06},
        {"Rn-222", "0.0", "Gas", "G", 0, 0, 0, 0, 0, 0, "86", 86, 0.181286041731},
        {"Po-218", "1.0", "Particulate", "M", 2.3E-09, 3.7E-11, 1.0E-01, 2.0E-03, 3.0E-03, 5.0E-03,
         "84", 79, 321.978045163},
        {"Pb-214", "1.0", "Particulate", "M", 1.4E-08, 1.4E-10, 1.0E-01, 2.0E-02, 3.0E-04, 7.0E-04,
         "82", 65, 37.2437291047},
        {"Bi-214", "1.0", "Particulate", "M", 1.4E-08, 1.1E-10, 5.0E-01, 1.0E-01, 1.0E-03, 2.0E-03,
         "83", 70, 50.1573839199},
        {"Po-214", "1.0", "Particulate", "M", QVariant(), QVariant(), 1.0E-01, 2.0E-03, 3.0E-03,
         5.0E-03, "84", 76, 364503447.355},
        {"Pb-210", "1.0", "Particulate", "M", 1.1E-06, 6.9E-07, 1.0E-01, 2.0E-02, 3.0E-04, 7.0E-04,
         "82", 62, 8.54853189778E-05},
        {"Pu-238", "1.0", "Particulate", "M", 4.6E-05, 2.3E-07, 1.0E-01, 1.0E-03, 3.0E-06, 2.0E-04,
         "94", 117, 2.16393851917E-05},
        {"Pa-234", "1.0", "Particulate", "M", 3.8E-10, 5.1E-10, 1.0E-01, 1.0E-02, 5.0E-06, 5.0E-06,
         "91", 106, 2.48291527365},
        {"At-218", "1.0", "Particulate", "F", QVariant(), QVariant(), 9.0E-01, 2.0E-01, 1.0E-02,
         1.0E-02, "85", 81, 39925.2776003},
        {"Rn-218", "0.0", "Gas", "G", 0, 0, 0, 0, 0, 0, "86", 83, 1711083.32573},
        {"Tl-210", "1.0", "Particulate", "F", 2.7E-12, 6.5E-12, 2.0E+00, 2.0E+00, 3.0E-03, 2.0E-02,
         "81", 60, 767.793800005},
        {"Bi-210", "1.0", "Particulate", "M", 9.3E-08, 1.3E-09, 5.0E-01, 1.0E-01, 1.0E-03, 2.0E-03,
         "83", 66, 0.138269934283},
        {"Po-210", "1.0", "Particulate", "M", 3.3E-06, 1.2E-06, 1.0E-01, 2.0E-03, 3.0E-03, 5.0E-03,
         "84", 72, 0.00500915751691},
        {"Hg-206", "1.0", "Particulate", "M", 1.4E-11, 2.1E-11, 3.0E+00, 3.0E-01, 5.0E-04, 1.0E-02,
         "80", 55, 122.470176688},
        {"Tl-206", "1.0", "Particulate", "F", 3.2E-12, 6.9E-12, 2.0E+00, 2.0E+00, 3.0E-03, 2.0E-02,
         "81", 56, 237.650461906},
    };
    for (const auto& n : library) {
        db.execute("INSERT INTO POINTER (NUCLIDE, DEF_SIZE, def_cform, def_fms, DEF_INH, GI_ING, "
                   "B_vs, B_vas, F_m, F_f, ELEMENT, NUC_REC, lamda) "
                   "VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
                   {n.name, n.size, n.form, n.type, n.inhalation, n.ingestion, n.bvs, n.bvas, n.fm,
                    n.ff, n.element, n.record, n.lambda});
        const bool gas = QByteArray(n.type) == "G";
        db.execute("INSERT INTO NUC_CLAS (NUCLIDE, FMS, LAMSUR, SC, VD, VG) "
                   "VALUES (?, ?, ?, ?, ?, ?)",
                   {n.name, n.type, gas ? 0 : 5.48e-5, gas ? 0 : 1e-7, gas ? 0 : 0.0058, 0});
    }
}

class ChainGoldenTest : public ChainTest {
protected:
    void SetUp() override {
        ChainTest::SetUp();
        replaceLibraryForChains(DataDir + "Data.db");
        // The chains of the shipped decay data, which the computation programs hold the chain
        // section to.
        const DecayData decay = DecayData::read(ProgDir + "DecayData.csv");
        for (const QString& start : QStringList{"Cs-137", "U-238", "U-234", "Pu-238"}) {
            const DecayData::Chain chain = decay.chainOf(start);
            QList<ScriptedChainFinder::Fraction> fractions;
            for (int i = 0; i < chain.members.size(); ++i)
                for (int j = 0; j < chain.members.size(); ++j)
                    if (chain.fractions[i][j] > 0) fractions.append({i, j, chain.fractions[i][j]});
            finder.script(start, chain.members.join(","), fractions);
        }
    }

    QByteArray writtenWithChains(DatasetValues& values) {
        const QString path = ProgDir + "chains.dat";
        ChainProgress quiet;
        rt::LineWriter out(path, rt::LineWriter::Output);
        writeDataset(out, values, *de, chainSectionWriter(values, *de, lookup, quiet));
        out.commit();
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    }
};

NuclideRow listed(const char* name, const char* size, const char* type,
                  std::array<QString, 6> rates) {
    return NuclideRow{name, rates, size, "0", type, "Particulate"};
}

DatasetValues chainDataset(const char* sources) {
    DatasetValues v = editorDefaults();
    v.FileCombo = "RURAL";
    v.FacilText = "Chain Works";
    v.StateAbbrev = "CO";
    v.PlumeType = "Zero";
    v.OrganDoseYesBut = v.DRFYesRadBut = true;
    v.AnnTempText = "10", v.AnnPrecText = "40";
    v.SrcCntCombo = sources;
    v.ExitGridH = {"20", "35"}, v.ExitGridD = {"1", "2"};
    v.PlumeGrid.fill("0.00");
    v.BeefDenText = "5", v.MilkDenText = "0.5", v.VegDenText = "0.01";
    return v;
}

// The datasets of the chain golden files.
const struct ChainCase {
    const char* file;
    DatasetValues (*values)();
} chainCases[] = {
    // Two sources; two equal rows merged into one root.
    {"chains_cesium.dat",
     [] {
         DatasetValues v = chainDataset("2");
         v.Nuclides = {listed("Cs-137", "1.0", "F", {"1.0E-02", "3.0E-03", "5", "5", "5", "5"}),
                       listed("Cs-137", "1.0", "F", {"2.0E-03", "0", "1", "1", "1", "1"})};
         return v;
     }},
    // Length 5: U-234, listed, extends its own subgraph to depth 10; Pu-238 shares it.
    {"chains_uranium.dat",
     [] {
         DatasetValues v = chainDataset("2");
         v.Nuclides = {listed("U-238", "1.0", "M", {"10", "4", "0", "0", "0", "0"}),
                       listed("U-234", "1.0", "M", {"1", "0.5", "0", "0", "0", "0"}),
                       listed("Pu-238", "1.0", "M", {"0.5", "2", "0", "0", "0", "0"})};
         return v;
     }},
    // No limit: the whole series.
    {"chains_unlimited.dat",
     [] {
         DatasetValues v = chainDataset("1");
         v.chkLimitNuclides = false;
         v.Nuclides = {listed("U-238", "1.0", "M", {"10", "0", "0", "0", "0", "0"})};
         return v;
     }},
};

TEST_F(ChainGoldenTest, WritesTheChainSections) {
    DatasetName = "Chains";
    DatasetPrefix = "CHAINS";
    for (const ChainCase& c : chainCases) {
        DatasetValues values = c.values();
        EXPECT_EQ(writtenWithChains(values), goldenBytes(c.file)) << c.file;
    }
}

// Every node of one source's graphs, each once.
QList<const clsNuclide*> nodesOf(const colNuclideChains& chains) {
    QList<const clsNuclide*> nodes;
    const std::function<void(const clsNuclide*)> add = [&](const clsNuclide* node) {
        if (nodes.contains(node)) return;
        nodes << node;
        for (const clsNuclide* child : node->collChildren())
            add(child);
    };
    for (const clsNuclide* root : chains)
        add(root);
    return nodes;
}

// A node's activities as the sums, over every releasing member a of its graph and every distinct
// path from a to the node, of a's release rate times the factors of that path.
struct PathSums {
    QHash<const clsNuclide*, double> shortTime, buildUp;
};

PathSums pathSums(const colNuclideChains& chains, double seconds, const BuildUpGrid& grid) {
    PathSums sums;
    std::vector<double> lambdas, fractions;
    const std::function<void(const clsNuclide*, const clsNuclide*, double)> down =
        [&](const clsNuclide* node, const clsNuclide* parent, double rate) {
            lambdas.push_back(node->nLambda());
            if (parent) fractions.push_back(node->GetParentActivity(parent));
            sums.shortTime[node] += rate * shortTimeFactor(lambdas, fractions, seconds);
            sums.buildUp[node] += rate * buildUpFactor(lambdas, fractions, grid);
            for (const clsNuclide* child : node->collChildren())
                down(child, node, rate);
            lambdas.pop_back();
            if (parent) fractions.pop_back();
        };
    for (const clsNuclide* a : nodesOf(chains))
        if (a->nInitalActivity() != 0) down(a, nullptr, a->nInitalActivity());
    return sums;
}

// A factor per path, from the times as the written file holds them, summed over the releasing
// ancestors and paths, gives every node's activities of every computed source as the save
// computes them. The build-up time 0.49965 years is written 0.4997: 183 days, not 182.
TEST_F(ChainGoldenTest, PathFactorsAddUpToTheChainSection) {
    for (const ChainCase& c : chainCases) {
        for (const auto& [years, step] : {std::pair{"100", "1"}, {"0.49965", "0.7"}}) {
            DatasetValues values = c.values();
            values.txtDecayTime = years;
            values.txtDataStep = step;
            const QList<QByteArray> lines = writtenWithChains(values).split('\n');
            const QList<QByteArray> times = lines[11].trimmed().split(',');
            const QByteArray tag = "--DecayStep--";
            const auto stepLine = std::find_if(
                lines.begin(), lines.end(), [&](const auto& line) { return line.startsWith(tag); });
            ASSERT_NE(stepLine, lines.end());
            const BuildUpGrid grid =
                BuildUpGrid::of(BuildUpGrid::buildUpDays(times[0]),
                                BuildUpGrid::stepDays(stepLine->mid(tag.size()).trimmed()));
            const double seconds = rt::ToDouble(times[1]);

            ChainCollections chains;
            compute(chains, values);
            for (int s = 0; s < rt::CInt(values.SrcCntCombo); ++s) {
                const PathSums sums = pathSums(chains[s], seconds, grid);
                for (const clsNuclide* node : nodesOf(chains[s])) {
                    const QByteArray what = QByteArray(c.file) + " " + years + " years, source " +
                                            QByteArray::number(s + 1) + ", " +
                                            node->sNuclideName().toLatin1();
                    for (const auto& [sum, written] :
                         {std::pair{sums.shortTime.value(node), node->nTime500SecondsActivity()},
                          {sums.buildUp.value(node), node->nTimeTActivity()}}) {
                        if (written == 0) {
                            EXPECT_LT(sum, 1e-9) << what.data(); // the floor
                        } else {
                            EXPECT_NEAR(sum, written, 1e-12 * written) << what.data();
                        }
                    }
                }
            }
        }
    }
}

// A node whose activity is too large for a double fails alone: its block is written whole, the
// field blank, and the failure passed over; the blocks after it follow, as many as the count says.
TEST_F(ChainGoldenTest, ANodeWhoseActivityIsNotFiniteFailsAlone) {
    DatasetValues values = chainDataset("2");
    values.Nuclides = {listed("Cs-137", "1.0", "F", {"1E+308", "1", "0", "0", "0", "0"}),
                       listed("U-238", "1.0", "M", {"10", "4", "0", "0", "0", "0"})};
    const PassedOverFailures passedOver;
    const QList<QByteArray> lines = writtenWithChains(values).split('\n');

    const QRegularExpression countPattern("^ \\d+ \r$");
    qsizetype countLine = -1, tags = -1;
    for (qsizetype i = 0; i < lines.size(); ++i) {
        if (countLine < 0 && countPattern.match(lines[i]).hasMatch()) countLine = i;
        if (lines[i].startsWith("--DecayStep--")) tags = i;
    }
    ASSERT_GE(countLine, 0);
    const QList<QByteArray> blocks = lines.mid(countLine + 1, tags - countLine - 1);
    ASSERT_EQ(blocks.size() % 5, 0);
    EXPECT_EQ(blocks.size() / 5, lines[countLine].trimmed().toInt());
    EXPECT_EQ(lines.last(), "") << "the file ends with a line end";

    // Header, short-time and build-up activities, factors, chemical form; each ends in CR.
    const int widths[] = {70, 60, 60, 30, 70};
    QStringList blanked;
    for (qsizetype b = 0; b < blocks.size(); b += 5) {
        const QByteArray name = blocks[b].left(8).trimmed();
        for (int line = 0; line < 5; ++line)
            EXPECT_EQ(blocks[b + line], blocks[b + line].left(widths[line]) + '\r')
                << name.data() << " line " << line + 1;
        for (int line : {1, 2})
            for (int field = 0; field < 6; ++field)
                if (blocks[b + line].mid(field * 10, 10).trimmed().isEmpty())
                    blanked
                        << QString("%1 line %2 field %3").arg(name).arg(line + 1).arg(field + 1);
    }
    // Source 1 of Cs-137 and of the Ba-137m grown from it; their short times and every other
    // value stand.
    EXPECT_EQ(blanked, QStringList({"Cs-137 line 3 field 1", "Ba-137m line 3 field 1"}));
    ASSERT_EQ(passedOver.failures().size(), 2);
    EXPECT_TRUE(passedOver.failures()[0].Description.contains("Cs-137"));
    EXPECT_TRUE(passedOver.failures()[1].Description.contains("Ba-137m"));
}

} // namespace
