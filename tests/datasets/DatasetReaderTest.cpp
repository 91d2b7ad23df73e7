#include "datasets/DatasetReader.h"
#include "datasets/DatasetFixture.h"
#include "datasets/DatasetWriter.h"
#include "datasets/TitleLine.h"
#include "frame/ErrorLog.h"
#include "frame/Global.h"

#include <QFile>
#include <functional>

using DatasetReaderTest = DatasetTest;

namespace {

// The golden file of the individual run with one line replaced (1-based).
QByteArray withLine(QByteArray bytes, int number, const QByteArray& text) {
    QByteArrayList lines = bytes.split('\n');
    lines[number - 1] = text + '\r';
    return lines.join('\n');
}

// The same with the chain number of the nuclide header on line `number` (columns 61-70)
// replaced.
QByteArray withChain(const QByteArray& bytes, int number, const QByteArray& chain) {
    return withLine(bytes, number,
                    bytes.split('\n')[number - 1].left(60) + chain.rightJustified(10));
}

} // namespace

TEST_F(DatasetReaderTest, ReadingAGoldenFileAndWritingItAgainGivesTheSameBytes) {
    for (const GoldenCase& c : goldenCases) {
        DatasetName = c.title;
        DatasetPrefix = c.prefix;
        DatasetValues values = editorDefaults();
        ASSERT_TRUE(readBack(goldenBytes(c.file), values)) << c.file;
        // What the editor's source-count and plume handlers show.
        fillExitGrid(values);
        fillPlumeGrid(values);
        EXPECT_EQ(written(values), goldenBytes(c.file)) << c.file;
    }
    EXPECT_TRUE(prompter.messages().empty());
}

TEST_F(DatasetReaderTest, FillsTheEditorsValuesAndTheNuclideTable) {
    DatasetValues values = editorDefaults();
    ASSERT_TRUE(readBack(goldenBytes("individual_momentum.dat"), values));
    EXPECT_EQ(values.DatasetSaveDate, QDateTime(QDate(2026, 3, 5), QTime(14, 7)));
    EXPECT_EQ(values.LastRunDate, "Mar  5, 2026  02:07 pm");
    EXPECT_TRUE(values.WinDirRadBut);
    EXPECT_EQ(values.FileCombo, "site1");
    EXPECT_EQ(values.StateCombo, "Ohio");
    EXPECT_EQ(values.txtDecayTime, "100.0000");
    EXPECT_EQ(values.AnnTempText, "15.00");
    EXPECT_EQ(values.HgtLidText, "1000");
    const std::array<QString, 6> distances{"500", "1000", "2000", "", "6000", ""};
    EXPECT_TRUE(std::equal(distances.begin(), distances.end(), values.distText.begin()));
    EXPECT_EQ(values.PlumeType, "Momentum");
    EXPECT_EQ(values.SrcCntCombo, "2");
    EXPECT_EQ(values.PlumeGridValues[0], 12.5);
    EXPECT_FALSE(values.ChiYesRadBut);

    ASSERT_EQ(values.Nuclides.size(), 3);
    const NuclideRow& cs137 = values.Nuclides[1];
    EXPECT_EQ(cs137.NUCLIDE, "Cs-137");
    EXPECT_EQ(cs137.CHAIN, "0");
    EXPECT_EQ(cs137.REL[0], "3.000E-02");
    EXPECT_EQ(cs137.REL[1], "-2.500E-03");
    EXPECT_EQ(cs137.REL[2], "0.000E+00");
    EXPECT_EQ(cs137.SIZE, "0.5");
    EXPECT_EQ(cs137.FMS, "F");
    EXPECT_EQ(cs137.CFORM, "Particulate");
    EXPECT_EQ(values.Nuclides[0].SIZE, "1.");
    // The working table holds the same rows.
    EXPECT_EQ(readNuclideTable(*de), values.Nuclides);
}

