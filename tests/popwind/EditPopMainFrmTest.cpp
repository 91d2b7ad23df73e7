/*
 * Drives the population file editor window through the scripted prompter of the shared editor
 * fixture. Each test queues answers, file names or typed inputs in script(), then calls a button
 * handler or sends keys. It then checks the prompts the prompter recorded, the widgets, the shared
 * EditPop state and the bytes on disk. The helpers reopen a fixture copy, prepare a changed file
 * in a subfolder, place golden files, and flatten shown messages to "title: text". Answers must be
 * queued before the handler that asks for them. script().requests is cleared so that later checks
 * see only the newest prompts. EditPop.PopDirty is -1 after an edit and 0 after a clean open.
 */
#include "PopEditorFixture.h"
#include "support/FileMark.h"
#include "support/ReadOnlyFolder.h"

#include "frame/HelpForm.h"
#include "popwind/EditPopFrm.h"
#include "popwind/EditPopMainFrm.h"
#include "popwind/PopGridModel.h"

#include <QApplication>
#include <QDir>
#include <QLabel>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTableView>
#include <QTest>

#include <unistd.h>

using namespace popwind_test;

namespace {

using Kind = ScriptedPrompter::Kind;

// Helpers shared by the editor tests; they rely on the fixture's openFile, copyFixture and
// script() to stand in for dialogs and message boxes.
class EditPopMainFrmTest : public PopEditorTest {
protected:
    // Opens a fresh copy of the fixture, answering No when the open file has changes.
    EditPopMainFrm& reopen(const char* fixture) {
        // Opening over a changed file first asks whether to save. No is queued only in that case,
        // so the queued answers match the prompts that will come.
        if (EditPop.PopDirty == -1) script().answers.push_back(MsgResult::No);
        // openFile answers the open dialog with the fresh copy's path.
        EditPopMainFrm& ed = openFile(copyFixture(fixture));
        // Drops the open dialog and any save question from the record, so a test's checks see only
        // what its own steps prompted.
        script().requests.clear();
        return ed;
    }

    // TWO.POP copied into a new folder of the population folder, opened and changed; its
    // caption in `title`.
    EditPopMainFrm& openChangedIn(const QString& folder, QString& title) {
        // The folder sits inside the population folder, so a test can lock or mark it without
        // touching the other copies.
        EXPECT_TRUE(QDir().mkpath(folder));
        put(folder + "/TWO.POP", bytesOf(fixturePath("TWO.POP")));
        EditPopMainFrm& ed = openFile(folder + "/TWO.POP");
        title = ed.windowTitle();
        // Any edit of the latitude box marks the file changed. The tests that use this helper
        // expect PopDirty to stay -1 after a failed save.
        ed.TextLat->setText("1");
        return ed;
    }

    // A golden population file put into the population folder.
    QString goldenFile(const char* name) {
        const QString path = PopFilesDir + QLatin1String(name);
        // The golden copy is placed under the population folder, where the open dialog starts.
        put(path, bytesOf(QStringLiteral(TORIX_GOLDEN_DIR "/popwind/") + QLatin1String(name)));
        return path;
    }

