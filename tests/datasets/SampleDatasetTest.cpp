#include "app/MainForm.h"
#include "database/DE.h"
#include "datasets/DatasetCatalogue.h"
#include "editor/DataInfoForm.h"
#include "editor/FacilityTab.h"
#include "editor/SelectDataForm.h"
#include "frame/DatasetEditor.h"
#include "frame/ErrorLog.h"
#include "frame/Global.h"
#include "runtime/TextFile.h"
#include "support/FileBytes.h"
#include "support/ProgramFolderFixture.h"

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPushButton>

#include <memory>

namespace {

// A fresh program folder, its first-run marker in place, the clock at the sample's minute.
class SampleDatasetTest : public ProgramFolderTest {
protected:
    void SetUp() override {
        fixedNow = QDateTime(QDate(1995, 11, 6), QTime(15, 38, 41));
        ProgramFolderTest::SetUp();
    }

    // Starts the program as its first start would.
    MainForm& start() {
        form_ = std::make_unique<MainForm>(ProgDir);
        form_->MDIForm_Load();
        return *form_;
    }

    // The catalogue rows of prefix TORIX as "Dataset|Directory|COMMENT1|COMMENT2".
    QStringList sampleRows() {
        Recordset& rs = form_->LoadData()->rsDATASET;
        form_->LoadData()->DATASET();
        QStringList rows;
        for (int r = 0; r < rs.recordCount(); ++r) {
            rs.moveTo(r);
            const CatalogueEntry row = currentEntry(rs);
            if (row.Prefix == "TORIX")
                rows << QStringList{row.Dataset, row.Directory, row.COMMENT1, row.COMMENT2}.join(
                    '|');
        }
        return rows;
    }

    // Opens the sample in the editor through the chooser.
    DataInfoForm* openSample() {
        SelectMode = "Open";
        SelectDataForm* chooser = form_->LoadSelectDataForm();
        if (!chooser) return nullptr;
        chooser->OKBut->click();
        return dynamic_cast<DataInfoForm*>(form_->openEditor());
    }

    std::unique_ptr<MainForm> form_;
};

// The saved bytes as the template holds them: lines 3 and 4 name the wind and population files
// without the folders the first start puts in front.
QByteArray asTemplate(QByteArray saved) {
    return saved.replace((WndFilesDir + "RURALWND.WND").toLatin1(), "RURALWND.WND")
        .replace((PopFilesDir + "RURALPOP.POP").toLatin1(), "RURALPOP.POP");
}

// The first start writes the sample and its catalogue row; it opens without a message, and a
// save at the minute it was written with gives the same bytes.
TEST_F(SampleDatasetTest, TheFirstStartWritesASampleThatOpensAndSavesUnchanged) {
    MainForm& form = start();
    EXPECT_FALSE(QFile::exists(inProgDir("Config.Me")));
    const QString sample = DatasetsDir + "torix.dat";
    const QByteArray written = bytesOf(sample);
    const QStringList lines = rt::readLines(sample);
    ASSERT_GT(lines.size(), 4);
    EXPECT_EQ(lines[0], "11/6/1995 3:38:00 PM          Nov  6, 1995  03:38 pm  ");
    EXPECT_EQ(lines[1], "Sample Facility               TORIX.       ");
    EXPECT_EQ(lines[2], WndFilesDir + "RURALWND.WND");
    EXPECT_EQ(lines[3], PopFilesDir + "RURALPOP.POP");
    EXPECT_EQ(sampleRows(), QStringList({"Sample Facility|" + DatasetsDir +
                                         "|Sample Facility - Population Run|"}));

    SelectMode = "Open";
    SelectDataForm* chooser = form.LoadSelectDataForm();
    ASSERT_NE(chooser, nullptr);
    chooser->OKBut->click();
    EXPECT_EQ(DatasetPrefix, "TORIX");
    ASSERT_NE(form.openEditor(), nullptr);
    EXPECT_TRUE(prompter.requests.empty());

    form.SaveDataOpt_Click();
    EXPECT_EQ(bytesOf(sample), written);
    EXPECT_EQ(bytesOf(DatasetsDir + "TORIX.Bak"), written);
    EXPECT_TRUE(prompter.requests.empty());
    EXPECT_FALSE(QFile::exists(ErrorLogPath()));
    EXPECT_EQ(sampleRows(), QStringList({"Sample Facility|" + DatasetsDir +
                                         "|Sample Facility -- Population Run|"}));
}

// The sample is the editor's save with the shipped library: its nuclide and chain blocks carry
// the library's values and its densities are the library's row of its state, so choosing the
// state anew and saving changes nothing. A difference leaves the new template in
// sample-actual/ beside the test program, from where it replaces data/sample/torix.dat.
TEST_F(SampleDatasetTest, TheSampleIsTheSaveOfItsStateWithTheShippedLibrary) {
    start();
    const QString sample = DatasetsDir + "torix.dat";
    const QByteArray written = bytesOf(sample);
    DataInfoForm* editor = openSample();
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->facility->StateCombo->currentText(), "Ohio");
    QComboBox* states = editor->facility->StateCombo;
    states->setCurrentText("Oklahoma");
    states->setCurrentText("Ohio");

    form_->SaveDataOpt_Click();
    EXPECT_TRUE(prompter.requests.empty());
    const QByteArray saved = bytesOf(sample);
    if (saved == written) return;
    ADD_FAILURE() << "the sample differs from its save with the shipped library";
    const QString folder = QCoreApplication::applicationDirPath() + "/sample-actual/";
    QDir().mkpath(folder);
    QFile out(folder + "torix.dat");
    if (out.open(QIODevice::WriteOnly)) out.write(asTemplate(saved));
}

// Another first run writes the file again and keeps the row; a TORIX dataset elsewhere keeps
// its own row.
TEST_F(SampleDatasetTest, AnotherFirstRunRewritesTheFileAndKeepsTheRow) {
    MainForm& first = start();
    const QByteArray written = bytesOf(DatasetsDir + "torix.dat");
    Recordset& rs = first.LoadData()->rsDATASET;
    ASSERT_TRUE(findDatasetRow(rs, DatasetsDir, "TORIX"));
    rs.setValue("Dataset", "My Sample");
    rs.setValue("Directory", DatasetsDir + "../Datasets");
    rs.update();
    registerDataset(rs, {{}, "Elsewhere", ProgDir + "Elsewhere/", "TORIX", "mine", ""});
    form_.reset();

    QFile(inProgDir("Config.Me")).open(QIODevice::WriteOnly);
    QFile(DatasetsDir + "torix.dat").open(QIODevice::WriteOnly | QIODevice::Truncate);
    start();
    EXPECT_EQ(bytesOf(DatasetsDir + "torix.dat"), written);
    EXPECT_EQ(sampleRows(),
              QStringList({"My Sample|" + DatasetsDir + "|Sample Facility - Population Run|",
                           "Elsewhere|" + ProgDir + "Elsewhere/|mine|"}));
    EXPECT_FALSE(QFile::exists(inProgDir("Config.Me")));
}

// A sample that cannot be written is logged, and the start goes on without it.
TEST_F(SampleDatasetTest, ASampleThatCannotBeWrittenIsLogged) {
    QDir(DatasetsDir).removeRecursively();
    start();
    EXPECT_TRUE(rt::readText(ErrorLogPath())
                    .contains("Function:  createNewDATFile\r\nModule:  Globals\r\n"));
    EXPECT_TRUE(sampleRows().isEmpty());
    EXPECT_FALSE(QFile::exists(inProgDir("Config.Me")));
    EXPECT_TRUE(form_->isVisible());
}

} // namespace
