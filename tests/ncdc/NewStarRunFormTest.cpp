#include "frame/BusyGuard.h"
#include "ncdc/ControlFile.h"
#include "ncdc/NcdcWindowsFixture.h"
#include "runtime/TextFile.h"
#include "star/NewStarCalcInfoForm.h"
#include "star/core/StarFile.h"
#include "support/FileMark.h"

#include <QLineEdit>
#include <QProcess>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>

using namespace ncdctest;

namespace {

// The hand-worked run: station 14821 (39.99 N, 82.88 W, Eastern), June 1990 only, on the cards of
// cards_14821_90.y (sun times and altitudes by the STAR tool's series; night from an hour before
// sunset, 18.97 h, to an hour after sunrise, 6.13 h):
//   card  hour  cover/ceiling   knots  dir  index          class  speed class  sector
//    1     13   0, none           3    090  4 (72.5 deg)   A      1            5 E
//    2     12   3, none           5    100  4 (72.0 deg)   A      2            5 E
//    3     09   2, none           7    360  3 (42.5 deg)   B      3            1 N
//    4     14   7, 5000 ft        8    180  4-2 = 2        C      3            9 S
//    5     15   10, 3000 ft      12    270  0 (overcast)   D      4           13 W
//    6     11   10, 10000 ft     11    020  4-1-1 = 2      D      4            2 NNE
//    7     02   2 (night)         4    350  -2             F      2            1 N
//    8     23   8 (night)         6    220  -1             E      2           11 SW
//    9     03   0 (night)         2    160  -2             G->F   1            8 SSE
//   10     04   1 (night)         0    calm -2             G->F   calm
//   11     05   speed missing                               missing
//   12     18   4, none           5    310  2 (20.9 deg)   C      2           15 NW
//   13     July                                             outside the months
//   14     10   8, none          10    060  3 (53.9 deg)   C      3            4 ENE
//   15     07   6, none           1    130  2 (19.8 deg)   B      1            7 SE
// N = 13 counted hours (1 calm); each counts 1/13. The calm hour of F is spread over F's speed
// class 1 cells in proportion to their sectors' hours in speed classes 1 and 2: sector N (card 7)
// and sector SSE (card 9) half each.
struct Cell {
    int speed, sector, stability;
    double hours;
};
const Cell HandWorked[] = {
    {1, 5, 1, 1},  {2, 5, 1, 1},   {3, 1, 2, 1},   {1, 7, 2, 1}, {3, 9, 3, 1},
    {2, 15, 3, 1}, {3, 4, 3, 1},   {4, 13, 4, 1},  {4, 2, 4, 1}, {2, 11, 5, 1},
    {2, 1, 6, 1},  {1, 8, 6, 1.5}, {1, 1, 6, 0.5},
};

ControlSettings columbus() {
    return easternRun("14821", "JUNE AT COLUMBUS", "39.99", "82.88");
}

// Runs the generator on files of the STAR folder and returns its exit code.
int runGenerator(const QString& output, const QString& control, const QString& cards,
                 const QString& star) {
    QProcess generator;
    generator.setWorkingDirectory(StarDir);
    generator.start(StarDir + "/Orvanta", {StarDir + u'/' + output, StarDir + u'/' + control,
                                           StarDir + u'/' + cards, StarDir + u'/' + star});
    EXPECT_TRUE(generator.waitForFinished(60000));
    return generator.exitCode();
}

// A report line "label: count" as the generator writes it.
QString counted(const char* label, int hours) {
    return rt::padRight(QLatin1String(label), 22) + rt::padLeft(QString::number(hours), 6);
}

class NewStarRunFormTest : public NcdcWindowsTest {
protected:
    void SetUp() override {
        NcdcWindowsTest::SetUp();
        installPrograms();
        QFile::copy(fixture("cards_14821_90.y"), StarDir + "/JUNE90.Y");
        ControlSettings june = columbus();
        june.monthly = true;
        june.months[5] = true;
        writeControlFile(StarDir + "/JUNE90.NWO", june);
        NewStar.NwoFileName = "JUNE90.NWO";
        NewStar.MetFileName = "JUNE90.Y";
    }
    void TearDown() override {
        qunsetenv("TORIX_GENERATOR_WAIT_MS");
        qunsetenv("TORIX_GENERATOR_FAIL");
        NcdcWindowsTest::TearDown();
    }