    // The messages shown, as "title: text".
    QStringList shown() const {
        // Every Message request is included, questions such as "Confirm Delete" as well as plain
        // notices, in the order they were shown.
        QStringList texts;
        for (const auto& r : prompter.of(Kind::Message))
            texts << r.title + QStringLiteral(": ") + r.text;
        return texts;
    }
};

// Opens the sample through the dialog, checks every field, then saves it unchanged under a new
// name and again with Save, expecting identical bytes both times.
TEST_F(EditPopMainFrmTest, OpenShowsTheFileAndSavingItUnchangedGivesItBack) {
    const QString path = samplePopFile();
    EditPopMainFrm& ed = openFile(path);
    // The first OpenFile request is the dialog that openFile answered.
    const FileDialogRequest dialog = prompter.of(Kind::OpenFile).at(0).file;
    // Titled with what it asks for: an untitled dialog shows the program's name.
    EXPECT_EQ(dialog.title, "Open Population File");
    EXPECT_EQ(dialog.folder, PopFilesDir);
    EXPECT_EQ(dialog.filter,
              "Data Files (*.pop)|*.pop|Output Files (*.out)|*.out| All Files (*.*)|*.*");
    EXPECT_EQ(dialog.filterIndex, 1);
    EXPECT_TRUE(dialog.fileName.isEmpty());

    // The caption carries the full path of the open file.
    EXPECT_EQ(ed.windowTitle(), "Population File Editor (" + path + ")");
    EXPECT_EQ(ed.TextLoc->text(), "$Rural Sample Site");
    EXPECT_EQ(ed.TextLat->text(), "40.35");
    EXPECT_EQ(ed.TextLon->text(), "-82.10");
    EXPECT_EQ(ed.lbNrads->text(), "10");
    // Distances are listed with a leading space, as the list shows them.
    EXPECT_EQ(listed().first(), " 500");
    EXPECT_EQ(listed().size(), 10);
    for (QWidget* w : std::initializer_list<QWidget*>{ed.cmbSave, ed.cmbSaveas, ed.cmbAdd,
                                                      ed.cmbShow, ed.TextLoc, ed.ListDist})
        EXPECT_TRUE(w->isEnabled()) << w->objectName().toStdString();
    // Delete stays disabled until a distance is selected.
    EXPECT_FALSE(ed.cmbDel->isEnabled());
    EXPECT_EQ(EditPop.PopDirty, 0);
    EXPECT_EQ(EditPop.CurrentFile, path);

    // A name without a period is given the extension.
    script().fileNames.push_back(PopFilesDir + "COPY");
    ed.cmbSaveas_Click();
    const FileDialogRequest saveAs = prompter.of(Kind::SaveFile).at(0).file;
    EXPECT_EQ(saveAs.title, "Save Population File As");
    EXPECT_EQ(saveAs.filter, dialog.filter);
    EXPECT_EQ(EditPop.CurrentFile, PopFilesDir + "COPY.POP");
    EXPECT_EQ(ed.windowTitle(), "Population File Editor (" + PopFilesDir + "COPY.POP)");
    EXPECT_EQ(bytesOf(PopFilesDir + "COPY.POP"), bytesOf(path));
    // Save writes to CurrentFile, which is now COPY.POP, so this checks Save's output separately
    // from Save As's output.
    ed.cmbSave_Click();
    EXPECT_EQ(bytesOf(PopFilesDir + "COPY.POP"), bytesOf(path));
    // Neither save showed any message.
    EXPECT_TRUE(shown().isEmpty());
}

TEST_F(EditPopMainFrmTest, AddPutsANewDistanceInItsPlaceOrSaysWhyNot) {
    // Each case gives the text typed into the input box, the messages expected, the list
    // afterwards and the start of row 0. TWO.POP has distances 1500 and 3000, with 11 and 12 in
    // the north row. A new distance gets a 0 column at its sorted place: "2000" lands between
    // them, giving 11., 0., 12. Refused input leaves 11., 12. followed by a zero field.
    const struct {
        const char* typed;
        QStringList messages;
        QStringList listed;
        const char* northRow; // its first 30 characters
    } cases[] = {
        {"500", {}, {" 500", " 1500", " 3000"}, "        0.       11.       12."},
        {"2000", {}, {" 1500", " 2000", " 3000"}, "       11.        0.       12."},
        {"5000", {}, {" 1500", " 3000", " 5000"}, "       11.       12.        0."},
        {" 750.5 ", {}, {"  750.5 ", " 1500", " 3000"}, "        0.       11.       12."},
        {"90000",
         {"WARNING: The TORIX-PC model is not appropriate for distances greater than 80000 "
          "meters."},
         {" 1500", " 3000", " 90000"},
         "       11.       12.        0."},
        {"1500.0",
         {"ERROR: Population array already has the distance 1500.0."},
         {" 1500", " 3000"},
         "       11.       12.        0."},
        {"1.5",
         {"WARNING: Distances must be at least 2 meters for TORIX-PC to work properly."},
         {" 1500", " 3000"},
         "       11.       12.        0."},
        {"abc",
         {"WARNING: Distances must be at least 2 meters for TORIX-PC to work properly."},
         {" 1500", " 3000"},
         "       11.       12.        0."},
        {"", {}, {" 1500", " 3000"}, "       11.       12.        0."},
    };
    // Each case starts from a fresh copy, so an earlier add never carries over.
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        EditPopMainFrm& ed = reopen("TWO.POP");
        // The queued text answers the single input prompt that Add raises.
        script().inputs.push_back(c.typed);
        ed.cmbAdd_Click();
        const auto asked = prompter.of(Kind::Input);
        ASSERT_EQ(asked.size(), 1u);
        EXPECT_EQ(asked[0].text, "Enter new distance (in meters): ");
        EXPECT_EQ(asked[0].title, "New Population Column");
        EXPECT_EQ(shown(), c.messages);
        EXPECT_EQ(listed(), c.listed);
        EXPECT_EQ(EditPop.DistCount, c.listed.size());
        // After an add the count label is rewritten as "3"; otherwise it keeps " 2", spaced as it
        // appears in the file.
        EXPECT_EQ(ed.lbNrads->text(), c.listed.size() == 3 ? "3" : " 2"); // as the file has it
        // Only an accepted distance marks the file changed. The 90000 case counts, because its
        // warning still lets the add go through.
        EXPECT_EQ(EditPop.PopDirty, c.listed.size() == 3 ? -1 : 0);
        EXPECT_EQ(EditPop.PopRows[0].left(30), c.northRow);
        // Rows keep twenty 10-character fields, 20 × 10 = 200, whatever the distance count.
        EXPECT_EQ(EditPop.PopRows[15].size(), 200);
    }
    // Collects the icons of all messages shown since the last clear, in order.
    const auto icons = [&] {
        QList<MsgIcon> found;
        for (const auto& r : prompter.of(Kind::Message))
            found << r.icon;
        return found;
    };
    reopen("TWO.POP");
    script().inputs.push_back("90000");
    editor().cmbAdd_Click();
    script().inputs.push_back("1");
    editor().cmbAdd_Click();
    // The too-far warning is informational, while the too-small warning is critical.
    EXPECT_EQ(icons(), QList<MsgIcon>({MsgIcon::Information, MsgIcon::Critical}));

