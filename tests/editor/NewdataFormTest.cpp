#include "editor/NewdataForm.h"
#include "editor/DatasetDialogFixture.h"
#include "frame/ErrorLog.h"
#include "support/FileMark.h"

#include <QComboBox>
#include <QDir>
#include <QFileSystemModel>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeView>

namespace {

using Kind = ScriptedPrompter::Kind;

const QStringList OpenItems = {"CloseDataOpt", "SaveDataOpt", "menuSaveAndClose", "SaveAsOpt"};

class NewdataFormTest : public DatasetDialogTest {
public:
    // Opens the dialog for a new dataset, as New Dataset does.
    NewdataForm* naming() {
        form().NewDataOpt_Click();
        return form().registry().find<NewdataForm>();
    }

    // The dialog for `mode` (New or SaveAs), asked afresh, with a dataset "Site" of `prefix` in
    // `folder` entered.
    NewdataForm* namingIn(const char* mode, const char* prefix, const QString& folder) {
        prompter.requests.clear();
        NewdataForm* d = naming();
        NewDataMode = mode;
        enter(d, "Site", prefix);
        d->setDir1Path(folder);
        return d;
    }

    static void enter(NewdataForm* d, const QString& title, const QString& prefix,
                      const QString& comment1 = "First comment",
                      const QString& comment2 = "Second comment") {
        d->DatasetNameText->setText(title);
        d->PrefixText->setText(prefix);
        d->Comment1Text->setPlainText(comment1);
        d->Comment2Text->setPlainText(comment2);
    }

