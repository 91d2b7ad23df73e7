/*
 * Tests the set-up window that edits a run's control parameters. The tests cover loading the
 * station catalogue and listing it by number, name or state, and how a pick fills the position and
 * time zone. They also cover deleting a station, the key filters of the boxes, and saving and
 * loading control files. Writes refused for a missing field, a bad name, a file mark or one of the
 * program's own files are tested too, as is handing over to the run window and the star tool's
 * windows. The helper withTestCatalogue writes four stations, select picks one by number, and
 * fillRunOne completes a run. Scripted file names and answers are used up in order, and shown()
 * lists the messages raised.
 */
#include "frame/ErrorLog.h"
#include "ncdc/ControlFile.h"
#include "ncdc/NcdcWindowsFixture.h"
#include "star/NewStarMAINForm.h"
#include "star/core/StarFile.h"
#include "support/FileMark.h"

#include <QAction>
#include <QApplication>
#include <QCheckBox>
#include <QComboBox>
#include <QDir>
#include <QFocusEvent>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace ncdctest;

namespace {

// Helpers shared by the set-up window tests; each builds on the fixture's setUpWindow.
class NewStarStarformTest : public NcdcWindowsTest {
protected:
    // The test catalogue: a station with a hyphen in its name, one without a position, and 12345
    // of the control file goldens.
    NewStarStarform& withTestCatalogue() {
        // The numbers sort as 100, 200, 300, 12345 in number order. Station 100 has blank
        // latitude, longitude and zone, which the tests use for the no-position cases.
        writeCatalogue({station("300", "ZULU", "OHIO", "41.1", "81.5", "5"),
                        station("12345", "RUN STATION", "IOWA", "40.5", "80.25", "5"),
                        station("200", "ALPHA-BETA", "MAINE", "44.2", "69.7", "5"),
                        station("100", "NOWHERE", "UTAH", "", "", "")});
        return setUpWindow();
    }
    // Collects the list's texts in row order so a whole list can be compared at once.
    static QStringList entries(const QListWidget* list) {
        QStringList texts;
        for (int i = 0; i < list->count(); ++i)
            texts << list->item(i)->text();
        return texts;
    }
    // Entries pad the number and follow it with a space, so matching number plus space avoids
    // partial hits: "300 " does not match "12345 ". The first matching row becomes current, and a
    // number that is never found fails the test.
    static void select(NewStarStarform& w, const QString& number) {
        for (int i = 0; i < w.StationList->count(); ++i)
            if (w.StationList->item(i)->text().contains(number + " ")) {
                w.StationList->setCurrentRow(i);
                return;
            }
        ADD_FAILURE() << "no station " << number.toStdString();
    }
    // Station 12345 has a full position and zone, so a year and a description are all that a
    // writer still needs from the fields it checks.
    static void fillRunOne(NewStarStarform& w) {
        select(w, "12345");
        w.YearText->setText("90");
        w.DescText->setText("RUN ONE");
    }
};

// The shipped catalogue has 15 stations; by default the list is in number order, and the first row
// is current with its position filled in.
TEST_F(NewStarStarformTest, LoadsTheShippedCatalogueByNumberWithTheFirstStationShown) {
    NewStarStarform& w = setUpWindow();
    EXPECT_EQ(w.windowTitle(), "Input Control Parameter Information");
    EXPECT_EQ(w.StationList->count(), 15);
    EXPECT_EQ(w.StationList->item(0)->text(), "03927 - DALLAS-FORT WORTH,TEXAS");
    EXPECT_EQ(w.StationList->currentRow(), 0);
    EXPECT_EQ(w.LatText->text(), "32.90");
    EXPECT_EQ(w.LongText->text(), "97.02");
    EXPECT_EQ(w.ZoneCombo->currentText(), "090  Central");
    EXPECT_EQ(w.ZoneCombo->count(), 24);
    EXPECT_EQ(w.ZoneCombo->itemText(0), "000");
    EXPECT_EQ(w.ZoneCombo->itemText(5), "075  Eastern");
    EXPECT_EQ(w.ZoneCombo->itemText(23), "345");
    EXPECT_TRUE(w.NumbOpt->isChecked());
    EXPECT_TRUE(w.msopt[5]->isChecked());
    EXPECT_TRUE(w.SOFO[2]->isChecked());
    EXPECT_FALSE(w.MonthChk->isChecked());
    EXPECT_FALSE(w.Monthpanel->isVisible());
    EXPECT_FALSE(w.outputpanel->isVisible());
    EXPECT_EQ(NewStar.NwoFileName, "*.NWO");
    EXPECT_EQ(NewStar.StationCount, 15);
    // The month panel is opened and a month is ticked so that the screenshot shows them.
    w.MonthChk->click();
    w.monthck[6]->click();
    ASSERT_TRUE(screenshot(w, "NewStarStarform"));

    // Shown again, it keeps what it holds.
    w.DescText->setText("KEPT");
    // Hiding and asking again returns the same window object, which keeps what was typed.
    w.hide();
    EXPECT_EQ(&setUpWindow(), &w);
    EXPECT_EQ(w.DescText->text(), "KEPT");
    EXPECT_TRUE(w.isVisible());
}

// A missing catalogue gives an empty list with no message and no error log, while the zone box is
// still filled.
TEST_F(NewStarStarformTest, WithoutACatalogueTheWindowStillLoads) {
    QFile::remove(catalogueFile());
    NewStarStarform& w = setUpWindow();
    EXPECT_EQ(w.StationList->count(), 0);
    EXPECT_EQ(w.ZoneCombo->count(), 24);
    EXPECT_EQ(NewStar.NwoFileName, "*.NWO");
    EXPECT_FALSE(QFile::exists(ErrorLogPath()));
    EXPECT_TRUE(shown().isEmpty());
}

TEST_F(NewStarStarformTest, ThePositionFollowsTheSelectionAndOrdersLeaveNoneSelected) {
    NewStarStarform& w = withTestCatalogue();
    EXPECT_EQ(entries(w.StationList),
              QStringList({"100   - NOWHERE,UTAH", "200   - ALPHA-BETA,MAINE", "300   - ZULU,OHIO",
                           "12345 - RUN STATION,IOWA"}));
    // The first entry is station 100, which has no position, so the latitude and zone boxes stay
    // empty.
    EXPECT_EQ(w.LatText->text(), "");
    EXPECT_EQ(w.ZoneCombo->currentText(), "");
    select(w, "300");
    EXPECT_EQ(w.LatText->text(), "41.1");
    EXPECT_EQ(w.LongText->text(), "81.5");
    EXPECT_EQ(w.ZoneCombo->currentText(), "075  Eastern");

    // Changing the order rebuilds the list with no row current but leaves the position boxes as
    // they were.
    w.StateOpt->click();
    EXPECT_EQ(entries(w.StationList),
              QStringList({"IOWA - 12345 - RUN STATION", "MAINE - 200   - ALPHA-BETA",
                           "OHIO - 300   - ZULU", "UTAH - 100   - NOWHERE"}));
    EXPECT_EQ(w.StationList->currentRow(), -1);
    EXPECT_EQ(w.LatText->text(), "41.1"); // kept until a station is picked
    w.ClearOpt_Click();
    EXPECT_EQ(w.LatText->text(), "41.1");
    w.NameOpt->click();
    select(w, "200");
    EXPECT_EQ(w.LatText->text(), "44.2");
    EXPECT_TRUE(shown().isEmpty());
}

// The list makes its first entry current when it takes the focus with none selected; that is no
// station the user picked, and only a pick fills the position.
TEST_F(NewStarStarformTest, TheFocusAlonePicksNoStation) {
    NewStarStarform& w = withTestCatalogue();
    select(w, "300");
    w.StateOpt->click();
    // A tab focus-in makes row 0 current without a pick. The position stays that of station 300,
    // and Delete still finds no station selected.
    QFocusEvent tabbedIn(QEvent::FocusIn, Qt::TabFocusReason);
    QApplication::sendEvent(w.StationList, &tabbedIn);
    ASSERT_EQ(w.StationList->currentRow(), 0);
    EXPECT_EQ(w.LatText->text(), "41.1");
    EXPECT_EQ(w.ZoneCombo->currentText(), "075  Eastern");
    w.Delbutt_Click();
    EXPECT_EQ(shown(), QStringList({"Error: Delete Station Procedure Aborted.\rNo Station "
                                    "Selected."}));

    // The Down arrow is a user pick: it selects the second entry in state order and fills in its
    // latitude.
    QTest::keyClick(w.StationList, Qt::Key_Down);
    EXPECT_EQ(w.StationList->selectedItems().value(0)->text(), "MAINE - 200   - ALPHA-BETA");
    EXPECT_EQ(w.LatText->text(), "44.2");
}

// A station whose catalogue line has no position leaves the time zone empty; the writers refuse
// it, as Load would refuse the three blanks written.
TEST_F(NewStarStarformTest, AStationWithoutATimeZoneIsNotWritten) {
    // Station 100 has no zone, so typing a latitude and longitude is not enough. The save is
    // refused before any file dialog opens.
    NewStarStarform& w = withTestCatalogue();
    select(w, "100");
    w.LatText->setText("40.5");
    w.LongText->setText("80.25");
    w.YearText->setText("90");
    w.DescText->setText("NO ZONE");
    w.SaveOpt_Click();
    EXPECT_EQ(shown(), QStringList({"Error: The Following Items Need to be Filled out or "
                                    "selected:\rNo Time Zone Selected\r\rFile Save Aborted"}));
    EXPECT_TRUE(prompter.of(ScriptedPrompter::Kind::OpenFile).empty());
}

TEST_F(NewStarStarformTest, DeleteAsksThenRemovesTheStationAtTheSelectedPosition) {
    NewStarStarform& w = withTestCatalogue();
    // Reordering leaves no row selected, so the first Delete is refused with one beep.
    w.NameOpt->click();
    w.Delbutt_Click();
    EXPECT_EQ(shown(), QStringList({"Error: Delete Station Procedure Aborted.\rNo Station "
                                    "Selected."}));
    EXPECT_EQ(prompter.of(ScriptedPrompter::Kind::Beep).size(), 1u);

    prompter.requests.clear();
    w.StationList->setCurrentRow(0);
    ASSERT_EQ(w.StationList->currentItem()->text(), "ALPHA-BETA - 200   - MAINE");
    // The first Delete is answered No and keeps all four stations; the second is answered Yes and
    // removes the row.
    prompter.answers = {MsgResult::No, MsgResult::Yes};
    w.Delbutt_Click();
    EXPECT_EQ(w.StationList->count(), 4);
    EXPECT_FALSE(QFile::exists(StarDir + "/s2.dat"));
    w.Delbutt_Click();
    EXPECT_EQ(shown(), QStringList({"Delete file: Do you wish to delete ALPHA-BETA - 200   - MAINE",
                                    "Delete file: Do you wish to delete ALPHA-BETA - 200   - "
                                    "MAINE"}));
    EXPECT_EQ(entries(w.StationList),
              QStringList(
                  {"NOWHERE - 100   - UTAH", "RUN STATION - 12345 - IOWA", "ZULU - 300   - OHIO"}));
    // The deletion also rewrites the catalogue file, so rebuilding the list in state order shows
    // no trace of the station.
    EXPECT_FALSE(rt::readText(catalogueFile()).contains("ALPHA-BETA"));
    w.StateOpt->click();
    EXPECT_FALSE(entries(w.StationList).join(' ').contains("ALPHA"));
}

TEST_F(NewStarStarformTest, KeyFiltersDropWhatABoxDoesNotTake) {
    NewStarStarform& w = setUpWindow();
    // Latitude and longitude keep only digits and the period, the year keeps only digits, and the
    // description keeps letters, digits, commas, hyphens and blanks.
    const struct {
        QWidget* box;
        const char* typed;
        const char* kept;
    } cases[] = {
        {w.LatText, "4a0.-5 ", "40.5"},
        {w.LongText, "1x05.25", "105.25"},
        {w.YearText, "9.x0", "90"},
        {w.DescText, "Run, one-1", "Run, one-1"},
    };
    for (const auto& c : cases) {
        auto* box = static_cast<QLineEdit*>(c.box);
        box->clear();
        QTest::keyClicks(box, c.typed);
        EXPECT_EQ(box->text(), c.kept) << c.typed;
    }
    const int zone = w.ZoneCombo->currentIndex();
    // Keys typed into the zone box do not move its current entry.
    QTest::keyClicks(w.ZoneCombo, "1P");
    EXPECT_EQ(w.ZoneCombo->currentIndex(), zone);
    // Only printable single-byte characters go into the title.
    w.DescText->clear();
    // insert bypasses the key filter, yet the title still drops a character outside the
    // single-byte range while keeping the accented one.
    w.DescText->insert(QStringLiteral("A\u0142B\u00e9"));
    EXPECT_EQ(w.DescText->text(), QStringLiteral("AB\u00e9"));
}

TEST_F(NewStarStarformTest, SaveWritesTheControlFileAndLoadBringsItBack) {
    NewStarStarform& w = withTestCatalogue();
    fillRunOne(w);
    w.MonthChk->click();
    EXPECT_TRUE(w.Monthpanel->isVisible());
    // With months 3 and 12 ticked, the saved bytes must match the run_months golden.
    w.monthck[3]->click();
    w.monthck[12]->click();
    const QString file = tempDir.filePath("months");
    // The name has no extension, so the saved file gets ".NWO" appended.
    prompter.fileNames = {file};
    w.SaveOpt_Click();
    EXPECT_EQ(bytesOf(file + ".NWO"), bytesOf(golden("run_months.nwo")));
    EXPECT_EQ(prompter.of(ScriptedPrompter::Kind::OpenFile).at(0).file.filter,
              "*.NWO  NCDC File Format Files|*.NWO|*.*  All Files|*.*");
    EXPECT_FALSE(prompter.of(ScriptedPrompter::Kind::OpenFile).at(0).file.mustExist);

    // An existing file is kept on No.
    prompter.fileNames = {file + ".NWO"};
    // Answering No to the overwrite question gives a second message, and the file keeps its
    // earlier bytes.
    prompter.answers = {MsgResult::No};
    w.DescText->setText("CHANGED");
    w.SaveOpt_Click();
    EXPECT_EQ(shown(), QStringList({"File Exists: " + file + ".NWO Exists OverWrite?",
                                    "Information: Save File Format Procedure Aborted."}));
    EXPECT_EQ(bytesOf(file + ".NWO"), bytesOf(golden("run_months.nwo")));

    // Clear, then Load: the file's set-up, station and months come back.
    w.ClearOpt_Click();
    EXPECT_FALSE(w.Monthpanel->isVisible());
    EXPECT_FALSE(w.monthck[3]->isChecked());
    EXPECT_EQ(w.DescText->text(), "");
    // These changes to method, order and latitude are made so that Load can be seen to replace
    // them.
    w.msopt[2]->click();
    w.NameOpt->click();
    w.LatText->setText("1");
    // The extension in lower case still loads, and NwoFileName keeps the spelling that was chosen.
    prompter.fileNames = {file + ".nwo"};
    w.LoadOpt_Click();
    EXPECT_EQ(w.StationList->currentItem()->text(), "RUN STATION - 12345 - IOWA");
    EXPECT_EQ(w.YearText->text(), "90");
    EXPECT_EQ(w.DescText->text(), "RUN ONE");
    EXPECT_EQ(w.LatText->text(), "40.5");
    EXPECT_EQ(w.LongText->text(), "80.25");
    EXPECT_EQ(w.ZoneCombo->currentText(), "075  Eastern");
    EXPECT_TRUE(w.msopt[5]->isChecked());
    EXPECT_TRUE(w.SOFO[1]->isChecked());
    EXPECT_TRUE(w.MonthChk->isChecked());
    EXPECT_TRUE(w.Monthpanel->isVisible());
    for (int i = 1; i <= 12; ++i)
        EXPECT_EQ(w.monthck[i]->isChecked(), i == 3 || i == 12) << i;
    EXPECT_EQ(NewStar.NwoFileName, file + ".nwo");
    EXPECT_TRUE(prompter.of(ScriptedPrompter::Kind::OpenFile).back().file.mustExist);
}

TEST_F(NewStarStarformTest, TheWritersRefuseBeforeAnyDialogAndTellAFailedWrite) {
    NewStarStarform& w = withTestCatalogue();
    w.NameOpt->click(); // no station selected
    w.LatText->clear();
    // With nothing filled in, all six problems go into one message, and no file dialog opens.
    w.RunButt_Click();
    EXPECT_EQ(shown(), QStringList({"Error: The Following Items Need to be Filled out or "
                                    "selected:\rLatitude Not in Proper Format\rLongitude Not in "
                                    "Proper Format\rNo Run Description Entered\rNo Year "
                                    "Entered\rNo Station Selected\rNo Time Zone "
                                    "Selected\r\rFile Save Aborted"}));
    EXPECT_TRUE(prompter.of(ScriptedPrompter::Kind::OpenFile).empty());

    prompter.requests.clear();
    fillRunOne(w);
    QDir().mkpath(tempDir.filePath("DATA.1995"));
    // The three names are used by the three commands below in turn. A wildcard gives an illegal
    // name; "BACKUP" is too long after the period; and a missing folder makes the write fail. The
    // period in the folder name "DATA.1995" is not taken as the extension.
    prompter.fileNames = {tempDir.filePath("DATA.1995/*RUN"), tempDir.filePath("RUN.BACKUP"),
                          tempDir.filePath("missing/RUN")};
    w.SaveOpt_Click();
    w.SaveOpt_Click();
    w.RunButt_Click();
    EXPECT_EQ(shown(), QStringList({"Error: Save Station Procedure Aborted.\rIllegal File Name.",
                                    "Error: Save Station Procedure Aborted.\rFile Name Has Too "
                                    "Many Characters After the Period",
                                    "Error: Run Star Program Procedure Aborted.\rFile Could Not "
                                    "Be Written."}));
    EXPECT_TRUE(w.isVisible());
    // A refused Run never creates the run window.
    EXPECT_EQ(form().registry().find<NewStarRunForm>(), nullptr);
}

// Save File Format and Run name a mark on the control file or its folder with what to do before
// they ask to overwrite it, as no answer gets past a mark; nothing is written, and Run stays in
// the set-up window.
TEST_F(NewStarStarformTest, TheWritersNameAMarkOnTheControlFileBeforeTheyAsk) {
    NewStarStarform& w = withTestCatalogue();
    fillRunOne(w);
    const QString folder = tempDir.filePath("controls");
    QDir().mkpath(folder);
    const QString kept = folder + "/KEPT.NWO";
    writeLines(kept, {"earlier control file"});
    const QString liftOr = ".\rAsk the system's administrator to lift the mark, or choose another ";
    const QString saveAborted = "Error: Save File Format Procedure Aborted.\rThe control file ";
    const QString runAborted = "Error: Run Star Program Procedure Aborted.\rThe control file ";
    const QString keptImmutable =
        kept + " cannot be written: it is marked immutable" + liftOr + "file name.";
    const QString keptInAppendOnly = kept + " cannot be written: its folder " + folder +
                                     " is marked append-only" + liftOr + "folder.";
    // Each case pairs a mark with the command to try and the message expected; command is a
    // member-function pointer called on the window.
    const struct {
        const char* what;
        QString marked;
        FileMark::Kind kind;
        void (NewStarStarform::*command)();
        QString chosen;
        QString shown;
    } cases[] = {
        {"Save File Format of a new file into an append-only folder", folder, FileMark::AppendOnly,
         &NewStarStarform::SaveOpt_Click, folder + "/NEW",
         saveAborted + folder + "/NEW.NWO cannot be written: its folder " + folder +
             " is marked append-only" + liftOr + "folder."},
        {"Save File Format over a control file marked immutable", kept, FileMark::Immutable,
         &NewStarStarform::SaveOpt_Click, folder + "/KEPT", saveAborted + keptImmutable},
        {"Run over a control file marked immutable", kept, FileMark::Immutable,
         &NewStarStarform::RunButt_Click, folder + "/KEPT", runAborted + keptImmutable},
        {"Run over a control file in an append-only folder", folder, FileMark::AppendOnly,
         &NewStarStarform::RunButt_Click, folder + "/KEPT", runAborted + keptInAppendOnly},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        prompter.requests.clear();
        prompter.fileNames = {c.chosen};
        // Yes would allow an overwrite, but the mark message comes first, so no answer is used.
        prompter.answers = {MsgResult::Yes};
        {
            // The mark lasts only for this block, so it is lifted before the checks read the
            // files. The test is skipped where the system refuses marks.
            const FileMark mark(c.marked, c.kind);
            if (!mark.isActive()) GTEST_SKIP() << "marks are refused here";
            (w.*c.command)();
        }
        EXPECT_EQ(shown(), QStringList{c.shown});
        // Listing hidden files as well shows that no temporary or partial file was left next to
        // the kept one.
        EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden), QStringList{"KEPT.NWO"});
        EXPECT_EQ(rt::readLines(kept), QStringList{"earlier control file"});
        EXPECT_TRUE(w.isVisible());
        EXPECT_EQ(form().registry().find<NewStarRunForm>(), nullptr);
    }
}