    // The twenty-first distance is refused before anything is asked.
    script().answers.push_back(MsgResult::No);
    EditPopMainFrm& full = openFile(goldenFile("distances_20.POP"));
    script().requests.clear();
    // With 20 distances Add shows its error straight away and never opens the input box.
    full.cmbAdd_Click();
    EXPECT_EQ(shown(), QStringList{"Error: Cannot have more than 20 distances"});
    EXPECT_TRUE(prompter.of(Kind::Input).empty());
}

TEST_F(EditPopMainFrmTest, DeleteRemovesTheSelectedDistanceOrSaysWhyNot) {
    // The last entry: the first is selected afterwards.
    EditPopMainFrm& ed = reopen("TWO.POP");
    // Row 1 is " 3000", the last of the two entries.
    ed.ListDist->setCurrentRow(1);
    EXPECT_TRUE(ed.cmbDel->isEnabled());
    script().answers.push_back(MsgResult::Yes);
    ed.cmbDel_Click();
    const auto question = prompter.of(Kind::Message).at(0);
    // The double space comes from the listed text " 3000" being joined after "Distance: ".
    EXPECT_EQ(question.text, "Delete Distance:  3000?");
    EXPECT_EQ(question.title, "Confirm Delete");
    EXPECT_EQ(question.buttons, MsgButtons::YesNo);
    EXPECT_EQ(listed(), QStringList{" 1500"});
    EXPECT_EQ(ed.ListDist->currentRow(), 0);
    EXPECT_EQ(EditPop.SelDistText, " 1500");
    EXPECT_EQ(ed.lbNrads->text(), "1");
    // Removing the 3000 column shifts the rest left. Row 1 keeps 21 and fills the other 19 fields
    // with the zero field, so the row stays 20 fields long.
    EXPECT_EQ(EditPop.PopRows[1], "       21." + ZeroField.repeated(19));
    EXPECT_EQ(EditPop.PopDirty, -1);

    // The only entry stays.
    script().requests.clear();
    // With one entry left, the refusal also clears the selection and disables Delete.
    ed.cmbDel_Click();
    EXPECT_EQ(shown(), QStringList{"Can not Delete: Must be at least one valid distance"});
    EXPECT_EQ(ed.ListDist->currentRow(), -1);
    EXPECT_FALSE(ed.cmbDel->isEnabled());
    EXPECT_EQ(listed(), QStringList{" 1500"});

    // Another entry: the one that took its place is selected.
    script().answers.push_back(MsgResult::No);
    openFile(goldenFile("distances_5.POP"));
    // Row 1 is the entry between " 0" and " 1200" in the resulting list.
    ed.ListDist->setCurrentRow(1);
    script().answers.push_back(MsgResult::Yes);
    ed.cmbDel_Click();
    EXPECT_EQ(listed(), QStringList({" 0", " 1200", " 1300", " 80000"}));
    // After the delete, row 1 holds " 1200", the entry that moved up, and SelDistIndex follows it.
    EXPECT_EQ(ed.ListDist->currentRow(), 1);
    EXPECT_EQ(EditPop.SelDistIndex, 1);

    // No leaves the list and clears the selection.
    script().requests.clear();
    // Answering No to the confirmation changes nothing but deselects.
    script().answers.push_back(MsgResult::No);
    ed.cmbDel_Click();
    EXPECT_EQ(listed().size(), 4);
    EXPECT_EQ(ed.ListDist->currentRow(), -1);
    EXPECT_FALSE(ed.cmbDel->isEnabled());

    // The Delete key with nothing selected.
    script().requests.clear();
    // The Delete key goes through the same handler. With no row selected it gives the exclamation
    // error and no confirmation.
    QTest::keyClick(ed.ListDist, Qt::Key_Delete);
    EXPECT_EQ(shown(), QStringList{"Error: Select one distance"});
    EXPECT_EQ(prompter.of(Kind::Message).at(0).icon, MsgIcon::Exclamation);
}

