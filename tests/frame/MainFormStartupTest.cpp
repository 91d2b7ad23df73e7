#include "frame/Global.h"
#include "frame/MainForm.h"
#include "support/ProgramFolderFixture.h"

#include <QFile>
#include <QMdiArea>

namespace {

class MainFormStartupTest : public ProgramFolderTest {};

TEST_F(MainFormStartupTest, StartsTitledWithAnEmptyFrameAndConsumesTheMarker) {
    ASSERT_TRUE(QFile::exists(inProgDir("Config.Me")));
    MainForm form(ProgDir);
    form.MDIForm_Load();

    EXPECT_EQ(form.windowTitle(), "TORIX-PC Version 3.0");
    EXPECT_TRUE(form.isVisible());
    EXPECT_TRUE(form.mdiArea()->subWindowList().isEmpty());
    EXPECT_FALSE(QFile::exists(inProgDir("Config.Me")));
    EXPECT_EQ(form.helpFile(), ProgDir + "dadadidi.hlp");
    EXPECT_TRUE(prompter.requests.empty());
}

TEST_F(MainFormStartupTest, FormsTheFolderPathsFromTheProgramFolder) {
    MainForm form(ProgDir + "elsewhere");
    form.MDIForm_Load();
    EXPECT_EQ(ProgDir, tempDir.path() + "/elsewhere/");
    EXPECT_EQ(StarDir, tempDir.path() + "/elsewhere/Star");
}

} // namespace
