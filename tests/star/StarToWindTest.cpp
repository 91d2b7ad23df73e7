#include "star/StarToWind.h"
#include "frame/Global.h"
#include "popwind/ScanFile.h"
#include "runtime/TextFile.h"
#include "star/StarFixture.h"
#include "star/StarWindowFixture.h"
#include "star/core/StarFile.h"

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

} // namespace
