#include "editor/FolderLists.h"
#include "popwind/LibAddStaForm.h"
#include "popwind/LibGetDirForm.h"
#include "popwind/LibMainForm.h"
#include "popwind/LibSetDirForm.h"
#include "popwind/LibraryFixture.h"
#include "runtime/PathCase.h"
#include "support/ModalDialogs.h"

#include <QComboBox>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QMdiArea>
#include <QMdiSubWindow>
#include <QMessageBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>
#include <QTest>

namespace {

using namespace popwind_test;
using Kind = ScriptedPrompter::Kind;

class LibraryWindowsTest : public LibraryTest {
public:
    LibMainForm* population() {
        form().PFLOPt_Click();
        return form().registry().find<LibPopMAINForm>();
    }

    // The browser of the wind or the population library, opened from the main window.
    LibMainForm* browserOf(bool wind) {
        if (!wind) return population();
        form().MetDataOpt_Click();
        return form().registry().find<LibWindMAINForm>();
    }

    // The extraction window the browser's OK opened.
    LibSetDirForm* extractionOf(bool wind) {
        return wind ? static_cast<LibSetDirForm*>(form().registry().find<LibWindSetDirForm>())
                    : form().registry().find<LibPopSetDirForm>();
    }

    void emptyLibrary(const char* table) {
        Recordset& rs = catalogue(table);
        while (rs.recordCount() > 0) {
            rs.moveFirst();
            rs.deleteCurrent();
        }
    }

    QStringList row(const QString& table, int r) {
        Recordset& rs = catalogue(table);
        QStringList fields;
        for (int c = 0; c < rs.fieldCount(); ++c)
            fields << rs.valueAt(r, c).toString();
        return fields;
    }
};

// Into an empty library: add SITE9 from site9.pop, extract it twice (the second time Yes
// replaces the file, now older than the library's, and No keeps the edited description), then
// delete it, which keeps the working catalogue's row.
TEST_F(LibraryWindowsTest, AddExtractAndDeleteAPopulationFile) {
    emptyLibrary("PLIST");
    const QByteArray bytes = "population of site nine\r\n";
    QDir().mkpath(ProgDir + "incoming");
    put(ProgDir + "incoming/site9.pop", bytes);

    LibMainForm* browser = population();
    browser->addbutt->click();
    EXPECT_FALSE(browser->isVisible());
    auto* add = form().registry().find<LibPopAddStaForm>();
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->windowTitle(), "Add New Population File");
    EXPECT_EQ(add->pos(), QPoint(53, 53)); // 800 twips
    QTest::keyClicks(add->nameBox, "site9'x");
    EXPECT_EQ(add->nameBox->text(), "SITE9X"); // capitals, no apostrophe
    add->nameBox->setText("SITE9");
    QTest::keyClicks(add->box("Loctext"), "Hill Top");
    add->box("CityText")->setText("Hilltown");
    QTest::keyClicks(add->box("Statetext"), "coz");
    EXPECT_EQ(add->box("Statetext")->text(), "CO");
    add->box("CensusText")->setText("2010");
    add->CommentText->setPlainText("First site");
    prompter.fileNames = {ProgDir + "incoming/site9.pop"};
    add->okbutt->click();

    const FileDialogRequest dialog = prompter.of(Kind::OpenFile).at(0).file;
    EXPECT_EQ(dialog.title, "File To Add");
    EXPECT_EQ(dialog.folder, PopFilesDir);
    EXPECT_EQ(dialog.filter, "Filename(SITE9.pop)|SITE9.POP|All Population Files(*.pop)|*.pop|"
                             "All Files(*.*)|*.*|");
    EXPECT_TRUE(prompter.messages().empty());
    EXPECT_EQ(bytesOf(PopLibDir + "SITE9.POP"), bytes);
    EXPECT_EQ(row("PLIST", 0),
              QStringList({"SITE9", "Hill Top", "Hilltown", "CO", "2010", "First site"}));
    EXPECT_FALSE(add->isVisible());
    browser = form().registry().find<LibPopMAINForm>();
    ASSERT_NE(browser, nullptr);
    EXPECT_TRUE(browser->isVisible());
    EXPECT_EQ(browser->details[0]->text(), "SITE9");