// Selection survives only when focus moves to the Delete button. Moving focus to any other control
// clears the selection, SelDistText and the enabled state of Delete.
TEST_F(EditPopMainFrmTest, TheListKeepsItsSelectionOnlyForDeleteDistance) {
    EditPopMainFrm& ed = reopen("TWO.POP");
    // Focus events reach widgets only in the active window, so the form is made active before
    // setFocus.
    QApplication::setActiveWindow(&form());
    ed.ListDist->setFocus();
    ed.ListDist->setCurrentRow(0);
    // MouseFocusReason makes the focus change look like a click on the button.
    ed.cmbDel->setFocus(Qt::MouseFocusReason);
    EXPECT_TRUE(ed.cmbDel->isEnabled());
    EXPECT_EQ(ed.ListDist->currentRow(), 0);

    ed.ListDist->setFocus();
    ed.TextLoc->setFocus(Qt::MouseFocusReason);
    EXPECT_FALSE(ed.cmbDel->isEnabled());
    EXPECT_EQ(ed.ListDist->currentRow(), -1);
    EXPECT_TRUE(EditPop.SelDistText.isEmpty());
}

TEST_F(EditPopMainFrmTest, LatitudeAndLongitudeTakeNumbersOnly) {
    EditPopMainFrm& ed = reopen("TWO.POP");
    QApplication::setActiveWindow(&form());
    // CheckNum2 decides the expected outcome for each text. A refused text shows the error, pulls
    // focus back to latitude and is left in the box unchanged.
    for (const char* text : {"-", "12.5", "+5", "1e3", "1.2.3", ""}) {
        SCOPED_TRACE(text);
        script().requests.clear();
        ed.TextLat->setFocus();
        ed.TextLat->setText(text);
        ed.TextLon->setFocus(Qt::TabFocusReason);
        // Lets the handling of the focus change finish before the checks.
        QCoreApplication::processEvents();
        const bool number = CheckNum2(text);
        EXPECT_EQ(shown(), number ? QStringList()
                                  : QStringList{"Error: Numerical input only, Please re-enter."});
        EXPECT_EQ(QApplication::focusWidget(), number ? ed.TextLon : ed.TextLat);
        EXPECT_EQ(ed.TextLat->text(), text);
    }
}

