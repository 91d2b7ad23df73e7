#include "journeys/JourneyFixture.h"

#include "database/DbConnection.h"
#include "frame/Global.h"

#include <QDir>
#include <QFile>

namespace {

// What the catalogue and the folders disagree on: a row whose file is missing, a file that no
// row names. Datasets are the DATASET rows against the .dat files of the folders they name and
// of Datasets; the two population catalogues are PLIST against PopLib and POPs against PopFiles.
QStringList disagreements() {
    DbConnection db;
    db.setUp(DataDir + "Data.db");
    QStringList found;
    const auto compare = [&](const QString& what, QStringList named, const QStringList& files) {
        for (const QString& file : files)
            if (!named.removeOne(file)) found << what + " file without a row: " + file;
        for (const QString& row : named)
            found << what + " row without a file: " + row;
    };
    const auto filesIn = [](const QString& folder, const char* pattern) {
        QStringList files;
        for (const QString& name : QDir(folder).entryList({pattern}, QDir::Files))
            files << (folder + name).toUpper();
        return files;
    };

    QStringList datasets, folders{DatasetsDir};
    for (const QVariantList& row : db.select("SELECT Directory, Prefix FROM DATASET").rows) {
        const QString folder = row[0].toString();
        datasets << (folder + row[1].toString() + ".DAT").toUpper();
        if (!folders.contains(folder)) folders << folder;
    }
    QStringList datFiles;
    for (const QString& folder : folders)
        datFiles << filesIn(folder, "*.dat");
    compare("dataset", datasets, datFiles);

    const auto library = [&](const char* table, const QString& folder) {
        QStringList named;
        for (const QVariantList& row :
             db.select(QStringLiteral("SELECT FILENAME FROM %1").arg(table)).rows)
            named << (folder + row[0].toString() + ".POP").toUpper();
        compare(table, named, filesIn(folder, "*.pop"));
    };
    library("PLIST", PopLibDir);
    library("POPs", PopFilesDir);
    return found;
}

QStringList datasetRows() {
    DbConnection db;
    db.setUp(DataDir + "Data.db");
    QStringList rows;
    for (const QVariantList& row :
         db.select("SELECT Dataset, Directory, Prefix FROM DATASET ORDER BY rowid").rows)
        rows << row[0].toString() + '|' + row[1].toString().replace(ProgDir, "<ProgDir>") + '|' +
                    row[2].toString();
    return rows;
}

using MaintenanceJourney = JourneyTest;

// The sample dataset archived, renamed and restored beside the renamed one; a population file
// added to the library, extracted and deleted from it. After every step each catalogue row
// has its file and each file its row.
TEST_F(MaintenanceJourney, DatasetsAndLibraryFilesKeepTheirCataloguesInStep) {
    start();
    ASSERT_TRUE(QDir().mkpath(ProgDir + "Archive"));
    ASSERT_EQ(disagreements(), QStringList());

    command("FMainOpt");
    QWidget& maintenance = window("MaintenForm");
    click(maintenance, "ArcRadBut");
    click(maintenance, "DatRadBut");
    click(maintenance, "OKBut");
    QWidget& archiveChoice = window("SelectDataForm");
    choose(archiveChoice, "PrefixCombo", "Sample Facility");
    prompter.fileNames = {ProgDir + "Archive/torix.Dat"};
    click(archiveChoice, "OKBut");
    click(window("NewPopWndForm"), "OKBut");
    EXPECT_EQ(disagreements(), QStringList());

    click(maintenance, "RenRadBut");
    click(maintenance, "OKBut");
    QWidget& renameChoice = window("SelectDataForm");
    choose(renameChoice, "PrefixCombo", "Sample Facility");
    click(renameChoice, "OKBut");
    QWidget& renaming = window("NewPopWndForm");
    type(renaming, "NewNameText", "PLANT2");
    click(renaming, "OKBut");
    EXPECT_EQ(disagreements(), QStringList());

    click(maintenance, "ResRadBut");
    prompter.fileNames = {ProgDir + "Archive/TORIX.DAT", DatasetsDir + "TORIX.DAT"};
    click(maintenance, "OKBut");
    click(window("NewPopWndForm"), "OKBut");
    EXPECT_EQ(disagreements(), QStringList());
    click(maintenance, "CancelBut");

    EXPECT_EQ(datasetRows(), QStringList({"Sample Facility|<ProgDir>Datasets/|PLANT2",
                                          "Sample Facility|<ProgDir>Datasets/|TORIX"}));
    expectGolden(ProgDir + "Archive/TORIX.DAT", "maintenance/archived.dat");
    expectGolden(DatasetsDir + "PLANT2.dat", "maintenance/PLANT2.dat");
    EXPECT_EQ(bytesOf(DatasetsDir + "TORIX.dat"), bytesOf(ProgDir + "Archive/TORIX.DAT"));

    ASSERT_TRUE(QDir().mkpath(ProgDir + "incoming"));
    ASSERT_TRUE(QFile::copy(PopFilesDir + "RURALPOP.POP", ProgDir + "incoming/hill.pop"));
    command("PFLOPt");
    click(window("LibPopMAINForm"), "addbutt");
    QWidget& add = window("LibPopAddStaForm");
    type(add, "FileText", "HILL");
    type(add, "Loctext", "Hill Top");
    type(add, "CityText", "Hilltown");
    type(add, "Statetext", "OH");
    type(add, "CensusText", "2010");
    type(add, "CommentText", "Second site");
    prompter.fileNames = {ProgDir + "incoming/hill.pop"};
    click(add, "okbutt");
    EXPECT_EQ(disagreements(), QStringList());

    QWidget& library = window("LibPopMAINForm");
    clickRow(library, "StationGrid", "HILL");
    click(library, "okbutt");
    click(window("LibPopSetDirForm"), "okbutt");
    EXPECT_EQ(disagreements(), QStringList());
    EXPECT_EQ(bytesOf(PopFilesDir + "HILL.POP"), bytesOf(ProgDir + "incoming/hill.pop"));

    prompter.answers = {MsgResult::Yes};
    clickRow(library, "StationGrid", "HILL");
    click(library, "Delbutt");
    EXPECT_EQ(disagreements(), QStringList());
    EXPECT_FALSE(QFile::exists(PopLibDir + "HILL.POP"));

    EXPECT_EQ(messages(), std::vector<std::string>({"You Wish to Delete HILL?"}));
}

} // namespace
