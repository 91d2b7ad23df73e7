/*
 * Drives the STAR tool's windows through the main form as a user would: it clicks named buttons,
 * triggers menu actions and types into boxes. A scripted prompter hands out queued file names in
 * the order the commands ask for them. The tests check labels, visibility and layout, saved files
 * against fixture and golden bytes, help topics, report pages and the modes of the file dialogs.
 * StarWindowsTest adds helpers for labels, visibility and geometry, and RealAnswers answers real
 * Qt dialogs as they come up. Every test starts from the fresh NewStar state set up by the
 * fixture.
 */
#include "database/DE.h"
#include "frame/ErrorLog.h"
#include "frame/Global.h"
#include "frame/HelpForm.h"
#include "runtime/Numbers.h"
#include "runtime/TextFile.h"
#include "star/NewStarScan2Form.h"
#include "star/NewStarScanForm.h"
#include "star/NewStarSpreadForm.h"
#include "star/NewStarSpreadRpt.h"
#include "star/StarFileDialogs.h"
#include "star/StarHelp.h"
#include "star/StarWindowFixture.h"
#include "star/core/StarFile.h"
#include "support/ModalDialogs.h"
#include "support/RecordingPrinter.h"

#include <QComboBox>
#include <QDialogButtonBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QMdiArea>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QPrinter>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTextBlock>

#include <map>

using namespace startest;
using Kind = ScriptedPrompter::Kind;

