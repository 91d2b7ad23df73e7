#include "frame/ProgramFolder.h"
#include "database/DbConnection.h"
#include "frame/Global.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

TEST(ProgramFolder, FolderPathsFollowTheProgramFolder) {
    formFolderPaths("/opt/torix");
    EXPECT_EQ(ProgDir, "/opt/torix/");
    EXPECT_EQ(DataDir, "/opt/torix/Data/");
    EXPECT_EQ(DatasetsDir, "/opt/torix/Datasets/");
    EXPECT_EQ(WndFilesDir, "/opt/torix/WndFiles/");
    EXPECT_EQ(WindLibDir, "/opt/torix/WindLib/");
    EXPECT_EQ(PopFilesDir, "/opt/torix/PopFiles/");
    EXPECT_EQ(PopLibDir, "/opt/torix/PopLib/");
    EXPECT_EQ(OutputDir, "/opt/torix/Output/");
    EXPECT_EQ(StarDir, "/opt/torix/Star") << "no trailing separator";
}

TEST(ProgramFolder, ReassemblyKeepsUserDataAndWritesTheMarkerOnce) {
    QTemporaryDir temp;
    const QString root = temp.path() + "/TORIX/";
    ProgramFolder::assemble(root);
    for (const QString& name : ProgramFolder::folders())
        EXPECT_TRUE(QDir(root + name).exists()) << name.toStdString();
    ASSERT_TRUE(QFile::exists(root + "Config.Me"));

    // The user runs the program (the marker goes) and changes data.
    QFile::remove(root + "Config.Me");
    QFile dataset(root + "Datasets/MINE.dat");
    ASSERT_TRUE(dataset.open(QIODevice::WriteOnly));
    dataset.write("user data");
    dataset.close();
    DbConnection db;
    db.setUp(root + "Data/Data.db");
    db.execute("INSERT INTO DATASET (Dataset, Prefix) VALUES ('Mine', 'MINE')");

    ProgramFolder::assemble(root);
    EXPECT_FALSE(QFile::exists(root + "Config.Me"));
    ASSERT_TRUE(dataset.open(QIODevice::ReadOnly));
    EXPECT_EQ(dataset.readAll(), "user data");
    EXPECT_EQ(db.select("SELECT Dataset FROM DATASET").rows, QList<QVariantList>{{"Mine"}});
}

} // namespace
