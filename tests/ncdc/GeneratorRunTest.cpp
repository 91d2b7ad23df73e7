#include "ncdc/GeneratorRun.h"
#include "ncdc/NcdcFixture.h"
#include "support/ProgramFolderFixture.h"

#include <QDir>

using namespace ncdctest;

namespace {

class GeneratorRunTest : public ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        writeLines(StarDir + "/RUN.NWO", {"12345AB1 rest of the control line"});
        writeLines(StarDir + "/LOWER.Y", {"12345ab1 and the cards"});
        writeLines(StarDir + "/OTHER.Y", {"1234595 another year"});
        writeLines(StarDir + "/SPACED.NWO", {"12345 95"});
    }
};

TEST_F(GeneratorRunTest, PreChecksCollectEveryProblemAndCompleteTheNames) {
    QDir().mkpath(tempDir.filePath("DATA.1995"));
    const QString dotted = tempDir.filePath("DATA.1995/");
    const struct {
        RunBoxes boxes;
        QStringList problems;
        QString output;
        QString star;
    } cases[] = {
        {{"", "", "", " "},
         {"Output File Name", "Input File Name", "Input File Does Not Exist",
          "Meteorological File Name", "Meteorological File Does Not Exist", "STAR File Name"},
         "",
         " "},
        {{"RUN1", "RUN", "LOWER.Y", "OUT"},
         {"Input File Name Needs An Extension", "Input File Does Not Exist"},
         "RUN1.out",
         "OUT.Str"},
        {{".ABC", "RUN.NWO", "LOWER.Y", ".ABCDEF"},
         {"Output File Name Has No Characters Before Period",
          "STAR File Name Has Too Many Characters After the Period",
          "STAR File Name Has no Characters Before Period"},
         ".ABC",
         ".ABCDEF"},
        {{"OUT.REPORT", ".NWO", "LOWER.Y", "A.STR"},
         {"Output File Name Has Too Many Characters After the Period",
          "Input File Name Has No Characters Before Period", "Input File Does Not Exist"},
         "OUT.REPORT",
         "A.STR"},
        // Periods in folder names play no part.
        {{dotted + "RUN1", "RUN.NWO", "LOWER.Y", dotted + "JUNE"},
         {},
         dotted + "RUN1.out",
         dotted + "JUNE.Str"},
        {{"A.OUT", "SPACED.NWO", "OTHER.Y", "A.STR"},
         {"Station ID or Year do Not Match For Workspace and Meteorological Files"},
         "A.OUT",
         "A.STR"},
        {{"LOWER.Y", StarDir + "/RUN.NWO", "LOWER.Y", "A.STR"},
         {"STAR and Output Files Must Differ From Input Files"},
         "LOWER.Y",
         "A.STR"},
        {{"A.OUT", "RUN.NWO", "LOWER.Y", "run.nwo"},
         {"STAR and Output Files Must Differ From Input Files"},
         "A.OUT",
         "run.nwo"},
        // The generator would write its report over the STAR file; names new to the folder
        // that differ in case alone name one file as well.
        {{"SAME", "RUN.NWO", "LOWER.Y", "same.OUT"},
         {"STAR and Output Files Must Differ"},
         "SAME.out",
         "same.OUT"},
        {{"A.STR", "RUN.NWO", "LOWER.Y", StarDir + "/a.str"},
         {"STAR and Output Files Must Differ"},
         "A.STR",
         StarDir + "/a.str"},
    };
    for (const auto& c : cases) {
        const RunCheck check = checkRun(c.boxes);
        EXPECT_EQ(joined(check.problems), joined(c.problems)) << c.boxes.output.toStdString();
        EXPECT_EQ(check.boxes.output, c.output);
        EXPECT_EQ(check.boxes.star, c.star);
    }
}

TEST_F(GeneratorRunTest, NamesThatAreNoFullPathLieInTheStarFolder) {
    const RunBoxes boxes{"A.OUT", " RUN.NWO ", "/data/JUNE.Y", "runs/A.STR"};
    EXPECT_EQ(generatorProgram(), StarDir + "/Orvanta");
    EXPECT_EQ(generatorArguments(boxes), QStringList({StarDir + "/A.OUT", StarDir + "/RUN.NWO",
                                                      "/data/JUNE.Y", StarDir + "/runs/A.STR"}));
}

TEST_F(GeneratorRunTest, AStarFileNeedsFiveLinesAndAStaleOneGoes) {
    const QString star = StarDir + "/A.STR";
    EXPECT_FALSE(starFileProduced(star));
    writeLines(star, {"1", "2", "3", "4"});
    EXPECT_FALSE(starFileProduced(star));
    writeLines(star, {"1", "2", "3", "4", ""});
    EXPECT_TRUE(starFileProduced(star));
    removeStaleStarFile(StarDir + "/a.str");
    EXPECT_FALSE(QFile::exists(star));
    removeStaleStarFile(star); // none there: nothing to do
}

// The output and then the STAR file are held to the program folder's own files, as the boxes
// name them after the checks.
TEST_F(GeneratorRunTest, TheWrittenFilesMayNotBeTheProgramFoldersOwn) {
    const struct {
        RunBoxes boxes;
        QString reserved;
    } cases[] = {
        {{"A.OUT", "RUN.NWO", "LOWER.Y", "A.STR"}, ""},
        {{"../Input.Dat", "RUN.NWO", "LOWER.Y", "../input.wnd"}, StarDir + "/../Input.Dat"},
        {{"A.OUT", "RUN.NWO", "LOWER.Y", ProgDir + "Error.Fil"}, ProgDir + "Error.Fil"},
        {{"A.OUT", ProgDir + "INPUT.WND", ProgDir + "INPUT.POP", "A.STR"}, ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(writtenProgramFile(c.boxes), c.reserved) << c.boxes.output.toStdString();
}

} // namespace
