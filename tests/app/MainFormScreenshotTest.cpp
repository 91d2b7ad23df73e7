#include "app/IntroForm.h"
#include "app/MainForm.h"
#include "frame/Global.h"
#include "support/ProgramFolderFixture.h"

#include <QAction>
#include <QCoreApplication>
#include <QMdiArea>
#include <QPixmap>
#include <QToolBar>
#include <QToolButton>

namespace {

class MainFormScreenshotTest : public ProgramFolderTest {};

// Saves the main window right after start-up, splash up, as MainForm.png beside the test program
// for a look by eye, and checks what a look would: the splash lies inside the frame's document
// area and every toolbar button shows.
TEST_F(MainFormScreenshotTest, StartUpShowsToolbarMenusAndSplashInsideTheFrame) {
    MainForm form(ProgDir);
    form.MDIForm_Load();
    QCoreApplication::processEvents();

    auto* splash = form.registry().find<IntroForm>();
    ASSERT_NE(splash, nullptr);
    ASSERT_TRUE(splash->isVisible());
    EXPECT_TRUE(form.mdiArea()->viewport()->rect().contains(splash->geometry()));

    int shownButtons = 0;
    for (QAction* action : form.toolbar()->actions())
        if (auto* button = qobject_cast<QToolButton*>(form.toolbar()->widgetForAction(action)))
            if (button->isVisible() && !button->icon().isNull()) ++shownButtons;
    EXPECT_EQ(shownButtons, 15);

    const QPixmap shot = form.grab();
    EXPECT_TRUE(shot.save(QCoreApplication::applicationDirPath() + "/MainForm.png"));
}

} // namespace
