/*
 * Tests the reading of a dataset's Input.Dat and of a population file. Each test has the
 * ModelFolderTest fixture write the lines into the program folder, edited by a lambda when one is
 * given, then reads them back and checks either the values read or the exact problem texts. The
 * table-driven tests loop over cases under SCOPED_TRACE so that a failing case names itself.
 * Problems are compared as whole QStringLists, so each case expects either no problem or exactly
 * one text.
 */
#include "models/InputDat.h"
#include "frame/Global.h"
#include "models/ModelFolder.h"
#include "models/PopulationInput.h"
#include "runtime/Text.h"
#include "runtime/TextFile.h"

using namespace models;

namespace {

using InputDatTest = ModelFolderTest;

// Turns optional values into doubles, putting -999 for an empty one: a missing value then shows up
// in the comparison as -999 instead of being dropped and shifting the positions of the values
// after it.
QList<double> valuesOf(const QList<Value>& values) {
    QList<double> result;
    for (const Value& v : values)
        result << v.value_or(-999);
    return result;
}

// Reads the momentum-plume golden dataset unedited and checks a sample of fields from each
// section; with no edit the reader must report no problem at all.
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
    // The location's sector and distance are folded into one number for a single comparison: 3 *
    // 100 + 2 = 302 means sector 3, distance 2.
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
    // The momentum dataset has no chain section, so the flag stays false; the chain dataset of the
    // next test sets it.
    EXPECT_FALSE(d.hasChainSection);
}

// Reads the chain golden dataset, whose second node, Ba-137m, carries two releases, two build-up
// values and its decay constant.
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

// Counts are range-checked before they become whole numbers ("1e10" would not fit an int), and
// a count must match the lines after it.
TEST_F(InputDatTest, AFileItCannotReadWholeIsAProblemNamingTheLine) {
    // Both golden datasets are read once. Each case binds one of them by reference, and putInput
    // takes its lines by value, so an edit works on a copy and does not leak into the next case.
    const QStringList golden = datasetLines(TORIX_GOLDEN_DIR "/individual_momentum.dat");
    const QStringList chains = datasetLines(TORIX_GOLDEN_DIR "/chains_cesium.dat");
    const struct {
        const char* what;
        const QStringList& lines;
        std::function<void(QStringList&)> edit;
        QString problem;
    } cases[] = {
        {"cut in a nuclide block", golden, [](QStringList& l) { l = l.mid(0, 29); },
         "SITE1.dat line 23: the nuclide count 3 needs 26 lines of nuclide and element blocks; "
         "the file holds 6 more lines. Open the dataset in the editor and save it: the save "
         "writes these sections whole."},
        {"a distance count beyond 20", golden, [](QStringList& l) { l[12].replace(58, 2, "25"); },
         "SITE1.dat line 13: the distance count \"25\" is not a whole number from 0 to 20."},
        {"a source count that is no number", golden, [](QStringList& l) { l[18] = "         x"; },
         "SITE1.dat line 19: the source count \"x\" is not a whole number from 1 to 6."},
        {"a source count of 1e10", golden, [](QStringList& l) { l[18] = "      1e10"; },
         "SITE1.dat line 19: the source count \"1e10\" is not a whole number from 1 to 6."},
        {"a location of 1e10", golden, [](QStringList& l) { l[17] = "      1e10         2"; },
         "SITE1.dat line 18: the location's sector \"1e10\" is not a whole number from 0 to 99."},
        {"a nuclide count of 1e10", golden,
         [](QStringList& l) { l[22].replace(0, 10, "1e10      "); },
         "SITE1.dat line 23: the nuclide count \"1e10\" is not a whole number from 0 to 100000."},
        {"a nuclide count one short", golden, [](QStringList& l) { l[22].replace(9, 1, "2"); },
         "SITE1.dat line 37: element block 1 is not where the count of line 23 places it: the "
         "count does not match the lines after it. Open the dataset in the editor and save it: "
         "the save writes these sections whole."},
        {"a node count of 1e10", chains, [](QStringList& l) { l[42] = " 1e10 "; },
         "CHAINS.dat line 43: the node count \"1e10\" is not a whole number from 0 to 1000000."},
        {"a chain section a line short", chains, [](QStringList& l) { l.remove(50); },
         "CHAINS.dat line 43: the node count 2 needs 10 lines of chain nodes; the chain section "
         "holds 9: it is cut short or damaged. Open the dataset in the editor and save it: the "
         "save writes these sections whole."},
    };
    // Each case expects exactly one problem, so a fault in these sections must not bring further
    // problems with it.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        putInput(c.lines, c.edit);
        QStringList problems;
        readInputDat(ProgDir + "Input.Dat", problems);
        EXPECT_EQ(problems, QStringList{c.problem});
    }
}

// Replaces field k (from 1) of a line of 10-column fields.
void setField(QString& line, int k, const QString& value) {
    // Padding first makes the line at least 10 * k characters long, so field k exists even on a
    // short line. Then the 10 columns of field k are overwritten by the value, padded on the left
    // to 10 columns. For k = 7 that is columns 60 to 69, and an empty value leaves the field
    // blank.
    line = rt::padRight(line, 10 * k);
    line.replace(10 * (k - 1), 10, rt::padLeft(value, 10));
}

