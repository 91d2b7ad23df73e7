#include "models/InputChecks.h"
#include "decay/DecayData.h"
#include "frame/Global.h"
#include "models/InputDat.h"
#include "models/ModelFolder.h"

using namespace models;

namespace {

using InputChecksTest = ModelFolderTest;

// The save writes a node for every nuclide of the nuclide blocks and each daughter after the
// node it descends from: a chain section that does not is not the nuclide blocks'.
TEST_F(InputChecksTest, TheChainSectionMustFollowFromTheNuclideBlocks) {
    const QString mend = " Open the dataset in the editor and save it: the save writes the chain "
                         "section from the nuclide blocks.";
    const struct {
        const char* what;
        std::function<void(QStringList&)> edit;
        QString problem;
    } cases[] = {
        {"as the save writes it", [](QStringList&) {}, {}},
        {"a daughter before its parent",
         [](QStringList& l) {
             l[43].replace(0, 8, "Ba-137m ");
             l[48].replace(0, 8, "Cs-137  ");
         },
         "CHAINS.dat line 44: chain node 1 (Ba-137m) is no nuclide of the nuclide blocks and no "
         "daughter, by the decay data, of a node before it: the chain section does not follow "
         "from the nuclide blocks." +
             mend},
        {"a nuclide without a node",
         [](QStringList& l) {
             l[27].replace(0, 8, "Co-60   ");
             l[39].replace(0, 8, "Co-60   ");
         },
         "Nuclide Co-60 (CHAINS.dat line 28) has no node in the chain section, so its release "
         "would be left out of the run." +
             mend},
    };
    const DecayData decay = DecayData::read(ProgDir + "DecayData.csv");
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        putInput(datasetLines(TORIX_GOLDEN_DIR "/chains_cesium.dat"), c.edit);
        QStringList problems;
        const InputDat input = readInputDat(ProgDir + "Input.Dat", problems);
        ASSERT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
        EXPECT_EQ(checkChainSection(decay, input),
                  c.problem.isEmpty() ? QStringList() : QStringList{c.problem});
    }
}

// Bounds and values of no field read as a person reads them: "1000000000000" left the reader to
// count its zeros, and "3.500E+02" of a value just above 350 read as the bound itself.
TEST(ReadableNumberTest, PlainInTheEverydayRangeElseWithAPowerOfTen) {
    const struct {
        double value;
        const char* text;
    } cases[] = {
        {0, "0"},           {350, "350"},
        {350.01, "350.01"}, {0.001, "0.001"},
        {200000, "200000"}, {-86400, "-86400"},
        {1e6, "1E+06"},     {1e12, "1E+12"},
        {5e26, "5E+26"},    {3.15576e7, "3.15576E+07"},
        {0.0005, "5E-04"},  {1e-10, "1E-10"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readable(c.value), c.text) << c.value;
}

} // namespace
