#include "EditorFixture.h"

#include "database/DE.h"
#include "editor/FacilityTab.h"
#include "editor/MetDataTab.h"
#include "editor/NewdataForm.h"
#include "editor/NuclideTab.h"
#include "editor/RunOptionsTab.h"
#include "editor/frmMaxIndividual.h"
#include "editor/frmNuclideEntry.h"
#include "frame/Global.h"
#include "support/ModalDialogs.h"

#include <QAction>
#include <QApplication>
#include <QLineEdit>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTableView>
#include <QTest>
#include <QToolBar>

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
        if (c.focus && focus) {
            EXPECT_EQ(focus->objectName(), c.focus);
        }
    }
}

// The editor as the user leaves it for a command: an individual run, whose first distance holds
// a value, with the page of a control brought forward by a click on its tab and the control
// clicked (in the grid, a cell of it).
class EditorAtWork : public DialogFocusTest {
protected:
    DataInfoForm* editor = nullptr;
    QStringList distances;

    void SetUp() override {
        DialogFocusTest::SetUp();
        editor = openIndividual();
        ASSERT_NE(editor, nullptr);
        distances = distanceTexts();
        ASSERT_FALSE(distances.first().isEmpty());
    }

    void clickInto(QWidget* control, int gridRow = 0, int gridColumn = 0) {
        const int page = pageOf(control);
        QTabBar* tabs = editor->DatasetTab->tabBar();
        QTest::mouseClick(tabs, Qt::LeftButton, {}, tabs->tabRect(page).center());
        ASSERT_EQ(editor->DatasetTab->currentIndex(), page);
        if (auto* grid = qobject_cast<QTableView*>(control))
            QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                              grid->visualRect(grid->model()->index(gridRow, gridColumn)).center());
        else
            QTest::mouseClick(control, Qt::LeftButton);
        ASSERT_EQ(QApplication::focusWidget(), control);
    }

    // The editor is the frame's active window with the focus on `control`, on its page, and the
    // distances are as they were.
    void expectFocusOn(const QWidget* control) {
        EXPECT_TRUE(form().isActiveWindow());
        EXPECT_EQ(form().mdiArea()->activeSubWindow(), editor);
        EXPECT_EQ(editor->DatasetTab->currentIndex(), pageOf(control));
        const QWidget* focus = QApplication::focusWidget();
        EXPECT_EQ(focus ? focus->objectName() : QString("none"), control->objectName());
        EXPECT_EQ(distanceTexts(), distances);
    }

    // Keys as the keyboard sends them: to the control that has the focus, whichever it is.
    static void press(Qt::Key key) {
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        QTest::keyClick(static_cast<QWidget*>(nullptr), key);
    }
    static void type(const QString& keys) {
        ASSERT_NE(QApplication::focusWidget(), nullptr);
        QTest::keyClicks(static_cast<QWidget*>(nullptr), keys);
    }
    // A rate typed into the grid's current cell and stored.
    static void typeRate(const QString& rate) {
        type(rate);
        press(Qt::Key_Return);
    }

    // The rate of a nuclide as the grid shows it.
    QString rateOf(int row) const {
        return editor->nuclides->NuclideGrid->model()->index(row, 1).data().toString();
    }

private:
    int pageOf(const QWidget* control) const {
        for (int i = 0; i < editor->DatasetTab->count(); ++i)
            if (editor->DatasetTab->widget(i)->isAncestorOf(control)) return i;
        return -1;
    }

    QStringList distanceTexts() const {
        QStringList texts;
        for (const QLineEdit* box : editor->runOptions->distText)
            texts << box->text();
        return texts;
    }
};

// However the nuclide dialog was opened and left, the editor keeps the nuclide page in front
// with the focus in the grid: disabling the list while the dialog is up must not hand the focus
// on along the editor's Tab order, whose next control is the first distance on another page.
TEST_F(EditorAtWork, AfterTheNuclideDialogTypingGoesOnInTheGrid) {
    NuclideTab& tab = *editor->nuclides;
    QTableView* grid = tab.NuclideGrid;
    const QRect firstRow = grid->visualRect(grid->model()->index(0, 0));
    const struct {
        const char* how;
        std::function<void()> open;
        std::function<void(frmNuclideEntry*)> leave;
    } cases[] = {
        {"double click on a row, Enter - Close",
         [&] { QTest::mouseDClick(grid->viewport(), Qt::LeftButton, {}, firstRow.center()); },
         [](frmNuclideEntry* d) { QTest::mouseClick(d->cmdOKClose, Qt::LeftButton); }},
        {"Edit Nuclide, Cancel", [&] { QTest::mouseClick(tab.cmdEditNuclide, Qt::LeftButton); },
         [](frmNuclideEntry* d) { QTest::mouseClick(d->cmdCancel, Qt::LeftButton); }},
        {"Add Nuclide, Cancel", [&] { QTest::mouseClick(tab.cmdAddNuclide, Qt::LeftButton); },
         [](frmNuclideEntry* d) { QTest::mouseClick(d->cmdCancel, Qt::LeftButton); }},
    };
    int typed = 0;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.how);
        clickInto(grid);
        {
            QObject context;
            whenUp<frmNuclideEntry>(&context, c.leave);
            c.open();
        }
        QCoreApplication::processEvents();
        expectFocusOn(grid);
        // To the rate of the nuclide whose name was clicked.
        press(Qt::Key_Home);
        press(Qt::Key_Right);
        const QString rate = QString::number(++typed);
        typeRate(rate);
        EXPECT_EQ(rateOf(0), rate);
    }
}

// Save Dataset shows the first tab while the checks run and then the chains' progress window,
// which takes the frame's focus: the editor becomes the active window again with the focus
// where the user left it, or on the field a check refused, and keys typed go there.
TEST_F(EditorAtWork, AfterSaveTypingGoesOnWhereTheFocusWas) {
    QWidget* saveButton = form().toolbar()->widgetForAction(&form().toolbarButton("Button_Save"));
    ASSERT_NE(saveButton, nullptr);
    QLineEdit* city = editor->facility->CityText;
    QLineEdit* precipitation = editor->metData->AnnPrecText;
    QTableView* grid = editor->nuclides->NuclideGrid;
    const struct {
        const char* where;
        QWidget* clicked; // in the grid, the second nuclide's rate
        QString refused;  // a precipitation the checks refuse; none when empty
        QWidget* focus;   // after the save
        std::function<void()> typeAndExpect;
    } cases[] = {
        {"in a box of the first tab",
         city,
         {},
         city,
         [&] {
             press(Qt::Key_End);
             type("X");
             EXPECT_TRUE(city->text().endsWith("X")) << city->text().toStdString();
         }},
        {"in the nuclide grid",
         grid,
         {},
         grid,
         [&] {
             typeRate("9");
             EXPECT_EQ(rateOf(1), "9");
             EXPECT_EQ(rateOf(0), "1.500E-03");
         }},
        {"in the grid, the save refused", grid, "-1", precipitation,
         [&] {
             press(Qt::Key_End);
             type("5");
             EXPECT_EQ(precipitation->text(), "-15");
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.where);
        clickInto(c.clicked, 1, 1);
        if (!c.refused.isEmpty()) precipitation->setText(c.refused);
        prompter.requests.clear();
        QTest::mouseClick(saveButton, Qt::LeftButton);
        QCoreApplication::processEvents();
        EXPECT_EQ(prompter.messages().size(), c.refused.isEmpty() ? 0u : 1u);
        expectFocusOn(c.focus);
        c.typeAndExpect();
    }
}

} // namespace
