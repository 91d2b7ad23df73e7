#include "EditorFixture.h"
#include "NuclideDialogFixture.h"

#include "database/DE.h"
#include "database/DbConnection.h"
#include "datasets/ChainProgress.h"
#include "datasets/DatasetReader.h"
#include "datasets/DatasetWriter.h"
#include "datasets/Ingrowth.h"
#include "editor/EditorGlobals.h"
#include "editor/NuclideTab.h"
#include "editor/SourceDataTab.h"
#include "frame/ErrorLog.h"
#include "frame/Global.h"
#include "frame/HelpTopics.h"
#include "runtime/Numbers.h"
#include "runtime/TextFile.h"
#include "support/ScriptedChainFinder.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QTabBar>
#include <QTableView>
#include <QTest>
#include <QTimer>

namespace {

// The nuclide tab of a new dataset, over the shipped nuclide library and decay data.
class NuclideTabTest : public EditorTest {
protected:
    void SetUp() override {
        // Not EditorTest's library of the golden files: the whole shipped one.
        MainFormTest::SetUp();
        QApplication::setActiveWindow(&form());
        QFile blank(ProgDir + "Blank.Dat");
        ASSERT_TRUE(blank.open(QIODevice::ReadOnly));
        editor = open(blank.readAll(), "NEW1", "New Dataset");
        ASSERT_NE(editor, nullptr);
        tab = editor->nuclides;
        editor->DatasetTab->setCurrentIndex(5);
    }

    DE& de() const { return *form().LoadData(); }

    // Rows of Cs-137 with the given chain numbers, shown in the grid.
    void insertRows(const QList<int>& chains) {
        DbConnection db;
        db.setUp(DataDir + "Data.db");
        db.execute("BEGIN");
        for (int chain : chains)
            db.execute("INSERT INTO NUCLIDE (NUCLIDE, REL1, REL2, REL3, REL4, REL5, REL6, SIZE, "
                       "CFORM, FMS, CHAIN) VALUES ('Cs-137', '1', '0.0E+00', '0.0E+00', "
                       "'0.0E+00', '0.0E+00', '0.0E+00', '1.0', 'Particulate', 'F', ?)",
                       {chain});
        db.execute("COMMIT");
        resetNucGrid(*editor, form());
    }

    // NUCLIDE, the six rates, CHAIN, FMS, SIZE and CFORM of every row, one text a row.
    QStringList rows() const {
        QStringList lines;
        for (const NuclideRow& r : readNuclideTable(de())) {
            QStringList fields{r.NUCLIDE};
            for (const QString& rate : r.REL)
                fields << rate;
            fields << r.CHAIN << r.FMS << r.SIZE << r.CFORM;
            lines << fields.join('|');
        }
        return lines;
    }

    void selectRow(int row) {
        tab->NuclideGrid->setFocus();
        tab->NuclideGrid->setCurrentIndex(tab->NuclideGrid->model()->index(row, 0));
    }

    // Adds `nuclide` with its chain through the dialog at the rate given.
    void addThroughTheDialog(const QString& nuclide, const QString& rate) {
        frmNuclideEntry& dialog = *form().LoadFrmNuclideEntry(false);
        whileShown(dialog, [&] {
            pick(dialog.cmbNuclides, nuclide);
            dialog.txtReleaseRate->setText(rate);
            if (screenshot) {
                EXPECT_TRUE(dialog.grab().save(QCoreApplication::applicationDirPath() +
                                               "/frmNuclideEntry.png"));
            }
            dialog.cmdOKClose->click();
        });
        prompter.answers = {MsgResult::Yes};
        tab->cmdAddNuclide->click();
    }

