#include "frame/ErrorLog.h"
#include "frame/HelpForm.h"
#include "popwind/LibMainForm.h"
#include "popwind/LibSetDirForm.h"
#include "popwind/LibraryFixture.h"
#include "support/RecordingPrinter.h"

#include <QAbstractItemModel>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTableView>

namespace {

using namespace popwind_test;

class LibraryBrowserTest : public LibraryTest {
public:
    // The library commands, from the menu and from the toolbar.
    LibMainForm* population() {
        form().menuItem("PFLOPt").trigger();
        return form().registry().find<LibPopMAINForm>();
    }
    LibMainForm* wind() {
        form().toolbarButton("Button_WindLib").trigger();
        return form().registry().find<LibWindMAINForm>();
    }

    static QStringList details(const LibMainForm* browser) {
        QStringList texts;
        for (const QLabel* label : browser->details)
            texts << label->text();
        return texts;
    }

    static QStringList headings(const LibMainForm* browser) {
        const QAbstractItemModel* model = browser->StationGrid->model();
        QStringList names;
        for (int c = 0; c < model->columnCount(); ++c)
            names << model->headerData(c, Qt::Horizontal).toString();
        return names;
    }

    static void save(QWidget* window, const char* name) {
        QCoreApplication::processEvents();
        EXPECT_TRUE(window->grab().save(QCoreApplication::applicationDirPath() + '/' + name));
    }
};

// Each order makes its second entry current in its second column and shows its details; the
// pictures show both browsers on three entries.
TEST_F(LibraryBrowserTest, ShowTheSecondEntryOfEachOrderWithItsDetails) {
    LibMainForm* pop = population();
    ASSERT_NE(pop, nullptr);
    EXPECT_TRUE(pop->isVisible());
    EXPECT_EQ(pop->windowTitle(), "Population File Library");
    EXPECT_TRUE(pop->IDOpt->isChecked());
    EXPECT_EQ(pop->pos(), QPoint(26, 26)); // 400 twips
    EXPECT_EQ(headings(pop),
              QStringList({"FILENAME", "LOCATION", "CITY", "STATE", "CENSUS", "COMMENT"}));
    EXPECT_EQ(pop->StationGrid->currentIndex().row(), 1);
    EXPECT_EQ(pop->StationGrid->currentIndex().column(), 1);
    EXPECT_EQ(details(pop), QStringList({"BRAVO", "Harbor Point", "Bravo City", "", "2000",
                                         "Coastal site beside a small fishing harbour"}));
    EXPECT_EQ(LibFileName, "BRAVO");
    EXPECT_EQ(enabledItems().size(), 15); // the menus stay idle
    save(pop, "LibPopMAINForm.png");

    const struct {
        QRadioButton* option;
        const char* second;
    } orders[] = {{pop->NameOpt, "RURALPOP"}, {pop->StateOpt, "ALPHA"}, {pop->IDOpt, "BRAVO"}};
    for (const auto& o : orders) {
        o.option->click();
        EXPECT_EQ(details(pop).value(0), o.second);
        EXPECT_EQ(LibFileName, o.second);
    }

    LibMainForm* station = wind();
    ASSERT_NE(station, nullptr);
    EXPECT_EQ(station->windowTitle(), "Wind File Library");
    EXPECT_EQ(headings(station), QStringList({"STATION", "STATION_NA", "STATE", "LAT", "LONG",
                                              "ZONE", "TEMP", "PERIOD", "COMMENT", "ID"}));
    EXPECT_EQ(details(station), QStringList({"KBOS", "Boston Logan", "MA", "42.36", "71.01", "5",
                                             "10.8", "1986-1990", ""}));
    EXPECT_EQ(station->lblFilename->text(), "KBOS.WND");
    EXPECT_EQ(station->NameOpt->text(), "Order by Name");
    save(station, "LibWindMAINForm.png");
}

// No changes nothing. Yes removes the row and the library file when there is one, without a
// word when there is none, and a new browser comes up in the filename order; the state order's
// view is closed after it, the others stay open.
TEST_F(LibraryBrowserTest, DeleteRemovesTheEntryAndItsFile) {
    LibMainForm* pop = population();
    prompter.answers = {MsgResult::No};
    pop->Delbutt->click();
    ASSERT_EQ(prompter.requests.size(), 2u);
    EXPECT_EQ(prompter.requests[0].kind, ScriptedPrompter::Kind::Beep);
    EXPECT_EQ(prompter.requests[1].text, "You Wish to Delete BRAVO?");
    EXPECT_EQ(prompter.requests[1].title, "Delete This File?");
    EXPECT_EQ(prompter.requests[1].buttons, MsgButtons::YesNo);
    EXPECT_EQ(prompter.requests[1].icon, MsgIcon::None);
    EXPECT_EQ(column("PLIST", "FILENAME"), QStringList({"RURALPOP", "ALPHA", "BRAVO"}));

    pop->StateOpt->click(); // ALPHA, which has no library file
    pop->Delbutt->click();
    EXPECT_EQ(prompter.messages().size(), 2u);
    EXPECT_EQ(column("PLIST", "FILENAME"), QStringList({"RURALPOP", "BRAVO"}));
    LibMainForm* fresh = form().registry().find<LibPopMAINForm>();
    ASSERT_NE(fresh, pop);
    EXPECT_TRUE(fresh->isVisible());
    EXPECT_TRUE(fresh->IDOpt->isChecked());
    EXPECT_EQ(details(fresh).value(0), "RURALPOP");
    EXPECT_FALSE(form().dataAccess().rsPLIST_ByState.isOpen());

    fresh->NameOpt->click(); // RURALPOP again, whose file was shipped
    ASSERT_TRUE(QFile::exists(PopLibDir + "RURALPOP.POP"));
    fresh->Delbutt->click();
    EXPECT_EQ(column("PLIST", "FILENAME"), QStringList({"BRAVO"}));
    EXPECT_FALSE(QFile::exists(PopLibDir + "RURALPOP.POP"));
    EXPECT_TRUE(form().dataAccess().rsPLIST_ByLocation.isOpen());
    EXPECT_EQ(column("POPs", "FILENAME"), QStringList({"RURALPOP"}));
}

// Exit keeps the browser as it was left; Extract hands its entry to the extraction window.
TEST_F(LibraryBrowserTest, ExitKeepsTheBrowserAndExtractHandsOnItsEntry) {
    LibMainForm* pop = population();
    pop->NameOpt->click();
    pop->ExitButt->click();
    EXPECT_FALSE(pop->isVisible());
    EXPECT_EQ(population(), pop);
    EXPECT_TRUE(pop->isVisible());
    EXPECT_TRUE(pop->NameOpt->isChecked());
    EXPECT_EQ(details(pop).value(0), "RURALPOP");

    pop->okbutt->click();
    EXPECT_FALSE(pop->isVisible());
    EXPECT_EQ(LibFileName, "RURALPOP");
    EXPECT_EQ(LibExtractName, "RURALPOP");
    EXPECT_EQ(LibExtractDesc, "Rural sample site (illustrative)");
    auto* extraction = form().registry().find<LibPopSetDirForm>();
    ASSERT_NE(extraction, nullptr);
    EXPECT_TRUE(extraction->isVisible());
    EXPECT_EQ(extraction->windowTitle(), "Extract Data");
    EXPECT_EQ(extraction->FileLabel->text(), "Filename: RURALPOP.POP");
    EXPECT_EQ(extraction->Namelabel->text(), "Location: Rural sample site (illustrative)");
    EXPECT_EQ(extraction->Dirlabel->text(), PopFilesDir);

    // A later row change moves LibFileName alone.
    pop->StationGrid->setCurrentIndex(pop->StationGrid->model()->index(0, 1));
    EXPECT_EQ(LibFileName, "BRAVO");
    EXPECT_EQ(LibExtractName, "RURALPOP");

    wind()->okbutt->click();
    auto* windExtraction = form().registry().find<LibWindSetDirForm>();
    ASSERT_NE(windExtraction, nullptr);
    EXPECT_EQ(windExtraction->FileLabel->text(), "Filename: KBOS.WND");
    EXPECT_EQ(windExtraction->Namelabel->text(), "Location: Boston Logan");
    EXPECT_EQ(windExtraction->Dirlabel->text(), WndFilesDir);
}

// The sheet of the current entry, line by line 440 twips apart below where the line before
// ended; a printer that fails drops the job and the failure is logged.
TEST_F(LibraryBrowserTest, PrintPrintsTheCurrentEntrysSheet) {
    const RecordingPrinter printer;
    population()->prnbutt->click();
    ASSERT_EQ(printer.jobs.size(), 1u);
    const RecordedJob& job = *printer.jobs[0];
    EXPECT_EQ(job.calls.value(0), "font Courier 14 1");
    EXPECT_EQ(job.calls.value(1), "at 2880 1440 Population File Library Information");
    EXPECT_EQ(job.calls.value(2), "font Courier 10 0");
    EXPECT_EQ(job.calls.mid(job.calls.size() - 2), QStringList({"page", "end"}));
    EXPECT_EQ(
        job.sheets,
        QList<QStringList>(
            {{"Population File Library Information", "Location Harbor Point", "City  Bravo City",
              "State is not available", "Census Date  2000", "Filename  BRAVO.POP",
              "Comments  Coastal site beside a small fishing ", "            harbour"}}));
    QList<int> ys;
    for (const QString& call : job.calls.filter(QRegularExpression("^at "))) {
        EXPECT_EQ(call.section(' ', 1, 1), "2880");
        ys << call.section(' ', 2, 2).toInt();
    }
    // A line's own advance is its printed line height, whatever font the system draws it with:
    // 336 twips for the 14-point title, 240 for the 10-point lines.
    EXPECT_EQ(ys[1] - ys[0], 336 + 440);
    for (qsizetype i = 2; i < ys.size(); ++i)
        EXPECT_EQ(ys[i] - ys[i - 1], 240 + 440);

    wind()->prnbutt->click();
    ASSERT_EQ(printer.jobs.size(), 2u);
    EXPECT_EQ(printer.jobs[1]->sheets.value(0),
              QStringList({"Wind File Library Station Information", "Station Name Boston Logan",
                           "Station ID  KBOS", "State  MA", "Longitude  71.01", "Latitude  42.36",
                           "Time Zone  5", "Period of Record  1986-1990",
                           "Average Temperature for Period  10.8   (Celsius)",
                           "File Name  KBOS.WND", "Comments - None"}));

    RecordingPrinter failing;
    failing.failAtCall = 4;
    population()->prnbutt->click();
    EXPECT_TRUE(failing.jobs[0]->aborted);
    EXPECT_FALSE(failing.jobs[0]->calls.contains("page"));
    EXPECT_TRUE(bytesOf(ErrorLogPath())
                    .contains("Function:  prnbutt_Click\r\nModule:  "
                              "LibPopMainForm"));
}

TEST_F(LibraryBrowserTest, WithoutAPrinterPrintSaysSo) {
    removeDestination(form().printer());
    population()->prnbutt->click();
    const auto shown = prompter.of(ScriptedPrompter::Kind::Message);
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].title, "No Printer");
    EXPECT_FALSE(QFile::exists(ErrorLogPath()));
}

TEST_F(LibraryBrowserTest, HelpShowsTheLibrarysHelpText) {
    for (LibMainForm* browser : {population(), wind()}) {
        browser->Helpbutt->click();
        HelpForm* help = form().registry().find<HelpForm>();
        ASSERT_NE(help, nullptr);
        const bool pop = browser == form().registry().find<LibPopMAINForm>();
        EXPECT_EQ(help->PassedDataText->text(),
                  ProgDir + (pop ? "LibPopHelp.txt" : "LibWindHelp.txt"));
        EXPECT_EQ(help->windowTitle(),
                  pop ? "Population File Library Help" : "Wind File Library Help");
        EXPECT_TRUE(browser->isVisible());
    }
}

} // namespace
