#include "frame/ProgramDatabase.h"
#include "support/DatabaseFixture.h"

#include "runtime/Csv.h"
#include "runtime/RuntimeError.h"

#include <QDir>
#include <QFile>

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
