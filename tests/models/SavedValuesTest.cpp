#include "database/DE.h"
#include "datasets/ChainLookup.h"
#include "datasets/ChainProgress.h"
#include "datasets/DatasetCatalogue.h"
#include "datasets/SaveData.h"
#include "frame/Global.h"
#include "models/ModelFolder.h"
#include "models/Programs.h"
#include "models/SavedRuns.h"
#include "runtime/TextFile.h"
#include "support/SavedDataset.h"

#include <QFile>

#include <functional>

namespace {

constexpr const char* Particulate = "Particulate";

// A row of the nuclide list as the editor holds it: a rate for every source.
NuclideRow row(const QString& name, const QString& size, const QString& type, const QString& form,
               const QString& rate = "1") {
    return nuclideRow(name, size, type, form, {rate, "0", "0", "0", "0", "0"});
}

// Datasets saved by the editor's save, with its checks, and run through Prestep as Input.Dat.
class SavedValuesTest : public ModelFolderTest {
protected:
    void SetUp() override {
        ModelFolderTest::SetUp();
        DatasetName = "Typed Values";
        DatasetPrefix = "TYPED";
        DatasetDir = DatasetsDir;
        de = std::make_unique<DE>(DataDir);
        de->DATASET();
        registerDataset(de->rsDATASET, {{}, DatasetName, DatasetDir, DatasetPrefix, {}, {}});
        putWind();
    }

    // Saves `values` as the open dataset; the lines of its file, or none when the save failed.
    QStringList saved(DatasetValues values) {
        DecayChainLookup lookup;
        ChainProgress quiet;
        const QString file = DatasetsDir + "TYPED.dat";
        const SaveOutcome outcome = SaveData(file, values, *de, lookup, quiet);
        EXPECT_TRUE(outcome.saved) << (outcome.refusal ? outcome.refusal->message.toStdString()
                                                       : std::string("not saved"));
        return outcome.saved ? rt::readLines(file) : QStringList();
    }

    // Prestep's problems with `lines` as Input.Dat: empty when it accepts them.
    QString prestepsProblems(const QStringList& lines) const {
        putInput(lines);
        QFile::remove(ProgDir + "Error.Fil");
        if (models::runPrestep(ProgDir) == 0) return {};
        return rt::readLines(ProgDir + "Error.Fil").join('\n');
    }

    std::unique_ptr<DE> de;
};

// Values typed with more digits than the dataset file keeps of them: whatever the save derives
// from a value (a member's scavenging from the precipitation, the chain section's activities
// from the releases and the build-up settings) follows the value as the file keeps it, so that
// Prestep accepts every save of the editor.
TEST_F(SavedValuesTest, PrestepAcceptsEverySaveOfValuesTypedWithMoreDigitsThanTheFileKeeps) {
    const QList<NuclideRow> chains = {row("Cs-137", "1.0", "F", Particulate),
                                      row("Sr-90", "1.0", "F", Particulate),
                                      row("Ce-144", "1.0", "M", Particulate)};
    const struct {
        const char* what;
        std::function<void(DatasetValues&)> type;
    } cases[] = {
        {"a precipitation of less than the two decimals kept",
         [](DatasetValues& v) { v.AnnPrecText = "0.004"; }},
        {"a precipitation of many decimals", [](DatasetValues& v) { v.AnnPrecText = "12.34567"; }},
        {"a precipitation rounded up", [](DatasetValues& v) { v.AnnPrecText = "99.995"; }},
        {"releases of more than the four digits kept",
         [](DatasetValues& v) {
             v.Nuclides[0].REL[0] = "1.23456789";
             v.Nuclides[1].REL[0] = "9.99951E-3";
             v.Nuclides[2].REL[0] = "123456.789";
         }},
        {"a build-up time and a time step of many decimals",
         [](DatasetValues& v) {
             v.txtDecayTime = "12.3456789";
             v.txtDataStep = "0.123456789";
         }},
        {"a short decay time of many decimals",
         [](DatasetValues& v) { v.txtShortDecayTime = "500.12345678"; }},
        {"temperature, humidity and a buoyant stack of more digits than kept",
         [](DatasetValues& v) {
             v.PlumeType = "Bouyant";
             v.PlumeGrid[0] = "1.2345678E+3";
             v.AnnTempText = "10.555";
             v.HumidityText = "8.8888";
             v.ExitGridH[0] = "30.555";
             v.ExitGridD[0] = "1.005";
         }},
        {"food fractions of three decimals",
         [](DatasetValues& v) {
             v.VegHomeText = "0.335", v.VegAreaText = "0.335", v.VegImpText = "0.33";
             v.MilkHomeText = "0.005", v.MilkAreaText = "0.994", v.MilkImpText = "0.001";
         }},
        {"radon alone at a precipitation of less than two decimals",
         [](DatasetValues& v) {
             v.Nuclides = {row("Rn-222", "0.0", "G", "Gas", "1.23456")};
             v.AnnPrecText = "0.004";
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        DatasetValues values = individualRun(chains);
        values.StateCombo = "Colorado";
        values.VegHomeText = values.MilkHomeText = values.MeatHomeText = "0.5";
        values.VegAreaText = values.MilkAreaText = values.MeatAreaText = "0.25";
        values.VegImpText = values.MilkImpText = values.MeatImpText = "0.25";
        values.txtDecayTime = "10", values.txtDataStep = "1", values.txtShortDecayTime = "500";
        c.type(values);
        const QStringList lines = saved(values);
        ASSERT_FALSE(lines.isEmpty());
        EXPECT_EQ(prestepsProblems(lines).toStdString(), "");
    }
}

} // namespace
