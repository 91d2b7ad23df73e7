#include "EditorFixture.h"

#include "editor/RunOptionsTab.h"
#include "editor/frmMaxIndividual.h"

#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QTest>

namespace {

class LocationDialogTest : public EditorTest {
protected:
    frmMaxIndividual* openDialog(DataInfoForm& editor) {
        editor.DatasetTab->setCurrentIndex(1);
        QTest::mouseClick(editor.runOptions->MaxExposedBut, Qt::LeftButton);
        return form().registry().find<frmMaxIndividual>();
    }
};

TEST_F(LocationDialogTest, OKTakesWholeNumbersInRangeAsTyped) {
    DataInfoForm* editor = openIndividual();
    ASSERT_NE(editor, nullptr);
    const QString iloc = "ILOC must be between 1 and 16.";
    const QString jloc = "JLOC must be between 1 and 20.";
    const struct {
        const char* i;
        const char* j;
        QString message; // empty: accepted
    } cases[] = {{"", "2", iloc},     {"17", "2", iloc}, {"16", "20", ""},
                 {"3", "0", jloc},    {"3", "21", jloc}, {"2.5", "3", iloc},
                 {"3abc", "3", iloc}, {"17", "0", iloc}, {" 4 ", "07", ""}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.i);
        frmMaxIndividual* dialog = openDialog(*editor);
        ASSERT_NE(dialog, nullptr);
        editor->ILocText->setText("3");
        editor->JLocText->setText("2");
        prompter.requests.clear();
        dialog->ILOCText->setText(c.i);
        dialog->JLOCText->setText(c.j);
        QTest::mouseClick(dialog->OKBut, Qt::LeftButton);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(prompter.requests.empty());
            EXPECT_FALSE(dialog->isVisible());
            EXPECT_EQ(editor->ILocText->text(), c.i);
            EXPECT_EQ(editor->JLocText->text(), c.j);
            continue;
        }
        ASSERT_EQ(prompter.messages(), std::vector<QString>{c.message});
        EXPECT_EQ(prompter.requests[0].title, "Invalid Value");
        EXPECT_EQ(prompter.requests[0].icon, MsgIcon::Critical);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_EQ(editor->ILocText->text(), "3");
        EXPECT_EQ(editor->JLocText->text(), "2");
    }
}

TEST_F(LocationDialogTest, AutoAndCancelLeaveTheDialogsBoxesAsTyped) {
    DataInfoForm* editor = openIndividual();
    ASSERT_NE(editor, nullptr);
    frmMaxIndividual* dialog = openDialog(*editor);
    ASSERT_NE(dialog, nullptr);
    dialog->ILOCText->setText("9");
    QTest::mouseClick(dialog->CancelBut, Qt::LeftButton);
    EXPECT_EQ(editor->ILocText->text(), "3");
    EXPECT_FALSE(dialog->isVisible());

    openDialog(*editor);
    EXPECT_EQ(dialog->ILOCText->text(), "9");
    QTest::mouseClick(dialog->AutoBut, Qt::LeftButton);
    EXPECT_EQ(editor->ILocText->text(), "0");
    EXPECT_EQ(editor->JLocText->text(), "0");
    EXPECT_EQ(dialog->ILOCText->text(), "9");
    EXPECT_EQ(dialog->JLOCText->text(), "2");
}

// Closing the dataset hides the dialog; its OK then opens nothing; the next dataset's editor
// gives the dialog its own pair.
TEST_F(LocationDialogTest, TheDialogFollowsTheOpenDatasetsEditor) {
    DataInfoForm* editor = openIndividual();
    ASSERT_NE(editor, nullptr);
    frmMaxIndividual* dialog = openDialog(*editor);
    ASSERT_NE(dialog, nullptr);
    closeDataset();
    EXPECT_FALSE(dialog->isVisible());
    dialog->show();
    QTest::mouseClick(dialog->OKBut, Qt::LeftButton);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(form().openEditor(), nullptr);
    EXPECT_TRUE(form().findChildren<DataInfoForm*>().isEmpty());

    editor = reopen();
    ASSERT_NE(editor, nullptr);
    editor->ILocText->setText("5");
    EXPECT_EQ(openDialog(*editor), dialog);
    EXPECT_EQ(dialog->ILOCText->text(), "5");
}

} // namespace