TEST_F(DatasetReaderTest, PopulationRunTakesTheFileFromTheFolder) {
    DatasetValues values = editorDefaults();
    values.distText[0] = "100";
    ASSERT_TRUE(
        readBack(goldenBytes("population_fixed.dat").replace("PopFiles/", "POPFILES/"), values));
    EXPECT_TRUE(values.PopRadBut);
    EXPECT_TRUE(values.PopDirRadBut);
    EXPECT_EQ(values.File2Combo, "TESTPOP");
    EXPECT_EQ(values.distText[0], "100"); // the distance boxes are not touched
    EXPECT_FALSE(values.WinDirRadBut);
    EXPECT_EQ(values.FileLabel, ProgDir + "Custom/SITE9.WND");
    EXPECT_EQ(values.AnnTempText, "500.00");
    EXPECT_EQ(values.SourceText, "Entered");
    EXPECT_EQ(values.MeatHomeText, "1.00");
}

TEST_F(DatasetReaderTest, EditedFiles) {
    const QByteArray individual = goldenBytes("individual_momentum.dat");
    const qsizetype densityEnd = individual.indexOf("--DecayStep--");
    const QByteArray head = individual.left(densityEnd);
    const struct {
        const char* what;
        QByteArray bytes;
        std::function<void(const DatasetValues&)> check;
    } cases[] = {
        {"an older times line", withLine(individual, 12, "  25 "),
         [](const DatasetValues& v) {
             EXPECT_EQ(v.txtDecayTime, "25");
             EXPECT_EQ(v.txtShortDecayTime, "500");
         }},
        {"no tags", head,
         [](const DatasetValues& v) {
             EXPECT_EQ(v.txtDataStep, "1");
             EXPECT_TRUE(v.chkLimitNuclides);
             EXPECT_EQ(v.txtLength, "5");
         }},
        {"only the length tag", head + "--Children--12\r\n",
         [](const DatasetValues& v) {
             EXPECT_EQ(v.txtDataStep, "1");
             EXPECT_TRUE(v.chkLimitNuclides);
             EXPECT_EQ(v.txtLength, "12");
         }},
        {"a tag in the comment", withLine(individual, 10, "--Children--9"),
         [](const DatasetValues& v) { EXPECT_EQ(v.txtLength, "5"); }},
        {"line feeds only", QByteArray(individual).replace("\r\n", "\n"),
         [](const DatasetValues& v) {
             EXPECT_EQ(v.txtDataStep, "1");
             EXPECT_EQ(v.txtLength, "5");
             EXPECT_EQ(v.Nuclides.size(), 3);
         }},
        {"zero plume code",
         withLine(individual, 13, "         0         0         3         0         1        3"),
         [](const DatasetValues& v) {
             EXPECT_EQ(v.PlumeType, "Zero");
             EXPECT_EQ(v.PlumeGridValues[0], 0);
         }},
        {"a blank chain and an empty release",
         withLine(withLine(individual, 28,
                           "Cs-137             F       0.5 3.900e-08 1.300e-08 5.480e-05"),
                  29, " 3.000E-02"),
         [](const DatasetValues& v) {
             EXPECT_EQ(v.Nuclides[1].CHAIN, "0");
             EXPECT_EQ(v.Nuclides[1].REL[1], "0.000E+00");
         }},
        {"chain numbers in other forms of a whole number",
         withChain(withChain(individual, 24, "1E+01"), 28, "+7.0"),
         [&](const DatasetValues& v) {
             EXPECT_EQ(v.Nuclides[0].CHAIN, "10");
             EXPECT_EQ(v.Nuclides[1].CHAIN, "7");
             EXPECT_EQ(readNuclideTable(*de), v.Nuclides);
         }},
        {"a custom wind file in another folder",
         withLine(individual, 3, "/home/user/Wind/site1.wnd"),
         [](const DatasetValues& v) {
             EXPECT_FALSE(v.WinDirRadBut);
             EXPECT_EQ(v.FileLabel, "/home/user/Wind/site1.wnd");
         }},
        {"the date form of earlier files",
         withLine(individual, 1, "Nov  6, 1995  03:38 pm        Nov  6, 1995  03:38 pm  "),
         [](const DatasetValues& v) {
             EXPECT_EQ(v.DatasetSaveDate, QDateTime(QDate(1995, 11, 6), QTime(15, 38)));
             EXPECT_EQ(v.LastRunDate, "Nov  6, 1995  03:38 pm");
         }},
    };
    for (const auto& c : cases) {
        DatasetValues values = editorDefaults();
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(readBack(c.bytes, values));
        c.check(values);
    }
    EXPECT_TRUE(prompter.messages().empty());
}