// The Run button's control file, whether or not it exists, is never one of the program folder's
// own files: the database and the station catalogue are refused before anything is asked.
TEST_F(NewStarStarformTest, RunWritesNoControlFileOverTheProgramsOwnFiles) {
    NewStarStarform& w = withTestCatalogue();
    fillRunOne(w);
    // The database and the station catalogue are both program-owned files, and a Yes answer is
    // scripted for each.
    for (const QString& file : {DataDir + "Data.db", StarDir + "/statnam2.dat"}) {
        SCOPED_TRACE(file.toStdString());
        prompter.requests.clear();
        const QByteArray before = bytesOf(file);
        prompter.fileNames = {file};
        prompter.answers = {MsgResult::Yes};
        w.RunButt_Click();
        // Only the refusal is shown; the overwrite question is never asked.
        ASSERT_EQ(shown().size(), 1);
        EXPECT_TRUE(shown()[0].contains("names one of the program folder's own files"))
            << shown()[0].toStdString();
        EXPECT_EQ(bytesOf(file), before);
        EXPECT_EQ(form().registry().find<NewStarRunForm>(), nullptr);
    }
}

TEST_F(NewStarStarformTest, ProcessWritesAndHandsTheFileToTheRunWindow) {
    NewStarStarform& w = withTestCatalogue();
    fillRunOne(w);
    // The meteorological file name set here should reach the run window's box unchanged.
    NewStar.MetFileName = "/data/JUNE.Y";
    prompter.fileNames = {tempDir.filePath("eastern")};
    w.RunButt_Click();
    // The dialog starts with the "*.NWO" name and lets a new file be chosen.
    EXPECT_EQ(prompter.of(ScriptedPrompter::Kind::OpenFile).at(0).file.fileName, "*.NWO");
    EXPECT_FALSE(prompter.of(ScriptedPrompter::Kind::OpenFile).at(0).file.mustExist);
    EXPECT_EQ(bytesOf(tempDir.filePath("eastern.NWO")), bytesOf(golden("run_eastern.nwo")));
    EXPECT_EQ(NewStar.NwoFileName, tempDir.filePath("eastern.NWO"));
    EXPECT_FALSE(w.isVisible());
    NewStarRunForm* run = form().registry().find<NewStarRunForm>();
    ASSERT_NE(run, nullptr);
    EXPECT_TRUE(run->isVisible());
    EXPECT_EQ(run->InText->text(), tempDir.filePath("eastern.NWO"));
    EXPECT_EQ(run->MetText->text(), "/data/JUNE.Y");

    // No name: the question, and Yes goes on without writing.
    run->CancelButt_Click();
    EXPECT_TRUE(w.isVisible());
    // No file name is scripted, so the dialog returns none. Yes continues without writing, which
    // clears NwoFileName and empties the run window's input box.
    prompter.answers = {MsgResult::Yes};
    w.RunButt_Click();
    EXPECT_EQ(shown().last(), "Information: No File Selected.  Data Will Not Be Saved\rContinue?");
    EXPECT_EQ(NewStar.NwoFileName, "");
    EXPECT_EQ(run->InText->text(), "");
    EXPECT_TRUE(run->isVisible());
}

TEST_F(NewStarStarformTest, ViewHelpAndExitGoToTheStarToolsWindows) {
    NewStarStarform& w = setUpWindow();
    const QString star = tempDir.filePath("view.str");
    // One nonzero cell is enough to show that View read the file into NewStar.StarFreq.
    StarFreqArray freq{};
    freq[2][3][4] = 0.125;
    writeStarFile(star, freq);
    prompter.fileNames = {star};
    w.Viewopt_Click();
    EXPECT_EQ(NewStar.StarFreq[2][3][4], 0.125);
    EXPECT_EQ(NewStar.StarFileName, star);
    EXPECT_FALSE(w.isVisible());
    EXPECT_TRUE(frequencyViewShownForNcdc());
    w.Helpopt_Click();
    EXPECT_EQ(helpFile(), StarDir + "/HelpNCDC.txt");
    // Exit hides the set-up window and shows the star tool's main window.
    w.exitButt_Click();
    EXPECT_FALSE(w.isVisible());
    const auto* tool = form().registry().find<NewStarMAINForm>();
    ASSERT_NE(tool, nullptr);
    EXPECT_TRUE(tool->isVisible());
}

} // namespace
