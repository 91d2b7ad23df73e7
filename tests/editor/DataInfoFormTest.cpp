#include "EditorFixture.h"

#include "datasets/DatasetFixture.h"
#include "editor/AgriDataTab.h"
#include "editor/FacilityTab.h"
#include "editor/MetDataTab.h"
#include "editor/NuclideTab.h"
#include "editor/RunOptionsTab.h"
#include "editor/SourceDataTab.h"
#include "editor/frmMaxIndividual.h"
#include "frame/ErrorLog.h"
#include "frame/Global.h"
#include "frame/HelpTopics.h"

#include <QApplication>
#include <QComboBox>
#include <QFile>
#include <QLineEdit>
#include <QPointer>
#include <QPushButton>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>
#include <QTest>

namespace {

using DataInfoFormTest = EditorTest;

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << path.toStdString();
    return file.readAll();
}

TEST_F(DataInfoFormTest, EveryGoldenDatasetIsWrittenBackByteForByte) {
    for (const GoldenCase& c : goldenCases) {
        SCOPED_TRACE(c.file);
        const QByteArray bytes = goldenBytes(c.file);
        createNamedFiles(bytes);
        DataInfoForm* editor = open(bytes, c.prefix, c.title);
        ASSERT_NE(editor, nullptr);
        const QString copy = ProgDir + "copy.dat";
        ASSERT_TRUE(editor->SaveDataInfo(copy));
        EXPECT_EQ(fileBytes(copy), bytes);
        EXPECT_TRUE(prompter.messages().empty());
        closeDataset();
        prompter.requests.clear();
    }
    EXPECT_FALSE(QFile::exists(ErrorLogPath()));
}

// Saves every tab and the location dialog as PNG files beside the test program for a look by
// eye, and checks what a look would.
TEST_F(DataInfoFormTest, ScreenshotsOfTheSixTabsAndTheLocationDialog) {
    DataInfoForm* editor = openIndividual();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->windowTitle(), "Dataset Name :Site 1");
    EXPECT_EQ(editor->DatasetTab->currentIndex(), 0);
    const QString folder = QCoreApplication::applicationDirPath() + "/";
    for (int tab = 0; tab < 6; ++tab) {
        editor->DatasetTab->setCurrentIndex(tab);
        EXPECT_EQ(HelpTopics::helpTopicOf(editor->DatasetTab), 8000 + 1000 * tab);
        EXPECT_TRUE(editor->grab().save(folder + QString("DataInfoForm_%1.png").arg(tab)));
    }
    const SourceDataTab& source = *editor->sourceData;
    for (int column = 0; column < 6; ++column) {
        EXPECT_EQ(source.ExitGridH[column]->isVisibleTo(editor->sourceData), column < 2);
        EXPECT_EQ(source.ExitGridCaption[column]->isVisibleTo(editor->sourceData), column < 2);
    }
    EXPECT_EQ(source.ExitGridH[1]->text(), "12.50");
    EXPECT_EQ(source.PlumeGrid[0]->text(), "12.5");

    editor->DatasetTab->setCurrentIndex(1);
    QTest::mouseClick(editor->runOptions->MaxExposedBut, Qt::LeftButton);
    auto* location = form().registry().find<frmMaxIndividual>();
    ASSERT_NE(location, nullptr);
    EXPECT_EQ(location->ILOCText->text(), "3");
    EXPECT_EQ(location->JLOCText->text(), "2");
    EXPECT_EQ(HelpTopics::helpTopicOf(location->ILOCText), 9000);
    EXPECT_TRUE(form().grab().save(folder + "frmMaxIndividual.png"));
}

} // namespace
