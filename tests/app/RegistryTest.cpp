#include "app/IntroForm.h"
#include "database/DE.h"
#include "frame/ChildForm.h"
#include "frame/HelpForm.h"
#include "frame/RecordsetModel.h"
#include "frame/dlgProgress.h"
#include "support/MainFormFixture.h"

#include <QMdiArea>
#include <QPointer>
#include <QTableView>

namespace {

// A window of the recreate kind, counting its load steps.
class CountingForm : public ChildForm {
    Q_OBJECT

public:
    using ChildForm::ChildForm;
    static inline int loads = 0;
    void ShowForm(Controller* inController) { showWith(inController); }

protected:
    void Form_Load() override { ++loads; }
};

// A window whose grid shows the nuclide library, as the editor's grids show recordsets.
class GridForm : public ChildForm {
    Q_OBJECT

public:
    using ChildForm::ChildForm;
    void ShowForm(Controller* inController) { showWith(inController); }

protected:
    void Form_Load() override {
        DE& de = dataAccess();
        de.POINTER();
        auto* grid = new QTableView;
        grid->setModel(new RecordsetModel(de.rsPOINTER, grid));
        setWidget(grid);
    }
};

class RegistryTest : public MainFormTest {};

TEST_F(RegistryTest, CreateOnceWindowsAreTheSameWindowAndLoadOnce) {
    HelpForm* help = form().LoadHelpForm();
    ASSERT_NE(help, nullptr);
    EXPECT_EQ(help->pos(), QPoint(80, 80)); // its load step places it
    help->move(300, 10);
    help->hide();

    EXPECT_EQ(form().LoadHelpForm(), help);
    EXPECT_TRUE(help->isVisible());
    EXPECT_EQ(help->pos(), QPoint(300, 10)); // shown again as it was left, not loaded again
    EXPECT_EQ(help->controller(), &form());

    IntroForm* intro = form().registry().find<IntroForm>();
    form().LoadIntroForm(false);
    EXPECT_EQ(form().registry().find<IntroForm>(), intro);
    EXPECT_EQ(form().mdiArea()->subWindowList().size(), 2);
}

TEST_F(RegistryTest, RecreatedWindowsAreNewEveryTimeAndTheOldOneIsReleased) {
    CountingForm::loads = 0;
    QPointer<CountingForm> first = form().registry().recreate<CountingForm>();
    CountingForm* second = form().registry().recreate<CountingForm>();
    EXPECT_NE(second, first.data());
    EXPECT_FALSE(first->isVisible());
    EXPECT_TRUE(second->isVisible());
    EXPECT_EQ(CountingForm::loads, 2);
    EXPECT_EQ(form().registry().find<CountingForm>(), second);
    releaseDropped();
    EXPECT_TRUE(first.isNull());
}

TEST_F(RegistryTest, HelpWindowClosedByItsCloseBoxIsLoadedAnewOnTheNextRequest) {
    QPointer<HelpForm> help = form().LoadHelpForm();
    help->close();
    releaseDropped();
    ASSERT_TRUE(help.isNull());
    HelpForm* again = form().LoadHelpForm();
    ASSERT_NE(again, nullptr);
    EXPECT_TRUE(again->isVisible());
}

TEST_F(RegistryTest, ProgressWindowAndDataAccessObjectAreCreatedOnceAndTheProgressWindowHidden) {
    dlgProgress* progress = form().LoadDlgProgress();
    ASSERT_NE(progress, nullptr);
    EXPECT_FALSE(progress->isVisible());
    EXPECT_EQ(form().LoadDlgProgress(), progress);
    EXPECT_FALSE(progress->isVisible());

    DE* de = form().LoadData();
    ASSERT_NE(de, nullptr);
    EXPECT_EQ(form().LoadData(), de);
}

// Which commands drop the open dataset's editor, and which keep it with the user's edits.
TEST_F(RegistryTest, EditorReferenceIsDroppedOnlyWhenTheDatasetCloses) {
    struct Case {
        const char* name;
        void (MainForm::*command)();
        MsgResult answer;
        bool saves;
        bool dropped;
        int saveCalls;
    };
    const Case cases[] = {
        {"Close, No", &MainForm::CloseDataOpt_Click, MsgResult::No, true, true, 0},
        {"Close, Yes, saved", &MainForm::CloseDataOpt_Click, MsgResult::Yes, true, true, 1},
        {"Close, Yes, refused", &MainForm::CloseDataOpt_Click, MsgResult::Yes, false, false, 1},
        {"Close, Cancel", &MainForm::CloseDataOpt_Click, MsgResult::Cancel, true, false, 0},
        {"Save And Close", &MainForm::menuSaveAndClose_Click, MsgResult::OK, true, true, 1},
        {"Save And Close, refused", &MainForm::menuSaveAndClose_Click, MsgResult::OK, false, false,
         1},
        {"Save", &MainForm::SaveDataOpt_Click, MsgResult::OK, true, false, 1},
        // Exit is on beside an open dataset after a cancelled Save As.
        {"Exit, Cancel", &MainForm::ExitOpt_Click, MsgResult::Cancel, true, false, 0},
        {"Exit, Yes, refused", &MainForm::ExitOpt_Click, MsgResult::Yes, false, false, 1},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QPointer<FakeEditor> editor = openDataset();
        editor->saveResult = c.saves;
        prompter.answers = {c.answer};
        (form().*c.command)();
        EXPECT_EQ(form().openEditor() == nullptr, c.dropped);
        releaseDropped();
        EXPECT_EQ(editor.isNull(), c.dropped);
        if (editor) {
            EXPECT_EQ(editor->savedFiles.size(), c.saveCalls);
            form().AbortLoad();
        }
    }
}

TEST_F(RegistryTest, SaveSelectsTheFirstTabAndSavesTheOpenDatasetFile) {
    FakeEditor* editor = openDataset();
    form().SaveDataOpt_Click();
    EXPECT_EQ(editor->shows, 1);
    EXPECT_EQ(editor->firstTabSelections, 1);
    EXPECT_EQ(editor->savedFiles, QStringList{ProgDir + "Datasets/SAMPLE.dat"});
}

TEST_F(RegistryTest, CloseDatasetBeepsAndAsksWithoutIconOrTitleOfItsOwn) {
    openDataset();
    prompter.answers = {MsgResult::Cancel};
    form().CloseDataOpt_Click();
    ASSERT_EQ(prompter.requests.size(), 2u);
    EXPECT_EQ(prompter.requests[0].kind, ScriptedPrompter::Kind::Beep);
    const auto& question = prompter.requests[1];
    EXPECT_EQ(question.text, "Would you like to save your changes before closing?");
    EXPECT_EQ(question.buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(question.icon, MsgIcon::None);
    EXPECT_EQ(question.title, AppTitle);
}

TEST_F(RegistryTest, AbortLoadDropsTheEditorAndDoesNothingWithoutOne) {
    form().AbortLoad();
    QPointer<FakeEditor> editor = openDataset();
    form().AbortLoad();
    releaseDropped();
    EXPECT_TRUE(editor.isNull());
    EXPECT_EQ(form().openEditor(), nullptr);
    EXPECT_TRUE(prompter.requests.empty());
}

TEST_F(RegistryTest, ClosingTheFrameAsksOnlyWhileADatasetIsOpen) {
    FakeEditor* editor = openDataset();
    editor->saveResult = false;
    prompter.answers = {MsgResult::Cancel, MsgResult::Yes};
    EXPECT_FALSE(form().close());
    EXPECT_FALSE(form().close()); // Yes, but the checks refused the save: the edits stay
    EXPECT_EQ(prompter.messages().size(), 2u);
    EXPECT_NE(form().openEditor(), nullptr);

    prompter.answers = {MsgResult::No};
    EXPECT_TRUE(form().close());
    EXPECT_EQ(form().openEditor(), nullptr);
    form().show();
    EXPECT_TRUE(form().close()); // nothing open: no question
    EXPECT_EQ(prompter.messages().size(), 3u);
}

TEST_F(RegistryTest, ExitDropsEveryWindowAndTheDataAccessObjectWithoutAsking) {
    QPointer<FakeEditor> editor = openDataset();
    editor->edited = false; // nothing to lose
    QPointer<HelpForm> help = form().LoadHelpForm();
    QPointer<dlgProgress> progress = form().LoadDlgProgress();
    QPointer<IntroForm> intro = form().registry().find<IntroForm>();
    form().LoadData();

    form().ExitOpt_Click();
    releaseDropped();
    EXPECT_TRUE(editor.isNull() && help.isNull() && progress.isNull() && intro.isNull());
    EXPECT_TRUE(prompter.requests.empty());
}

// Under AddressSanitizer these show that no grid reads a released recordset, whichever way the
// program ends.
TEST_F(RegistryTest, WindowsWithGridsAreReleasedBeforeTheDataAccessObject) {
    QPointer<GridForm> grid = form().registry().createOnce<GridForm>();
    ASSERT_GT(grid->findChild<QTableView*>()->model()->rowCount(), 0);
    form().ExitOpt_Click();
    EXPECT_TRUE(grid.isNull());

    grid = form().registry().createOnce<GridForm>();
    grid->grab(); // the main window is destroyed by the fixture with the grid still showing
}

TEST_F(RegistryTest, AGridWhoseRecordsetIsGoneShowsNoRows) {
    auto de = std::make_unique<DE>(DataDir);
    de->POINTER();
    RecordsetModel model(de->rsPOINTER);
    ASSERT_GT(model.rowCount(), 0);
    de.reset();
    EXPECT_EQ(model.rowCount(), 0);
    EXPECT_EQ(model.columnCount(), 0);
    EXPECT_FALSE(model.data(model.index(0, 0)).isValid());
}

} // namespace

#include "RegistryTest.moc"