TEST_F(EditPopMainFrmTest, AnEmptiedLocationGetsItsDollarBack) {
    EditPopMainFrm& ed = reopen("TWO.POP");
    ed.TextLoc->setText("$");
    ed.TextLoc->end(false);
    // Backspace empties the box. The editor puts "$" back and reports the correction with an
    // information icon.
    QTest::keyClick(ed.TextLoc, Qt::Key_Backspace);
    EXPECT_EQ(shown(), QStringList{"Corrected: First Character before location or\nfacility name "
                                   "must be '$'"});
    EXPECT_EQ(prompter.of(Kind::Message).at(0).icon, MsgIcon::Information);
    EXPECT_EQ(ed.TextLoc->text(), "$");

    // Open filling the box empty is no edit.
    script().requests.clear();
    QStringList lines = linesOf(bytesOf(fixturePath("TWO.POP")));
    // Blanks the first 26 characters of the header line, so the file names no location.
    lines[0] = QString(26, ' ') + lines[0].mid(26);
    put(PopFilesDir + "NOPLACE.POP", fileOf(lines));
    script().answers.push_back(MsgResult::No);
    openFile(PopFilesDir + "NOPLACE.POP");
    EXPECT_TRUE(ed.TextLoc->text().isEmpty());
    // The only message is the save question caused by the earlier correction. Filling the box
    // empty on open triggers no correction.
    EXPECT_EQ(shown(), QStringList{"Warning: This file has changed\n\rDo you want to save the "
                                   "changes"});
}

// Cancel hides the editor. With changes it first asks Yes/No/Cancel: Cancel keeps the editor open,
// No hides it without writing, and Yes writes before hiding.
TEST_F(EditPopMainFrmTest, CancelHidesTheEditorAfterOfferingToSave) {
    EditPopMainFrm& ed = reopen("TWO.POP");
    ed.cmbCancel_Click();
    EXPECT_FALSE(ed.isVisible());
    EXPECT_TRUE(shown().isEmpty());
    // The toolbar button shows the editor again with the file it had.
    form().toolbarButton("Button_PopEdit").trigger();
    EXPECT_TRUE(ed.isVisible());
    EXPECT_EQ(listed(), QStringList({" 1500", " 3000"}));

    const QByteArray before = bytesOf(PopFilesDir + "TWO.POP");
    ed.TextLat->setText("36.5");
    // Cancel answers the first close and No the second. Both show the same question.
    script().answers = {MsgResult::Cancel, MsgResult::No};
    ed.cmbCancel_Click();
    EXPECT_TRUE(ed.isVisible());
    ed.cmbCancel_Click();
    EXPECT_FALSE(ed.isVisible());
    EXPECT_EQ(shown(), QStringList(2, "Warning:     This file has changed\nDo you want to save "
                                      "the changes"));
    EXPECT_EQ(prompter.of(Kind::Message).at(0).buttons, MsgButtons::YesNoCancel);
    EXPECT_EQ(bytesOf(PopFilesDir + "TWO.POP"), before);

    editor();
    script().answers = {MsgResult::Yes};
    ed.cmbCancel_Click();
    EXPECT_FALSE(ed.isVisible());
    // The Yes path wrote the new latitude into the file.
    EXPECT_TRUE(bytesOf(PopFilesDir + "TWO.POP").contains("LAT=    36.5 LON="));
    EXPECT_EQ(EditPop.PopDirty, -1); // the offered save leaves the mark
}

TEST_F(EditPopMainFrmTest, OpenOffersToSaveFirstAndRefusesWhatItCannotHold) {
    EditPopMainFrm& ed = reopen("TWO.POP");
    const QString two = PopFilesDir + "TWO.POP";
    ed.TextLon->setText("-107");
    script().answers = {MsgResult::Yes};
    // Yes saves before the dialog. No file name is queued, so the dialog returns nothing and the
    // current file stays.
    ed.cmbOpen_Click(); // the dialog is cancelled
    EXPECT_EQ(shown(), QStringList{"Warning: This file has changed\n\rDo you want to save the "
                                   "changes"});
    EXPECT_TRUE(bytesOf(two).contains("LON=    -107 NSEC"));
    EXPECT_EQ(EditPop.CurrentFile, two);
    EXPECT_EQ(EditPop.PopDirty, -1);

    script().answers = {MsgResult::Cancel};
    ed.cmbOpen_Click();
    // Cancel at the save question stops before any dialog, so the count stays at the one dialog
    // from the first click.
    EXPECT_TRUE(prompter.of(Kind::OpenFile).size() == 1u);

    put(PopFilesDir + "BAD.POP", "not a population file\r\n");
    // A missing file and a file that cannot be parsed each give a critical error. The open file,
    // its list and its unsaved longitude are all kept.
    for (const QString& path : {PopFilesDir + "NONE.POP", PopFilesDir + "BAD.POP"}) {
        script().requests.clear();
        // The -107 edit keeps the file changed, so each attempt first answers No to the save
        // question.
        script().answers = {MsgResult::No};
        script().fileNames.push_back(path);
        ed.cmbOpen_Click();
        EXPECT_EQ(shown().last(), path.endsWith("NONE.POP")
                                      ? "Error: " + path + " not found"
                                      : "Error: " + path + " is not a valid population file.");
        EXPECT_EQ(prompter.of(Kind::Message).back().icon, MsgIcon::Critical);
        EXPECT_EQ(EditPop.CurrentFile, two);
        EXPECT_EQ(listed(), QStringList({" 1500", " 3000"}));
        EXPECT_EQ(ed.TextLon->text(), "-107");
    }
}

