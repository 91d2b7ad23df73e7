#include "frame/ErrorLog.h"
#include "runtime/TextFile.h"
#include "star/FileFormatDialogs.h"
#include "star/ProcessHourlyData.h"
#include "star/StarFileDialogs.h"
#include "star/StarFixture.h"
#include "star/core/FileFormatFile.h"
#include "star/core/StarFile.h"
#include "support/ProgramFolderFixture.h"

#include <QDir>
#include <QFile>

using namespace startest;
using Kind = ScriptedPrompter::Kind;

namespace {

class StarDialogsTest : public ProgramFolderTest {
protected:
    QString inTemp(const QString& name) const { return tempDir.filePath(name); }
    void writeLines(const QString& path, const QStringList& lines) {
        rt::LineWriter out(path, rt::LineWriter::Output);
        for (const QString& line : lines)
            out.writeLine(line);
        out.commit();
    }
    void touch(const QString& path) {
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    std::vector<QString> titles() const {
        std::vector<QString> found;
        for (const auto& r : prompter.of(Kind::Message))
            found.push_back(r.title);
        return found;
    }
};

const QString NotSaved = QStringLiteral("\rStar Data will not be saved\rContinue?");

} // namespace

TEST_F(StarDialogsTest, SaveStarDataAsksUntilWrittenOrGivenUp) {
    NewStarGlobal state;
    state.StarFreq[1][1][1] = 0.5;
    QDir(tempDir.path()).mkdir(QStringLiteral("met.data"));
    touch(inTemp(QStringLiteral("met.data/june.str")));

    prompter.fileNames = {"",           inTemp("book.backup"),   inTemp("met.data/june"),
                          inTemp("*x"), inTemp("nofolder/july"), inTemp("met.data/june")};
    prompter.answers = {MsgResult::No, MsgResult::No, MsgResult::No,
                        MsgResult::No, MsgResult::No, MsgResult::Yes};
    SaveStarData(state);
    EXPECT_EQ(joined(prompter.messages()),
              joined({
                  "No File Selected" + NotSaved,
                  "File Name Has Too Many Characters After the Period" + NotSaved,
                  inTemp("met.data/june.str") + " Exists.\rOverWrite?",
                  "Illegal File Name." + NotSaved,
                  "Star Data File Could Not Be Written" + NotSaved,
                  inTemp("met.data/june.str") + " Exists.\rOverWrite?",
              }));
    EXPECT_EQ(joined(titles()),
              joined({"Information", "Error", "Error", "Error", "Error", "Error"}));
    const auto written = readStarFile(inTemp("met.data/june.str"));
    ASSERT_TRUE(written);
    EXPECT_EQ((*written)[1][1][1], 0.5);

    prompter.requests.clear();
    prompter.answers = {MsgResult::Yes};
    SaveStarData(state); // cancelled, then given up
    EXPECT_EQ(prompter.of(Kind::OpenFile).size(), 1u);
    EXPECT_EQ(prompter.of(Kind::OpenFile)[0].file.title, "Name To Save STAR Data File to");
}

TEST_F(StarDialogsTest, ViewDistributionReadsWholeFilesOnly) {
    NewStarGlobal state;
    state.StarFreq[6][16][6] = 0.25;
    QStringList shortFile = starFileLines({});
    shortFile.removeLast();
    writeLines(inTemp("short.str"), shortFile);
    prompter.fileNames = {"", inTemp(".str"), inTemp("a.b.c.d.e.f"), inTemp("short.str"),
                          golden("tiny_srdt.str")};
    for (int i = 0; i < 4; ++i)
        EXPECT_FALSE(ViewDistribution(state));
    EXPECT_EQ(
        joined(prompter.messages()),
        joined({"View Distribution Procedure Aborted.\rFile Name Has no Characters Before Period",
                "View Distribution Procedure Aborted.\rFile Name Has Too Many Characters After "
                "the Period",
                "File Does not contain all the Data\rView Distribution Aborted"}));
    EXPECT_EQ(state.StarFreq[6][16][6], 0.25);

    EXPECT_TRUE(ViewDistribution(state));
    EXPECT_EQ(state.StarFreq[6][16][6], 0);
    EXPECT_NEAR(state.StarFreq[2][1][1], 0.14286, 1e-12);
    EXPECT_EQ(state.StarFileName, golden("tiny_srdt.str"));
}

TEST_F(StarDialogsTest, SaveFileFormatRefusalsAndExtension) {
    NewStarGlobal state;
    CalcInfoValues values = tinySigmaA(state, false);
    prompter.fileNames = {inTemp("format")};
    SaveFileFormat(values, state);
    ASSERT_TRUE(QFile::exists(inTemp("format.lwo")));
    EXPECT_EQ(rt::readLines(inTemp("format.lwo")), fileFormatLines(values, state));

    prompter.fileNames = {inTemp("format"), inTemp(".lwo"), inTemp("missing/format.lwo")};
    prompter.answers = {MsgResult::No};
    SaveFileFormat(values, state);
    SaveFileFormat(values, state);
    SaveFileFormat(values, state);
    values.SiteText = QStringLiteral("Flats, Inc");
    SaveFileFormat(values, state);
    const QString aborted = QStringLiteral("Save File Format Procedure Aborted.");
    EXPECT_EQ(joined(prompter.messages()),
              joined({inTemp("format.lwo") + " Exists OverWrite?", aborted,
                      aborted + "\rFile Name Has no Characters Before Period",
                      aborted + "\rFile Could Not Be Written.",
                      aborted + "\rSite Name Must Not Contain a Comma"}));
    EXPECT_EQ(joined(titles()), joined({"File Exists", "Information", "Error", "Error", "Error"}));
}

TEST_F(StarDialogsTest, LoadFileFormatRefusesBeforeItChangesAnything) {
    NewStarGlobal saved;
    const CalcInfoValues savedValues = tinySrdt(saved, true);
    writeFileFormat(inTemp("good.swo"), savedValues, saved);
    QStringList bad = fileFormatLines(savedValues, saved);
    bad[5] = QStringLiteral("1,2,3,4,5,6,7,8,9,10,11,12");
    writeLines(inTemp("bad.swo"), bad);

    NewStarGlobal state;
    state.MetMethod = SigmaA;
    CalcInfoValues values;
    prompter.fileNames = {inTemp("none.swo"), inTemp("bad.swo"), inTemp("good.swo")};
    EXPECT_FALSE(LoadFileFormat(values, state));
    EXPECT_FALSE(LoadFileFormat(values, state));
    EXPECT_EQ(values, CalcInfoValues{});
    EXPECT_EQ(state.MetMethod, SigmaA);
    EXPECT_EQ(joined(prompter.messages()),
              joined({"Load File Format Procedure Aborted.\rFile Selected Does not Exist.",
                      "Load File Format Procedure Aborted.\rLine 6 Has 12 Fields, 16 Expected"}));

    EXPECT_TRUE(LoadFileFormat(values, state));
    EXPECT_EQ(state.MetMethod, SolarRadiation);
    EXPECT_EQ(state.ReadMode, "Comma");
    EXPECT_EQ(values.DeltaText1, "8");
    EXPECT_TRUE(values.MsecOpt);
}

TEST_F(StarDialogsTest, ProcessHourlyDataShowsTheRunsMessages) {
    NewStarGlobal state;
    const CalcInfoValues values = tinySigmaA(state, false);
    prompter.fileNames = {"", inTemp("none.y"), fixture("tiny_sigma_a.y")};
    EXPECT_FALSE(ProcessHourlyData(values, state));
    EXPECT_FALSE(ProcessHourlyData(values, state));
    EXPECT_TRUE(ProcessHourlyData(values, state));
    EXPECT_EQ(joined(prompter.messages()),
              joined({"Process Data Procedure Aborted.\rFile Selected Does not Exist."}));
    EXPECT_EQ(prompter.of(Kind::OpenFile)[0].file.title,
              "Name of Meteorological File To Get Data From");
    EXPECT_EQ(state.MetFileName, fixture("tiny_sigma_a.y"));
    EXPECT_EQ(state.ValidCount, 9);

    // A failure goes to the error log once.
    writeLines(inTemp("overflow.y"),
               {"95  6  1  4  348.7    2.5      2", "95  6  1  5  348.7    2.5  9e999"});
    prompter.requests.clear();
    prompter.fileNames = {inTemp("overflow.y")};
    EXPECT_FALSE(ProcessHourlyData(values, state));
    ASSERT_EQ(prompter.messages().size(), 1u);
    EXPECT_TRUE(prompter.messages()[0].startsWith("An error occurred and was logged"));
    const QString log = rt::readText(ErrorLogPath());
    EXPECT_EQ(log.count(QStringLiteral("Function:  PullNumbersByColumn")), 1);
}