    // Runs the generator from the window and waits for its end.
    NewStarRunForm& run(const QString& star = "JUNE90") {
        NewStarRunForm& w = runWindow();
        w.OutText->setText("JUNE90");
        w.StarText->setText(star);
        QSignalSpy ended(&w, &NewStarRunForm::generatorEnded);
        w.AddButt->click();
        // A generator that cannot start ends the run at once.
        if (ended.isEmpty()) {
            EXPECT_TRUE(ended.wait(60000));
        }
        return w;
    }
};

TEST_F(NewStarRunFormTest, TheGeneratorsStarFileHoldsTheHandWorkedFrequencies) {
    NewStarRunForm& w = run();
    EXPECT_EQ(w.OutText->text(), "JUNE90.out");
    EXPECT_EQ(w.StarText->text(), "JUNE90.Str");
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_TRUE(frequencyViewShownForNcdc());
    EXPECT_FALSE(form().registry().find<NewStarCalcInfoForm>()->isVisible());
    EXPECT_FALSE(w.isVisible());
    EXPECT_EQ(NewStar.StarFileName, StarDir + "/JUNE90.Str");

    const auto freq = readStarFile(StarDir + "/JUNE90.Str");
    ASSERT_TRUE(freq);
    StarFreqArray expected{};
    for (const Cell& c : HandWorked)
        expected[size_t(c.speed)][size_t(c.sector)][size_t(c.stability)] = c.hours / 13;
    for (size_t i = 1; i <= 6; ++i)
        for (size_t j = 1; j <= 16; ++j)
            for (size_t k = 1; k <= 6; ++k) {
                EXPECT_NEAR((*freq)[i][j][k], expected[i][j][k], 5e-6) << i << " " << j << " " << k;
                EXPECT_EQ(NewStar.StarFreq[i][j][k], (*freq)[i][j][k]);
            }

    const QStringList report = rt::readLines(StarDir + "/JUNE90.out");
    for (const QString& line :
         {counted("Hours read:", 15), counted("Outside the months:", 1), counted("Missing:", 1),
          counted("Counted:", 13), counted("of which calm:", 1), QString("  A     2"),
          QString("  B     2"), QString("  C     3"), QString("  D     2"), QString("  E     1"),
          QString("  F     3  (2 of them G)"),
          rt::padRight("Model:", 22) + "5 TORIX-PC (STAR file arrangement of the STAR tool)",
          rt::padRight("Months:", 22) + "Jun", QString("STAR file written.")})
        EXPECT_TRUE(report.contains(line)) << line.toStdString() << "\n" << joined(report);
}

TEST_F(NewStarRunFormTest, AStaleStarFileGoesFirstAndAFailedRunSaysWhereToLook) {
    writeLines(StarDir + "/JUNE90.Str", {"1", "2", "3", "4", "5", "6"});
    qputenv("TORIX_GENERATOR_FAIL", "Orvanta");
    NewStarRunForm& w = run();
    EXPECT_FALSE(QFile::exists(StarDir + "/JUNE90.Str"));
    EXPECT_EQ(shown(), QStringList({"Error: Operation Not Successful\rSTAR File(JUNE90.Str) Not "
                                    "Created\rCheck JUNE90.out For Possible Cause"}));
    EXPECT_TRUE(w.isVisible());
    EXPECT_EQ(form().registry().find<NewStarSpreadNCDCForm>(), nullptr);
    EXPECT_TRUE(rt::readText(StarDir + "/JUNE90.out").contains("told to fail"));

    prompter.requests.clear();
    QFile::remove(StarDir + "/Orvanta");
    run();
    EXPECT_EQ(shown(), QStringList({"Error: Operation Not Successful\rSTAR Generator Could Not Be "
                                    "Started"}));
    EXPECT_FALSE(BusyGuard::active());
}

TEST_F(NewStarRunFormTest, TheProgramIsBusyUntilTheGeneratorEndsYetMayBeClosed) {
    qputenv("TORIX_GENERATOR_WAIT_MS", "400");
    NewStarRunForm& w = runWindow();
    w.OutText->setText("JUNE90");
    w.StarText->setText("JUNE90");
    QSignalSpy ended(&w, &NewStarRunForm::generatorEnded);
    w.AddButt->click();
    EXPECT_TRUE(BusyGuard::active());
    EXPECT_FALSE(BusyGuard::refusesClose());
    w.AddButt->click(); // a second run does not start while one runs
    ASSERT_TRUE(ended.wait(60000));
    EXPECT_EQ(ended.count(), 1);
    EXPECT_FALSE(BusyGuard::active());

    // Closing the program while the generator waits ends it without a question.
    qputenv("TORIX_GENERATOR_WAIT_MS", "60000");
    w.show();
    w.AddButt->click();
    EXPECT_TRUE(BusyGuard::active());
    EXPECT_TRUE(form().close());
    EXPECT_TRUE(shown().isEmpty());
}

TEST_F(NewStarRunFormTest, PreChecksRefuseTheRunAndKeepTheExtensionsAdded) {
    NewStarRunForm& w = runWindow();
    EXPECT_EQ(w.windowTitle(), "Run Information");
    EXPECT_EQ(w.InText->text(), "JUNE90.NWO");
    EXPECT_EQ(w.MetText->text(), "JUNE90.Y");
    ASSERT_TRUE(screenshot(w, "NewStarRunForm"));
    w.OutText->setText("RUN1");
    w.InText->setText("JUNE90");
    w.AddButt_Click();
    EXPECT_EQ(shown(),
              QStringList({"Error: The Following Items Need to be Filled out:\rInput File Name "
                           "Needs An Extension\rInput File Does Not Exist\rSTAR File Name\r\rRun "
                           "Aborted"}));
    EXPECT_EQ(w.OutText->text(), "RUN1.out");
    EXPECT_FALSE(BusyGuard::active());

    // The right mouse button picks a file; a name without a period gets the box's extension.
    // The two files the generator writes may be new, the two it reads must exist.
    prompter.fileNames = {"/data/RUN", "", "/data/june.y90", "/data/REPORT"};
    QTest::mouseClick(w.InText, Qt::RightButton);
    QTest::mouseClick(w.MetText, Qt::RightButton);
    QTest::mouseClick(w.StarText, Qt::RightButton);
    QTest::mouseClick(w.OutText, Qt::RightButton);
    EXPECT_EQ(w.InText->text(), "/data/RUN.inp");
    EXPECT_EQ(w.MetText->text(), "JUNE90.Y");
    EXPECT_EQ(w.StarText->text(), "/data/june.y90");
    EXPECT_EQ(w.OutText->text(), "/data/REPORT.out");
    const auto dialogs = prompter.of(ScriptedPrompter::Kind::OpenFile);
    ASSERT_EQ(dialogs.size(), 4u);
    EXPECT_EQ(dialogs[0].file.title, "Name of NCDC File Format File To Open");
    EXPECT_EQ(dialogs[2].file.filter, "*.str|*.str|*.*|*.*");
    EXPECT_EQ(dialogs[3].file.title, "Name of Output File To Use");
    const bool mustExist[] = {true, true, false, false};
    for (size_t i = 0; i < 4; ++i)
        EXPECT_EQ(dialogs[i].file.mustExist, mustExist[i]) << dialogs[i].file.title.toStdString();

    // Typed names: letters of either case, digits and path characters; no blank, no hyphen.
    w.OutText->clear();
    QTest::keyClicks(w.OutText, "/tmp/Run-1 x_2:a\\b.OUT");
    EXPECT_EQ(w.OutText->text(), "/tmp/Run1x_2:a\\b.OUT");

    w.HelpButt_Click();
    w.CancelButt_Click();
    EXPECT_EQ(helpFile(), StarDir + "/HelpRunF.TXT");
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(form().registry().find<NewStarStarform>()->isVisible());
}

// A file the generator writes that names one of the program folder's own files is refused
// before anything is removed or started: a run may be reading it.
TEST_F(NewStarRunFormTest, TheProgramFoldersOwnFilesAreRefusedBeforeTheRun) {
    writeLines(ProgDir + "INPUT.WND", {"the wind file of a run"});
    NewStarRunForm& w = runWindow();
    w.OutText->setText("JUNE90");
    w.StarText->setText("../INPUT.WND");
    w.AddButt_Click();
    EXPECT_EQ(shown(), QStringList({"Reserved Name: Run Aborted\r" + StarDir +
                                    "/../INPUT.WND names one of the program folder's own files, "
                                    "which the program reads and writes itself.\rPlease choose "
                                    "another file name or folder."}));
    EXPECT_EQ(rt::readLines(ProgDir + "INPUT.WND"), QStringList{"the wind file of a run"});
    EXPECT_FALSE(QFile::exists(StarDir + "/JUNE90.out"));
    EXPECT_FALSE(BusyGuard::active());
}

// A mark on the output or STAR file, or on their folder, is named with what to do before the
// stale STAR file goes or the generator starts.
TEST_F(NewStarRunFormTest, AMarkOnAFileTheRunWritesIsNamedBeforeTheRun) {
    const QString output = StarDir + "/JUNE90.out";
    const QString star = StarDir + "/JUNE90.Str";
    writeLines(output, {"earlier report"});
    writeLines(star, {"stale"});
    const QString liftOr = ".\rAsk the system's administrator to lift the mark, or choose another ";
    const struct {
        const char* what;
        QString marked;
        FileMark::Kind kind;
        QString said;
    } cases[] = {
        {"the STAR folder append-only", StarDir, FileMark::AppendOnly,
         "The output file " + output + " cannot be written: its folder " + StarDir +
             " is marked append-only" + liftOr + "folder."},
        {"the output file append-only", output, FileMark::AppendOnly,
         "The output file " + output + " cannot be written: it is marked append-only" + liftOr +
             "file name."},
        {"the STAR file immutable", star, FileMark::Immutable,
         "The STAR file " + star + " cannot be written: it is marked immutable" + liftOr +
             "file name."},
    };
    NewStarRunForm& w = runWindow();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        prompter.requests.clear();
        w.OutText->setText("JUNE90");
        w.StarText->setText("JUNE90");
        {
            const FileMark mark(c.marked, c.kind);
            if (!mark.isActive()) GTEST_SKIP() << "marks are refused here";
            w.AddButt_Click();
            EXPECT_FALSE(BusyGuard::active());
        }
        EXPECT_EQ(shown(), QStringList{"Error: Run Aborted\r" + c.said});
        EXPECT_EQ(rt::readLines(output), QStringList{"earlier report"});
        EXPECT_EQ(rt::readLines(star), QStringList{"stale"});
        EXPECT_TRUE(w.isVisible());
    }
}

