#include "database/DE.h"
#include "editor/NewdataForm.h"
#include "editor/SelectDataForm.h"
#include "support/MainFormFixture.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QLineEdit>
#include <QPixmap>
#include <QPlainTextEdit>
#include <QPushButton>

namespace {

class DatasetDialogsScreenshotTest : public MainFormTest {};

// Saves both dialogs as PNG files beside the test program for a look by eye.
TEST_F(DatasetDialogsScreenshotTest, ChooserAndNamingDialogShowTheirControls) {
    QFile file(DatasetsDir + "plant1.dat");
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.close();
    Recordset& rs = form().LoadData()->rsDATASET;
    form().LoadData()->DATASET();
    rs.addNew();
    rs.setValue("Dataset", "Plant");
    rs.setValue("Directory", DatasetsDir);
    rs.setValue("Prefix", "plant1");
    rs.setValue("COMMENT1", "Stack releases, 1995");
    rs.setValue("COMMENT2", "Population run");
    rs.update();

    form().OpenDataOPt_Click();
    auto* chooser = form().registry().find<SelectDataForm>();
    ASSERT_NE(chooser, nullptr);
    QCoreApplication::processEvents();
    EXPECT_EQ(chooser->PrefixCombo->currentText(), "Plant");
    EXPECT_TRUE(
        chooser->grab().save(QCoreApplication::applicationDirPath() + "/SelectDataForm.png"));
    chooser->CancelBut->click();

    form().NewDataOpt_Click();
    auto* naming = form().registry().find<NewdataForm>();
    ASSERT_NE(naming, nullptr);
    naming->DatasetNameText->setText("Riverside Plant");
    naming->PrefixText->setText("river1");
    naming->Comment1Text->setPlainText("Stack releases of the new line");
    QCoreApplication::processEvents();
    EXPECT_TRUE(naming->grab().save(QCoreApplication::applicationDirPath() + "/NewdataForm.png"));
}

} // namespace
