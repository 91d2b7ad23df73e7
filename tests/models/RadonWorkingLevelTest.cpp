// Radon-222's working level and dose are those of the short-lived progeny the run itself
// computes: at every place the equilibrium equivalent concentration 0.105 C(Po-218) + 0.516
// C(Pb-214) + 0.379 C(Bi-214) of what radon forms, read back from the printed air tables. Where a
// chain-length limit cuts the progeny, radon's own air counts at the outdoor equilibrium factor
// 0.6 and the synopsis names the origin with the mend. A fixed factor of 0.6 at every place put
// the dose near the stack several times above what the progeny support.
#include "frame/Global.h"
#include "models/ModelFolder.h"
#include "models/RunValues.h"
#include "models/SavedRuns.h"
#include "runtime/TextFile.h"
#include "support/SavedDataset.h"

#include <cmath>

using namespace models;

namespace {

constexpr double BqPerWorkingLevel = 3700;

class RadonWorkingLevelTest : public ModelFolderTest {
protected:
    void SetUp() override {
        ModelFolderTest::SetUp();
        DatasetName = "Radon";
        DatasetPrefix = "RADON";
        putWind();
    }

    static QString nodeOf(const RunValues& v, const QString& name) {
        for (const QString& node : v.nodes)
            if (node.startsWith(name + " (")) return node;
        return {};
    }

    // Every cell of the working-level table of `radon`, each with the working level that
    // `expected` gives from the printed concentrations of the cell (a key's tail "|N|500") and
    // what their printing leaves open; the cells that disagree.
    static QStringList
    disagreeing(const RunValues& v, const QString& radon,
                const std::function<std::pair<double, double>(const QString& cell)>& expected) {
        const QString prefix = "SUM working level|" + radon;
        QStringList wrong;
        int cells = 0;
        for (auto it = v.values.constBegin(); it != v.values.constEnd(); ++it) {
            if (!it.key().startsWith(prefix + '|')) continue;
            ++cells;
            const QString cell = it.key().mid(prefix.size());
            const auto [level, allowance] = expected(cell);
            const double printed = RunValues::number(it->text);
            if (!(std::abs(printed - level) <= RunValues::halfUnit(it->text) + allowance))
                wrong << QStringLiteral("%1: %2 WL printed, %3 WL from the air")
                             .arg(cell, it->text)
                             .arg(level, 0, 'g', 6);
        }
        EXPECT_GT(cells, 16);
        return wrong;
    }
};

TEST_F(RadonWorkingLevelTest, WorkingLevelIsThatOfTheRunsOwnProgenyInEveryCell) {
    const struct {
        const char* what;
        QList<NuclideRow> rows;
    } cases[] = {
        {"radon alone", {released("Rn-222", "0.0", "G", "Gas", "10")}},
        {"radium-226 and radon-222",
         {released("Ra-226", "1.0", "M", "Particulate", "2"),
          released("Rn-222", "0.0", "G", "Gas", "10")}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const RunValues v = runSaved(individualRun(c.rows));
        const QString radon = nodeOf(v, "Rn-222");
        ASSERT_FALSE(radon.isEmpty());
        // Every part of the progeny descends through radon here.
        const auto fromProgeny = [&](const QString& cell) {
            double eec = 0, open = 0;
            for (const auto& [name, weight] :
                 {std::pair{"Po-218", 0.105}, {"Pb-214", 0.516}, {"Bi-214", 0.379}}) {
                const QString air = v.values.value("CON air|" + nodeOf(v, name) + cell).text;
                eec += weight * RunValues::number(air);
                open += weight * RunValues::halfUnit(air);
            }
            return std::pair{eec / BqPerWorkingLevel, open / BqPerWorkingLevel};
        };
        EXPECT_EQ(disagreeing(v, radon, fromProgeny).join('\n').toStdString(), "");
    }
}

// Radium-226 with chains of three members: the run follows Po-218 below radon-222 but neither
// Pb-214 nor Bi-214, which the synopsis and the summary name.
TEST_F(RadonWorkingLevelTest, ChainCutBelowPo218CountsRadonAtTheEquilibriumFactor) {
    DatasetValues values = individualRun({released("Ra-226", "1.0", "M", "Particulate", "2")});
    values.chkLimitNuclides = true;
    values.txtLength = "3";
    const RunValues v = runSaved(values);
    ASSERT_EQ(v.nodes.size(), 3);
    const QString radon = nodeOf(v, "Rn-222");
    const auto atFactor = [&](const QString& cell) {
        const QString air = v.values.value("CON air|" + radon + cell).text;
        return std::pair{0.6 * RunValues::number(air) / BqPerWorkingLevel,
                         0.6 * RunValues::halfUnit(air) / BqPerWorkingLevel};
    };
    EXPECT_EQ(disagreeing(v, radon, atFactor).join('\n').toStdString(), "");
    const QString synopsis = rt::readLines(OutputDir + "RADON.SYN").join(' ').simplified();
    EXPECT_TRUE(synopsis.contains(
        "Rn-222's working level and dose take its own air at the outdoor equilibrium factor 0.6 "
        "(UNSCEAR 2000) for what Ra-226 forms of it, as the chain-length limit leaves out Pb-214 "
        "and Bi-214 below it: untick \"Set Length\", or raise the length to reach Bi-214, and "
        "save."))
        << synopsis.toStdString();
    const QString summary = rt::readLines(OutputDir + "RADON.SUM").join(' ').simplified();
    EXPECT_TRUE(summary.contains("The chain-length limit leaves out Pb-214 and Bi-214 below this "
                                 "radon-222 (see the warnings)"))
        << summary.toStdString();
}

} // namespace