    static QByteArray blankDat() { return readFile(ProgDir + "Blank.Dat"); }
};

TEST_F(NewdataFormTest, OpensOnTheDatasetsFolderOfTheProgramsDrive) {
    NewdataForm* d = naming();
    ASSERT_NE(d, nullptr);
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(d->windowTitle(), "New Dataset Information");
    EXPECT_EQ(d->pos(), QPoint(13, 13)); // 200 twips
    EXPECT_EQ(d->dir1Path(), DatasetsDir);
    EXPECT_TRUE(ProgDir.startsWith(d->Drive1->currentText()));
    EXPECT_TRUE(d->Comment1Text->isVisible());
    EXPECT_TRUE(enabledItems().isEmpty());

    // A drive that cannot be read is logged and the folder stays.
    const auto chooseDrive = [d](const QString& drive) {
        d->Drive1->addItem(drive);
        d->Drive1->setCurrentIndex(d->Drive1->count() - 1);
        emit d->Drive1->activated(d->Drive1->currentIndex());
    };
    chooseDrive(ProgDir + "no such drive/");
    EXPECT_EQ(d->dir1Path(), DatasetsDir);
    EXPECT_TRUE(readFile(ErrorLogPath()).contains("Function:  Drive1_Change"));
    chooseDrive(ProgDir);
    EXPECT_EQ(d->dir1Path(), ProgDir);
}

// The folder tree shows the chosen folder as the current item, the folders above it expanded
// and the item in view, also once the tree has read the folders it lists.
TEST_F(NewdataFormTest, TheFolderTreeShowsTheChosenFolder) {
    NewdataForm* d = naming();
    QTreeView* tree = d->Dir1;
    const auto* folders = qobject_cast<const QFileSystemModel*>(tree->model());
    ASSERT_NE(folders, nullptr);
    const auto shown = [&](const QString& folder) {
        const QModelIndex index = folders->index(QDir::cleanPath(folder));
        for (QModelIndex above = index.parent(); above.isValid(); above = above.parent())
            if (!tree->isExpanded(above)) return false;
        return index.isValid() && tree->currentIndex() == index &&
               tree->viewport()->rect().contains(tree->visualRect(index));
    };
    for (const QString& folder : {DatasetsDir, ProgDir + "Star"}) {
        SCOPED_TRACE(folder.toStdString());
        if (folder != DatasetsDir) d->setDir1Path(folder);
        EXPECT_TRUE(QTest::qWaitFor([&] { return shown(folder); }));
        // The folders read meanwhile are sorted in; on a slow machine the tree may be caught
        // between a reading and its return to the folder, so it must come back to it.
        QTest::qWait(300);
        EXPECT_TRUE(QTest::qWaitFor([&] { return shown(folder); }));
    }
}

// Typed, pasted or dropped, the boxes take only what the dataset file and its name can hold.
TEST_F(NewdataFormTest, BoxesTakeOnlyWhatTheirRulesAllow) {
    NewdataForm* d = naming();
    QTest::keyClicks(d->PrefixText, "ab c.d-e_f12");
    EXPECT_EQ(d->PrefixText->text(), "abcde_f1");
    d->PrefixText->clear();
    d->PrefixText->insert("x y");
    EXPECT_EQ(d->PrefixText->text(), "xy");

    QTest::keyClicks(d->DatasetNameText, "It's seventeen chars");
    EXPECT_EQ(d->DatasetNameText->text(), "Its seventeen ch");

    QTest::keyClicks(d->Comment1Text, "one");
    QTest::keyClick(d->Comment1Text, Qt::Key_Return);
    QTest::keyClicks(d->Comment1Text, "\"two\"'");
    QTest::keyClick(d->Comment1Text, Qt::Key_Return);
    EXPECT_EQ(d->Comment1Text->toPlainText(), "onetwo");
    d->Comment1Text->insertPlainText(QString(45, 'x'));
    EXPECT_EQ(d->Comment1Text->toPlainText(), "onetwo"); // 51 characters: refused whole
    d->Comment1Text->insertPlainText(QString(44, 'x'));
    EXPECT_EQ(d->Comment1Text->toPlainText().size(), 50);
}

TEST_F(NewdataFormTest, RefusesMissingEntriesOneAtATime) {
    NewdataForm* d = naming();
    const struct {
        QString title, prefix, comment1, comment2;
        const char* message;
        const char* caption;
    } cases[] = {
        {"  ", "site1", "c1", "c2", "A Dataset name must be entered before continuing",
         "No Dataset Name"},
        {"Site", "", "c1", "   ", "Please enter comments in both fields before continuing",
         "No comment."},
        {"Site", "", "c1", "c2",
         "A Filename for the Dataset File must be entered before continuing", "No Filename Name"},
    };
    DatasetName = "Before";
    for (const auto& c : cases) {
        prompter.requests.clear();
        enter(d, c.title, c.prefix, c.comment1, c.comment2);
        d->OKBut->click();
        ASSERT_EQ(prompter.requests.size(), 2u) << c.message;
        EXPECT_EQ(prompter.requests[0].kind, Kind::Beep);
        EXPECT_EQ(prompter.requests[1].text, c.message);
        EXPECT_EQ(prompter.requests[1].title, c.caption);
        EXPECT_EQ(prompter.requests[1].icon, MsgIcon::Exclamation);
        EXPECT_TRUE(d->isVisible());
    }
    EXPECT_EQ(DatasetName, "Before");
    EXPECT_TRUE(catalogueRows().isEmpty());
    EXPECT_EQ(QDir(DatasetsDir).entryList(QDir::Files), QStringList());
}

// New copies the template under the prefix typed (its case kept), writes the title line,
// registers the dataset and opens it with the trimmed comments.
TEST_F(NewdataFormTest, NewCreatesTheDatasetFromTheTemplateAndOpensIt) {
    FakeEditor* editor = holdEditor();
    NewdataForm* d = naming();
    enter(d, " River Plant ", "river1", " Stack releases ", "Population run ");
    d->setDir1Path(ProgDir + "projects");
    QDir().mkpath(ProgDir + "projects");
    d->OKBut->click();

    const QString file = ProgDir + "projects/river1.dat";
    QList<QByteArray> lines = readFile(file).split('\n');
    const QList<QByteArray> template_ = blankDat().split('\n');
    ASSERT_EQ(lines.size(), template_.size());
    EXPECT_EQ(lines[1], "River Plant                   river1.\r");
    lines[1] = template_[1];
    EXPECT_EQ(lines, template_);
    EXPECT_EQ(catalogueRows(), QStringList({"River Plant|" + ProgDir +
                                            "projects/|river1|Stack releases|Population run"}));
    EXPECT_EQ(identity(), "River Plant|" + ProgDir + "projects/|river1");
    EXPECT_EQ(editor->shows, 1);
    EXPECT_EQ(editor->commentBoxes.Comm1Text, "Stack releases");
    EXPECT_EQ(editor->commentBoxes.Comm2Text, "Population run");
    EXPECT_FALSE(d->isVisible());
    EXPECT_EQ(enabledItems(), OpenItems);

    // Reopened, the dialog shows the entries of its last use.
    form().AbortLoad();
    form().ResetMenu2();
    EXPECT_EQ(naming(), d);
    EXPECT_EQ(d->DatasetNameText->text(), " River Plant ");
    EXPECT_EQ(d->PrefixText->text(), "river1");
    EXPECT_EQ(d->dir1Path(), ProgDir + "projects");
}

// Which catalogue row a new dataset gets: the row that names the same file (folder and prefix,
// letter case ignored, however the folder is written), else a new one.
TEST_F(NewdataFormTest, NewReusesTheRowOfTheFileItReplacesOnly) {
    const struct {
        const char* name;
        const char* existingFile; // in Datasets, or null
        const char* rowFolder;    // a row with prefix SITE1 in this folder (below ProgDir)
        bool asked;
        QStringList rowsAfter; // the titles
    } cases[] = {
        {"file and its row", "site1.dat", "Datasets/", true, {"New"}},
        {"file in other case, row without slash", "SITE1.DAT", "datasets", true, {"New"}},
        {"file without row", "site1.dat", nullptr, true, {"New"}},
        {"prefix of another folder's dataset", nullptr, "Other/", false, {"Old", "New"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        QDir(DatasetsDir).removeRecursively();
        QDir().mkpath(DatasetsDir);
        Recordset& rs = catalogue();
        while (rs.recordCount() > 0) {
            rs.moveFirst();
            rs.deleteCurrent();
        }
        if (c.existingFile) writeFile(DatasetsDir + c.existingFile, "old contents\r\n");
        if (c.rowFolder)
            addDataset("Old", "SITE1", "old", "old", ProgDir + c.rowFolder, QByteArray());
        prompter.requests.clear();
        prompter.answers = {MsgResult::Yes};
        NewdataForm* d = naming();
        enter(d, "New", "site1");
        d->OKBut->click();

        EXPECT_EQ(prompter.of(Kind::Beep).size(), c.asked ? 1u : 0u);
        if (c.asked) {
            EXPECT_EQ(prompter.messages()[0],
                      "The file name selected already exists in this directory.\r\nContinue?");
            EXPECT_EQ(prompter.requests[1].title, "File Exists");
            EXPECT_EQ(prompter.requests[1].icon, MsgIcon::Question);
        }
        QStringList titles;
        for (const QString& row : catalogueRows())
            titles << row.section('|', 0, 0);
        EXPECT_EQ(titles, c.rowsAfter);
        const QString onDisk = QDir(DatasetsDir).entryList(QDir::Files).value(0);
        EXPECT_EQ(readFile(DatasetsDir + onDisk).left(20), blankDat().left(20));
        EXPECT_EQ(QDir(DatasetsDir).entryList(QDir::Files).size(), 1);
        form().ResetMenu2();
    }
}

TEST_F(NewdataFormTest, NewStopsWhereTheUserOrTheTemplateSaysSo) {
    writeFile(DatasetsDir + "site1.dat", "old contents\r\n");
    DatasetName = "Before";
    NewdataForm* d = naming();
    enter(d, "New", "site1");
    prompter.answers = {MsgResult::No};
    d->OKBut->click();
    EXPECT_TRUE(d->isVisible());
    EXPECT_EQ(readFile(DatasetsDir + "site1.dat"), "old contents\r\n");

    FakeEditor* editor = holdEditor();
    QFile::remove(ProgDir + "Blank.Dat");
    enter(d, "New", "site2");
    d->OKBut->click();
    EXPECT_TRUE(d->isVisible());
    EXPECT_TRUE(readFile(ErrorLogPath()).contains("Function:  MhCopyFile"));
    EXPECT_TRUE(catalogueRows().isEmpty());
    EXPECT_EQ(editor->shows, 0);
    EXPECT_EQ(DatasetName, "Before");
    EXPECT_TRUE(enabledItems().isEmpty());
}

// The program folder's model input and template are no datasets: New and Save As refuse their
// names there, however the folder is written, and leave the template and the catalogue as
// they were. Elsewhere the names are free.
TEST_F(NewdataFormTest, TheProgramFoldersOwnFileNamesAreRefusedThere) {
    FakeEditor* editor = holdEditor();
    const QByteArray blank = blankDat();
    const struct {
        const char* mode;
        const char* prefix;
        QString folder;
        bool refused;
    } cases[] = {
        {"New", "input", ProgDir, true},      {"New", "BLANK", ProgDir.chopped(1), true},
        {"SaveAs", "Blank", ProgDir, true},   {"SaveAs", "Input", ProgDir + "Datasets/..", true},
        {"New", "input", DatasetsDir, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.prefix);
        NewdataForm* d = namingIn(c.mode, c.prefix, c.folder);
        d->OKBut->click();
        EXPECT_EQ(blankDat(), blank);
        EXPECT_EQ(d->isVisible(), c.refused);
        if (!c.refused) continue;
        const auto said = prompter.of(Kind::Message);
        ASSERT_EQ(said.size(), 1u);
        EXPECT_EQ(said[0].title, "Reserved Name");
        EXPECT_EQ(said[0].icon, MsgIcon::Exclamation);
        EXPECT_FALSE(QFile::exists(ProgDir + "Input.Dat"));
        EXPECT_TRUE(catalogueRows().isEmpty());
        EXPECT_TRUE(editor->savedFiles.isEmpty());
        EXPECT_EQ(editor->shows, 0);
    }
    EXPECT_TRUE(QFile::exists(DatasetsDir + "input.dat"));
}

// New and Save As name a mark on the dataset file or its folder with what to do before anything
// is copied, registered or saved; the dialog stays up for another name or folder.
TEST_F(NewdataFormTest, AMarkOnTheNewDatasetsFileIsNamedFirst) {
    FakeEditor* editor = holdEditor();
    const QString folder = ProgDir + "projects";
    QDir().mkpath(folder);
    writeFile(folder + "/kept.dat", "old contents\r\n");
    const QString liftOr = ".\rAsk the system's administrator to lift the mark, or choose another ";
    const struct {
        const char* mode;
        const char* prefix;
        QString marked;
        FileMark::Kind kind;
        QString said;
    } cases[] = {
        {"New", "site1", folder, FileMark::AppendOnly,
         "The dataset file " + folder + "/site1.dat cannot be written: its folder " + folder +
             " is marked append-only" + liftOr + "folder."},
        {"SaveAs", "site1", folder, FileMark::Immutable,
         "The dataset file " + folder + "/site1.dat cannot be written: its folder " + folder +
             " is marked immutable" + liftOr + "folder."},
        {"New", "KEPT", folder + "/kept.dat", FileMark::Immutable,
         "The dataset file " + folder + "/kept.dat cannot be written: it is marked immutable" +
             liftOr + "file name."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.mode) + " " + c.prefix);
        NewdataForm* d = namingIn(c.mode, c.prefix, folder);
        {
            const FileMark mark(c.marked, c.kind);
            if (!mark.isActive()) GTEST_SKIP() << "marks are refused here";
            d->OKBut->click();
        }
        const auto said = prompter.of(Kind::Message);
        ASSERT_EQ(said.size(), 1u);
        EXPECT_EQ(said[0].text, c.said);
        EXPECT_EQ(said[0].title, "Dataset Not Writable");
        EXPECT_EQ(said[0].icon, MsgIcon::Exclamation);
        EXPECT_TRUE(d->isVisible());
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"kept.dat"});
        EXPECT_TRUE(catalogueRows().isEmpty());
        EXPECT_TRUE(editor->savedFiles.isEmpty());
        EXPECT_EQ(editor->shows, 0);
    }
}

