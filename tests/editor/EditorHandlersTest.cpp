#include "EditorFixture.h"

#include "database/DE.h"
#include "editor/AgriDataTab.h"
#include "editor/FacilityTab.h"
#include "editor/MetDataTab.h"
#include "editor/NuclideTab.h"
#include "editor/RunOptionsTab.h"
#include "frame/ErrorLog.h"
#include "frame/Global.h"
#include "runtime/TextFile.h"

#include <QCheckBox>
#include <QComboBox>
#include <QFile>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTableView>
#include <QTest>

namespace {

using EditorHandlersTest = EditorTest;

// A state without densities in AGRIDATA still gives its code, so the file's code matches the
// state shown.
TEST_F(EditorHandlersTest, ChoosingAlaskaWithoutDensitiesWarnsAndSetsItsCode) {
    DE& de = *form().LoadData();
    de.AGRIDATA();
    ASSERT_TRUE(de.rsAGRIDATA.find("STATE", "Alaska"));
    de.rsAGRIDATA.setValue("BEEF_DEN", QVariant());
    de.rsAGRIDATA.update();
    DataInfoForm* editor = openIndividual();
    ASSERT_NE(editor, nullptr);
    prompter.requests.clear();

    editor->facility->StateCombo->setCurrentText("Alaska");
    EXPECT_EQ(editor->agriData->BeefDenText->text(), "");
    EXPECT_EQ(editor->agriData->MilkDenText->text(), "0");
    ASSERT_EQ(prompter.requests.size(), 2u);
    EXPECT_EQ(prompter.requests[0].kind, ScriptedPrompter::Kind::Beep);
    EXPECT_EQ(prompter.requests[1].title, "Incomplete Data");
    EXPECT_EQ(prompter.requests[1].icon, MsgIcon::Information);
    EXPECT_EQ(editor->shared().StateAbbrev, "AK");
    EXPECT_EQ(editor->values().StateAbbrev, "AK");
    EXPECT_FALSE(QFile::exists(ErrorLogPath()));
}

TEST_F(EditorHandlersTest, KindOfRunAndPopulationFileChoice) {
    DataInfoForm* editor = openIndividual();
    ASSERT_NE(editor, nullptr);
    RunOptionsTab& run = *editor->runOptions;
    editor->DatasetTab->setCurrentIndex(1);
    QTest::mouseClick(run.PopRadBut, Qt::LeftButton);
    EXPECT_FALSE(run.IndivPanel->isVisible());
    EXPECT_TRUE(run.PopPanel->isVisible());
    EXPECT_FALSE(run.MaxExposedBut->isVisible());
    EXPECT_EQ(editor->ILocText->text(), "0");
    EXPECT_EQ(editor->JLocText->text(), "0");

    QTest::mouseClick(run.CusPopRadBut, Qt::LeftButton);
    EXPECT_TRUE(run.File2But->isVisible() && run.File2Label->isVisible());
    EXPECT_FALSE(run.File2Combo->isVisible());
    const QString chosen = PopLibDir + "RURAL.POP";
    prompter.fileNames = {"", chosen, "/data/\u0100.POP"};
    for (int i = 0; i < 3; ++i)
        QTest::mouseClick(run.File2But, Qt::LeftButton);
    const auto dialogs = prompter.of(ScriptedPrompter::Kind::OpenFile);
    ASSERT_EQ(dialogs.size(), 3u);
    EXPECT_EQ(dialogs[0].file.title, "Locate Population File");
    EXPECT_EQ(dialogs[0].file.folder, PopLibDir);
    EXPECT_EQ(dialogs[0].file.filter, "Population File(*.POP)|*.POP|All Files(*.*)|*.*");
    // A path a dataset file cannot hold is refused with a word.
    EXPECT_EQ(run.File2Label->text(), chosen);
    EXPECT_EQ(prompter.messages().size(), 1u);

    QTest::mouseClick(run.IndivRadBut, Qt::LeftButton);
    EXPECT_TRUE(run.IndivPanel->isVisible());
    EXPECT_EQ(run.distText[0]->text(), "500");
    QTest::mouseClick(run.PopRadBut, Qt::LeftButton);
    EXPECT_EQ(run.File2Label->text(), "");
}

TEST_F(EditorHandlersTest, ChoosingAListEntryKeepsTheFileNameAlone) {
    QFile::copy(WndFilesDir + "RURALWND.WND", WndFilesDir + "SITE2.WND");
    DE& de = *form().LoadData();
    de.WND();
    de.rsWND.addNew();
    de.rsWND.setValue("FILENAME", "SITE2");
    de.rsWND.setValue("DESCRIPTIO", "Second site");
    de.rsWND.update();
    DataInfoForm* editor = openIndividual();
    ASSERT_NE(editor, nullptr);
    QComboBox* wind = editor->metData->FileCombo;
    ASSERT_EQ(wind->count(), 2);
    editor->DatasetTab->setCurrentIndex(2);
    wind->setFocus();
    QTest::keyClick(wind, Qt::Key_Down);
    EXPECT_EQ(wind->currentText(), "SITE2");
}

TEST_F(EditorHandlersTest, ScenarioChoicesReplaceTheFractions) {
    DataInfoForm* editor = openIndividual();
    ASSERT_NE(editor, nullptr);
    AgriDataTab& agri = *editor->agriData;
    editor->DatasetTab->setCurrentIndex(4);
    QTest::mouseClick(agri.EnterRadBut, Qt::LeftButton);
    EXPECT_TRUE(agri.msgLabel->isVisible());
    agri.VegHomeText->setText("0.3");
    QTest::mouseClick(agri.EnterRadBut, Qt::LeftButton);
    EXPECT_EQ(agri.VegHomeText->text(), "0.3");

    QTest::mouseClick(agri.RuralRadBut, Qt::LeftButton);
    EXPECT_EQ(editor->SourceText->text(), "Rural");
    EXPECT_EQ(agri.VegHomeText->text(), "0.7");
    EXPECT_EQ(agri.MeatAreaText->text(), "0.56");
    EXPECT_FALSE(agri.msgLabel->isVisible());
}

TEST_F(EditorHandlersTest, TheNuclideTabAfterLoading) {
    DataInfoForm* editor = openIndividual();
    ASSERT_NE(editor, nullptr);
    NuclideTab& tab = *editor->nuclides;
    editor->DatasetTab->setCurrentIndex(5);
    EXPECT_EQ(tab.NuclideGridCaption->text(), "Radionuclide Data For Source 1");
    EXPECT_EQ(tab.NumRadLabel->text(), "Number of Radionuclides: 3");
    QTableView* grid = tab.NuclideGrid;
    EXPECT_EQ(grid->currentIndex(), grid->model()->index(0, 0));
    EXPECT_FALSE(tab.cmdEditNuclide->isEnabled());
    EXPECT_FALSE(tab.DeleteNuclideBut->isEnabled());
    // A click on the current row chooses it as a click on any other row does.
    QTest::mouseClick(grid->viewport(), Qt::LeftButton, {},
                      grid->visualRect(grid->currentIndex()).center());
    EXPECT_TRUE(tab.cmdEditNuclide->isEnabled());
    EXPECT_TRUE(tab.DeleteNuclideBut->isEnabled());
    for (int column = 0; column < 12; ++column)
        EXPECT_EQ(tab.NuclideGrid->isColumnHidden(column),
                  column >= 2 && column <= 9 && column != 7)
            << column;
    QTest::mouseClick(tab.chkLimitNuclides, Qt::LeftButton);
    EXPECT_FALSE(tab.txtLength->isEnabled());
    QTest::mouseClick(tab.chkLimitNuclides, Qt::LeftButton);
    EXPECT_TRUE(tab.txtLength->isEnabled());
}

// Save and Close on the nuclide tab closes the dataset once it is saved.
TEST_F(EditorHandlersTest, SaveAndCloseClosesTheSavedDataset) {
    DataInfoForm* editor = openIndividual();
    ASSERT_NE(editor, nullptr);
    editor->DatasetTab->setCurrentIndex(5);
    QTest::mouseClick(editor->nuclides->cmdSaveClose, Qt::LeftButton);
    EXPECT_EQ(form().openEditor(), nullptr);
    EXPECT_FALSE(form().menuItem("SaveDataOpt").isEnabled());
    releaseDropped();
    EXPECT_TRUE(form().findChildren<DataInfoForm*>().isEmpty());
}

// The frame cannot close the editor, and a save that fails is logged and reported as not done.
TEST_F(EditorHandlersTest, OnlyTheRegistryClosesTheEditorAndAFailedSaveIsLogged) {
    DataInfoForm* editor = openIndividual();
    ASSERT_NE(editor, nullptr);
    EXPECT_FALSE(editor->windowFlags() & Qt::WindowCloseButtonHint);
    EXPECT_FALSE(editor->close());
    EXPECT_TRUE(editor->isVisible());

    EXPECT_FALSE(editor->SaveDataInfo(ProgDir + "missing/folder/SITE1.dat"));
    EXPECT_TRUE(rt::readText(ErrorLogPath()).contains("Function:  SaveData\r\nModule:  Globals"));
}

} // namespace
