#include "datasets/DatasetNames.h"
#include "frame/Global.h"
#include "support/ProgramFolderFixture.h"

#include <QDir>
#include <QFile>

namespace {

using DatasetNamesTest = ProgramFolderTest;

// The model input and the template are the program folder's, however that folder is written;
// in any other folder, and for any other name, a dataset may be called anything legal.
TEST_F(DatasetNamesTest, TheProgramFoldersOwnFilesAreNoDatasetNames) {
    const QString elsewhere = tempDir.path() + "/elsewhere";
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    ASSERT_TRUE(QFile::link(QDir::cleanPath(ProgDir), elsewhere + "/link"));
    const struct {
        QString folder;
        const char* prefix;
        bool reserved;
    } cases[] = {
        {ProgDir, "Input", true},
        {ProgDir, "BLANK", true},
        {ProgDir.chopped(1), "input", true},
        {ProgDir + "Datasets/..", "Blank", true},
        {elsewhere + "/link/", "INPUT", true},
        {ProgDir, "Inputs", false},
        {ProgDir, "Blank1", false},
        {ProgDir, "TORIX", false},
        {DatasetsDir, "Input", false},
        {elsewhere, "Blank", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isProgramFileName(c.folder, c.prefix), c.reserved)
            << c.folder.toStdString() << " " << c.prefix;
}

} // namespace
