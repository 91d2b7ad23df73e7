// The chi/Q file's release-weighted chi/Q and D/Q take each part of a node's release with its own
// transit, as the doses do: the air and the deposition of all the nodes, cell by cell, as the
// concentration tables print them, are the weighted chi/Q and D/Q times all the releases.
// Radium-226 beside radon-222, distances to 62 km, whose parts go apart in flight: weighting each
// node's single table missed by up to 13 %.
#include "frame/Global.h"
#include "models/DispersionComputation.h"
#include "models/ModelFolder.h"
#include "models/Programs.h"
#include "models/ReleaseOrigins.h"
#include "models/RunValues.h"
#include "models/SavedRuns.h"
#include "models/Sectors.h"
#include "models/Units.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"
#include "support/SavedDataset.h"

#include <random>

using namespace models;

namespace {

// A wind file of the sample's layout with random direction shares, speeds and class shares,
// each set totalling 1 as the file prints them.
void randomWind(QStringList& lines) {
    std::mt19937 random(43);
    std::uniform_real_distribution<double> share(0.05, 1), speed(0.6, 9);
    const auto shares = [&](int count, const char* format, int width, double unit) {
        QList<double> values;
        double total = 0;
        for (int k = 0; k < count; ++k)
            total += values.emplace_back(share(random));
        QString line;
        double printed = 0;
        for (int k = 0; k < count; ++k) {
            const double v =
                k + 1 < count ? std::round(values[k] / total / unit) * unit : 1 - printed;
            printed += rt::Val(rt::Format(v, format));
            line += rt::padLeft(rt::Format(v, format), width);
        }
        return line;
    };
    lines[2] = shares(16, "0.000", 6, 1e-3);
    for (int l = 3; l < 17; ++l) {
        QString line;
        for (int c = 0; c < 16; ++c)
            line += rt::padLeft(rt::Format(speed(random), "0.00"), 5);
        lines[l] = line;
    }
    for (int l = 17; l < 33; ++l)
        lines[l] = shares(7, "0.0000", 10, 1e-4);
}

class ReleaseWeightedTest : public ModelFolderTest {
protected:
    void SetUp() override {
        ModelFolderTest::SetUp();
        DatasetName = "Weighted";
        DatasetPrefix = "WEIGHTED";
    }
};

TEST_F(ReleaseWeightedTest, TheAirAndDepositionOfAllTheNodesAreTheWeightedTablesTimesAllReleases) {
    DatasetValues values = individualRun({released("Ra-226", "1.0", "M", "Particulate"),
                                          released("Rn-222", "0.0", "G", "Gas", "20")});
    const char* distances[] = {"500", "1000", "2000", "5000", "10000", "20000", "40000", "62000"};
    std::copy(std::begin(distances), std::end(distances), values.distText.begin());
    putInput(savedDataset(values, ProgDir + "weighted.dat"));
    for (const bool random : {false, true}) {
        SCOPED_TRACE(random ? "random wind" : "sample wind");
        putWind(random ? randomWind : Edit());
        const auto run = runToSummex();
        ASSERT_TRUE(run);
        ASSERT_EQ(runSummex(ProgDir), 0);
        const PreparedInput& p = run->prepared;
        const ReleaseWeighted weighted = releaseWeighted(p, releaseOriginsOf(p), run->tables);
        const RunValues printed = readRunValues(OutputDir, "WEIGHTED");
        ASSERT_GT(printed.nodes.size(), 5);
        for (const auto& [kind, table] :
             {std::pair{"air", &weighted.chi}, std::pair{"deposition", &weighted.deposition}})
            for (int s = 0; s < SectorCount; ++s)
                for (int k = 0; k < p.distances.size(); ++k) {
                    // The nodes' values as printed, and what printing may have moved them by.
                    double sum = 0, allowed = 0;
                    for (const QString& node : printed.nodes) {
                        const QString key = QStringLiteral("CON %1|%2|%3|%4")
                                                .arg(kind, node, sectorName(s))
                                                .arg(distances[k]);
                        const QString value = printed.values.value(key).text;
                        sum += RunValues::number(value);
                        allowed += RunValues::halfUnit(value);
                    }
                    const double expected =
                        table->at(s, k) * weighted.releases * BqPerCi / SecondsPerYear;
                    EXPECT_NEAR(sum, expected, allowed + 1e-12 * expected)
                        << kind << ", sector " << s << ", distance " << k;
                }
    }
}

} // namespace