// A field that holds anything but a number is refused, naming the dataset as the execute step
// names it; a blank one is no value, which the checks judge.
TEST_F(InputDatTest, AFieldThatHoldsNoNumberIsAProblemNamingItsLineAndField) {
    // Every case starts from the sample dataset. The reader is given "Datasets/torix.dat" as the
    // dataset's name, and that is the name the problem must carry in place of Input.Dat.
    const struct {
        const char* what;
        std::function<void(QStringList&)> edit;
        QString problem; // none: the file reads without one
    } cases[] = {
        {"the build-up time", [](QStringList& l) { l[11] = "1OO.0000,500.0000"; },
         "Datasets/torix.dat line 12: the build-up time is \"1OO.0000\", not a number."},
        {"a distance", [](QStringList& l) { l[13].replace(14, 6, "   75O"); },
         "Datasets/torix.dat line 14: the distance 2 is \"75O\", not a number."},
        {"the air temperature", [](QStringList& l) { setField(l[16], 2, "nan"); },
         "Datasets/torix.dat line 17: the air temperature is \"nan\", not a number."},
        {"a stack height", [](QStringList& l) { setField(l[21], 1, "inf"); },
         "Datasets/torix.dat line 22: the height of source 3 is \"inf\", not a number."},
        {"the plume grid", [](QStringList& l) { setField(l[25], 7, "O.000E+00"); },
         "Datasets/torix.dat line 26: the field 7 of the plume grid is \"O.000E+00\", not a "
         "number."},
        {"a release", [](QStringList& l) { setField(l[40], 3, "4.500e-O8"); },
         "Nuclide U-238 (Datasets/torix.dat line 41): the release of source 3 is \"4.500e-O8\", "
         "not a number."},
        {"a value too large for a double", [](QStringList& l) { setField(l[61], 6, "1e400"); },
         "Nuclide U-235 (Datasets/torix.dat line 62): the surface removal constant LAMSUR is "
         "\"1e400\", not a number."},
        {"a chain node's build-up activity",
         [](QStringList& l) { setField(l[118], 1, "1.029E-0Z"); },
         "Nuclide U-238 (Datasets/torix.dat line 119): the build-up activity of source 1 is "
         "\"1.029E-0Z\", not a number."},
        {"a food fraction", [](QStringList& l) { setField(l[43], 2, "O.92"); },
         "Datasets/torix.dat line 44: the area fraction of vegetables is \"O.92\", not a number."},
        {"a density", [](QStringList& l) { setField(l[47], 1, "9.92x"); },
         "Datasets/torix.dat line 48: the beef cattle density is \"9.92x\", not a number."},
        {"a transfer factor left blank", [](QStringList& l) { setField(l[42], 5, ""); }, {}},
        {"the plume grid of a run without plume rise",
         [](QStringList& l) {
             // This single character is what makes the case a run without plume rise, as its name
             // says. With it set, the "x" put into field 7 of the plume grid must bring no
             // problem.
             l[12][29] = '3';
             setField(l[25], 7, "x");
         },
         {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        putInput(sampleLines(), c.edit);
        QStringList problems;
        readInputDat(ProgDir + "Input.Dat", problems, "Datasets/torix.dat");
        // A case with an empty problem expects an empty list, not a list holding one empty string.
        EXPECT_EQ(problems, c.problem.isEmpty() ? QStringList() : QStringList{c.problem});
    }
}

// The ring count of a population file is range-checked as a double before it becomes an int.
TEST_F(InputDatTest, APopulationFilesRingCountOutsideOneToTwentyIsAProblem) {
    // The four counts are one far too large for an int, one far below zero, one just past 20 and
    // one that is not whole. Each must give the same problem, quoting the count as it was written.
    for (const char* count : {"1e10", "-1e10", "21", "2.5"}) {
        SCOPED_TRACE(count);
        QStringList lines = rt::readLines(PopFilesDir + "RURALPOP.POP");
        lines[0] = rt::Left(lines[0], 67) + count;
        // The edited file is written as INPUT.POP, while the reader is given RURALPOP.POP, the
        // name the problem must show.
        writeLines(ProgDir + "INPUT.POP", lines);
        QStringList problems;
        readPopulationInput(ProgDir + "INPUT.POP", problems, "RURALPOP.POP");
        EXPECT_EQ(problems, QStringList{QString("RURALPOP.POP line 1: the ring count \"%1\" is "
                                                "not a whole number from 1 to 20.")
                                            .arg(count)});
    }
}

// A population below 0 is named by the line that holds it: the rows of N and NNW share lines 4
// to 8 of a file of ten rings, NNW's from field 5 of line 6.
TEST_F(InputDatTest, ANegativePopulationIsNamedByItsLine) {
    QStringList lines = rt::readLines(PopFilesDir + "RURALPOP.POP");
    // NNW's row starts at field 5 of the sixth line, so field 5 holds ring 1, field 6 ring 2 and
    // field 7 ring 3, the ring the problem names.
    setField(lines[5], 7, "-68.");
    writeLines(ProgDir + "INPUT.POP", lines);
    QStringList problems;
    readPopulationInput(ProgDir + "INPUT.POP", problems, "RURALPOP.POP");
    // The text "-68." must be shown as -68, and the upper bound 1e10 as 1E+10.
    EXPECT_EQ(problems, QStringList{"RURALPOP.POP line 6: the population of sector NNW, ring 3 is "
                                    "-68, not a number from 0 to 1E+10."});
}

} // namespace