    browser->okbutt->click();
    auto* extraction = form().registry().find<LibPopSetDirForm>();
    ASSERT_NE(extraction, nullptr);
    extraction->okbutt->click();
    EXPECT_EQ(bytesOf(PopFilesDir + "SITE9.pop"), bytes);
    EXPECT_EQ(column("POPs", "FILENAME"), QStringList({"RURALPOP", "SITE9"}));
    EXPECT_EQ(row("POPs", 1), QStringList({"SITE9", "Hill Top", "2010"}));
    EXPECT_FALSE(extraction->isVisible());
    EXPECT_TRUE(browser->isVisible());

    Recordset& pops = catalogue("POPs");
    pops.moveLast();
    pops.setValue("DESCRIPTIO", "Edited");
    pops.update();
    put(PopLibDir + "SITE9.POP", "revised population\r\n");
    browser->okbutt->click();
    prompter.answers = {MsgResult::Yes, MsgResult::No};
    extraction->okbutt->click();
    ASSERT_EQ(prompter.of(Kind::Message).size(), 2u);
    EXPECT_EQ(prompter.of(Kind::Message).front().title, "File Exists");
    const auto question = prompter.of(Kind::Message).back();
    EXPECT_EQ(question.text, "Information for SITE9 already exists in Pop database. Overwrite "
                             "existing description?");
    EXPECT_EQ(question.title, "Information Exists");
    EXPECT_EQ(question.buttons, MsgButtons::YesNo);
    EXPECT_EQ(bytesOf(PopFilesDir + "SITE9.pop"), "revised population\r\n");
    EXPECT_EQ(row("POPs", 1), QStringList({"SITE9", "Edited", "2010"}));
    EXPECT_TRUE(extraction->isVisible());

    prompter.answers = {MsgResult::Yes};
    browser->Delbutt->click();
    EXPECT_TRUE(column("PLIST", "FILENAME").isEmpty());
    EXPECT_FALSE(QFile::exists(PopLibDir + "SITE9.POP"));
    EXPECT_EQ(column("POPs", "FILENAME"), QStringList({"RURALPOP", "SITE9"}));
}

// A station id catalogued in another letter case is refused before a file is asked for, as is
// a value out of its limits; each message leaves the window up with the browser beside it.
TEST_F(LibraryWindowsTest, AddRefusesTakenNamesAndBadValues) {
    form().MetDataOpt_Click();
    form().registry().find<LibWindMAINForm>()->addbutt->click();
    auto* add = form().registry().find<LibWindAddStaForm>();
    ASSERT_NE(add, nullptr);
    EXPECT_EQ(add->windowTitle(), "Add New Wind Station");
    QTest::keyClicks(add->nameBox, "kbos");
    EXPECT_EQ(add->nameBox->text(), "kbos");
    add->okbutt->click();
    ASSERT_EQ(prompter.requests.size(), 2u);
    EXPECT_EQ(prompter.requests[0].kind, Kind::Beep);
    EXPECT_EQ(prompter.requests[1].text, "Station Already Exists");
    EXPECT_EQ(prompter.requests[1].title, "Error");
    EXPECT_EQ(prompter.requests[1].icon, MsgIcon::Exclamation);
    EXPECT_TRUE(add->isVisible());
    EXPECT_TRUE(form().registry().find<LibWindMAINForm>()->isVisible());

    add->nameBox->setText("KNEW");
    QTest::keyClicks(add->box("TZText"), "2a5");
    EXPECT_EQ(add->box("TZText")->text(), "25");
    add->okbutt->click();
    EXPECT_EQ(prompter.messages().back(), "Time Zone Value Invalid\rNot valid Time Zone. ");
    EXPECT_TRUE(prompter.of(Kind::OpenFile).empty());

    // An empty zone passes and is stored empty; a latitude that is no number is left out.
    put(ProgDir + "knew.wnd", "wind");
    add->box("TZText")->clear();
    add->box("Lattext")->setText(".");
    add->box("LongText")->setText("71.5");
    prompter.fileNames = {ProgDir + "knew.wnd"};
    add->okbutt->click();
    EXPECT_EQ(column("SLIST", "STATION"), QStringList({"RURALWND", "KABQ", "KBOS", "KNEW"}));
    const QStringList stored = row("SLIST", 3);
    EXPECT_EQ(stored.mid(3, 3), QStringList({"", "71.5", ""}));
    EXPECT_TRUE(QFile::exists(WindLibDir + "KNEW.WND"));
}

