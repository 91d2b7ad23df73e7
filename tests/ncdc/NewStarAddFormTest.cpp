/*
 * Tests the add-station dialog that the set-up window opens: how its boxes filter typed keys, how
 * a station is saved to the catalogue and listed, how empty boxes and a failed write are reported,
 * and the limit on stations added in one run. Each test gets the set-up window from the fixture
 * and opens the dialog with openedFrom. It then drives the dialog's boxes and buttons. Finally it
 * checks the catalogue bytes, the station list, the NewStar counters and the messages the scripted
 * prompter recorded.
 */
#include "frame/ErrorLog.h"
#include "ncdc/NcdcWindowsFixture.h"

#include <QComboBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPushButton>
#include <QRadioButton>
#include <QTest>

using namespace ncdctest;

namespace {

class NewStarAddFormTest : public NcdcWindowsTest {
protected:
    // The add dialog, opened by the set-up window's Add Station.
    NewStarAddForm& openedFrom(NewStarStarform& stations) {
        // Clicking Add swaps the windows, so the dialog is looked up in the form registry and is
        // not returned by the click.
        stations.Addbutt->click();
        NewStarAddForm* dialog = form().registry().find<NewStarAddForm>();
        EXPECT_NE(dialog, nullptr);
        EXPECT_TRUE(dialog->isVisible());
        EXPECT_FALSE(stations.isVisible());
        return *dialog;
    }
};

TEST_F(NewStarAddFormTest, AddsTheTypedStationAndListsItInTheChosenOrder) {
    writeCatalogue({station("5", "MIDDLE", "S")});
    NewStarStarform& stations = setUpWindow();
    // Ordering by name makes the entries read name, number, state, which is the text checked
    // below.
    stations.NameOpt->click();
    NewStarAddForm& dialog = openedFrom(stations);
    EXPECT_EQ(dialog.windowTitle(), "Add Station");
    EXPECT_EQ(dialog.TzCombo->count(), 24);
    EXPECT_EQ(dialog.TzCombo->currentText(), "000");

    // Each box drops the keys it does not take: "1a2-3" keeps its digits as "123", "ab" comes out
    // upper case, and the hyphen in "4-0.5" and the "x" after the longitude are dropped.
    QTest::keyClicks(dialog.NewSNumtext, "1a2-3");
    QTest::keyClicks(dialog.NewSNameText, "ab");
    QTest::keyClicks(dialog.NewStateText, "c");
    QTest::keyClicks(dialog.NewLattext, "4-0.5");
    QTest::keyClicks(dialog.NewLongtext, "105.25x");
    // Typing "7" and then a backspace into the zone box leaves the first zone, "000", as the
    // checks below show.
    QTest::keyClicks(dialog.TzCombo->lineEdit(), "7\b");
    EXPECT_EQ(dialog.NewSNumtext->text(), "123");
    EXPECT_EQ(dialog.NewSNameText->text(), "AB");
    EXPECT_EQ(dialog.NewLattext->text(), "40.5");
    EXPECT_EQ(dialog.NewLongtext->text(), "105.25");
    EXPECT_EQ(dialog.TzCombo->currentText(), "000");
    dialog.TzCombo->setCurrentIndex(7);
    ASSERT_TRUE(screenshot(dialog, "NewStarAddForm"));
    dialog.Savebutt->click();

    const QByteArray added = bytesOf(golden("station_add.dat"));
    // The new station is appended, so the catalogue's tail must equal the golden record.
    EXPECT_TRUE(bytesOf(catalogueFile()).endsWith(added));
    EXPECT_FALSE(dialog.isVisible());
    EXPECT_TRUE(stations.isVisible());
    // One station came from writeCatalogue and one was just added; "AB" sorts before "MIDDLE" in
    // name order.
    ASSERT_EQ(stations.StationList->count(), 2);
    EXPECT_EQ(stations.StationList->item(0)->text(), "AB - 123   - C");
    EXPECT_EQ(NewStar.StationsAdded, 1);
    EXPECT_TRUE(shown().isEmpty());

    // Opened again, the dialog shows what it held.
    openedFrom(stations);
    EXPECT_EQ(dialog.NewSNameText->text(), "AB");
    // Load only returns to the set-up window; the list still has the same two stations.
    dialog.Loadbutt->click();
    EXPECT_TRUE(stations.isVisible());
    EXPECT_EQ(stations.StationList->count(), 2);
}

TEST_F(NewStarAddFormTest, EmptyBoxesAreReportedTogetherAndNothingIsWritten) {
    NewStarAddForm& dialog = openedFrom(setUpWindow());
    const QByteArray before = bytesOf(catalogueFile());
    dialog.SaveButt_Click();
    // Every problem goes into one message, joined by carriage returns, with the latitude and
    // longitude first.
    EXPECT_EQ(shown(),
              QStringList({"Error: The Following Items Need to be Filled out or selected:\r"
                           "Latitude Not in Proper Format\rLongitude Not in Proper Format\r"
                           "No Station Number Entered\rNo Station Name Entered\rNo State "
                           "Entered\r\rAdd Station Aborted"}));
    EXPECT_EQ(prompter.of(ScriptedPrompter::Kind::Beep).size(), 1u);
    EXPECT_EQ(bytesOf(catalogueFile()), before);
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(NewStar.StationsAdded, 0);

    dialog.HelpButt_Click();
    EXPECT_EQ(helpFile(), StarDir + "/HelpADDf.TXT");
}

TEST_F(NewStarAddFormTest, AFailedWriteIsLoggedAndTheTwentySixthAdditionRefused) {
    NewStarStarform& stations = setUpWindow();
    NewStarAddForm& dialog = openedFrom(stations);
    dialog.NewSNumtext->setText("1");
    dialog.NewSNameText->setText("A");
    dialog.NewStateText->setText("S");
    dialog.NewLattext->setText("1");
    dialog.NewLongtext->setText("1");
    const QString star = StarDir;
    // A folder that does not exist makes the catalogue write fail. StarDir is restored right after
    // the save, because the fixture's later calls build paths from it.
    StarDir = tempDir.filePath("no such folder");
    prompter.answers = {MsgResult::OK};
    dialog.SaveButt_Click();
    StarDir = star;
    EXPECT_TRUE(rt::readText(ErrorLogPath()).contains("Function:  SaveButt_Click"));
    EXPECT_TRUE(rt::readText(ErrorLogPath()).contains("Module:  NewStarAddForm"));
    EXPECT_TRUE(dialog.isVisible());
    EXPECT_EQ(NewStar.StationsAdded, 0);
    // No catalogue was written here, so the count is still the 15 stations of the shipped
    // catalogue.
    EXPECT_EQ(NewStar.StationCount, 15);

    prompter.requests.clear();
    dialog.Loadbutt_Click();
    // Starting at 24, the next successful save brings the count to 25, the limit.
    NewStar.StationsAdded = 24;
    dialog.NewSNumtext->setText("1");
    openedFrom(stations).SaveButt_Click();
    EXPECT_EQ(NewStar.StationsAdded, 25);
    // A 26th Add is refused with an information message, and the dialog is never shown.
    stations.Addbutt->click();
    EXPECT_EQ(shown(), QStringList({"Information: Only 25 Stations May Be Added At 1 Time\rTo Add "
                                    "More Stations Restart Program"}));
    EXPECT_TRUE(stations.isVisible());
    EXPECT_FALSE(dialog.isVisible());
}

} // namespace
