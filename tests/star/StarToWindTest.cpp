#include "star/StarToWind.h"
#include "frame/ExecCmd.h"
#include "frame/Global.h"
#include "popwind/ScanFile.h"
#include "runtime/TextFile.h"
#include "star/StarFixture.h"
#include "star/StarWindowFixture.h"
#include "star/core/StarFile.h"
#include "support/FileMark.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

using namespace startest;
using Kind = ScriptedPrompter::Kind;

namespace {

class StarToWindTest : public StarWindowTest {
protected:
    // The last message shown; empty when none.
    QString lastMessage() const {
        const auto messages = prompter.messages();
        return messages.empty() ? QString() : messages.back();
    }
};

TEST_F(StarToWindTest, TheConversionGivesWindFilesThatPassTheWindChecks) {
    for (const char* name : {"site", "gaps"}) {
        SCOPED_TRACE(name);
        const QString wind = inTemp(QString(name) + ".wnd");
        EXPECT_EQ(convertStarFile(fixture(QString(name) + ".str"), wind), "");
        EXPECT_EQ(bytesOf(wind), bytesOf(golden(QString(name) + ".wnd")));
        ScanFile(wind, "Wind");
        EXPECT_EQ(lastMessage(), "Wind File scan is successful");
    }
}

// A STAR file "SITE" (no period) names site.str to the converter as SITE.Str, found whatever its
// case; OUT becomes OUT.Wnd, and the program says where it went. The stale log goes before the run,
// the old wind file only when the new one is whole.
TEST_F(StarToWindTest, CreateWindFileRunsTheConverterInTheStarFolder) {
    installPrograms();
    const QString star = StarDir + u'/';
    ASSERT_TRUE(QFile::copy(fixture("site.str"), star + "site.str"));
    writeLines(star + "SITE", {});
    writeLines(star + "Log.Txt", {"stale log"});
    writeLines(star + "OUT.Wnd", {"old wind file"});
    NewStarMAINForm* tool = openTool();

    prompter.fileNames = {star + "SITE", star + "OUT"};
    click(tool, "Command3D2");
    EXPECT_EQ(lastMessage(), "Wind File Created:\r" + star + "OUT.Wnd");
    const QStringList wind = rt::readLines(star + "OUT.Wnd");
    ASSERT_EQ(wind.size(), 33);
    EXPECT_EQ(wind[0], "From STAR file SITE.Str");
    EXPECT_EQ(wind.mid(1), rt::readLines(golden("site.wnd")).mid(1));
    EXPECT_EQ(rt::readText(star + "Log.Txt"),
              "Wind file " + star + "OUT.Wnd written from STAR file " + star + "SITE.Str.\r\n");

    writeLines(star + "ZERO.str", starFileLines({}));
    const QByteArray before = bytesOf(star + "OUT.Wnd");
    prompter.fileNames = {star + "ZERO.str", star + "OUT.Wnd"};
    click(tool, "Command3D2");
    EXPECT_EQ(lastMessage(), "Create Wnd File Procedure Aborted.\rWind File OUT.Wnd Not Created\r"
                             "See Log.Txt in " +
                                 StarDir);
    EXPECT_EQ(bytesOf(star + "OUT.Wnd"), before);
    EXPECT_TRUE(rt::readText(star + "Log.Txt").contains("total 0"));
    EXPECT_TRUE(tool->isVisible());
}

// A converter that cannot write its log (a folder at its name) exits 3 where it wrote the wind
// file and 1 where it did not, and the window says the log was not written, naming what lies at
// its name, rather than that all went well or that the log tells why.
TEST_F(StarToWindTest, AConverterThatCannotWriteItsLogSaysTheLogWasNotWritten) {
    installPrograms();
    const QString star = StarDir + u'/';
    ASSERT_TRUE(QFile::copy(fixture("site.str"), star + "site.str"));
    writeLines(star + "ZERO.str", starFileLines({}));
    ASSERT_TRUE(QDir().mkdir(star + "Log.Txt"));
    const QString notLogged =
        "The converter's log " + star + "Log.Txt was not written: it is a folder.";
    const struct {
        const char* starFile;
        int exitCode;
        QString said;
    } cases[] = {
        {"site.str", 3, "Wind File Created:\r" + star + "OUT.Wnd\r" + notLogged},
        {"ZERO.str", 1,
         "Create Wnd File Procedure Aborted.\rWind File OUT.Wnd Not Created\r" + notLogged},
    };
    NewStarMAINForm* tool = openTool();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.starFile);
        QFile::remove(star + "OUT.Wnd");
        const ExecResult run =
            ExecCmd(star + "airpick", {c.starFile, "BYHAND.Wnd", "Log.Txt"}, StarDir);
        EXPECT_EQ(run.ending, ExecResult::Ending::Exited);
        EXPECT_EQ(run.exitCode, c.exitCode);

