#include "EditorFixture.h"

#include "database/DE.h"
#include "datasets/DatasetFixture.h"
#include "editor/EditorGlobals.h"
#include "editor/FileLists.h"
#include "editor/MetDataTab.h"
#include "editor/RunOptionsTab.h"
#include "frame/Global.h"
#include "frame/Misc.h"

#include <QComboBox>
#include <QDir>
#include <QFile>
#include <QLabel>

namespace {

class FileListsTest : public EditorTest {
protected:
    void SetUp() override {
        EditorTest::SetUp();
        for (const QString& file : QDir(PopFilesDir).entryList(QDir::Files))
            QFile::remove(PopFilesDir + file);
        de().POPs();
        while (de().rsPOPs.recordCount() > 0) {
            de().rsPOPs.moveFirst();
            de().rsPOPs.deleteCurrent();
            de().POPs();
        }
    }

    DE& de() { return *form().LoadData(); }

    static void createFile(const QString& name) {
        QFile file(PopFilesDir + name);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    }
    void catalogue(const QString& name, const QVariant& description, const QVariant& census) {
        de().POPs();
        de().rsPOPs.addNew();
        de().rsPOPs.setValue("FILENAME", name);
        de().rsPOPs.setValue("DESCRIPTIO", description);
        de().rsPOPs.setValue("CENSUS", census);
        de().rsPOPs.update();
    }
    QStringList entries(bool details) {
        QComboBox list;
        list.setEditable(true);
        list.addItem("old entry");
        loadPopCombo(&list, details, form());
        QStringList items;
        for (int i = 0; i < list.count(); ++i)
            items << list.itemText(i);
        text = list.currentText();
        return items;
    }

    QString text;
};

TEST_F(FileListsTest, AnEmptyFolderGivesAnEmptyList) {
    catalogue("ABC", "Site", "2020");
    EXPECT_TRUE(entries(true).isEmpty());
    EXPECT_EQ(text, "");
}

TEST_F(FileListsTest, FilesOfTheFolderThatTheCatalogueHolds) {
    createFile("Def.pop");
    createFile("abc.pop");
    createFile("zz.POP");
    createFile("notes.txt");
    catalogue("def", "Second", QVariant());
    catalogue("ABC", "Description of 25 letters", "Census of 2020.");
    EXPECT_EQ(FileLists::folderNames(PopFilesDir, "*.Pop"), (QStringList{"abc", "DEF", "ZZ"}));
    EXPECT_EQ(entries(false), (QStringList{"abc", "DEF"}));
    EXPECT_EQ(text, "abc");
    const QStringList detailed = entries(true);
    ASSERT_EQ(detailed.size(), 2);
    EXPECT_EQ(detailed[0], "abc         | Description of 25 le | Census of 20");
    EXPECT_EQ(detailed[1], "DEF         | Second               |             ");
    EXPECT_EQ(unFileCombo(detailed[1]), "DEF");
}

TEST_F(FileListsTest, TheFirstFileShowsEvenWhenItIsNotCatalogued) {
    createFile("aaa.pop");
    createFile("LONGFILENAME14.pop");
    catalogue("LONGFILENAME14", "Long", "1990");
    EXPECT_EQ(entries(true), QStringList{"LONGFILENAME| Long                 | 1990        "});
    EXPECT_EQ(text, "aaa");
    EXPECT_EQ(unFileCombo(entries(true).value(0)), "LONGFILENAME");
}

TEST_F(FileListsTest, AnEmptyCatalogueListsNothing) {
    createFile("abc.pop");
    EXPECT_TRUE(entries(true).isEmpty());
    EXPECT_EQ(text, "abc");
}

TEST_F(FileListsTest, OnlyTheFirst501FilesAreLookedAt) {
    for (int i = 0; i < 600; ++i)
        createFile(QString("F%1.pop").arg(i, 3, 10, QChar('0')));
    const QStringList names = FileLists::folderNames(PopFilesDir, "*.pop");
    ASSERT_EQ(names.size(), 501);
    EXPECT_EQ(names.first(), "F000");
    EXPECT_EQ(names.last(), "F500");
}

// The choices are tested without regard to letter case; missing files empty them.
TEST_F(FileListsTest, MissingFilesEmptyTheEditorsChoices) {
    const QByteArray bytes = goldenBytes("population_fixed.dat");
    QDir().mkpath(ProgDir + "Custom");
    QFile::copy(WndFilesDir + "RURALWND.WND", ProgDir + "Custom/SITE9.WND");
    QFile::copy(QStringLiteral(TORIX_FIXTURES_DIR "/TESTPOP.POP"), PopFilesDir + "TestPop.Pop");
    DataInfoForm* editor = open(bytes, "POPRUN1", "Population Check");
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->runOptions->File2Combo->currentText(), "TESTPOP");
    EXPECT_EQ(editor->metData->FileLabel->text(), ProgDir + "Custom/SITE9.WND");
    closeDataset();

    QFile::remove(ProgDir + "Custom/SITE9.WND");
    QFile::remove(PopFilesDir + "TestPop.Pop");
    editor = open(bytes, "POPRUN1", "Population Check");
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->metData->FileLabel->text(), "");
    EXPECT_EQ(editor->runOptions->File2Combo->currentText(), "");
    closeDataset();

    editor = open(goldenBytes("individual_momentum.dat"));
    ASSERT_NE(editor, nullptr);
    EXPECT_EQ(editor->metData->FileCombo->currentText(), "");
}

} // namespace