// Answers the message boxes that come up, in turn, with `buttons`, and records each as
// "title: text".
class MessageAnswers {
public:
    explicit MessageAnswers(QList<QMessageBox::StandardButton> buttons)
        : buttons_(std::move(buttons)) {
        next();
    }
    QStringList shown;

private:
    void next() {
        if (shown.size() == buttons_.size()) return;
        whenUp<QMessageBox>(&context_, [this](QMessageBox* box) {
            shown << box->windowTitle() + ": " + box->text();
            if (QAbstractButton* button = box->button(buttons_[shown.size() - 1]))
                button->click();
            else
                box->reject(); // a message without that button
            next();
        });
    }
    QObject context_;
    QList<QMessageBox::StandardButton> buttons_;
};

// Extract copies silently over a working file that is the library's copy, or where there is
// none, but asks before it replaces one that differs; No keeps the file and its catalogue row and
// leaves the extraction window up. Both libraries, through the real message boxes.
TEST_F(LibraryWindowsTest, ExtractAsksBeforeReplacingAWorkingFileThatDiffers) {
    const QString popFile = PopFilesDir + "RURALPOP.POP";
    const QString windFile = WndFilesDir + "RURALWND.WND";
    const QString popQuestion = "File Exists: " + popFile +
                                " already exists and differs from the library's copy. Overwrite "
                                "existing file?";
    const QString windQuestion = "File Exists: " + windFile +
                                 " already exists and differs from the library's copy. "
                                 "Overwrite existing file?";
    const QString popRowKept = "Information Exists: Information for RURALPOP already exists in "
                               "Pop database. Overwrite existing description?";
    const QString windRowKept = "Information Exists: Information for RURALWND already exists in "
                                "Wind File database. Overwrite existing description?";
    const char* const edited = "the user's edits\r\n";
    const auto Yes = QMessageBox::Yes;
    const auto No = QMessageBox::No;
    const struct {
        const char* what;
        bool wind;
        const char* working; // nullptr: no working file; "": the library's copy
        QList<QMessageBox::StandardButton> answers;
        QStringList shown;
        bool replaced;
    } cases[] = {
        {"population, the library's copy", false, "", {Yes}, {popRowKept}, true},
        {"population, no working file", false, nullptr, {Yes}, {popRowKept}, true},
        {"population, edited, No", false, edited, {No}, {popQuestion}, false},
        {"population, edited, Yes", false, edited, {Yes, Yes}, {popQuestion, popRowKept}, true},
        {"wind, the library's copy", true, "", {Yes}, {windRowKept}, true},
        {"wind, edited, No", true, edited, {No}, {windQuestion}, false},
        {"wind, edited, Yes", true, edited, {Yes, Yes}, {windQuestion, windRowKept}, true},
    };
    RealDialogs real;
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const QString working = c.wind ? windFile : popFile;
        const QByteArray library =
            bytesOf(c.wind ? WindLibDir + "RURALWND.WND" : PopLibDir + "RURALPOP.POP");
        // An extract where there was none wrote the name with ".pop".
        QFile::remove(working);
        QFile::remove(rt::resolveCase(working));
        if (c.working) put(working, *c.working ? QByteArray(c.working) : library);
        Recordset& rows = catalogue(c.wind ? "WND" : "POPs");
        ASSERT_TRUE(rows.find("FILENAME", c.wind ? "RURALWND" : "RURALPOP"));
        rows.setValue("DESCRIPTIO", "Mine");
        rows.update();

        if (c.wind)
            form().MetDataOpt_Click();
        else
            form().PFLOPt_Click();
        LibMainForm* browser =
            c.wind ? static_cast<LibMainForm*>(form().registry().find<LibWindMAINForm>())
                   : form().registry().find<LibPopMAINForm>();
        const QAbstractItemModel* entries = browser->StationGrid->model();
        for (int r = 0; r < entries->rowCount(); ++r)
            if (entries->index(r, 0).data() == (c.wind ? "RURALWND" : "RURALPOP"))
                browser->StationGrid->setCurrentIndex(entries->index(r, 1));
        browser->okbutt->click();
        LibSetDirForm* extraction =
            c.wind ? static_cast<LibSetDirForm*>(form().registry().find<LibWindSetDirForm>())
                   : form().registry().find<LibPopSetDirForm>();
        ASSERT_NE(extraction, nullptr);
        {
            const MessageAnswers answers(c.answers);
            extraction->okbutt->click();
            EXPECT_EQ(answers.shown.join("\n").toStdString(), c.shown.join("\n").toStdString());
        }
        EXPECT_EQ(bytesOf(rt::resolveCase(working)), c.replaced ? library : QByteArray(c.working));
        EXPECT_EQ(column(c.wind ? "WND" : "POPs", "DESCRIPTIO").first(),
                  c.replaced ? (c.wind ? "Rural sample station, illustrative"
                                       : "Rural sample site (illustrative)")
                             : "Mine");
        EXPECT_EQ(extraction->isVisible(), !c.replaced);
        if (extraction->isVisible()) extraction->CanButt->click();
        EXPECT_TRUE(browser->isVisible());
    }
}

