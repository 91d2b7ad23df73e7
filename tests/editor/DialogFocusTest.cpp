#include "EditorFixture.h"

#include "editor/NewdataForm.h"
#include "editor/NuclideTab.h"
#include "editor/RunOptionsTab.h"
#include "editor/frmMaxIndividual.h"
#include "editor/frmNuclideEntry.h"
#include "frame/Global.h"
#include "support/ModalDialogs.h"

#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <functional>

namespace {

using DialogFocusTest = EditorTest;

// A dialog that the editor opened gives the editor back when it closes: the editor is the active
// window of the frame and the focus lies in it, so that typing goes on at once.
TEST_F(DialogFocusTest, TheEditorIsActiveWithTheFocusWhenItsDialogCloses) {
    DataInfoForm* editor = openIndividual();
    ASSERT_NE(editor, nullptr);
    // The location dialog, opened from the run-option tab's button.
    const auto openLocation = [&] {
        editor->DatasetTab->setCurrentIndex(1);
        QTest::mouseClick(editor->runOptions->MaxExposedBut, Qt::LeftButton);
        return form().registry().find<frmMaxIndividual>();
    };
    const struct {
        const char* dialog;
        std::function<void()> openAndClose;
        const char* focus; // the control that takes it; nullptr: any of the editor's
    } cases[] = {
        {"Save Dataset As, OK",
         [&] {
             form().SaveAsOpt_Click();
             auto* naming = form().registry().find<NewdataForm>();
             ASSERT_NE(naming, nullptr);
             naming->DatasetNameText->setText("Copy");
             naming->PrefixText->setText("COPY1");
             naming->Comment1Text->setPlainText("one");
             naming->Comment2Text->setPlainText("two");
             naming->setDir1Path(DatasetsDir);
             QTest::mouseClick(naming->OKBut, Qt::LeftButton);
             EXPECT_FALSE(naming->isVisible());
         },
         nullptr},
        {"Save Dataset As, Cancel",
         [&] {
             form().SaveAsOpt_Click();
             auto* naming = form().registry().find<NewdataForm>();
             ASSERT_NE(naming, nullptr);
             QTest::mouseClick(naming->CancelBut, Qt::LeftButton);
         },
         nullptr},
        {"Edit Nuclide, Enter - Close",
         [&] {
             NuclideTab& tab = *editor->nuclides;
             editor->DatasetTab->setCurrentIndex(5);
             tab.NuclideGrid->setCurrentIndex(tab.NuclideGrid->model()->index(0, 0));
             QObject context;
             whenUp<frmNuclideEntry>(&context, [](frmNuclideEntry* dialog) {
                 QTest::mouseClick(dialog->cmdOKClose, Qt::LeftButton);
             });
             QTest::mouseClick(tab.cmdEditNuclide, Qt::LeftButton);
         },
         "NuclideGrid"},
        {"Set Max Exposed Individual, OK",
         [&] {
             frmMaxIndividual* location = openLocation();
             ASSERT_NE(location, nullptr);
             location->ILOCText->setText("3");
             location->JLOCText->setText("2");
             QTest::mouseClick(location->OKBut, Qt::LeftButton);
             EXPECT_FALSE(location->isVisible());
         },
         "MaxExposedBut"},
        {"Set Max Exposed Individual, Cancel",
         [&] {
             frmMaxIndividual* location = openLocation();
             ASSERT_NE(location, nullptr);
             QTest::mouseClick(location->CancelBut, Qt::LeftButton);
         },
         "MaxExposedBut"},
        {"Set Max Exposed Individual, closed by its frame",
         [&] {
             frmMaxIndividual* location = openLocation();
             ASSERT_NE(location, nullptr);
             location->close();
             releaseDropped();
         },
         "MaxExposedBut"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.dialog);
        c.openAndClose();
        QCoreApplication::processEvents();
        EXPECT_TRUE(editor->isVisible());
        EXPECT_EQ(form().mdiArea()->activeSubWindow(), editor);
        const QWidget* focus = QApplication::focusWidget();
        EXPECT_TRUE(editor->isAncestorOf(focus));
        if (c.focus && focus) EXPECT_EQ(focus->objectName(), c.focus);
    }
}

} // namespace
