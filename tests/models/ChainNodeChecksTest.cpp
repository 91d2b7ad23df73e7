#include "models/ChainNodeChecks.h"
#include "datasets/DatasetValues.h"
#include "decay/DecayData.h"
#include "frame/Global.h"
#include "models/InputDat.h"
#include "models/ModelFolder.h"
#include "models/NuclideLibrary.h"
#include "models/Programs.h"
#include "models/SavedRuns.h"
#include "runtime/Text.h"
#include "runtime/TextFile.h"
#include "support/SavedDataset.h"

#include <functional>

using namespace models;

namespace {

const QString Mend = ": the chain section does not follow node by node from the nuclide blocks. "
                     "Open the dataset in the editor and save it: the save writes the chain "
                     "section from the nuclide blocks.";

// The chain settings of a save: build-up years, time step, whether the length is limited and
// to what, the short decay time.
struct Settings {
    const char* years;
    const char* step;
    bool limited;
    const char* length;
    const char* shortSeconds;
};

class ChainNodeChecksTest : public ModelFolderTest {
protected:
    // The lines of a dataset of `rows`, each with the library's size, type and chemical form
    // unless it gives them, saved as the editor saves it: the shipped library and decay data.
    QStringList saved(const QList<NuclideRow>& rows, const Settings& s) const {
        DatasetValues v;
        v.FileCombo = "RURAL", v.FacilText = "Chain Works", v.StateAbbrev = "CO";
        v.PlumeType = "Zero", v.AnnTempText = "10", v.AnnPrecText = "40";
        v.SrcCntCombo = "6";
        v.ExitGridH = {"20", "35", "10", "10", "10", "10"};
        v.ExitGridD = {"1", "2", "1", "1", "1", "1"};
        v.PlumeGrid.fill("0.00");
        v.BeefDenText = "5", v.MilkDenText = "0.5", v.VegDenText = "0.01";
        v.txtDecayTime = s.years, v.txtDataStep = s.step, v.chkLimitNuclides = s.limited;
        v.txtLength = s.length, v.txtShortDecayTime = s.shortSeconds;
        v.Nuclides = rows;
        return savedDataset(v, ProgDir + "saved.dat");
    }