namespace {

class StarWindowsTest : public StarWindowTest {
protected:
    static QString label(QObject* window, const char* name) {
        return child<QLabel>(window, name)->text();
    }
    // Visibility is judged relative to the window, so the answer holds even while the window
    // itself is hidden.
    static bool shown(QWidget* window, const char* name) {
        return child<QWidget>(window, name)->isVisibleTo(window);
    }
    // The rectangle is mapped into the window's coordinates, so controls inside different nested
    // panels can be compared.
    static QRect placeOf(QWidget* window, const char* name) {
        auto* control = child<QWidget>(window, name);
        return {control->mapTo(window, QPoint()), control->size()};
    }
    // Each named control stands wholly below the one before it.
    static void expectStacked(QWidget* window, std::initializer_list<const char*> names) {
        const char* above = nullptr;
        for (const char* name : names) {
            if (above) {
                EXPECT_LE(placeOf(window, above).bottom(), placeOf(window, name).top())
                    << name << " below " << above;
            }
            above = name;
        }
    }
    // The named controls share a row: the first on the left, their middles level.
    static void expectLevel(QWidget* window, const char* left, const char* right) {
        const QRect a = placeOf(window, left);
        const QRect b = placeOf(window, right);
        EXPECT_LT(a.right(), b.left()) << left << " left of " << right;
        // Middles up to one pixel apart still count as level, which allows for rounding with odd
        // heights.
        EXPECT_LE(std::abs(a.center().y() - b.center().y()), 1) << left << " level with " << right;
    }
    QString helpShown() {
        auto* help = window<HelpForm>();
        // Without an open help window this yields an empty string, so the comparison fails rather
        // than dereferencing null.
        return help ? help->PassedDataText->text() : QString();
    }
    // The spreadsheet a view saves, as its bytes.
    QByteArray saved(NewStarSpreadForm* view, const QString& name) {
        // The queued name answers the Save button's dialog; an unwritten file reads back as empty
        // bytes.
        prompter.fileNames.push_back(inTemp(name));
        click(view, "SaveButt");
        return bytesOf(inTemp(name));
    }
};

// One hourly window serves all three methods in turn. Its labels follow NewStar.MetMethod, the
// Delta T boxes show only for solar radiation, and roughness and height show for the other two.
TEST_F(StarWindowsTest, TheMethodDecidesTheLabelsAndFieldsAndAReopeningFollowsIt) {
    const struct {
        const char* button;
        const char* methodValue;
        const char* methodEnd;
        const char* missing;
        bool solar;
    } cases[] = {
        {"SigmaAbutt", "Sigma - A (Start)", "Sigma - A (End)", "Missing Sigma - A", false},
        {"Sigmaebutt", "Sigma - E (Start)", "Sigma - E (End)", "Missing Sigma - E", false},
        {"SrdtButt", "S. R. in Wm-2 (Start)", "S. R. in Wm-2 (End)", "Missing Solar Radiation",
         true},
    };
    NewStarMAINForm* tool = openTool();
    for (const auto& c : cases) {
        SCOPED_TRACE(c.button);
        prompter.fileNames.push_back(fixture("site.y"));
        click(tool, c.button);
        NewStarCalcInfoForm* hourly = window<NewStarCalcInfoForm>();
        ASSERT_NE(hourly, nullptr);
        // Opening the hourly window hides the tool, and exit shows the tool again.
        EXPECT_FALSE(tool->isVisible());
        EXPECT_EQ(hourly->windowTitle(), "Meteorological File to Use - " + fixture("site.y"));
        EXPECT_EQ(label(hourly, "MethodSelLabel"), NewStar.MetMethod);
        EXPECT_EQ(label(hourly, "Methlabel1"), c.methodValue);
        EXPECT_EQ(label(hourly, "MethLabel2"), c.methodEnd);
        EXPECT_EQ(label(hourly, "MissingLabel"), c.missing);
        for (const char* deltaT : {"DeltaText1", "DeltaText2", "MissDeltaText", "MissDTLabel"})
            EXPECT_EQ(shown(hourly, deltaT), c.solar) << deltaT;
        for (const char* site : {"Ztext", "ZLabel", "Heighttext", "HeightLabel"})
            EXPECT_EQ(shown(hourly, site), !c.solar) << site;
        // What the boxes hold stays through the reopening.
        child<QLineEdit>(hourly, "Heighttext")->setText("12");
        child<QLineEdit>(hourly, "LatText")->setText("40.5");
        click(hourly, "exitButt");
        EXPECT_TRUE(tool->isVisible());
        prompter.requests.clear();
        // Help still works from the hidden hourly window and opens the current method's file in
        // StarDir.
        trigger(hourly, "Helpopt");
        EXPECT_EQ(helpShown(), StarDir + "/" + starHelpFile(NewStar.MetMethod));
    }
    NewStarCalcInfoForm* hourly = window<NewStarCalcInfoForm>();
    EXPECT_EQ(text(hourly, "Heighttext"), "12");
    EXPECT_EQ(text(hourly, "LatText"), "40.5");
    EXPECT_EQ(label(hourly, "ZLabel"), QStringLiteral("Z\u00F8 (Cm)"));

    // The close box discards the window: the next opening loads it anew.
    hourly->close();
    releaseDropped();
    prompter.fileNames.push_back(fixture("tiny_sigma_a.y"));
    click(tool, "Sigmaebutt");
    hourly = window<NewStarCalcInfoForm>();
    ASSERT_NE(hourly, nullptr);
    // Loading it anew brings back the defaults: an empty latitude and a height of 10.
    EXPECT_EQ(text(hourly, "LatText"), "");
    EXPECT_EQ(text(hourly, "Heighttext"), "10");
    EXPECT_EQ(hourly->windowTitle(), "Meteorological File to Use - " + fixture("tiny_sigma_a.y"));
}

// Each box filters its keys. Latitude keeps only digits and the point ("4a0, .5-" gives "40.5"),
// and longitude drops the minus. The calm box accepts one and appends to its "0". Fields holds
// four characters and the delimiter holds one.
TEST_F(StarWindowsTest, BoxesTakeOnlyTheirKeysAndTheTimeZoneIsPickedFromItsList) {
    NewStarCalcInfoForm* hourly = openHourly("SigmaAbutt", fixture("site.y"));
    const struct {
        const char* box;
        const char* typed;
        const char* result;
    } cases[] = {
        {"LatText", "4a0, .5-", "40.5"},   {"LongText", "-105.2", "105.2"},
        {"CalmText", "-1.x5", "0-1.5"},    {"MissWDText", "9 9", "-99999"},
        {"FieldsText", "12345", "1234"},   {"Delimittext", ";,", ";"},
        {"SiteText", "A, b-1", "A, b-1"},  {"Yeartext1", "1e2", "12"},
        {"MissDeltaText", "-8", "-999-8"},
    };
    for (const auto& c : cases) {
        auto* box = child<QLineEdit>(hourly, c.box);
        // Focus plus the cursor at the end makes typing append to any default text, hence "-999-8"
        // for the missing Delta T.
        box->setFocus();
        box->end(false);
        QTest::keyClicks(box, c.typed);
        EXPECT_EQ(box->text(), c.result) << c.box;
    }
    auto* lat = child<QLineEdit>(hourly, "LatText");
    // Backspace gets through the latitude filter.
    QTest::keyClick(lat, Qt::Key_Backspace);
    EXPECT_EQ(lat->text(), "40.");

    auto* zones = child<QComboBox>(hourly, "TzCombo");
    ASSERT_EQ(zones->count(), 24);
    EXPECT_EQ(zones->itemText(8), "08  Pacific");
    EXPECT_EQ(zones->currentText(), "00");
    // Typed keys leave the zone at "00"; only setValues changes it, its string comes back as
    // given, and Clear empties it.
    QTest::keyClicks(zones, "7x");
    EXPECT_EQ(zones->currentText(), "00");
    CalcInfoValues values = hourly->values();
    values.TzCombo = "07 Rockies";
    hourly->setValues(values);
    EXPECT_EQ(hourly->values().TzCombo, "07 Rockies");
    trigger(hourly, "ClearOpt");
    EXPECT_EQ(hourly->values().TzCombo, "");
}

TEST_F(StarWindowsTest, TheLayoutsPlaceTheFieldsAndClearKeepsTheArrangement) {
    NewStarCalcInfoForm* hourly = openHourly("SrdtButt", fixture("site.y"));
    // This opening starts in column mode.
    EXPECT_EQ(NewStar.ReadMode, "Col");
    // Start and end alternate down two columns.
    expectStacked(hourly, {"Yeartext1", "YearText2", "MonthText1", "Monthtext2", "DayText1",
                           "DayText2", "HourText1", "HourText2"});
    expectLevel(hourly, "monthlabel1", "MonthText1");
    expectLevel(hourly, "HourText1", "DeltaText1");
    expectLevel(hourly, "Yeartext1", "WindDirText1");
    expectLevel(hourly, "HourText2", "DeltaText2");
    EXPECT_FALSE(shown(hourly, "FileInfoPanel"));
    EXPECT_EQ(label(hourly, "Deltalabel1"), "Delta T (C) (Start)");

    hourly->startBox(Param::Year)->setText("1");
    hourly->endBox(Param::Year)->setText("2");
    hourly->startBox(Param::DeltaT)->setText("34");
    // Comma mode clears the start boxes but only hides the end boxes, keeping their text. It also
    // shows the delimiter panel and drops "(Start)" from the labels.
    click(hourly, "CommaOpt");
    EXPECT_EQ(NewStar.ReadMode, "Comma");
    EXPECT_EQ(text(hourly, "Yeartext1"), "");
    EXPECT_EQ(text(hourly, "YearText2"), "2"); // hidden, kept
    EXPECT_EQ(text(hourly, "DeltaText1"), "");
    EXPECT_FALSE(shown(hourly, "YearText2"));
    EXPECT_FALSE(shown(hourly, "DeltaText2"));
    EXPECT_TRUE(shown(hourly, "FileInfoPanel"));
    // The start boxes close up under the delimiter panel and the heading.
    expectStacked(
        hourly, {"FileInfoPanel", "DataLabel", "Yeartext1", "MonthText1", "DayText1", "HourText1"});
    expectLevel(hourly, "HourLabel1", "HourText1");
    expectLevel(hourly, "DayText1", "MethText1");
    EXPECT_EQ(label(hourly, "Methlabel1"), "S. R. in Wm-2");
    EXPECT_EQ(label(hourly, "WSlabel1"), "Wind Speed ");
    EXPECT_EQ(label(hourly, "Deltalabel1"), "Delta T");

    click(hourly, "ColOPt");
    click(hourly, "CommaOpt");
    // After this back-and-forth, the kept end year is gone and the labels regain "(Start)".
    click(hourly, "ColOPt");
    EXPECT_EQ(label(hourly, "Methlabel1"), "S. R. in Wm-2 (Start)");
    EXPECT_EQ(text(hourly, "YearText2"), "");

    child<QRadioButton>(hourly, "KnotsOPt")->click();
    child<QLineEdit>(hourly, "CalmText")->setText("2");
    child<QLineEdit>(hourly, "Delimittext")->setText(";");
    // Clear unchecks every option and resets calm to 0, missing Delta T to -999, height to 10 and
    // the delimiter to empty. ReadMode stays "Col" and the column layout remains.
    trigger(hourly, "ClearOpt");
    const CalcInfoValues cleared = hourly->values();
    EXPECT_FALSE(cleared.ColOPt || cleared.CommaOpt || cleared.KnotsOPt);
    EXPECT_EQ(cleared.CalmText, "0");
    EXPECT_EQ(cleared.MissDeltaText, "-999");
    EXPECT_EQ(cleared.Heighttext, "10");
    EXPECT_EQ(cleared.Delimittext, "");
    EXPECT_EQ(NewStar.ReadMode, "Col");
    EXPECT_TRUE(shown(hourly, "YearText2"));
}

TEST_F(StarWindowsTest, AFileFormatLoadedBringsItsMethodAndLayoutToTheWindow) {
    NewStarCalcInfoForm* hourly = openHourly("SrdtButt", fixture("site.y"));
    click(hourly, "CommaOpt");
    NewStarGlobal scratch = NewStar;
    CalcInfoValues described = tinySrdt(scratch, true);
    hourly->setValues(described);
    prompter.fileNames = {inTemp("srdt")};
    // The saved format gets ".swo" appended to the name typed.
    trigger(hourly, "SaveOpt");
    ASSERT_TRUE(QFile::exists(inTemp("srdt.swo")));

    click(hourly, "exitButt");
    prompter.fileNames = {fixture("site.y")};
    click(window<NewStarMAINForm>(), "SigmaAbutt");
    click(hourly, "ColOPt");
    trigger(hourly, "ClearOpt");
    prompter.fileNames = {inTemp("srdt.swo")};
    // Loading the format into a sigma-A window switches the method, the read mode and the layout
    // to those saved.
    trigger(hourly, "LoadWsOpt");
    EXPECT_EQ(NewStar.MetMethod, SolarRadiation);
    EXPECT_EQ(NewStar.ReadMode, "Comma");
    EXPECT_EQ(label(hourly, "MethodSelLabel"), SolarRadiation);
    EXPECT_EQ(label(hourly, "Methlabel1"), "S. R. in Wm-2");
    EXPECT_EQ(label(hourly, "MissingLabel"), "Missing Solar Radiation");
    EXPECT_TRUE(shown(hourly, "FileInfoPanel"));
    EXPECT_TRUE(shown(hourly, "DeltaText1"));
    EXPECT_FALSE(shown(hourly, "DeltaText2"));
    expectStacked(hourly, {"FileInfoPanel", "DataLabel", "Yeartext1"});
    // The solar radiation method keeps no roughness length.
    described.Ztext.clear();
    EXPECT_TRUE(hourly->values() == described);
}

TEST_F(StarWindowsTest, ProcessingSavesTheStarFileAndShowsTheCounts) {
    processSite(inTemp("site"));
    // The STAR file written must match the fixture byte for byte.
    EXPECT_EQ(bytesOf(inTemp("site.str")), bytesOf(fixture("site.str")));
    EXPECT_FALSE(window<NewStarCalcInfoForm>()->isVisible());
    NewStarSpreadForm* counts = window<NewStarSpreadForm>();
    ASSERT_NE(counts, nullptr);
    EXPECT_TRUE(counts->isVisible());
    screenshot(counts, "NewStarSpreadForm_A.png");

    EXPECT_TRUE(child<QRadioButton>(counts, "StAopt")->isChecked());
    auto* grid = child<QTableView>(counts, "StabSpread");
    // There are 17 rows, 16 directions plus Totals; columns 0 and 9 stay hidden.
    EXPECT_EQ(grid->model()->rowCount(), 17);
    EXPECT_EQ(grid->model()->headerData(2, Qt::Horizontal).toString(), "1 - 3");
    EXPECT_TRUE(grid->isColumnHidden(0));
    EXPECT_TRUE(grid->isColumnHidden(9));
    EXPECT_EQ(label(counts, "StabSpread1"),
              "Number of Observations =  " + QString::number(NewStar.StabCounts[1]));
    EXPECT_EQ(label(counts, "StabSpread3"), "");

    child<QRadioButton>(counts, "StAllOpt")->click();
    screenshot(counts, "NewStarSpreadForm_All.png");
    EXPECT_EQ(grid->model()->index(16, 1).data().toString(), "Totals");
    EXPECT_EQ(label(counts, "StabSpread1"), "Total Observations =  720");
    EXPECT_EQ(label(counts, "StabSpread4"),
              "Total Non-Calm & Missing Observations =  " + QString::number(NewStar.ValidCount));
    child<QRadioButton>(counts, "StCopt")->click();
    // The fourth line appears only for ALL, and the grid switches to the chosen class.
    EXPECT_EQ(label(counts, "StabSpread4"), "");
    EXPECT_EQ(grid->model()->index(0, 0).data().toString(), "C");

    EXPECT_EQ(saved(counts, "counts.csv"), bytesOf(golden("site_counts.csv")));
    // Print opens a separate top-level report of seven pages, and the counts window stays open.
    click(counts, "Printbutt");
    auto* report = window<NewStarSpreadRpt>();
    ASSERT_NE(report, nullptr);
    EXPECT_TRUE(report->isWindow());
    EXPECT_TRUE(counts->isVisible());
    ASSERT_EQ(report->pages().size(), 7);
    screenshot(report, "NewStarSpreadRpt.png");

    // Exit hands control back to the hourly window.
    click(counts, "exitButt");
    EXPECT_TRUE(window<NewStarCalcInfoForm>()->isVisible());
    screenshot(&form(), "NewStarInFrame.png");
}

// The commands that name the file they are about to write take a name that does not exist yet;
// those that read one ask for a file that exists.
TEST_F(StarWindowsTest, DialogsOfCommandsThatWriteTakeNewNames) {
    processSite(inTemp("site"));
    saved(window<NewStarSpreadForm>(), "counts.csv");
    click(window<NewStarSpreadForm>(), "exitButt");
    NewStarCalcInfoForm* hourly = window<NewStarCalcInfoForm>();
    // The three names answer Save format, Load format and View, in that order.
    prompter.fileNames = {inTemp("format"), inTemp("format.lwo"), inTemp("site.str")};
    trigger(hourly, "SaveOpt");
    trigger(hourly, "LoadWsOpt");
    trigger(hourly, "Viewopt");
    // The converter's STAR file is copied into StarDir first; the next two names are the file to
    // convert and the wind file.
    ASSERT_TRUE(QFile::copy(inTemp("site.str"), StarDir + "/site.str"));
    prompter.fileNames = {StarDir + "/site.str", StarDir + "/site.wnd"};
    click(openTool(), "Command3D2");

    const std::map<QString, bool> mustExist{
        {"Name of Meteorological File To Use", true},
        {"Name of Meteorological File To Get Data From", true},
        {"Name To Save STAR Data File to", false},
        {"Save STability ARray to Excel File", false},
        {"Name of File to Save File Format to", false},
        {"Name of File Format to Load", true},
        {"Name of STAR File To View", true},
        {"Name of STAR File to Convert", true},
        {"Name of Wind File to Create", false},
    };
    std::map<QString, bool> asked;
    // Keyed by title, so the order of requests does not matter.
    for (const auto& request : prompter.of(Kind::OpenFile))
        asked[request.file.title] = request.file.mustExist;
    EXPECT_EQ(asked, mustExist);
}

// Through Qt's own file dialog, with a name typed that does not exist yet.
TEST_F(StarWindowsTest, SaveFileFormatWritesTheNewFileNamedInTheRealDialog) {
    // Through the real dialog, the saved format gets ".lwo" appended, and its second line starts
    // with the site text.
    NewStarCalcInfoForm* hourly = openSite();
    RealDialogs real;
    const FileDialogAnswer answer(inTemp("river"));
    trigger(hourly, "SaveOpt");
    EXPECT_TRUE(answer.typed().accepted) << answer.typed().message.toStdString();
    EXPECT_EQ(rt::readLines(inTemp("river.lwo")).value(1).section(u',', 0, 0), "River Site");
}

// Answers the real dialogs as they come up, each file dialog with the next name (typed) or a
// cancel, each message box with OK, and notes what each showed.
class RealAnswers {
public:
    // What each answered file dialog showed, kept for later comparison.
    struct FileDialogSeen {
        QString title;
        bool saves;
        QString button; // the accept button's caption
        QString folder;
        bool operator==(const FileDialogSeen&) const = default;
    };