    DataInfoForm* editor = nullptr;
    NuclideTab* tab = nullptr;
    bool screenshot = false;
};

TEST_F(NuclideTabTest, AChainTakesTheNumberAfterTheLargest) {
    ScriptedChainFinder finder;
    finder.scriptLinear({"Cs-137", "Ba-137m"});
    const struct {
        QList<int> chains;
        const char* number;
    } cases[] = {{{}, "1"}, {{0, 0}, "1"}, {{1, 3}, "4"}};
    for (const auto& c : cases) {
        de().clearNuclideTable();
        de().Nuclide();
        insertRows(c.chains);
        prompter.answers = {MsgResult::Yes};
        tab->AddNuclide("Cs-137", "1.0", "1E-3", false, "F", "Particulate");
        const QStringList added = rows().mid(c.chains.size());
        ASSERT_EQ(added.size(), 2);
        EXPECT_EQ(added[0].section('|', 7, 7), c.number);
        EXPECT_EQ(added[1].section('|', 7, 7), c.number);
    }
    EXPECT_EQ(prompter.messages().back(),
              "Nuclide Cs-137 is part of the Cs-137 Chain.\rDo you wish to enter the rest of the "
              "chain?");
    EXPECT_EQ(prompter.requests.back().title, "In Chain");
    EXPECT_EQ(prompter.requests.back().icon, MsgIcon::Question);
    EXPECT_EQ(prompter.requests.back().buttons, MsgButtons::YesNo);
}

// With source 3 in front the entered rate goes to REL3; chain members take their library
// defaults and no release; the member list ends at its first empty entry.
TEST_F(NuclideTabTest, RatesGoToTheSourceInFrontAndMembersTakeTheLibraryDefaults) {
    ScriptedChainFinder finder;
    editor->sourceData->SrcCntCombo->setCurrentText("3");
    tab->RadTab->setCurrentIndex(2);
    EXPECT_EQ(tab->NuclideGridCaption->text(), "Radionuclide Data For Source 3");
    EXPECT_EQ(tab->RadTab->tabText(0), " 1 ");
    EXPECT_EQ(tab->RadTab->tabText(2), "- 3 -");
    for (int column = 1; column <= 6; ++column)
        EXPECT_EQ(tab->NuclideGrid->isColumnHidden(column), column != 3) << column;

    finder.script("Sr-90", "Sr-90, Y-90, , Sf, Cs-137", {{0, 1, 1}});
    prompter.answers = {MsgResult::Yes, MsgResult::No};
    tab->AddNuclide("Sr-90", "1.0", "2.5E-02", false, "F", "Particulate");
    // Refused, the chain's nuclide stands alone.
    tab->AddNuclide("Sr-90", "1.0", "7", false, "S", "Particulate");
    // Lone: no question.
    tab->AddNuclide("Cs-137", "1.0", "3", false, "F", "Particulate");
    // Not in the library: nothing.
    tab->AddNuclide("Xx-1", "1.0", "3", false, "F", "Particulate");
    EXPECT_EQ(rows(), QStringList({"Sr-90|0.0E+00|0.0E+00|2.5E-02|0.0E+00|0.0E+00|0.0E+00|1|F|1.0|"
                                   "Particulate",
                                   "Y-90|0.0E+00|0.0E+00|0.0E+00|0.0E+00|0.0E+00|0.0E+00|1|M|1.0|"
                                   "Particulate",
                                   "Sr-90|0.0E+00|0.0E+00|7|0.0E+00|0.0E+00|0.0E+00|0|S|1.0|"
                                   "Particulate",
                                   "Cs-137|0.0E+00|0.0E+00|3|0.0E+00|0.0E+00|0.0E+00|0|F|1.0|"
                                   "Particulate"}));
    EXPECT_EQ(prompter.messages().size(), 2u);
    EXPECT_EQ(tab->NumRadLabel->text(), "Number of Radionuclides: 4");
}

// A finder that fails gives a lone nuclide, added without a question; a member the library lacks
// ends the chain, the rows before it staying.
TEST_F(NuclideTabTest, FailedLookupsAddWhatTheyCan) {
    ScriptedChainFinder finder;
    finder.failing = true;
    tab->AddNuclide("Cs-137", "1.0", "1", false, "F", "Particulate");
    EXPECT_EQ(rows(), QStringList{"Cs-137|1|0.0E+00|0.0E+00|0.0E+00|0.0E+00|0.0E+00|0|F|1.0|"
                                  "Particulate"});
    ASSERT_EQ(prompter.requests.size(), 1u);
    EXPECT_EQ(prompter.requests[0].icon, MsgIcon::Critical);
    EXPECT_TRUE(rt::readText(ErrorLogPath())
                    .contains("Function:  CheckNuclideChain\r\nModule:  DataInfoForm"));

    finder.failing = false;
    finder.scriptLinear({"Sr-90", "Y-90", "Xx-9", "Cs-137"});
    prompter.requests.clear();
    prompter.answers = {MsgResult::Yes};
    tab->AddNuclide("Sr-90", "1.0", "1", false, "F", "Particulate");
    const QStringList listed = rows();
    ASSERT_EQ(listed.size(), 3);
    EXPECT_TRUE(listed[1].startsWith("Sr-90|1|"));
    EXPECT_TRUE(listed[2].startsWith("Y-90|0.0E+00|"));
    ASSERT_EQ(prompter.requests.size(), 2u);
    EXPECT_EQ(prompter.requests[1].icon, MsgIcon::Critical);
    EXPECT_TRUE(
        rt::readText(ErrorLogPath()).contains("Function:  addNuclide\r\nModule:  DataInfoForm"));
}

TEST_F(NuclideTabTest, DeleteTakesTheCurrentRowOrItsChain) {
    ScriptedChainFinder finder;
    finder.scriptLinear({"Cs-137", "Ba-137m"});
    insertRows({0});
    prompter.answers = {MsgResult::Yes};
    tab->AddNuclide("Cs-137", "1.0", "1", false, "F", "Particulate");
    ASSERT_EQ(rows().size(), 3);

    // The second Cs-137 is the chain's, though the first of that name stands alone.
    const struct {
        int row;
        std::deque<MsgResult> answers;
        int left;
        std::vector<QString> asked;
    } cases[] = {
        {1,
         {MsgResult::No, MsgResult::Cancel},
         3,
         {"Cs-137 is Part of a Chain.\rDo You Wish to Delete the Chain?",
          "Choose OK to delete Cs-137"}},
        {0, {MsgResult::Cancel}, 3, {"Choose OK to delete Cs-137"}},
        {1,
         {MsgResult::No, MsgResult::OK},
         2,
         {"Cs-137 is Part of a Chain.\rDo You Wish to Delete the Chain?",
          "Choose OK to delete Cs-137"}},
    };
    for (const auto& c : cases) {
        prompter.requests.clear();
        prompter.answers = c.answers;
        selectRow(c.row);
        ASSERT_TRUE(tab->DeleteNuclideBut->isEnabled());
        QTest::mouseClick(tab->DeleteNuclideBut, Qt::LeftButton);
        EXPECT_EQ(prompter.messages(), c.asked);
        EXPECT_EQ(rows().size(), c.left);
    }
    EXPECT_EQ(prompter.requests[0].title, "Aborted");
    EXPECT_EQ(prompter.requests[1].title, "Delete Nuclide");
    EXPECT_EQ(prompter.requests[1].icon, MsgIcon::Exclamation);
    // Ba-137m keeps its chain number; Yes takes the whole chain.
    EXPECT_EQ(rows()[1].section('|', 0, 0), "Ba-137m");
    EXPECT_EQ(rows()[1].section('|', 7, 7), "1");
    insertRows({1});
    prompter.answers = {MsgResult::Yes};
    selectRow(2);
    QTest::mouseClick(tab->DeleteNuclideBut, Qt::LeftButton);
    EXPECT_EQ(rows(), QStringList{"Cs-137|1|0.0E+00|0.0E+00|0.0E+00|0.0E+00|0.0E+00|0|F|1.0|"
                                  "Particulate"});
    EXPECT_EQ(tab->NumRadLabel->text(), "Number of Radionuclides: 1");
}

TEST_F(NuclideTabTest, TheListHoldsAtMost120Rows) {
    ScriptedChainFinder finder;
    finder.scriptLinear({"Pu-238", "U-234", "Th-230", "Ra-226", "Rn-222"});
    QList<int> lone(118, 0);
    insertRows(lone);
    prompter.answers = {MsgResult::Yes};
    tab->AddNuclide("Pu-238", "1.0", "1", false, "M", "Particulate");
    EXPECT_EQ(rows().size(), 118);
    EXPECT_EQ(prompter.messages().back(), "A dataset can hold at most 120 nuclides.");
    EXPECT_EQ(prompter.requests.back().icon, MsgIcon::Exclamation);

    // Alone, it fits; then the list is full.
    prompter.answers = {MsgResult::No};
    tab->AddNuclide("Pu-238", "1.0", "1", false, "M", "Particulate");
    tab->AddNuclide("Cs-137", "1.0", "1", false, "F", "Particulate");
    EXPECT_EQ(rows().size(), 120);
    prompter.requests.clear();
    tab->AddNuclide("Cs-137", "1.0", "1", false, "F", "Particulate");
    EXPECT_EQ(rows().size(), 120);
    EXPECT_EQ(prompter.messages(),
              std::vector<QString>{"A dataset can hold at most 120 nuclides."});
}

TEST_F(NuclideTabTest, TheCountAndTheButtonsFollowTheCurrentRow) {
    tab->updateNucRadLabel();
    EXPECT_EQ(tab->NumRadLabel->text(), "Number of Radionuclides: 0");
    EXPECT_FALSE(tab->cmdEditNuclide->isEnabled());
    EXPECT_FALSE(tab->DeleteNuclideBut->isEnabled());
    QList<int> lone(12, 0);
    insertRows(lone);
    selectRow(4);
    EXPECT_EQ(tab->NumRadLabel->text(), "Number of Radionuclides: 12");
    EXPECT_TRUE(tab->cmdEditNuclide->isEnabled());
    EXPECT_TRUE(tab->DeleteNuclideBut->isEnabled());
    const int topics[] = {13001, 13002, 13003, 13004};
    for (int column = 0; column < 4; ++column) {
        tab->NuclideGrid->setCurrentIndex(tab->NuclideGrid->model()->index(2, column));
        EXPECT_EQ(HelpTopics::helpTopicOf(tab->NuclideGrid), topics[column]);
    }
}

// Saves the dialog after picking Cs-137 and the tab holding its chain as PNG files beside the
// test program for a look by eye.
TEST_F(NuclideTabTest, ScreenshotsOfTheDialogAndTheTabHoldingAChain) {
    screenshot = true;
    addThroughTheDialog("Cs-137", "2.5E-02");
    selectRow(1);
    EXPECT_EQ(tab->NumRadLabel->text(), "Number of Radionuclides: 2");
    EXPECT_TRUE(editor->grab().save(QCoreApplication::applicationDirPath() + "/NuclideTab.png"));
}

// U-238 and its chain from the shipped decay data, added and edited through the dialog, then
// written with the chain section and read back.
TEST_F(NuclideTabTest, RowsAddedThroughTheDialogAreWrittenAndReadBack) {
    frmNuclideEntry& dialog = *form().LoadFrmNuclideEntry(false);
    QTimer::singleShot(0, &dialog, [&] {
        EXPECT_FALSE(tab->NuclideGrid->isEnabled());
        for (QPushButton* b : {tab->cmdAddNuclide, tab->cmdEditNuclide, tab->DeleteNuclideBut})
            EXPECT_FALSE(b->isEnabled());
    });
    addThroughTheDialog("U-238", "2.5E-02");
    EXPECT_TRUE(tab->NuclideGrid->isEnabled());
    EXPECT_TRUE(tab->cmdAddNuclide->isEnabled());
    EXPECT_FALSE(tab->cmdEditNuclide->isEnabled());
    EXPECT_FALSE(tab->DeleteNuclideBut->isEnabled());
    EXPECT_EQ(editor->GetBranchingCoeff(0, 1), 1.0);
    QStringList listed = rows();
    ASSERT_EQ(listed.size(), 20);
    EXPECT_EQ(listed[0], "U-238|2.5E-02|0.0E+00|0.0E+00|0.0E+00|0.0E+00|0.0E+00|1|M|1.0|"
                         "Particulate");
    EXPECT_EQ(listed[1], "Th-234|0.0E+00|0.0E+00|0.0E+00|0.0E+00|0.0E+00|0.0E+00|1|M|1.0|"
                         "Particulate");

    // A double click edits the row in the dialog.
    whileShown(dialog, [&] {
        EXPECT_EQ(dialog.cmbNuclides->currentText(), "Th-234");
        dialog.txtReleaseRate->setText("4E-3");
        pick(dialog.cmbType, "S");
        dialog.cmdOKClose->click();
    });
    QTableView& grid = *tab->NuclideGrid;
    const QPoint cell = grid.visualRect(grid.model()->index(1, 0)).center();
    QTest::mouseClick(grid.viewport(), Qt::LeftButton, {}, cell);
    QTest::mouseDClick(grid.viewport(), Qt::LeftButton, {}, cell);
    EXPECT_EQ(rows()[1], "Th-234|4E-3|0.0E+00|0.0E+00|0.0E+00|0.0E+00|0.0E+00|1|S|1.0|"
                         "Particulate");

    DatasetValues values = editor->values();
    ChainProgress quiet;
    {
        rt::LineWriter out(DatasetDir + DatasetPrefix + ".dat", rt::LineWriter::Output);
        writeDataset(out, values, de(), chainSectionWriter(values, de(), *editor, quiet));
        out.commit();
    }
    DatasetValues read = values;
    ASSERT_TRUE(LoadDataInfo(read, de()));
    ASSERT_EQ(read.Nuclides.size(), values.Nuclides.size());
    for (int r = 0; r < values.Nuclides.size(); ++r) {
        const NuclideRow& in = values.Nuclides[r];
        const NuclideRow& out = read.Nuclides[r];
        SCOPED_TRACE(in.NUCLIDE.toStdString());
        EXPECT_EQ(out.NUCLIDE, in.NUCLIDE);
        EXPECT_EQ(out.CHAIN, in.CHAIN);
        EXPECT_EQ(out.FMS, in.FMS);
        EXPECT_EQ(out.CFORM, in.CFORM);
        EXPECT_EQ(rt::Val(out.SIZE), rt::Val(in.SIZE));
        for (int s = 0; s < 6; ++s)
            EXPECT_EQ(rt::Val(out.REL[s]), rt::Val(in.REL[s]));
    }
    EXPECT_EQ(rows().size(), 20);
}

} // namespace