// After No to replacing a working file that differs, the extraction window stays in front with
// the browser hidden, in both libraries alike; its Cancel then brings the browser back in front.
TEST_F(LibraryWindowsTest, AfterNoToReplacingTheExtractionWindowStaysInFront) {
    const auto topWindow = [this] {
        QMdiSubWindow* top = nullptr;
        for (QMdiSubWindow* window : form().mdiArea()->subWindowList(QMdiArea::StackingOrder))
            if (window->isVisible()) top = window;
        return top;
    };
    for (const bool wind : {false, true}) {
        SCOPED_TRACE(wind ? "wind" : "population");
        put(wind ? WndFilesDir + "RURALWND.WND" : PopFilesDir + "RURALPOP.POP", "edited\r\n");
        LibMainForm* browser = browserOf(wind);
        const QAbstractItemModel* entries = browser->StationGrid->model();
        for (int r = 0; r < entries->rowCount(); ++r)
            if (entries->index(r, 0).data() == (wind ? "RURALWND" : "RURALPOP"))
                browser->StationGrid->setCurrentIndex(entries->index(r, 1));
        browser->okbutt->click();
        LibSetDirForm* extraction = extractionOf(wind);
        ASSERT_NE(extraction, nullptr);

        prompter.answers = {MsgResult::No};
        extraction->okbutt->click();
        QCoreApplication::processEvents();
        EXPECT_EQ(prompter.of(Kind::Message).back().title, "File Exists");
        EXPECT_FALSE(browser->isVisible());
        EXPECT_EQ(topWindow(), extraction);
        EXPECT_EQ(form().mdiArea()->activeSubWindow(), extraction);

        extraction->CanButt->click();
        QCoreApplication::processEvents();
        EXPECT_FALSE(extraction->isVisible());
        EXPECT_EQ(topWindow(), browser);
        EXPECT_EQ(form().mdiArea()->activeSubWindow(), browser);
        browser->ExitButt->click();
    }
}