    explicit RealAnswers(QStringList names, QString screenshotOf = {})
        : names_(std::move(names)), screenshotOf_(std::move(screenshotOf)) {
        watch();
    }

    std::vector<FileDialogSeen> fileDialogs;
    QStringList messages;

private:
    void watch() {
        // Each dialog handled calls watch() again, so the one that follows is answered too.
        whenUp<QDialog>(&context_, [this](QDialog* dialog) {
            if (auto* files = qobject_cast<QFileDialog*>(dialog)) answer(files);
            if (auto* box = qobject_cast<QMessageBox*>(dialog)) {
                messages << box->text();
                box->accept();
            }
            watch();
        });
    }
    void answer(QFileDialog* dialog) {
        const bool saves = dialog->acceptMode() == QFileDialog::AcceptSave;
        // The accept button is found by its mode, Save or Open; its mnemonic "&" is removed and
        // the folder is made canonical so both can be compared with plain strings.
        auto* buttons = dialog->findChild<QDialogButtonBox*>(QStringLiteral("buttonBox"));
        QPushButton* accept =
            buttons->button(saves ? QDialogButtonBox::Save : QDialogButtonBox::Open);
        fileDialogs.push_back({dialog->windowTitle(), saves,
                               accept ? accept->text().remove(u'&') : QString(),
                               dialog->directory().canonicalPath()});
        if (dialog->windowTitle() == screenshotOf_) {
            QCoreApplication::processEvents();
            EXPECT_TRUE(dialog->grab().save(QCoreApplication::applicationDirPath() +
                                            QStringLiteral("/StarSaveDialog.png")));
        }
        // Names are used up in order; an empty queue or a failed typing cancels the dialog.
        if (names_.isEmpty() || !typeName(dialog, names_.takeFirst()).accepted) dialog->reject();
    }