// The generator's own refusals and faults, run as the window runs it.
TEST_F(NewStarRunFormTest, TheGeneratorRefusesWhatItCannotRunAndWritesNoStarFile) {
    const QString control = controlLine(columbus());
    const auto with = [&](int column, const QString& text) {
        return QString(control).replace(column - 1, text.size(), text);
    };
    const struct {
        QString control;
        QStringList cards;
        int exitCode;
        const char* reason;
    } cases[] = {
        {with(48, "0"), {}, 2, "Refused: Model \"0\" in column 48 is not one of 1 to 5."},
        {with(8, "2"), {}, 2, "Refused: Output option \"2\" in column 8: only STAR output"},
        {control, {"1482191062113888090030000"}, 1, "Fault: Line 1 of the meteorological file is"},
        {control, {"", "148219006211388809   0000"}, 1, "Fault: No usable hour"},
        {with(49, "1100000000000"), {"1482190062113888090030000"}, 1, "Fault: No usable hour"},
    };
    for (const auto& c : cases) {
        writeLines(StarDir + "/T.NWO", {c.control});
        writeLines(StarDir + "/T.Y", c.cards);
        EXPECT_EQ(runGenerator("T.OUT", "T.NWO", "T.Y", "T.STR"), c.exitCode) << c.reason;
        EXPECT_TRUE(rt::readText(StarDir + "/T.OUT").contains(c.reason)) << c.reason;
        EXPECT_FALSE(QFile::exists(StarDir + "/T.STR")) << c.reason;
    }

    // An output name that is the STAR file's, in another letter case: nothing is written.
    writeLines(StarDir + "/T.NWO", {control});
    writeLines(StarDir + "/T.Y", {"1482190062113888090030000"});
    writeLines(StarDir + "/T.STR", {"kept"});
    EXPECT_EQ(runGenerator("t.str", "T.NWO", "T.Y", "T.STR"), 2);
    EXPECT_EQ(rt::readLines(StarDir + "/T.STR"), QStringList({"kept"}));
}

