#include "models/InputDat.h"
#include "frame/Global.h"
#include "models/ModelFolder.h"

using namespace models;

namespace {

using InputDatTest = ModelFolderTest;

QList<double> valuesOf(const QList<Value>& values) {
    QList<double> result;
    for (const Value& v : values)
        result << v.value_or(-999);
    return result;
}

TEST_F(InputDatTest, ReadsTheLinesTheModelsUse) {
    putInput(datasetLines(TORIX_GOLDEN_DIR "/individual_momentum.dat"));
    QStringList problems;
    const InputDat d = readInputDat(ProgDir + "Input.Dat", problems);
    EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();

    EXPECT_EQ(d.runDate, "Mar  5, 2026  02:07 pm");
    EXPECT_EQ(d.title + "|" + d.prefix + "|" + d.facility + "|" + d.state,
              "Site 1|SITE1|Example Works|OH");
    EXPECT_FALSE(d.populationRun);
    EXPECT_EQ(d.plumeType(), PlumeType::Momentum);
    // The count says 3: the 6000 m of field 5 lies beyond it.
    EXPECT_EQ(valuesOf(d.distances), QList<double>({500, 1000, 2000}));
    EXPECT_EQ(valuesOf({d.lidHeight, d.temperature, d.precipitation, d.humidity}),
              QList<double>({1000, 288.16, 100, 8}));
    EXPECT_EQ(d.locationSector * 100 + d.locationDistance, 302);
    ASSERT_EQ(d.sources.size(), 2);
    EXPECT_EQ(valuesOf({d.sources[1].height, d.sources[1].diameter, d.sources[1].exitVelocity,
                        d.sources[1].heatRelease}),
              QList<double>({12.5, 0.75, 3, 0}));

    ASSERT_EQ(d.nuclides.size(), 3);
    const NuclideLines& cesium = d.nuclides[1];
    EXPECT_EQ(cesium.name + "|" + cesium.type + "|" + cesium.size + "|" + cesium.chemicalForm,
              "Cs-137|F|0.5|Particulate");
    EXPECT_EQ(valuesOf({cesium.releases[0], cesium.releases[1], cesium.scavenging,
                        cesium.depositionVelocity, cesium.decayConstant}),
              QList<double>({0.03, -0.0025, 1e-5, 0.0018, 6.29e-5}));
    EXPECT_FALSE(d.nuclides[2].depositionVelocity); // no library row: blanks
    EXPECT_EQ(QList<bool>({d.organDoses, d.doseFactors, d.concentrationTable, d.chiTable}),
              QList<bool>({true, false, true, false}));
    EXPECT_EQ(valuesOf({d.beefDensity, d.milkDensity, d.vegetableDensity}),
              QList<double>({7.5, 0.46, 0.002}));
    EXPECT_FALSE(d.hasChainSection);
}

TEST_F(InputDatTest, ReadsTheChainSectionsNodes) {
    putInput(datasetLines(TORIX_GOLDEN_DIR "/chains_cesium.dat"));
    QStringList problems;
    const InputDat d = readInputDat(ProgDir + "Input.Dat", problems);
    EXPECT_TRUE(problems.isEmpty());
    ASSERT_TRUE(d.hasChainSection);
    ASSERT_EQ(d.chainNodes.size(), 2);
    const NuclideLines& barium = d.chainNodes[1];
    EXPECT_EQ(barium.name + "|" + barium.type, "Ba-137m|M");
    EXPECT_EQ(valuesOf({barium.releases[0], barium.releases[1], barium.buildUp[0],
                        barium.buildUp[1], barium.decayConstant}),
              QList<double>({1.015e-2, 2.537e-3, 0.26, 6.499e-2, 391.1}));
}

TEST_F(InputDatTest, AFileItCannotReadWholeIsAProblemNamingTheLine) {
    const QStringList golden = datasetLines(TORIX_GOLDEN_DIR "/individual_momentum.dat");
    const struct {
        const char* what;
        std::function<void(QStringList&)> edit;
        QString problem;
    } cases[] = {
        {"cut in a nuclide block", [](QStringList& l) { l = l.mid(0, 29); },
         "Input.Dat ends before line 30 (nuclide block 2)."},
        {"a distance count beyond 20", [](QStringList& l) { l[12].replace(58, 2, "25"); },
         "Input.Dat line 13: the distance count 25 lies outside 0 to 20."},
        {"a source count that is no number", [](QStringList& l) { l[18] = "         x"; },
         "Input.Dat line 19: the source count \"x\" is not a whole number."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        putInput(golden, c.edit);
        QStringList problems;
        readInputDat(ProgDir + "Input.Dat", problems);
        EXPECT_TRUE(problems.contains(c.problem)) << problems.join('\n').toStdString();
    }
}

} // namespace