    QObject context_;
    QStringList names_;
    QString screenshotOf_;
};

// The dialogs of the commands that write open in the STAR folder and say Save; the converter
// takes a STAR file from another folder, writes the wind file where it is named and says where.
TEST_F(StarWindowsTest, SaveDialogsOpenInTheStarFolderAndSaySave) {
    installPrograms();
    processSite(inTemp("site"));
    NewStarSpreadForm* counts = window<NewStarSpreadForm>();
    click(counts, "exitButt");
    NewStarCalcInfoForm* hourly = window<NewStarCalcInfoForm>();
    const QString star = QDir(StarDir).canonicalPath();
    std::vector<RealAnswers::FileDialogSeen> seen;
    QStringList messages;
    {
        RealDialogs real;
        // The names answer, in order: the STAR data save, the format save, the Excel save, the
        // STAR file to convert and the wind file.
        RealAnswers answers({inTemp("again"), {}, {}, inTemp("site.str"), inTemp("away")},
                            QStringLiteral("Name To Save STAR Data File to"));
        SaveStarData(NewStar);
        trigger(hourly, "SaveOpt");
        // Exit hid the counts window, so it is shown again for its Save button.
        counts->show();
        click(counts, "SaveButt");
        click(openTool(), "Command3D2");
        seen = answers.fileDialogs;
        messages = answers.messages;
    }
    const std::vector<RealAnswers::FileDialogSeen> expected = {
        {"Name To Save STAR Data File to", true, "Save", star},
        {"Name of File to Save File Format to", true, "Save", star},
        {"Save STability ARray to Excel File", true, "Save", star},
        {"Name of STAR File to Convert", false, "Open", star},
        {"Name of Wind File to Create", true, "Save", star},
    };
    ASSERT_EQ(seen.size(), expected.size());
    for (size_t i = 0; i < seen.size(); ++i) {
        SCOPED_TRACE(expected[i].title.toStdString());
        EXPECT_EQ(seen[i].saves, expected[i].saves);
        EXPECT_EQ(seen[i].button, expected[i].button);
        EXPECT_EQ(seen[i].folder, expected[i].folder);
    }
    // The wind file gets ".Wnd" appended, its first line names its source, and one message box
    // reports where it went.
    EXPECT_EQ(rt::readLines(inTemp("away.Wnd")).value(0), "From STAR file site.str");
    EXPECT_EQ(bytesOf(inTemp("again.str")), bytesOf(inTemp("site.str")));
    EXPECT_EQ(messages, QStringList({"Wind File Created:\n" + inTemp("away.Wnd")}));
}

TEST_F(StarWindowsTest, TheFrequencyViewShowsAStarFileAndReturnsToItsOpener) {
    NewStarCalcInfoForm* hourly = openHourly("SigmaAbutt", fixture("site.y"));
    prompter.fileNames = {fixture("site.str")};
    trigger(hourly, "Viewopt");
    // Viewing from the hourly window records "CalcInfo" as the caller, and exit uses that record
    // to return there.
    EXPECT_EQ(NewStar.SpreadCaller, "CalcInfo");
    EXPECT_FALSE(hourly->isVisible());
    NewStarSpreadForm* view = window<NewStarSpreadNCDCForm>();
    ASSERT_NE(view, nullptr);
    EXPECT_EQ(view->findChild<QLabel*>("StabSpread1"), nullptr);
    EXPECT_EQ(child<QTableView>(view, "StabSpread")->model()->headerData(2, Qt::Horizontal),
              "1 - 3");
    EXPECT_EQ(saved(view, "freq.csv"), bytesOf(golden("site_freq.csv")));
    click(view, "exitButt");
    EXPECT_TRUE(hourly->isVisible());

    // Opened from the NCDC side, Return goes there.
    NewStar.SpreadCaller = "StarForm";
    hourly->hide();
    form().LoadNewStarSpreadNCDCForm();
    click(view, "exitButt");
    EXPECT_FALSE(view->isVisible());
    EXPECT_FALSE(hourly->isVisible());
}

// The report prints a page per class, seven in all, on the Print Setup printer.
TEST_F(StarWindowsTest, TheReportPrintsAPagePerClass) {
    NewStar.StarFreq = *readStarFile(fixture("site.str"));
    NewStar.SpreadCaller = "CalcInfo";
    form().LoadNewStarSpreadNCDCForm();
    form().LoadNewStarSpreadRpt();
    auto* report = window<NewStarSpreadRpt>();
    ASSERT_NE(report, nullptr);
    const QList<PageModel>& pages = report->pages();
    ASSERT_EQ(pages.size(), 7);
    const auto texts = [](const PageModel& page) {
        QStringList all;
        for (const PageText& t : page.texts)
            all << t.text;
        return all;
    };
    EXPECT_EQ(texts(pages[0]).mid(0, 3),
              QStringList({"Stability", "A", "Relative Frequency Distribution"}));
    EXPECT_EQ(texts(pages[6])[1], "ALL");
    // Header: class, title, band and eight headings; then eight cells a line.
    EXPECT_EQ(pages[6].texts.size(), 12 + 17 * 8);
    double total = 0;
    for (const auto& speeds : NewStar.StarFreq)
        for (const auto& sectors : speeds)
            for (double f : sectors)
                total += f;
    // The last cell is the sum of every frequency, formatted with five decimals.
    EXPECT_EQ(texts(pages[6]).last(), rt::Format(total, "0.00000"));

    {
        // The recorder is scoped, so it captures only this print: one job of seven pages, ended.
        RecordingPrinter recorder;
        report->Print_Click();
        ASSERT_EQ(recorder.jobs.size(), 1u);
        EXPECT_EQ(recorder.jobs[0]->drawnPages.size(), 7);
        EXPECT_TRUE(recorder.jobs[0]->ended);
    }
    const QString pdf = inTemp("report.pdf");
    form().printer().setOutputFormat(QPrinter::PdfFormat);
    form().printer().setOutputFileName(pdf);
    report->Print_Click();
    EXPECT_EQ(pdfPageCount(pdf), 7);

    // Without a printer the report says so, and nothing is logged.
    removeDestination(form().printer());
    prompter.requests.clear();
    report->Print_Click();
    ASSERT_EQ(prompter.messages().size(), 1u);
    EXPECT_EQ(prompter.of(Kind::Message)[0].title, "No Printer");
    EXPECT_FALSE(QFile::exists(ErrorLogPath()));
}

// A mouse press and release are posted to Run, and then Run is clicked directly. Processing events
// delivers the queued click, yet the met file is asked for only once and once.str is written.
TEST_F(StarWindowsTest, AClickQueuedDuringProcessingIsDropped) {
    NewStarCalcInfoForm* hourly = openSite();
    prompter.fileNames = {fixture("site.y"), inTemp("once.str")};
    auto* run = child<QWidget>(hourly, "RunButt");
    const QPoint centre = run->rect().center();
    QCoreApplication::postEvent(run, new QMouseEvent(QEvent::MouseButtonPress, centre,
                                                     run->mapToGlobal(centre), Qt::LeftButton,
                                                     Qt::LeftButton, Qt::NoModifier));
    QCoreApplication::postEvent(run, new QMouseEvent(QEvent::MouseButtonRelease, centre,
                                                     run->mapToGlobal(centre), Qt::LeftButton,
                                                     Qt::NoButton, Qt::NoModifier));
    hourly->RunButt_Click();
    QCoreApplication::processEvents();
    int runs = 0;
    for (const auto& r : prompter.of(Kind::OpenFile))
        runs += r.file.title == "Name of Meteorological File To Get Data From";
    EXPECT_EQ(runs, 1);
    EXPECT_TRUE(QFile::exists(inTemp("once.str")));
}

TEST_F(StarWindowsTest, EveryWindowShowsItsHelpText) {
    NewStarMAINForm* tool = openTool();
    trigger(tool, "Helpopt");
    EXPECT_EQ(helpShown(), StarDir + "/HelpMeth.TXT");
    trigger(tool, "Helpopt");
    // A second Help reuses the open help window, so the MDI area still holds one.
    EXPECT_EQ(
        form().mdiArea()->subWindowList().count(static_cast<QMdiSubWindow*>(window<HelpForm>())),
        1);

    NewStarCalcInfoForm* hourly = openHourly("SigmaAbutt", fixture("site.y"));
    click(hourly, "Check3D1");
    auto* picker = window<NewStarScanForm>();
    click(picker, "HelpButt");
    EXPECT_EQ(helpShown(), StarDir + "/Helpscol.TXT");
    // The column picker's help file is read in, not just named.
    EXPECT_TRUE(window<HelpForm>()->HelpText->toPlainText().contains("COLUMN POSITIONS"));
    click(picker, "exitButt");

    form().LoadNewStarSpreadNCDCForm();
    click(window<NewStarSpreadNCDCForm>(), "HelpButt");
    EXPECT_EQ(helpShown(), StarDir + "/HELPVIEW.TXT");
}

TEST_F(StarWindowsTest, ScreenshotsOfTheHourlyWindowAndTheColumnPicker) {
    NewStarCalcInfoForm* hourly = openHourly("SigmaAbutt", fixture("site.y"));
    screenshot(hourly, "NewStarCalcInfoForm_SigmaA.png");
    click(hourly, "exitButt");
    prompter.fileNames.push_back(fixture("site.y"));
    click(window<NewStarMAINForm>(), "SrdtButt");
    screenshot(hourly, "NewStarCalcInfoForm_Solar.png");
    screenshot(window<NewStarMAINForm>(), "NewStarMAINForm.png");

    click(hourly, "Check3D1");
    auto* picker = window<NewStarScanForm>();
    auto* lines = child<QPlainTextEdit>(picker, "DataText");
    // Selecting six characters from offset 12 of the second line and choosing wind direction
    // records columns 13 to 18, counted from 1.
    QTextCursor cursor(lines->document()->findBlockByNumber(1));
    cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, 12);
    cursor.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor, 6);
    lines->setTextCursor(cursor);
    child<QRadioButton>(picker, "WDOpt")->click();
    screenshot(picker, "NewStarScanForm.png");
    EXPECT_EQ(label(picker, "Finishedlabel"), "Wind D.( 13, 18) ");
}

} // namespace
