#include "database/DbConnection.h"
#include "database/ProgramDatabase.h"
#include "frame/ProgramFolder.h"
#include "support/DatabaseFixture.h"

#include "runtime/Csv.h"
#include "runtime/RuntimeError.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>

namespace {

class DatabaseTest : public DatabaseFixture {};

TEST_F(DatabaseTest, EveryCommandRunsOnTheBuiltDatabase) {
    for (const DE::Command& command : DE::commands()) {
        SCOPED_TRACE(command.name.toStdString());
        Recordset& rs = de->recordset(command.name);
        rs.setParameters(QVariantList(command.parameters));
        EXPECT_NO_THROW(rs.open());
    }
    EXPECT_NO_THROW(de->SelectForm("Cs-137"));
    EXPECT_GT(de->rsSelectForm.recordCount(), 0);
    EXPECT_NO_THROW(de->SelectSize("cs-137", de->rsSelectForm.value("CFORM").toString()));
    EXPECT_EQ(de->rsSelectSize.recordCount(), 1);
    EXPECT_NO_THROW(de->SelectType("Cs-137", de->rsSelectForm.value("CFORM").toString()));
    EXPECT_NO_THROW(de->GetNuclideDefaults("Cs-137"));
    EXPECT_NO_THROW(de->GetEnteredNuclide("Cs-137"));
    EXPECT_NO_THROW(de->GetLambda("CS-137"));
    EXPECT_EQ(de->rsGetLambda.recordCount(), 1); // names match without regard to case
}

TEST_F(DatabaseTest, AnExistingDatabaseIsNeverReplaced) {
    const QString db = DataDir + "Data.db";
    de->DATASET();
    addRow(de->rsDATASET, {{"Dataset", "Mine"}});
    EXPECT_THROW(createProgramDatabase(db), RuntimeError);
    de->DATASET();
    EXPECT_EQ(de->rsDATASET.recordCount(), 1);
    EXPECT_EQ(QDir(DataDir).entryList(QDir::Files), QStringList{"Data.db"});
}

// A new database is built in a hidden file of its own beside its place, which takes the place of a
// killed build's leftover, and appears only when whole.
TEST(DatabaseBuildTest, ANewDatabaseIsBuiltInAHiddenFileAndAppearsWhole) {
    QTemporaryDir dir;
    QFile leftover(dir.filePath(".Data.db.0123abcd.saving"));
    ASSERT_TRUE(leftover.open(QIODevice::WriteOnly));
    leftover.close();

    createProgramDatabase(dir.filePath("Data.db"));

    EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
              QStringList{"Data.db"});
    DbConnection db;
    db.setUp(dir.filePath("Data.db"));
    EXPECT_EQ(db.select("PRAGMA user_version").rows.value(0).value(0).toInt(),
              programSchemaVersion());
}

// A database as an earlier version of the program left it: the user's rows, a shipped row since
// corrected, a table the schema has gained since, and no version stamp.
class DatabaseUpgradeTest : public DatabaseFixture {
protected:
    void SetUp() override {
        DatabaseFixture::SetUp();
        de->DATASET();
        addRow(de->rsDATASET, {{"Dataset", "Mine"}, {"Prefix", "MINE"}});
        de->PLIST();
        addRow(de->rsPLIST, {{"FILENAME", "SITE9"}, {"COMMENT", "my site"}});
        de.reset();
        db.setUp(DataDir + "Data.db");
        db.execute("UPDATE POINTER SET lamda = 999 WHERE NUCLIDE = 'Cs-137'");
        db.execute("DROP TABLE DataGrid");
        db.execute("PRAGMA user_version = 0");
    }
    QVariant value(const QString& sql) { return db.select(sql).rows.value(0).value(0); }

    DbConnection db;
};

TEST_F(DatabaseUpgradeTest, KeepsTheUsersRowsAndRefreshesTheShippedOnes) {
    const int plistRows = value("SELECT COUNT(*) FROM PLIST").toInt();
    upgradeProgramDatabase(db);
    EXPECT_EQ(value("PRAGMA user_version").toInt(), programSchemaVersion());
    EXPECT_EQ(value("SELECT Prefix FROM DATASET WHERE Dataset = 'Mine'"), "MINE");
    EXPECT_EQ(value("SELECT COMMENT FROM PLIST WHERE FILENAME = 'SITE9'"), "my site");
    EXPECT_EQ(value("SELECT COUNT(*) FROM PLIST").toInt(), plistRows);
    EXPECT_DOUBLE_EQ(value("SELECT lamda FROM POINTER WHERE NUCLIDE = 'Cs-137'").toDouble(),
                     6.2908734393E-05);
    EXPECT_EQ(value("SELECT COUNT(*) FROM DataGrid").toInt(), 0);

    DE reopened(DataDir); // a current database opens as it is
    reopened.DATASET();
    EXPECT_EQ(reopened.rsDATASET.recordCount(), 1);
}