        prompter.requests.clear();
        prompter.fileNames = {star + c.starFile, star + "OUT"};
        click(tool, "Command3D2");
        const auto messages = prompter.of(Kind::Message);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, c.said);
        EXPECT_EQ(messages[0].icon, MsgIcon::Exclamation);
        if (c.exitCode == 3) {
            EXPECT_EQ(rt::readLines(star + "OUT.Wnd").mid(1),
                      rt::readLines(golden("site.wnd")).mid(1));
        } else {
            EXPECT_FALSE(QFile::exists(star + "OUT.Wnd"));
        }
        EXPECT_TRUE(QFileInfo(star + "Log.Txt").isDir());
    }
}

// A wind file that names one of the program folder's own files, however the path names it, is
// refused before the converter runs: a run may be reading it.
TEST_F(StarToWindTest, CreateWindFileRefusesTheProgramFoldersOwnFiles) {
    installPrograms();
    const QString star = StarDir + u'/';
    ASSERT_TRUE(QFile::copy(fixture("site.str"), star + "site.str"));
    writeLines(ProgDir + "INPUT.WND", {"the wind file of a run"});
    ASSERT_TRUE(QFile::link(ProgDir + "INPUT.WND", star + "LINKED.WND"));
    NewStarMAINForm* tool = openTool();

    for (const QString& wind : {ProgDir + "INPUT.WND", star + "../input.wnd", star + "LINKED.WND",
                                ProgDir + "Blank.Dat"}) {
        SCOPED_TRACE(wind.toStdString());
        prompter.requests.clear();
        prompter.fileNames = {star + "site.str", wind};
        click(tool, "Command3D2");
        const auto messages = prompter.of(Kind::Message);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].title, "Reserved Name");
        EXPECT_EQ(messages[0].text.toStdString(),
                  ("Create Wnd File Procedure Aborted.\r" + QFileInfo(wind).absoluteFilePath() +
                   " names one of the program folder's own files, which the "
                   "program reads and writes itself.\rPlease choose "
                   "another file name or folder.")
                      .toStdString());
    }
    EXPECT_EQ(rt::readLines(ProgDir + "INPUT.WND"), QStringList{"the wind file of a run"});
    EXPECT_FALSE(QFile::exists(star + "Log.Txt"));
}

// A mark on the converter's log, on the wind file or on either's folder is named with what to do
// before the log is removed or the converter runs: the log stays, no file is written.
TEST_F(StarToWindTest, CreateWindFileNamesAMarkBeforeAnythingChanges) {
    installPrograms();
    const QString star = StarDir + u'/';
    ASSERT_TRUE(QFile::copy(fixture("site.str"), star + "site.str"));
    writeLines(star + "Log.Txt", {"stale log"});
    const QString winds = inTemp("winds");
    QDir().mkpath(winds);
    writeLines(winds + "/OLD.Wnd", {"old wind file"});
    NewStarMAINForm* tool = openTool();

    const QString log = "Create Wnd File Procedure Aborted.\rThe converter's log " + star +
                        "Log.Txt cannot be written: ";
    const QString createAgain =
        ".\rAsk the system's administrator to lift the mark, then create the wind file again.";
    const QString wind = "Create Wnd File Procedure Aborted.\rThe wind file " + winds;
    const QString otherFolder =
        ".\rAsk the system's administrator to lift the mark, or choose another folder.";
    const struct {
        const char* what;
        QString marked;
        FileMark::Kind kind;
        QString windFile;
        QString said;
    } cases[] = {
        {"the STAR folder append-only", StarDir, FileMark::AppendOnly, winds + "/NEW.Wnd",
         log + "its folder " + StarDir + " is marked append-only" + createAgain},
        {"the log immutable", star + "Log.Txt", FileMark::Immutable, winds + "/NEW.Wnd",
         log + "it is marked immutable" + createAgain},
        {"a new wind file in an append-only folder", winds, FileMark::AppendOnly,
         winds + "/NEW.Wnd",
         wind + "/NEW.Wnd cannot be written: its folder " + winds + " is marked append-only" +
             otherFolder},
        {"a wind file in an immutable folder", winds, FileMark::Immutable, winds + "/OLD.Wnd",
         wind + "/OLD.Wnd cannot be written: its folder " + winds + " is marked immutable" +
             otherFolder},
        {"a wind file marked immutable", winds + "/OLD.Wnd", FileMark::Immutable,
         winds + "/OLD.Wnd",
         wind + "/OLD.Wnd cannot be written: it is marked immutable.\rAsk the system's "
                "administrator to lift the mark, or choose another file name."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        prompter.requests.clear();
        {
            const FileMark mark(c.marked, c.kind);
            if (!mark.isActive()) GTEST_SKIP() << "marks are refused here";
            prompter.fileNames = {star + "site.str", c.windFile};
            click(tool, "Command3D2");
        }
        const auto messages = prompter.of(Kind::Message);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, c.said);
        EXPECT_EQ(messages[0].title, "Error");
        EXPECT_EQ(rt::readLines(star + "Log.Txt"), QStringList{"stale log"});
        EXPECT_EQ(QDir(winds).entryList(QDir::Files | QDir::Hidden), QStringList{"OLD.Wnd"});
        EXPECT_EQ(rt::readLines(winds + "/OLD.Wnd"), QStringList{"old wind file"});
        EXPECT_EQ(QDir(StarDir).entryList({".*saving"}, QDir::Files | QDir::Hidden), QStringList());
    }
}

} // namespace
