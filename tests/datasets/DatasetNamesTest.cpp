#include "datasets/DatasetNames.h"
#include "frame/ErrorLog.h"
#include "frame/Global.h"
#include "frame/RunRecord.h"
#include "models/CoefficientTables.h"
#include "models/DispersionTables.h"
#include "models/NuclideLibrary.h"
#include "models/PreparedInput.h"
#include "support/ProgramFolderFixture.h"

#include <QDir>
#include <QDirIterator>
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
// or to the folder, whether the file is there yet or not; so are the database's companions, the
// results a run keeps aside and the hidden names the files are written under. The same names
// elsewhere are free.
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
        {DataDir + "Data.db", true},
        {ProgDir + "Data/../Data/data.DB", true},
        {DataDir + "Data.db-journal", true},
        {DataDir + "Data.db-wal", true},
        {DataDir + "Data.db-shm", true},
        {DataDir + ".Data.db.0123abcd.saving", true},
        {ProgDir + "Config.Me", true},
        {ErrorLogPath(), true},
        {ProgDir + "19991231ErrorLog.txt", true},
        {ProgDir + "Error.Log", true},
        {StarDir + "/Log.Txt", true},
        {ProgDir + "HelpContents.txt", true},
        {ProgDir + "EditPopHelp.txt", true},
        {StarDir + "/HELPVIEW.TXT", true},
        {runRecordPath("TORIX"), true},
        {OutputDir + ".SITE_2.RUN", true},
        {OutputDir + "..TORIX.run.0123abcd.saving", true},
        {OutputDir + "..TORIX.run.saving", true},
        {OutputDir + ".TORIX.SUM.1x2y3z.kept", true},
        {ProgDir + ".Input.Dat.89abcdef.saving", true},
        {ProgDir + "torixpc", true},
        {StarDir + "/airpick", true},
        {StarDir + "/Orvanta", true},
        {StarDir + "/statnam2.dat", true},
        {ProgDir + "INPUT.WND.bak", false},
        {DataDir + "Data.db-old", false},
        {OutputDir + ".TORIX.run.0123abcd.saving", false},
        {OutputDir + ".TORIX.kept", false},
        {OutputDir + ".TORIX.SUM.saving", false},
        {DatasetsDir + ".TORIX.SUM.1x2y3z.kept", false},
        {DatasetsDir + ".torix.dat.0123abcd.saving", false},
        {DatasetsDir + "Data.db", false},
        {ProgDir + "Log.Txt", false},
        {ProgDir + "ErrorLog.txt", false},
        {OutputDir + "TORIX.run", false},
        {OutputDir + "TORIX.SYN", false},
        {StarDir + "/JUNE90.Str", false},
        {DatasetsDir + "torix.dat", false},
        {DatasetsDir + "INPUT.WND", false},
        {StarDir + "/Input.Dat", false},
        {elsewhere + "Input.Dat", false},
        {WndFilesDir + "RURALWND.WND", false},
    };
    for (const auto& c : cases)
        EXPECT_EQ(isProgramFile(c.path), c.reserved) << c.path.toStdString();
}

// The rule holds every file the program folder ships at its top and every help text of the
// STAR tool, so that a file shipped later is not left out.
TEST_F(DatasetNamesTest, EveryShippedFileOfTheProgramFoldersOwnIsKnown) {
    const QString shipped = ":/progdir/";
    QDirIterator files(shipped, QDir::Files, QDirIterator::Subdirectories);
    int checked = 0;
    while (files.hasNext()) {
        const QString relative = files.next().mid(shipped.size());
        if (relative.contains('/') && !relative.startsWith("Star/Help", Qt::CaseInsensitive))
            continue;
        EXPECT_TRUE(isProgramFile(ProgDir + relative)) << relative.toStdString();
        ++checked;
    }
    EXPECT_GT(checked, 20);
}

} // namespace
