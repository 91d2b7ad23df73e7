#include "frame/HelpForm.h"
#include "frame/HelpTopics.h"
#include "support/MainFormFixture.h"

#include <QFileInfo>
#include <QLineEdit>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

class HelpFormTest : public MainFormTest {
public:
    void writeFile(const QString& name, const QByteArray& text) {
        QFile file(inProgDir(name));
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(text);
    }
    // What a caller does: get the window, name the file, set the caption.
    HelpForm* request(const QString& path, const QString& caption) {
        HelpForm* help = form().LoadHelpForm();
        help->PassedDataText->setText(path);
        help->setWindowTitle(caption);
        return help;
    }
};

TEST_F(HelpFormTest, ShowsTheNamedFileAndASecondRequestReplacesTextAndCaption) {
    writeFile("EditPopHelp.txt", "Editing population files.\r\nSecond line.\r\n");
    writeFile("LibWindHelp.txt", "The wind file library.\r\n");

    HelpForm* first = request(ProgDir + "EditPopHelp.txt", "Population File Editor Help");
    EXPECT_EQ(first->HelpText->toPlainText(), "Editing population files.\nSecond line.\n");

    HelpForm* second = request(ProgDir + "LibWindHelp.txt", "Wind File Library Help");
    EXPECT_EQ(second, first);
    EXPECT_EQ(second->HelpText->toPlainText(), "The wind file library.\n");
    EXPECT_EQ(second->windowTitle(), "Wind File Library Help");
    EXPECT_EQ(form().mdiArea()->subWindowList().size(), 2); // the splash and one help window
}

TEST_F(HelpFormTest, TypingNeverChangesTheTextAndExitHidesTheWindow) {
    writeFile("LibPopHelp.txt", "Population library.");
    HelpForm* help = request(ProgDir + "libpophelp.txt", "Population File Library Help");
    QTest::keyClicks(help->HelpText, "typed");
    EXPECT_EQ(help->HelpText->toPlainText(), "Population library.");

    QTest::mouseClick(help->ExitButt, Qt::LeftButton);
    EXPECT_FALSE(help->isVisible());
}

TEST_F(HelpFormTest, MissingFileIsSaidInTheWindow) {
    HelpForm* help = request(ProgDir + "Nowhere.txt", "Help");
    EXPECT_EQ(help->HelpText->toPlainText(),
              "The help file " + ProgDir + "Nowhere.txt could not be read.");
}

TEST_F(HelpFormTest, ContentsShowsTheContentsPage) {
    form().ContentsOpt_Click();
    HelpForm* help = form().registry().find<HelpForm>();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->PassedDataText->text(), ProgDir + "HelpContents.txt");
    EXPECT_TRUE(help->HelpText->toPlainText().startsWith("TORIX-PC Version 3.0 - Help Contents"));
    EXPECT_EQ(help->windowTitle(), "TORIX-PC Help");
}

// Every topic number the windows give their controls has a shipped page.
TEST_F(HelpFormTest, EveryTopicHasAPageInTheProgramFolder) {
    const int topics[] = {5001,  5002,  5003,  5006,  5007,  5008,  6001,  6004,
                          6005,  7003,  7008,  8000,  9000,  10000, 11000, 11003,
                          11005, 11006, 11007, 12000, 13000, 13001, 13004};
    for (int topic : topics) {
        const QString page = HelpTopics::pageFor(topic);
        EXPECT_NE(page, HelpTopics::contentsPage()) << topic;
        EXPECT_TRUE(QFileInfo(inProgDir(page)).isFile()) << topic << " " << page.toStdString();
    }
    EXPECT_EQ(HelpTopics::pageFor(0), HelpTopics::contentsPage());
    EXPECT_EQ(HelpTopics::pageFor(42000), HelpTopics::contentsPage());
}

TEST_F(HelpFormTest, F1ShowsThePageOfTheFocusedControlsTopic) {
    QLineEdit* box = new QLineEdit;
    auto* window = form().mdiArea()->addSubWindow(box);
    HelpTopics::setHelpTopic(window, 9000);
    window->show();
    QApplication::setActiveWindow(&form());
    box->setFocus();
    ASSERT_EQ(QApplication::focusWidget(), box);

    QTest::keyClick(box, Qt::Key_F1);
    HelpForm* help = form().registry().find<HelpForm>();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->PassedDataText->text(), ProgDir + "HelpRunOptions.txt");
}

} // namespace