// Open gives a name without a period the extension ".POP" only when no file has the name as
// chosen.
TEST_F(EditPopMainFrmTest, OpenTakesANameWithoutAPeriodAsChosenWhenItExists) {
    // BOTH and BOTH.POP hold different contents. The listing of two distances shows that "BOTH"
    // opened the file without an extension, since the sample has ten distances.
    const QByteArray two = bytesOf(fixturePath("TWO.POP"));
    put(PopFilesDir + "NOEXT", two);
    put(PopFilesDir + "BOTH", two);
    put(PopFilesDir + "BOTH.POP", bytesOf(samplePopFile()));
    put(PopFilesDir + "ONLYPOP.POP", two);
    const struct {
        const char* chosen;
        const char* opened;
    } cases[] = {{"NOEXT", "NOEXT"},
                 {"noext", "noext"},
                 {"BOTH", "BOTH"},
                 {"ONLYPOP", "ONLYPOP.POP"},
                 {"onlypop", "onlypop.POP"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.chosen);
        // A case leaves the file unchanged, so this queues nothing. It is kept for safety should
        // an open mark a change.
        if (EditPop.PopDirty == -1) script().answers.push_back(MsgResult::No);
        script().requests.clear();
        EditPopMainFrm& ed = openFile(PopFilesDir + c.chosen);
        EXPECT_TRUE(shown().isEmpty());
        // CurrentFile keeps the name as typed, including lower case, with ".POP" added only where
        // no file was taken as chosen.
        EXPECT_EQ(EditPop.CurrentFile, PopFilesDir + c.opened);
        EXPECT_EQ(listed(), QStringList({" 1500", " 3000"}));
        EXPECT_EQ(ed.TextLon->text(), "-106.30");
    }
}

TEST_F(EditPopMainFrmTest, SaveAsOntoAnExistingFileAsksFirst) {
    EditPopMainFrm& ed = reopen("TWO.POP");
    const QString title = ed.windowTitle();
    const QByteArray sample = bytesOf(samplePopFile());
    // The lower-case name matches the sample RURALPOP.POP, so Save As asks before writing.
    script().fileNames.push_back(PopFilesDir + "ruralpop.pop");
    script().answers = {MsgResult::No};
    ed.cmbSaveas_Click();
    EXPECT_EQ(shown(), QStringList{"Confirm: Overwrite existing file?"});
    EXPECT_EQ(ed.windowTitle(), title);
    EXPECT_EQ(EditPop.CurrentFile, PopFilesDir + "TWO.POP");
    // No leaves the caption, the current file and the sample's bytes untouched.
    EXPECT_EQ(bytesOf(samplePopFile()), sample);

    script().fileNames.push_back(PopFilesDir + "ruralpop.pop");
    script().answers = {MsgResult::Yes};
    ed.cmbSaveas_Click();
    EXPECT_EQ(bytesOf(samplePopFile()), bytesOf(PopFilesDir + "TWO.POP"));
    // Yes overwrites the existing file instead of creating a second one spelled in lower case.
    EXPECT_EQ(QDir(PopFilesDir).entryList({"ruralpop*"}, QDir::Files, QDir::IgnoreCase),
              QStringList{"RURALPOP.POP"});
}