class SaveAsTest : public NewdataFormTest {
public:
    void SetUp() override {
        NewdataFormTest::SetUp();
        addDataset("Old", "old1");
        editor = holdEditor();
        DatasetName = "Old", DatasetDir = DatasetsDir, DatasetPrefix = "old1";
        form().ResetMenu1();
        form().SaveAsOpt_Click();
        dialog = form().registry().find<NewdataForm>();
    }
    FakeEditor* editor = nullptr;
    NewdataForm* dialog = nullptr;
};

// The typed comments reach the editor before it saves under the new name; the row is written
// with them trimmed, and the open dataset carries the new name.
TEST_F(SaveAsTest, SavesTheOpenDatasetUnderTheNewName) {
    EXPECT_TRUE(enabledItems().isEmpty());
    EXPECT_EQ(editor->firstTabSelections, 1);
    EXPECT_EQ(NewDataMode, "SaveAs");
    enter(dialog, "Copy", "copy1", " typed one", "typed two ");
    dialog->OKBut->click();

    EXPECT_EQ(editor->savedFiles, QStringList({DatasetsDir + "copy1.dat"}));
    ASSERT_EQ(editor->savedComments.size(), 1);
    EXPECT_EQ(editor->savedComments[0].Comm1Text, " typed one");
    EXPECT_EQ(editor->savedComments[0].Comm2Text, "typed two ");
    EXPECT_EQ(catalogueRows().last(), "Copy|" + DatasetsDir + "|copy1|typed one|typed two");
    EXPECT_EQ(identity(), "Copy|" + DatasetsDir + "|copy1");
    EXPECT_EQ(editor->newNames, 1);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(editor->firstTabSelections, 1);
    EXPECT_EQ(enabledItems(), OpenItems);
}

