#include "editor/SelectDataForm.h"
#include "editor/DatasetDialogFixture.h"
#include "editor/NewdataForm.h"
#include "frame/ErrorLog.h"
#include "frame/RunLock.h"
#include "support/LockProbingPrompter.h"
#include "support/ReadOnlyFolder.h"

#include <QComboBox>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>

namespace {

using Kind = ScriptedPrompter::Kind;

class SelectDataFormTest : public DatasetDialogTest {
public:
    // Opens the chooser for `mode` as the commands do.
    SelectDataForm* choose(const char* mode) {
        form().ResetMenu4();
        SelectMode = mode;
        return form().LoadSelectDataForm();
    }

    static QStringList titles(const SelectDataForm* chooser) {
        QStringList list;
        for (int i = 0; i < chooser->PrefixCombo->count(); ++i)
            list << chooser->PrefixCombo->itemText(i);
        return list;
    }

    static QStringList shown(const SelectDataForm* chooser) {
        return {chooser->lblDatasetFilename->text(), chooser->lblDatasetDirectory->toPlainText(),
                chooser->lblComment1->text(), chooser->lblComment2->text()};
    }
};

// Rows whose file is gone are dropped from the table; the rest are listed in table order and
// the first is shown, a Null comment as empty text.
TEST_F(SelectDataFormTest, ListsTheRowsWhoseFileExistsAndShowsTheFirst) {
    addDataset("Plant", "plant1", QVariant(), "second line");
    addDataset("Gone", "gone", "c1", "c2", DatasetsDir, QByteArray());
    addDataset("Mill", "MILL", "c1", "c2", ProgDir + "elsewhere/");

    SelectDataForm* chooser = choose("Open");
    ASSERT_NE(chooser, nullptr);
    EXPECT_TRUE(chooser->m_frmLoaded);
    EXPECT_EQ(titles(chooser), QStringList({"Plant", "Mill"}));
    EXPECT_EQ(catalogueRows().size(), 2);
    EXPECT_EQ(shown(chooser), QStringList({"plant1", DatasetsDir, "", "second line"}));
    EXPECT_TRUE(chooser->cmdOpenFile->isVisible());
    EXPECT_TRUE(chooser->OKBut->isEnabled());
    EXPECT_EQ(chooser->windowTitle(), "Select Dataset");
    EXPECT_EQ(chooser->pos(), QPoint(13, 13)); // 200 twips

    // Typing does not move the choice; the list does.
    QTest::keyClicks(chooser->PrefixCombo, "M");
    EXPECT_EQ(chooser->PrefixCombo->currentIndex(), 0);
    chooser->PrefixCombo->setCurrentIndex(1);
    EXPECT_EQ(shown(chooser), QStringList({"MILL", ProgDir + "elsewhere/", "c1", "c2"}));
    EXPECT_TRUE(prompter.requests.empty());

    SelectDataForm* second = choose("Create");
    EXPECT_NE(second, chooser);
    EXPECT_FALSE(second->cmdOpenFile->isVisible());
    EXPECT_FALSE(second->cmdOpenFile->isEnabled());
}

// With nothing left to list the user may pick a file from disk (an empty chooser, OK off) or
// get the naming dialog for a new dataset, whatever the mode.
TEST_F(SelectDataFormTest, NothingToOpenOffersADiskFileOrTheNamingDialog) {
    addDataset("Gone", "gone", "c1", "c2", DatasetsDir, QByteArray());
    prompter.answers = {MsgResult::No};
    form().ExecOpt_Click();
    EXPECT_EQ(prompter.messages(),
              std::vector<QString>{"Nothing to Open!  Would you like to select a file from disk?"});
    EXPECT_EQ(prompter.requests[0].buttons, MsgButtons::YesNo);
    EXPECT_EQ(prompter.requests[0].icon, MsgIcon::None);
    EXPECT_TRUE(catalogueRows().isEmpty());
    EXPECT_EQ(form().registry().find<SelectDataForm>(), nullptr);
    auto* naming = form().registry().find<NewdataForm>();
    ASSERT_NE(naming, nullptr);
    EXPECT_TRUE(naming->isVisible());
    EXPECT_EQ(NewDataMode, "New");
    EXPECT_TRUE(enabledItems().isEmpty());
    naming->CancelBut->click();

    prompter.answers = {MsgResult::Yes};
    SelectDataForm* chooser = choose("Preview");
    ASSERT_NE(chooser, nullptr);
    EXPECT_EQ(chooser->PrefixCombo->count(), 0);
    EXPECT_FALSE(chooser->OKBut->isEnabled());
    EXPECT_FALSE(chooser->cmdOpenFile->isVisible());
    EXPECT_EQ(prompter.messages().size(), 2u);
}

// OK in mode Open records the chosen row as the open dataset (a missing "/" added) and opens
// the editor on it; the menus show an open dataset only when the editor came up.
TEST_F(SelectDataFormTest, OpenRecordsTheIdentityAndOpensTheEditor) {
    addDataset("Plant", "plant1");
    addDataset("Mill", "MILL", "c1", "c2", ProgDir + "mills");
    FakeEditor* editor = holdEditor();
    SelectDataForm* chooser = choose("Open");
    chooser->PrefixCombo->setCurrentIndex(1);
    chooser->OKBut->click();
    EXPECT_EQ(identity(), "Mill|" + ProgDir + "mills/|MILL");
    EXPECT_EQ(editor->shows, 1);
    EXPECT_FALSE(chooser->isVisible());
    EXPECT_EQ(enabledButtons(), QStringList({"Button_Save", "Button_Close", "Button_Help"}));

    form().AbortLoad();
    chooser = choose("Open");
    chooser->OKBut->click();
    EXPECT_EQ(identity(), "Plant|" + DatasetsDir + "|plant1");
    EXPECT_EQ(enabledButtons().size(), 13); // idle: no editor came up
}

// Two rows titled "Plant": the second is chosen, and Delete removes its file, row and results
// only; the backup copy stays. No leaves everything and the chooser open.
TEST_F(SelectDataFormTest, DeleteRemovesOnlyTheChosenRowFileAndResults) {
    addDataset("Plant", "plant1");
    addDataset("Plant", "plant2", "second", "c2");
    writeFile(DatasetsDir + "plant2.Bak", "backup");
    for (const char* result : {"PLANT1.OUT", "PLANT2.OUT", "plant2.sum", "PLANT20.OUT"})
        writeFile(OutputDir + result, "result");

    SelectDataForm* chooser = choose("Delete");
    chooser->PrefixCombo->setCurrentIndex(1);
    EXPECT_EQ(chooser->lblComment1->text(), "second");
    prompter.answers = {MsgResult::No};
    chooser->OKBut->click();
    EXPECT_TRUE(chooser->isVisible());
    EXPECT_EQ(catalogueRows().size(), 2);

    QWidget* maintenance = holdMaintenance();
    chooser->OKBut->click();
    ASSERT_EQ(prompter.requests.size(), 4u);
    EXPECT_EQ(prompter.requests[2].kind, Kind::Beep);
    const QString path = DatasetsDir + "plant2.dat";
    EXPECT_EQ(prompter.requests[3].text,
              "Delete " + path + " and associated Output files permanently?");
    EXPECT_EQ(prompter.requests[3].title, "Delete File");
    EXPECT_EQ(prompter.requests[3].icon, MsgIcon::Question);

    EXPECT_EQ(catalogueRows(), QStringList({"Plant|" + DatasetsDir + "|plant1|c1|c2"}));
    EXPECT_TRUE(QFile::exists(DatasetsDir + "plant1.dat"));
    EXPECT_FALSE(QFile::exists(DatasetsDir + "plant2.dat"));
    EXPECT_TRUE(QFile::exists(DatasetsDir + "plant2.Bak"));
    EXPECT_EQ(QDir(OutputDir).entryList(QDir::Files), QStringList({"PLANT1.OUT", "PLANT20.OUT"}));
    EXPECT_FALSE(chooser->isVisible());
    EXPECT_TRUE(maintenance->isVisible());
    EXPECT_TRUE(enabledItems().isEmpty()); // file maintenance goes on
}

TEST_F(SelectDataFormTest, CreateCopiesTheDatasetAsTheModelInputAndReportsAFailedOrRefusedCopy) {
    addDataset("Plant", "plant1", "c1", "c2", DatasetsDir, "plant one\r\n");
    writeFile(ProgDir + "INPUT.DAT", "old input");
    SelectDataForm* chooser = choose("Create");
    chooser->OKBut->click();
    EXPECT_EQ(readFile(ProgDir + "INPUT.DAT"), "plant one\r\n");
    ASSERT_EQ(prompter.requests.size(), 2u);
    EXPECT_EQ(prompter.requests[0].kind, Kind::Beep);
    EXPECT_EQ(prompter.requests[1].text, "INPUT.DAT Has Been Created");
    EXPECT_EQ(prompter.requests[1].title, "Finished");
    EXPECT_EQ(prompter.requests[1].icon, MsgIcon::Information);
    EXPECT_FALSE(chooser->isVisible());
    EXPECT_EQ(enabledItems().size(), 15); // idle

    // A failed copy is logged once the lock is let go.
    chooser = choose("Create");
    QFile::remove(DatasetsDir + "plant1.dat");
    {
        LockProbingPrompter probing;
        chooser->OKBut->click();
        const std::vector<QString> messages = probing.messages();
        ASSERT_EQ(messages.size(), 2u);
        EXPECT_TRUE(readFile(ErrorLogPath()).contains("Function:  OKBut_Click"));
        EXPECT_EQ(messages[1], "Error\rINPUT.DAT Has Not Been Created");
        EXPECT_EQ(probing.requests.back().title, "File Not Created");
        EXPECT_EQ(probing.requests.back().icon, MsgIcon::Exclamation);
        EXPECT_EQ(probing.lockFree, std::vector<bool>({true, true}));
    }
    EXPECT_EQ(readFile(ProgDir + "INPUT.DAT"), "plant one\r\n");

    // The model input is a run's while it holds the program folder.
    addDataset("Mill", "mill", "c1", "c2", DatasetsDir, "mill\r\n");
    const RunLock run("Sample Facility", "TORIX");
    chooser = choose("Create");
    chooser->PrefixCombo->setCurrentIndex(chooser->PrefixCombo->findText("Mill"));
    prompter.requests.clear();
    chooser->OKBut->click();
    EXPECT_EQ(
        prompter.messages(),
        std::vector<QString>({"INPUT.DAT Has Not Been Created\rAnother TORIX-PC is running "
                              "the dataset Sample Facility (TORIX) in this program folder.\rWait "
                              "until that run has ended, then create INPUT.DAT again."}));
    EXPECT_EQ(prompter.requests.back().title, "Run In Progress");
    EXPECT_EQ(readFile(ProgDir + "INPUT.DAT"), "plant one\r\n");
    EXPECT_FALSE(chooser->isVisible());
}

// A lock file that cannot be used (here a folder at its name) is named with why, and nothing is
// copied or logged.
TEST_F(SelectDataFormTest, CreateNamesALockFileThatCannotBeUsed) {
    addDataset("Plant", "plant1", "c1", "c2", DatasetsDir, "plant one\r\n");
    writeFile(ProgDir + "INPUT.DAT", "old input");
    ASSERT_TRUE(QDir().mkpath(RunLock::path()));
    choose("Create")->OKBut->click();
    ASSERT_EQ(prompter.messages().size(), 1u);
    EXPECT_EQ(prompter.messages()[0], "INPUT.DAT Has Not Been Created\rThe run lock " +
                                          RunLock::path() +
                                          " cannot be opened: it is a folder.\rRemove it, then "
                                          "create INPUT.DAT again.");
    EXPECT_EQ(prompter.requests.back().title, "File Not Writable");
    EXPECT_EQ(readFile(ProgDir + "INPUT.DAT"), "old input");
    EXPECT_FALSE(QFile::exists(ErrorLogPath()));
}

// Archive asks for the target and hands the dataset to the naming step label by label; Rename
// hands it over at once. Both take the file from the chosen row, never upper-cased.
TEST_F(SelectDataFormTest, ArchiveAndRenameHandTheChosenDatasetToTheNamingStep) {
    addDataset("Plant", "plant1", "c1", "c2", DatasetsDir + "sub");
    auto* step = new RecordingNamingStep(&form());
    form().registry().hold(NamingStepName, step);
    const QString file = DatasetsDir + "sub/plant1.dat";

    SelectDataForm* chooser = choose("Archive");
    chooser->OKBut->click(); // the save dialog is cancelled
    EXPECT_TRUE(chooser->isVisible());
    EXPECT_TRUE(step->calls.isEmpty());
    const FileDialogRequest request = prompter.of(Kind::SaveFile)[0].file;
    EXPECT_EQ(request.title, "Archive Dataset to:");
    EXPECT_EQ(request.filter, "Dataset(*.Dat)|*.Dat|All Files(*.*)|*.*");
    EXPECT_EQ(request.filterIndex, 1);
    EXPECT_EQ(request.fileName, "plant1.Dat");

    prompter.fileNames = {"/media/archive/old.dat"};
    chooser->OKBut->click();
    EXPECT_EQ(step->calls, QStringList({"ActionLab=Archive", "FromLab=" + file, "TypeLab=Dataset",
                                        "OldFileLab=/media/archive/", "NewNameText=OLD"}));
    EXPECT_EQ(step->shows, 1);
    EXPECT_FALSE(chooser->isVisible());
    EXPECT_TRUE(enabledItems().isEmpty()); // the naming step goes on in the dialog state

    step->calls.clear();
    choose("Rename")->OKBut->click();
    EXPECT_EQ(step->calls,
              QStringList({"OldFileLab=" + file, "ActionLab=Rename", "NewNameText=plant1",
                           "FromLab=" + file, "TypeLab=Dataset"}));
}

// Cancel ends the chooser; in the maintenance modes file maintenance comes back and the menus
// stay in the dialog state, else they go idle.
TEST_F(SelectDataFormTest, CancelGoesBackToWhereTheChooserWasOpenedFrom) {
    addDataset("Plant", "plant1");
    const struct {
        const char* mode;
        bool maintenance;
    } cases[] = {
        {"Open", false}, {"Execute", false}, {"Delete", true}, {"Archive", true}, {"Rename", true}};
    for (const auto& c : cases) {
        form().registry().drop("MaintenForm");
        SelectDataForm* chooser = choose(c.mode);
        chooser->CancelBut->click();
        EXPECT_FALSE(chooser->isVisible()) << c.mode;
        EXPECT_EQ(enabledItems().isEmpty(), c.maintenance) << c.mode;
        QWidget* maintenance = form().registry().find("MaintenForm");
        EXPECT_EQ(maintenance && maintenance->isVisible(), c.maintenance) << c.mode;
    }
}

// The chooser's Execute names a program folder that takes no new file before it takes the run
// lock, whose file could not be made there, and before it asks about the old results.
TEST_F(SelectDataFormTest, ExecuteNamesAFolderThatTakesNoNewFileBeforeAnythingElse) {
    addDataset("Plant", "plant1");
    writeFile(OutputDir + "plant1.SYN", "earlier");
    SelectDataForm* chooser = choose("Execute");
    const ReadOnlyFolder readOnly(ProgDir);
    if (!readOnly.isActive()) GTEST_SKIP() << "the folder takes files whatever its mode";
    chooser->OKBut->click();
    const auto messages = prompter.of(Kind::Message);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_TRUE(messages[0].text.startsWith("Can not Execute Dataset - Plant\rThe program folder " +
                                            ProgDir + " cannot be written: "))
        << messages[0].text.toStdString();
    EXPECT_EQ(messages[0].title, "Folder Not Writable");
    EXPECT_FALSE(chooser->isVisible());
}

class OpenFromFileTest : public SelectDataFormTest {
public:
    void SetUp() override {
        SelectDataFormTest::SetUp();
        addDataset("Plant", "plant1");
        chooser = choose("Open");
    }
    SelectDataForm* chooser = nullptr;
};

// Only names the result files can be deleted by are taken; the chooser stays for another try.
TEST_F(OpenFromFileTest, RefusesFileNamesThatAreNoDatasetPrefix) {
    for (const char* name : {"notes.txt", "toolongname.dat", "my-site.dat", ".dat"}) {
        prompter.requests.clear();
        prompter.fileNames = {DatasetsDir + name};
        chooser->cmdOpenFile->click();
        EXPECT_EQ(prompter.messages(),
                  std::vector<QString>{"The file name must be 1 to 8 letters, digits or "
                                       "underscores followed by .dat."})
            << name;
        EXPECT_TRUE(chooser->isVisible()) << name;
    }
    prompter.requests.clear();
    chooser->cmdOpenFile->click(); // cancelled
    EXPECT_EQ(prompter.of(Kind::OpenFile)[0].file.folder, DatasetsDir);
    EXPECT_TRUE(chooser->isVisible());
    EXPECT_TRUE(enabledItems().isEmpty());
}

// The program folder's model input and template are no datasets; the chooser stays.
TEST_F(OpenFromFileTest, RefusesTheProgramFoldersOwnFiles) {
    FakeEditor* editor = holdEditor();
    writeFile(ProgDir + "Input.Dat", "model input\r\n");
    for (const char* name : {"Input.Dat", "BLANK.DAT"}) {
        prompter.requests.clear();
        prompter.fileNames = {ProgDir + name};
        chooser->cmdOpenFile->click();
        const auto said = prompter.of(Kind::Message);
        ASSERT_EQ(said.size(), 1u) << name;
        EXPECT_EQ(said[0].title, "Reserved Name");
        EXPECT_TRUE(chooser->isVisible()) << name;
    }
    EXPECT_EQ(editor->shows, 0);
    EXPECT_EQ(catalogueRows().size(), 1);
    EXPECT_TRUE(enabledItems().isEmpty());
}

TEST_F(OpenFromFileTest, AFileAlreadyRegisteredIsNamedAndNothingOpens) {
    holdEditor();
    prompter.fileNames = {DatasetsDir + "PLANT1.DAT"};
    chooser->cmdOpenFile->click();
    EXPECT_EQ(prompter.messages(),
              std::vector<QString>{"The filename you selected is already in the database.  Please "
                                   "select Plant from the drop down list on the select dataset "
                                   "form."});
    EXPECT_FALSE(chooser->isVisible());
    EXPECT_EQ(form().openEditor(), nullptr);
    EXPECT_EQ(enabledItems().size(), 15);
    EXPECT_EQ(catalogueRows().size(), 1);
}

// The name is asked for until one is accepted: not blank, shorter than 16 characters and no
// other dataset's title (letter case ignored); an apostrophe is harmless. The row carries the
// comments the editor read from the file.
TEST_F(OpenFromFileTest, RegistersTheFileUnderTheNameTheUserGives) {
    writeFile(ProgDir + "import/Site_2.DAT", "site two\r\n");
    DatasetName = "Big Uranium"; // the dataset open before
    FakeEditor* editor = holdEditor();
    editor->commentBoxes = {"from the file", "line two"};
    prompter.fileNames = {ProgDir + "import/Site_2.DAT"};
    prompter.inputs = {"  ", "A name of sixteen", "plant", "O'Hare 15 chars"};
    prompter.answers = {MsgResult::No};
    chooser->cmdOpenFile->click();

    EXPECT_EQ(prompter.messages(),
              (std::vector<QString>{"Do you want to abort loading the dataset?",
                                    "The name must be less then 16 characters",
                                    "The name wasn't unique"}));
    const auto inputs = prompter.of(Kind::Input);
    ASSERT_EQ(inputs.size(), 4u);
    EXPECT_EQ(inputs[0].text, "Please enter a name for the dataset");
    EXPECT_EQ(inputs[0].title, "Enter Dataset Name");
    EXPECT_EQ(catalogueRows().last(),
              "O'Hare 15 chars|" + ProgDir + "import/|Site_2|from the file|line two");
    EXPECT_EQ(identity(), "O'Hare 15 chars|" + ProgDir + "import/|Site_2");
    EXPECT_EQ(editor->caption, "O'Hare 15 chars");
    EXPECT_EQ(editor->shows, 1);
    EXPECT_FALSE(chooser->isVisible());
    EXPECT_EQ(enabledItems().size(), 4); // the open dataset's items
}

TEST_F(OpenFromFileTest, GivingUpOnTheNameClosesTheEditorAndRegistersNothing) {
    writeFile(DatasetsDir + "site2.dat", "site two\r\n");
    holdEditor();
    prompter.fileNames = {DatasetsDir + "site2.dat"};
    chooser->cmdOpenFile->click(); // no name, then Yes to abort
    EXPECT_EQ(form().openEditor(), nullptr);
    EXPECT_EQ(catalogueRows().size(), 1);
    EXPECT_EQ(enabledItems().size(), 15);
}

// A failure on the way leaves no editor, no chooser and the menus idle, and is logged.
TEST_F(OpenFromFileTest, AFailureClosesEverythingItOpened) {
    writeFile(DatasetsDir + "site2.dat", "site two\r\n");
    holdEditor();
    prompter.fileNames = {DatasetsDir + "site2.dat"};
    prompter.inputs = {"Site two"};
    QFile::remove(DataDir + "Data.db"); // the catalogue row cannot be written
    chooser->cmdOpenFile->click();
    EXPECT_EQ(form().openEditor(), nullptr);
    EXPECT_FALSE(chooser->isVisible());
    EXPECT_EQ(enabledItems().size(), 15);
    EXPECT_TRUE(readFile(ErrorLogPath()).contains("Function:  cmdOpenFile_Click"));
}

} // namespace