TEST_F(DatasetReaderTest, FailuresShowTheirNumberAndDescription) {
    const QByteArray individual = goldenBytes("individual_momentum.dat");
    // A file of 121 nuclide blocks.
    QByteArray many = individual.left(individual.indexOf("         3         0         0\r\n"));
    many += "       121         0         0\r\n";
    for (int i = 0; i < 121; ++i)
        many += "Cs-137             F       0.5\r\n 1.000E+00\r\n\r\nParticulate\r\n";
    const struct {
        const char* what;
        QByteArray bytes;
        const char* message;
    } cases[] = {
        {"line 1 under 30 characters", withLine(individual, 1, "3/5/2026 2:07:00 PM          "),
         "An error occurred with Number 5 and Description Invalid procedure call or argument"},
        {"a source count not in the list", withLine(individual, 19, "         0"),
         "An error occurred with Number 383 and Description 'Text' property is read-only"},
        {"a plume field that is no number",
         withLine(individual, 20, "     30.00      1.20    abc    0.000E+00"),
         "An error occurred with Number 13 and Description Type mismatch"},
        {"a 121st nuclide block", many,
         "An error occurred with Number 9 and Description Subscript out of range"},
        {"a file ending before the density line",
         individual.left(individual.indexOf("T         F")),
         "An error occurred with Number 62 and Description Input past end of file"},
    };
    for (const auto& c : cases) {
        prompter.requests.clear();
        DatasetValues values = editorDefaults();
        EXPECT_FALSE(readBack(c.bytes, values)) << c.what;
        EXPECT_EQ(prompter.messages(), std::vector<QString>{c.message}) << c.what;
    }
    ASSERT_EQ(prompter.requests.back().title, "TORIX30");
    EXPECT_FALSE(QFile::exists(ErrorLogPath()));
}

// The working table would keep such a chain number as another number (infinity, 2) or as none,
// while the editor's row kept the text.
TEST_F(DatasetReaderTest, AChainNumberThatIsNoWholeNumberFailsTheReadNamingItsLine) {
    const QByteArray individual = goldenBytes("individual_momentum.dat");
    for (const char* chain : {"1E309", "1.5", "ab", "2147483648"}) {
        prompter.requests.clear();
        DatasetValues values = editorDefaults();
        EXPECT_FALSE(readBack(withChain(individual, 28, chain), values)) << chain;
        EXPECT_EQ(prompter.messages(),
                  std::vector<QString>{
                      QString("An error occurred with Number 13 and Description Nuclide Cs-137 "
                              "(Datasets/READ.dat line 28): the chain number \"%1\" is not a "
                              "whole number from -2147483647 to 2147483647")
                          .arg(chain)});
    }
}

TEST_F(DatasetReaderTest, TheFailedReadKeepsTheNuclidesReadSoFar) {
    const QByteArray individual = goldenBytes("individual_momentum.dat");
    DatasetValues values = editorDefaults();
    EXPECT_FALSE(readBack(individual.left(individual.indexOf("Xx-999")), values));
    de->Nuclide();
    EXPECT_EQ(de->rsNuclide.recordCount(), 2);
}

TEST_F(DatasetReaderTest, ANewDatasetFromTheTemplateReads) {
    DatasetName = "New One";
    DatasetPrefix = "NEW1";
    const QString path = DatasetsDir + "NEW1.dat";
    ASSERT_TRUE(QFile::copy(ProgDir + "Blank.Dat", path));
    ChangeDataSetName(DatasetName, DatasetPrefix, path);
    DatasetDir = DatasetsDir;
    DatasetValues values = editorDefaults();
    EXPECT_TRUE(LoadDataInfo(values, *de));
    EXPECT_TRUE(prompter.messages().empty());
    EXPECT_EQ(values.PlumeType, "Bouyant");
    EXPECT_EQ(values.SrcCntCombo, "1");
    EXPECT_TRUE(values.Nuclides.isEmpty());
}