TEST_F(SaveAsTest, ARefusedSaveKeepsTheNewRowAndNameAndShowsTheFirstTab) {
    editor->saveResult = false;
    enter(dialog, "Copy", "copy1");
    dialog->OKBut->click();
    EXPECT_EQ(catalogueRows().size(), 2);
    EXPECT_EQ(identity(), "Copy|" + DatasetsDir + "|copy1");
    EXPECT_EQ(editor->firstTabSelections, 2);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(enabledItems(), OpenItems);
}

// Entries refused (here: the user would not replace another dataset's file) and then Cancel
// leave the open dataset named as before, so a later Save cannot overwrite that file.
TEST_F(SaveAsTest, RefusedEntriesThenCancelKeepTheIdentity) {
    addDataset("Other", "other1");
    enter(dialog, "Other copy", "other1");
    prompter.answers = {MsgResult::No};
    dialog->OKBut->click();
    dialog->CancelBut->click();
    EXPECT_EQ(identity(), "Old|" + DatasetsDir + "|old1");
    EXPECT_EQ(editor->newNames, 0);
    EXPECT_TRUE(editor->savedFiles.isEmpty());
    EXPECT_EQ(catalogueRows().size(), 2);
    EXPECT_FALSE(dialog->isVisible());
    // Back at the open dataset, Exit and the file tools are on too.
    const QStringList back = OpenItems + QStringList{"ExitOpt", "ScanPopOPt", "PopEdOpt", "PFLOPt",
                                                     "ScanOpt", "MetDataOpt", "STAROpt"};
    EXPECT_EQ(enabledItems(), back);
}

} // namespace