// The extraction window shows the widest name and location whole at its first size, each beside
// nothing it could run into, in both libraries (a long name ran over "Location:").
TEST_F(LibraryWindowsTest, TheExtractionWindowShowsTheWidestValuesWhole) {
    for (const bool wind : {false, true}) {
        SCOPED_TRACE(wind ? "wind" : "population");
        LibMainForm* browser = browserOf(wind);
        browser->okbutt->click();
        LibSetDirForm* extraction = extractionOf(wind);
        ASSERT_NE(extraction, nullptr);
        // Names of 8 characters, locations of 44 and station names of 34, as the add window
        // takes them.
        extraction->extract({QString(8, 'W'), QString(wind ? 34 : 44, 'W'), "1990"});
        QCoreApplication::processEvents();

        QWidget* contents = extraction->widget();
        const QList<QLabel*> labels = contents->findChildren<QLabel*>();
        for (const QLabel* label : labels) {
            SCOPED_TRACE(label->objectName().toStdString());
            if (!label->wordWrap()) {
                EXPECT_GE(label->contentsRect().width(),
                          label->fontMetrics().horizontalAdvance(label->text()));
            }
            EXPECT_TRUE(contents->rect().contains(label->geometry()));
            for (const QLabel* other : labels)
                if (other != label) {
                    EXPECT_FALSE(label->geometry().intersects(other->geometry()));
                }
        }
        extraction->CanButt->click();
        browser->ExitButt->click();
    }
}

// Select picks another folder in the folder window; its Cancel leaves the folder as it was; the
// extraction into the picked folder still registers the file. Closing the extraction window by
// its frame releases it, and the next Extract loads it afresh.
TEST_F(LibraryWindowsTest, ExtractIntoAFolderPickedInTheFolderWindow) {
    const QString picked = ProgDir + "Picked";
    QDir().mkpath(picked);
    form().MetDataOpt_Click();
    auto* browser = form().registry().find<LibWindMAINForm>();
    browser->StateOpt->click(); // MA, NM, OH: KABQ is second
    browser->okbutt->click();
    auto* extraction = form().registry().find<LibWindSetDirForm>();
    ASSERT_NE(extraction, nullptr);
    extraction->selbutt->click();
    EXPECT_FALSE(extraction->isVisible());
    auto* folders = form().registry().find<LibWindGetDirForm>();
    ASSERT_NE(folders, nullptr);
    EXPECT_EQ(folders->windowTitle(), "Select Directory");
    EXPECT_EQ(folders->DirText->text(), WndFilesDir);
    folders->folders().setFolder(picked);
    folders->CanButt->click();
    EXPECT_TRUE(extraction->isVisible());
    EXPECT_EQ(extraction->Dirlabel->text(), WndFilesDir);

    extraction->selbutt->click();
    EXPECT_EQ(folders->DirText->text(), picked); // the lists stay where they were left
    folders->selbutt->click();
    EXPECT_EQ(extraction->Dirlabel->text(), picked + "/");
    put(WindLibDir + "KABQ.WND", "albuquerque");
    extraction->okbutt->click();
    EXPECT_EQ(bytesOf(picked + "/KABQ.WND"), "albuquerque");
    EXPECT_EQ(row("WND", 1), QStringList({"KABQ", "Albuquerque Intl", "1991-1995"}));
    EXPECT_TRUE(browser->isVisible());

    extraction->selbutt->click();
    folders->folders().setFolder("/");
    folders->selbutt->click();
    EXPECT_EQ(extraction->Dirlabel->text(), "/");
    extraction->close();
    MainFormTest::releaseDropped();
    EXPECT_EQ(form().registry().find<LibWindSetDirForm>(), nullptr);
    browser->okbutt->click();
    EXPECT_EQ(form().registry().find<LibWindSetDirForm>()->Dirlabel->text(), WndFilesDir);
}

} // namespace