    // What the node-by-node check says of `lines` as Input.Dat: the chain settings' problems
    // or, with them, the check of the nodes against the save's expansion.
    QStringList check(const QStringList& lines) const {
        putInput(lines);
        QStringList problems;
        const InputDat input = readInputDat(ProgDir + "Input.Dat", problems);
        const NuclideLibrary library = NuclideLibrary::read(ProgDir, problems);
        EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
        const auto expected = expectedChainSectionOf(
            input, DecayData::read(ProgDir + "DecayData.csv"), library, problems);
        return expected ? checkChainNodes(input, *expected, library) : problems;
    }
};

// Releases of many digits, as typed, which the nuclide blocks print to four; decay constants
// that the chain section prints to four; chains that branch, merge and reach a listed nuclide;
// time steps from under a day to a year.
TEST_F(ChainNodeChecksTest, WhatTheSaveWritesFollowsNodeByNode) {
    // Ba-137m of a type other than its default before Cs-137, whose member takes the default
    // of the Ba-137m listed after it: which Ba-137m is the member the order alone tells.
    const QList<NuclideRow> rows = {
        nuclideRow("Ba-137m", "1.0", "F", "Particulate", {"1.000499E-2", "0", "3", "0", "0", "0"}),
        nuclideRow("Cs-137", "1.0", "F", "Particulate",
                   {"2.3456789", "1E-3", "0", "7.77777", "0", "1"}),
        nuclideRow("Ba-137m", "1.0", "M", "Particulate", {"0", "0.9995", "0", "0", "0", "0"}),
        nuclideRow("U-238", "1.0", "M", "Particulate", {"12.345678", "0", "0", "0", "0.5", "0"}),
        nuclideRow("U-234", "1.0", "M", "Particulate", {"0.12345", "4.4444", "0", "0", "0", "0"}),
        nuclideRow("Th-232", "1.0", "M", "Particulate",
                   {"1.99999", "0", "0", "0.333333", "0", "0"}),
        nuclideRow("Pu-241", "1.0", "M", "Particulate", {"5.5555E+2", "0", "0", "0", "0", "0"}),
        nuclideRow("Ce-144", "1.0", "M", "Particulate", {"1E-4", "0", "9.87654", "0", "0", "0"}),
        nuclideRow("I-135", "0.0", "V", "Elemental", {"31.4159", "0", "0", "0", "0", "27.1828"}),
        nuclideRow("Xe-135", "0.0", "G", "Gas", {"0", "0", "0", "0", "1.41421E-3", "0"}),
    };
    const Settings settings[] = {
        {"100", "1", true, "5", "500"},
        {"0.5", "0.7", false, "5", "500"},
        {"50", "365", true, "2", "3600"},
    };
    for (const Settings& s : settings) {
        SCOPED_TRACE(std::string(s.years) + " years, step " + s.step);
        EXPECT_EQ(check(saved(rows, s)).join('\n').toStdString(), "");
    }
}

// Sets field k (from 1) of a line of 10-column fields.
void setField(QString& line, int k, const QString& value) {
    line.replace(10 * (k - 1), 10, rt::padLeft(value, 10));
}

TEST_F(ChainNodeChecksTest, ANodeThatDoesNotFollowFromTheNuclideBlocksIsRefused) {
    // H-3 and C-14 at 1000 Ci/y: nuclide blocks at lines 28 and 32, nodes at lines 48 and 53.
    DatasetPrefix = "SAVED";
    const QStringList tritiumAndCarbon =
        saved({nuclideRow("H-3", "0.0", "V", "HTO", {"1000", "0", "0", "0", "0", "0"}),
               nuclideRow("C-14", "0.0", "V", "CO2", {"1000", "0", "0", "0", "0", "0"})},
              {"100", "1", true, "5", "500"});
    const QStringList sample = sampleLines();
    const struct {
        const char* what;
        const QStringList& lines;
        std::function<void(QStringList&)> edit;
        QStringList problems;
    } cases[] = {
        {"the sample as saved", sample, [](QStringList&) {}, {}},
        {"a last digit that the printed releases and decay constants leave open",
         sample,
         [](QStringList& l) { setField(l[117], 1, "2.381E-04"); },
         {}},
        {"two nodes' names swapped",
         tritiumAndCarbon,
         [](QStringList& l) {
             l[47].replace(0, 8, "C-14    ");
             l[52].replace(0, 8, "H-3     ");
         },
         {"SAVED.dat line 48: chain node 1 is C-14 (type V, size 0, HTO), where the save writes "
          "H-3 (type V, size 0, HTO) for nuclide block H-3 (line 28)" +
          Mend}},
        {"a doubled line of activities after the short decay time",
         tritiumAndCarbon,
         [](QStringList& l) { setField(l[53], 1, "2.000E+03"); },
         {"SAVED.dat line 54: chain node 2 (C-14) has 2.000E+03 as its activity after the short "
          "decay time from source 1, where the save computes 1.000E+03 from the releases of "
          "nuclide block C-14 (line 33)" +
          Mend}},
        {"a build-up activity 1 % off",
         sample,
         [](QStringList& l) { setField(l[118], 2, "1.402E-02"); },
         {"TORIX.dat line 119: chain node 12 (U-238) has 1.402E-02 as its build-up activity "
          "from source 2, where the save computes 1.388E-02 from the releases of nuclide block "
          "U-238 (line 41)" +
          Mend}},
        {"an inhalation coefficient other than its nuclide block's",
         sample,
         [](QStringList& l) { setField(l[116], 4, "2.900e-07"); },
         {"TORIX.dat line 117: chain node 12 (U-238) has the inhalation dose coefficient "
          "2.900E-07, where nuclide block U-238 (line 40) has 2.900E-06" +
          Mend}},
        {"a member's decay constant other than the library's",
         sample,
         [](QStringList& l) { setField(l[105], 7, "1.234E-05"); },
         {"TORIX.dat line 106: chain node 9 (Ra-228) has the decay constant 1.234E-05, where "
          "the program folder's nuclide library gives 3.300E-04: the chain section's members "
          "do not carry the library's values. Open the dataset in the editor and save it: the "
          "save writes each member's values from the library."}},
        {"a member's decay constant and release line edited: the save's value is the library's",
         sample,
         [](QStringList& l) {
             setField(l[125], 7, "5.000E-02");
             setField(l[122], 1, "5.000E-08");
         },
         {"TORIX.dat line 126: chain node 13 (Th-234) has the decay constant 5.000E-02, where "
          "the program folder's nuclide library gives 2.876E-02: the chain section's members "
          "do not carry the library's values. Open the dataset in the editor and save it: the "
          "save writes each member's values from the library.",
          "TORIX.dat line 123: chain node 13 (Th-234) has 5.000E-08 as its activity after the "
          "short decay time from source 1, where the save computes 3.961E-08 from the releases "
          "of nuclide block U-238 (line 41)" +
              Mend}},
        {"a member's node left out",
         sample,
         [](QStringList& l) {
             l.remove(156, 5);
             l[60] = " 19 ";
         },
         {"TORIX.dat line 152: the chain section ends with chain node 19 (Rn-222), where the "
          "save writes 20 nodes, the next Po-218 (type M, size 1, Particulate) below chain "
          "node 19 (Rn-222, line 152)" +
          Mend}},
        {"a chain-length limit the save cannot have written",
         sample,
         [](QStringList& l) { l[l.indexOf("--Children--5")] = "--Children--five"; },
         {"TORIX.dat: the chain-length limit (after --Children--) is \"five\", not a whole "
          "number from 1 to 32767" +
          Mend}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList lines = c.lines;
        c.edit(lines);
        EXPECT_EQ(check(lines).join('\n').toStdString(), c.problems.join('\n').toStdString());
    }
}

// A chain-length limit cuts the chains: the general data file states the chain settings and
// names, chain by chain, the members that the limit leaves out, whose doses the run does not
// hold (radon-222 alone with the limit 5 stops at Po-214); without the limit it names none.
TEST_F(ChainNodeChecksTest, TheGeneralDataNamesTheMembersAChainLengthLimitLeavesOut) {
    DatasetName = "Pair";
    DatasetPrefix = "PAIR";
    putWind();
    for (const bool limited : {true, false}) {
        SCOPED_TRACE(limited ? "limited to 5" : "not limited");
        DatasetValues v = individualRun({released("Rn-222", "0.0", "G", "Gas")});
        v.chkLimitNuclides = limited;
        v.txtLength = "5";
        putInput(savedDataset(v, ProgDir + "pair.dat"));
        ASSERT_EQ(runPrestep(ProgDir), 0)
            << rt::readLines(ProgDir + "Error.Fil").join('\n').toStdString();
        const QString general = rt::readLines(OutputDir + "PAIR.GEN").join(' ').simplified();
        EXPECT_EQ(general.contains("The chain-length limit of 5 nodes leaves out these members of "
                                   "the decay chains, so the run holds none of their doses: "
                                   "Rn-222: Pb-210, Bi-210, Po-210, Tl-206, Hg-206."),
                  limited);
        EXPECT_EQ(general.contains("leaves out"), limited);
        EXPECT_TRUE(general.contains(limited ? "Decay chains time step 1 d; each chain stops "
                                               "after 5 nodes, the released nuclide counted, and "
                                               "goes on for 5 nodes more below another nuclide "
                                               "of the list that it passes through"
                                             : "Decay chains time step 1 d; chain length not "
                                               "limited"))
            << general.toStdString();
    }
}

} // namespace