TEST_F(EditPopMainFrmTest, AFailedSaveKeepsTheOldFileTheCaptionAndTheMark) {
    const QString folder = PopFilesDir + "locked", path = folder + "/TWO.POP";
    QString title;
    EditPopMainFrm& ed = openChangedIn(folder, title);
    // ReadOnlyFolder makes the folder unwritable for its lifetime. Where that cannot be done, the
    // test is skipped.
    ReadOnlyFolder locked(folder);
    if (!locked.isActive()) GTEST_SKIP() << "the folder cannot be made read-only here";

    // Both Save and Save As fail inside the locked folder. The checks that follow cover both
    // failures.
    ed.cmbSave_Click();
    script().fileNames.push_back(folder + "/NEW.POP");
    ed.cmbSaveas_Click();
    EXPECT_EQ(bytesOf(path), bytesOf(fixturePath("TWO.POP")));
    EXPECT_FALSE(QFile::exists(folder + "/NEW.POP"));
    EXPECT_EQ(ed.windowTitle(), title);
    EXPECT_EQ(EditPop.CurrentFile, path);
    EXPECT_EQ(EditPop.PopDirty, -1);
    // A user is stopped by the folder's permissions as the file is written, which is logged;
    // root by the folder's immutable mark, named before anything is written.
    EXPECT_EQ(bytesOf(ErrorLogPath()).count("Function:  WritePopFile"), ::geteuid() == 0 ? 0 : 2);

    // Cancel stops when its save fails.
    script().answers = {MsgResult::Yes};
    // Yes at Cancel's question tries to save. The save fails, so the editor stays visible.
    ed.cmbCancel_Click();
    EXPECT_TRUE(ed.isVisible());
}

// A mark that keeps Save or Save As from writing is named with what to do before anything is
// written, and not logged as a failure: the file, the caption and the changed mark stay.
TEST_F(EditPopMainFrmTest, AMarkThatKeepsASaveFromWritingIsNamedWithWhatToDo) {
    const QString folder = PopFilesDir + "marked", path = folder + "/TWO.POP";
    QString title;
    EditPopMainFrm& ed = openChangedIn(folder, title);
    // Middle part shared by both expected messages. Each message then ends with its own advice.
    const QString liftOr = ".\rAsk the system's administrator to lift the mark, or save it ";
    const struct {
        const char* what;
        QString marked;
        FileMark::Kind kind;
        // A pointer to the handler lets each case run either Save or Save As.
        void (EditPopMainFrm::*command)();
        QString said;
    } cases[] = {
        {"Save of a file marked immutable", path, FileMark::Immutable,
         &EditPopMainFrm::cmbSave_Click,
         "The population file " + path + " cannot be written: it is marked immutable" + liftOr +
             "under another name with Save As."},
        {"Save As into an append-only folder", folder, FileMark::AppendOnly,
         &EditPopMainFrm::cmbSaveas_Click,
         "The population file " + folder + "/NEW.POP cannot be written: its folder " + folder +
             " is marked append-only" + liftOr + "in another folder with Save As."},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        script().requests.clear();
        // Save As takes this name. Save ignores it, so the name is cleared at the end of each
        // case.
        script().fileNames.push_back(folder + "/NEW.POP");
        {
            // The mark lasts only for this block. It is lifted right after the command, even when
            // the test is skipped, so the checks and the next case run unmarked.
            const FileMark mark(c.marked, c.kind);
            if (!mark.isActive()) GTEST_SKIP() << "marks are refused here";
            (ed.*c.command)();
        }
        EXPECT_EQ(shown(), QStringList{"File Not Writable: " + c.said});
        EXPECT_EQ(prompter.of(Kind::Message).at(0).icon, MsgIcon::Exclamation);
        EXPECT_EQ(bytesOf(path), bytesOf(fixturePath("TWO.POP")));
        // Hidden files are listed too, so a leftover temporary file would also fail this check.
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"TWO.POP"});
        EXPECT_EQ(ed.windowTitle(), title);
        EXPECT_EQ(EditPop.PopDirty, -1);
        // No error log was written at all.
        EXPECT_FALSE(QFile::exists(ErrorLogPath()));
        script().fileNames.clear();
    }
}