TEST_F(DatabaseUpgradeTest, TheDataAccessObjectUpgradesWhenItOpens) {
    DE opened(DataDir);
    opened.POINTER();
    ASSERT_TRUE(opened.rsPOINTER.find("NUCLIDE", "Cs-137"));
    EXPECT_DOUBLE_EQ(opened.rsPOINTER.value("lamda").toDouble(), 6.2908734393E-05);
}

TEST_F(DatabaseUpgradeTest, ADatabaseOfANewerVersionIsRefusedUnchanged) {
    db.execute(QStringLiteral("PRAGMA user_version = %1").arg(programSchemaVersion() + 1));
    const auto bytes = [&] {
        QFile file(DataDir + "Data.db");
        EXPECT_TRUE(file.open(QIODevice::ReadOnly));
        return file.readAll();
    };
    const QByteArray before = bytes();
    EXPECT_THROW(upgradeProgramDatabase(db), RuntimeError);
    DE opened(DataDir);
    EXPECT_THROW(opened.DATASET(), RuntimeError);
    EXPECT_THROW(ProgramFolder::assemble(ProgDir), RuntimeError);
    EXPECT_EQ(bytes(), before);
}

// A database of this version loaded with other shipped rows, as a build whose shipped library
// changed without a new version found it: the saves would write the old library, which Prestep,
// holding them to the program folder's copy of the new one, refuses, however often they are
// saved again. The shipped rows are reloaded, the user's rows kept, and then left alone.
TEST_F(DatabaseUpgradeTest, OtherShippedRowsOfThisVersionAreReloaded) {
    db.execute(QStringLiteral("PRAGMA user_version = %1").arg(programSchemaVersion()));
    db.execute("CREATE TABLE DataGrid (f1 TEXT)");
    const QString loaded = value("SELECT Digest FROM ShippedLibrary").toString();
    EXPECT_EQ(loaded.size(), 64);
    db.execute("UPDATE ShippedLibrary SET Digest = 'rows of an earlier build'");
    db.execute("INSERT INTO NUC_SIZE (NUCLIDE, CFORM, SIZE, FMS) VALUES ('Xx-1', 'Gas', '0', 'G')");

    DE opened(DataDir);
    opened.POINTER();
    ASSERT_TRUE(opened.rsPOINTER.find("NUCLIDE", "Cs-137"));
    EXPECT_DOUBLE_EQ(opened.rsPOINTER.value("lamda").toDouble(), 6.2908734393E-05);
    EXPECT_EQ(value("SELECT COUNT(*) FROM NUC_SIZE WHERE NUCLIDE = 'Xx-1'").toInt(), 0);
    EXPECT_EQ(value("SELECT Prefix FROM DATASET WHERE Dataset = 'Mine'"), "MINE");
    EXPECT_EQ(value("SELECT COMMENT FROM PLIST WHERE FILENAME = 'SITE9'"), "my site");
    EXPECT_EQ(value("SELECT Digest FROM ShippedLibrary"), loaded);
    EXPECT_EQ(value("SELECT COUNT(*) FROM ShippedLibrary").toInt(), 1);
}

TEST(DatabaseCsvTest, ReadsQuotedFieldsAndEitherLineEnd) {
    const struct {
        const char* text;
        QList<QStringList> records;
    } cases[] = {
        {"a,b\r\n1,2\r\n", {{"a", "b"}, {"1", "2"}}},
        {"a,b\n1,\n", {{"a", "b"}, {"1", ""}}},
        {"\"x, y\",\"say \"\"hi\"\"\"\n", {{"x, y", "say \"hi\""}}},
        {"\"two\r\nlines\",z", {{"two\r\nlines", "z"}}},
        {"a\n\n", {{"a"}}},
        {"\"\"", {{""}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.text);
        EXPECT_EQ(parseCsv(QString::fromUtf8(c.text)), c.records);
    }
}

} // namespace
