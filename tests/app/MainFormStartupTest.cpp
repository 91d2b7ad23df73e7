#include "app/IntroForm.h"
#include "app/MainForm.h"
#include "frame/Global.h"
#include "support/ProgramFolderFixture.h"

#include <QAction>
#include <QFile>
#include <QMdiArea>
#include <QMdiSubWindow>

namespace {

class MainFormStartupTest : public ProgramFolderTest {};

TEST_F(MainFormStartupTest, StartsTitledWithTheSplashUp) {
    ASSERT_TRUE(QFile::exists(inProgDir("Config.Me")));
    MainForm form(ProgDir);
    form.MDIForm_Load();

    EXPECT_EQ(form.windowTitle(), "TORIX-PC Version 3.0");
    EXPECT_TRUE(form.isVisible());
    const auto windows = form.mdiArea()->subWindowList();
    ASSERT_EQ(windows.size(), 1);
    EXPECT_EQ(windows.front(), form.registry().find<IntroForm>());
    EXPECT_TRUE(windows.front()->isVisible());
    EXPECT_EQ(form.helpFile(), ProgDir + "HelpContents.txt");
    EXPECT_TRUE(form.menuItem("TOnOffOpt").isChecked());
    EXPECT_FALSE(IntroUnloaded);
    EXPECT_TRUE(prompter.requests.empty());
}

TEST_F(MainFormStartupTest, FormsTheFolderPathsFromTheProgramFolder) {
    MainForm form(ProgDir + "elsewhere");
    form.MDIForm_Load();
    EXPECT_EQ(ProgDir, tempDir.path() + "/elsewhere/");
    EXPECT_EQ(StarDir, tempDir.path() + "/elsewhere/Star");
}

// Only a start that finds the first-run marker writes the sample dataset.
TEST_F(MainFormStartupTest, OnlyTheFirstStartWritesTheSample) {
    {
        MainForm form(ProgDir);
        form.MDIForm_Load();
    }
    EXPECT_FALSE(QFile::exists(inProgDir("Config.Me")));
    ASSERT_TRUE(QFile::remove(inProgDir("Datasets/torix.dat")));
    MainForm form(ProgDir);
    form.MDIForm_Load();
    EXPECT_FALSE(QFile::exists(inProgDir("Datasets/torix.dat")));
}

} // namespace