TEST_F(EditPopMainFrmTest, HelpShowsTheEditorsHelpText) {
    // The help form is created by the handler and looked up through the frame's registry.
    editor().cmdHelp_Click();
    auto* help = form().registry().find<HelpForm>();
    ASSERT_NE(help, nullptr);
    // PassedDataText holds the path of the help file that was loaded.
    EXPECT_EQ(help->PassedDataText->text(), ProgDir + "EditPopHelp.txt");
    EXPECT_EQ(help->windowTitle(), "Population File Editor Help");
    EXPECT_TRUE(help->HelpText->toPlainText().startsWith("Population File Editor"));
}

// 1250 m added to the sample, 250 typed for it in the north-north-west row, Return, Save As.
TEST_F(EditPopMainFrmTest, AnEditRoundTripsThroughTheGridIntoTheFile) {
    EditPopMainFrm& ed = openFile(samplePopFile());
    script().inputs.push_back("1250");
    ed.cmbAdd_Click();
    // The new 1250 distance takes index 2 in the list.
    EXPECT_EQ(EditPop.DistIndex, 2);
    ed.cmbShow_Click();
    EXPECT_FALSE(ed.isVisible());
    auto* grid = form().registry().find<EditPopFrm>();
    ASSERT_NE(grid, nullptr);
    auto* values = static_cast<PopGridModel*>(grid->PopGrid1->model());
    // Grid row 1 is north-north-west. Column 2 is the new 1250 column, matching DistIndex.
    ASSERT_TRUE(values->setData(values->index(1, 2), "250"));
    // Closing the grid hands back to the editor, which must show again.
    grid->cmbExit_Click();
    EXPECT_TRUE(ed.isVisible());
    EXPECT_FALSE(grid->isVisible());

    script().fileNames.push_back(PopFilesDir + "EDITED.POP");
    ed.cmbSaveas_Click();
    const QByteArray bytes = bytesOf(PopFilesDir + "EDITED.POP");
    // golden() returns the expected bytes of sample_1250.POP for comparison with what was written.
    EXPECT_EQ(bytes, golden("sample_1250.POP", bytes));
    // The header line ends with the new count of 11, from the sample's 10 plus the added distance.
    EXPECT_EQ(linesOf(bytes)[0].right(2), "11");
    // The third 10-character field of the distance line is the inserted 1250 column.
    EXPECT_EQ(linesOf(bytes)[1].mid(20, 10), "       1.3");
}

// An edit made in the grid alone marks the file, so both the menu Exit and closing the frame ask
// first. Cancel keeps the editor registered, and Yes writes the grid value and closes it.
TEST_F(EditPopMainFrmTest, ExitAndFrameCloseOfferToSaveWhatTheGridShows) {
    const QString path = copyFixture("TWO.POP");
    EditPopMainFrm& ed = openFile(path);
    ed.cmbShow_Click();
    auto* grid = form().registry().find<EditPopFrm>();
    auto* values = static_cast<PopGridModel*>(grid->PopGrid1->model());
    ASSERT_TRUE(values->setData(values->index(0, 1), "250"));

    script().answers = {MsgResult::Cancel};
    form().ExitOpt_Click();
    EXPECT_EQ(shown(), QStringList{"Warning:     This file has changed\nDo you want to save the "
                                   "changes"});
    EXPECT_NE(form().registry().find<EditPopMainFrm>(), nullptr);

    script().answers = {MsgResult::Cancel};
    // close() returns false when the save question is cancelled.
    EXPECT_FALSE(form().close());
    EXPECT_EQ(shown().size(), 2);

    script().answers = {MsgResult::Yes};
    form().ExitOpt_Click();
    EXPECT_EQ(form().registry().find<EditPopMainFrm>(), nullptr);
    EXPECT_EQ(linesOf(bytesOf(path))[2].left(20), "       11.      250.");
}

TEST_F(EditPopMainFrmTest, ExitAsksNothingWithoutChanges) {
    // Opening a clean file leaves PopDirty at 0, so Exit closes the editor without a question.
    reopen("TWO.POP");
    form().ExitOpt_Click();
    EXPECT_TRUE(shown().isEmpty());
    EXPECT_EQ(form().registry().find<EditPopMainFrm>(), nullptr);
}

} // namespace
