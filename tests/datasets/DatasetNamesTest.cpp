#include "datasets/DatasetNames.h"
#include "frame/Global.h"
#include "models/CoefficientTables.h"
#include "models/DispersionTables.h"
#include "models/NuclideLibrary.h"
#include "models/PreparedInput.h"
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

// The files a run reads or writes in the program folder, and the template, are the program's
// however a path names them: from another folder, in other letters, through a link to the file
// or to the folder, whether the file is there yet or not. The same names elsewhere are free.
TEST_F(DatasetNamesTest, TheProgramFoldersOwnFilesAreKnownHoweverAPathNamesThem) {
    const QString elsewhere = tempDir.path() + "/elsewhere/";
    ASSERT_TRUE(QDir().mkpath(elsewhere));
    ASSERT_TRUE(QFile::link(QDir::cleanPath(ProgDir), elsewhere + "folder"));
    ASSERT_TRUE(QFile::exists(ProgDir + "Blank.Dat"));
    ASSERT_FALSE(QFile::exists(ProgDir + "INPUT.POP"));
    ASSERT_TRUE(QFile::link(ProgDir + "Blank.Dat", elsewhere + "wind.wnd"));
    ASSERT_TRUE(QFile::link(ProgDir + "INPUT.POP", elsewhere + "population.pop"));
    const struct {
        QString path;
        bool reserved;
    } cases[] = {
        {ProgDir + "INPUT.WND", true},
        {ProgDir + "input.wnd", true},
        {StarDir + "/../Input.Dat", true},
        {elsewhere + "folder/error.fil", true},
        {elsewhere + "wind.wnd", true},
        {elsewhere + "population.pop", true},
        {ProgDir + "Blank.Dat", true},
        {ProgDir + "Summex", true},
        {ProgDir + ".torix-run.lock", true},
        {ProgDir + models::PreparedInputFile, true},
        {ProgDir + models::DispersionTablesFile, true},
        {ProgDir + models::CoefficientTables::ExternalFile, true},
        {ProgDir + models::CoefficientTables::InhalationFile, true},
        {ProgDir + "DecayData.csv", true},
        {ProgDir + models::NuclideLibrary::NuclideFile, true},
        {ProgDir + models::NuclideLibrary::ClassFile, true},
        {ProgDir + "INPUT.WND.bak", false},
        {DatasetsDir + "INPUT.WND", false},
        {StarDir + "/Input.Dat", false},
        {elsewhere + "Input.Dat", false},
        {WndFilesDir + "RURALWND.WND", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isProgramFile(c.path), c.reserved) << c.path.toStdString();
}

} // namespace