// Year 00 is a leap year, as in the sun times; a card of a month not chosen is outside the months
// whatever else it lacks.
TEST_F(NewStarRunFormTest, TheGeneratorCountsByTheTwoDigitCalendarAndTheChosenMonths) {
    ControlSettings run = columbus();
    run.year = "00";
    run.monthly = true;
    run.months[1] = run.months[2] = true; // February and March
    writeControlFile(StarDir + "/Y2K.NWO", run);
    writeLines(StarDir + "/Y2K.Y", {
                                       "1482100022912888090030000", // 29 February: counted
                                       "1482100031512888090030000", // 15 March: counted
                                       "1482100023012888090030000", // 30 February: missing
                                       "1482100  1512888090030000", // no month: missing
                                       "148210001151288809   0000", // January, no speed: outside
                                       "1482100013212888090030000", // 32 January: outside
                                   });
    EXPECT_EQ(runGenerator("Y2K.OUT", "Y2K.NWO", "Y2K.Y", "Y2K.STR"), 0);
    const QStringList report = rt::readLines(StarDir + "/Y2K.OUT");
    for (const QString& line : {counted("Hours read:", 6), counted("Outside the months:", 2),
                                counted("Missing:", 2), counted("Counted:", 2)})
        EXPECT_TRUE(report.contains(line)) << line.toStdString() << "\n" << joined(report);
}

} // namespace
