#include "support/DatabaseFixture.h"
#include "support/ErrorNumber.h"

#include "runtime/RuntimeError.h"

#include <QSet>
#include <functional>

namespace {

class RecordsetTest : public DatabaseFixture {
protected:
    // The nuclide list: Cs-137 alone and Co-60 in chain 3.
    void addTwoNuclides() {
        de->Nuclide();
        addRow(de->rsNuclide, {{"NUCLIDE", "Cs-137"}, {"CHAIN", 0}, {"REL1", "1.000E-03"}});
        addRow(de->rsNuclide, {{"NUCLIDE", "co-60"}, {"CHAIN", 3}, {"REL1", "0.000E+00"}});
        de->rsNuclide.requery();
    }

    // The values a second connection reads from the table, in table order.
    QVariantList stored(const QString& command, const QString& field) {
        DE other(DataDir);
        Recordset& rs = other.recordset(command);
        rs.open();
        QVariantList values;
        for (; !rs.eof(); rs.moveNext())
            values << rs.value(field);
        return values;
    }
};

TEST_F(RecordsetTest, FindAndFilterCompareTextWithoutCaseAndNumbersNumerically) {
    addTwoNuclides();
    struct Case {
        const char* field;
        QVariant value;
        int row; // -1: no row matches
    };
    const Case cases[] = {
        {"NUCLIDE", "CS-137", 0},
        {"nuclide", "CO-60", 1},
        {"CHAIN", 3, 1},
        {"CHAIN", "3", 1},
        {"CHAIN", 3.0, 1},
        {"REL1", 0.001, 0},
        {"REL1", "1.000e-03", 0},
        {"NUCLIDE", "Sr-90", -1},
        {"NUCLIDE", QVariant(), -1},
        {"NUCLIDE", "Cs-137' OR '1'='1", -1},
    };
    Recordset& rs = de->rsNuclide;
    for (const Case& c : cases) {
        SCOPED_TRACE(QStringLiteral("%1 = %2").arg(c.field, c.value.toString()).toStdString());
        rs.clearFilter();
        EXPECT_EQ(rs.find(c.field, c.value), c.row >= 0);
        EXPECT_EQ(rs.eof() ? -1 : rs.currentRow(), c.row);

        rs.filter(c.field, c.value);
        EXPECT_EQ(rs.recordCount(), c.row >= 0 ? 1 : 0);
        if (c.row >= 0) {
            EXPECT_EQ(rs.value("NUCLIDE"), stored("Nuclide", "NUCLIDE")[c.row]);
        }
    }
}

TEST_F(RecordsetTest, FindSearchesForwardFromTheCurrentRow) {
    de->DATASET();
    for (const char* prefix : {"A", "b", "A", "B"})
        addRow(de->rsDATASET, {{"Prefix", prefix}});
    Recordset& rs = de->rsDATASET;
    rs.moveFirst();
    ASSERT_TRUE(rs.find("Prefix", "b"));
    EXPECT_EQ(rs.currentRow(), 1);
    EXPECT_TRUE(rs.find("Prefix", "B")); // the current row itself
    EXPECT_EQ(rs.currentRow(), 1);
    rs.moveNext();
    ASSERT_TRUE(rs.find("Prefix", "b"));
    EXPECT_EQ(rs.currentRow(), 3);
    EXPECT_FALSE(rs.find("Prefix", "a")); // never wraps round
    EXPECT_TRUE(rs.eof());
}

TEST_F(RecordsetTest, AnApostropheInAValueIsData) {
    de->DATASET();
    addRow(de->rsDATASET, {{"Dataset", "Plant"}, {"Directory", "/d/"}, {"Prefix", "PLANT"}});
    addRow(de->rsDATASET,
           {{"Dataset", "O'Hare"}, {"Directory", "/data/it's/"}, {"Prefix", "OHARE"}});
    const QVariant recId = de->rsDATASET.value("RecID");
    ASSERT_TRUE(recId.isValid());

    de->rsDATASET.moveFirst();
    EXPECT_TRUE(de->rsDATASET.find("Dataset", "o'hare"));
    de->GetDatasetID("OHARE", "O'Hare");
    ASSERT_EQ(de->rsGetDatasetID.recordCount(), 1);
    EXPECT_EQ(de->rsGetDatasetID.value("RecID"), recId);
    de->CheckExistingFiles("/data/it's/", "OHARE");
    EXPECT_EQ(de->rsCheckExistingFiles.recordCount(), 1);

    de->GetDatasetID("x' OR '1'='1", "'); DELETE FROM DATASET; --");
    EXPECT_EQ(de->rsGetDatasetID.recordCount(), 0);
    EXPECT_EQ(stored("DATASET", "Dataset"), (QVariantList{"Plant", "O'Hare"}));
}

TEST_F(RecordsetTest, GetMaxChainIsTheNumericMaximumOrNull) {
    const std::vector<std::pair<QVariantList, QVariant>> cases = {
        {{}, QVariant()}, {{0}, 0}, {{"9", "10"}, 10}, {{1, 3, 0}, 3}};
    for (const auto& [chains, expected] : cases) {
        SCOPED_TRACE(chains.size());
        de->clearNuclideTable();
        de->Nuclide();
        for (const QVariant& chain : chains)
            addRow(de->rsNuclide, {{"NUCLIDE", "Cs-137"}, {"CHAIN", chain}});
        de->GetMaxChain();
        ASSERT_EQ(de->rsGetMaxChain.recordCount(), 1);
        const QVariant max = de->rsGetMaxChain.value("CurrentChain");
        EXPECT_EQ(max, expected.isValid() ? QVariant(qlonglong(expected.toInt())) : QVariant());
    }
}

TEST_F(RecordsetTest, DeleteNuclideChainDeletesOnlyThatChain) {
    de->Nuclide();
    for (int chain : {0, 1, 1, 2})
        addRow(de->rsNuclide, {{"NUCLIDE", "U-238"}, {"CHAIN", chain}});
    de->DeleteNuclideChain(5);
    EXPECT_EQ(stored("Nuclide", "CHAIN"), (QVariantList{0, 1, 1, 2}));
    de->DeleteNuclideChain(1);
    EXPECT_EQ(stored("Nuclide", "CHAIN"), (QVariantList{0, 2}));
}

TEST_F(RecordsetTest, CheckExistingFilesNeedsFolderAndPrefixToMatch) {
    de->DATASET();
    addRow(de->rsDATASET,
           {{"Dataset", "Plant"}, {"Directory", "/home/u/Datasets/"}, {"Prefix", "PLANT1"}});
    const struct {
        const char* directory;
        const char* prefix;
        int rows;
    } cases[] = {{"/home/u/Datasets/", "PLANT1", 1},
                 {"/home/u/datasets/", "plant1", 1},
                 {"/home/u/Datasets/", "PLANT2", 0},
                 {"/home/v/Datasets/", "PLANT1", 0},
                 {"", "", 0}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.directory) + c.prefix);
        de->CheckExistingFiles(c.directory, c.prefix);
        EXPECT_EQ(de->rsCheckExistingFiles.recordCount(), c.rows);
    }
}

TEST_F(RecordsetTest, GroupedStabilityArrayHasOneParentPerClassWithItsRows) {
    de->StabilityArray2_Grouping();
    Recordset& parents = de->rsStabilityArray2_Grouping;
    QSet<QString> classes;
    for (; !parents.eof(); parents.moveNext()) {
        const QString stabClass = parents.value("StabClass").toString();
        classes << stabClass;
        Recordset& rows = de->StabilityArray2();
        EXPECT_EQ(rows.recordCount(), 17) << stabClass.toStdString();
        int lastRowId = 0;
        for (; !rows.eof(); rows.moveNext()) {
            EXPECT_EQ(rows.value("StabClass").toString(), stabClass);
            EXPECT_GT(rows.value("RowID").toInt(), lastRowId);
            lastRowId = rows.value("RowID").toInt();
        }
    }
    EXPECT_EQ(classes, (QSet<QString>{"A", "B", "C", "D", "E", "F", "ALL"}));
}

TEST_F(RecordsetTest, AnAssignedValueIsStoredWhenTheRecordsetMovesOn) {
    const std::vector<std::pair<const char*, std::function<void(Recordset&)>>> moves = {
        {"moveNext", [](Recordset& rs) { rs.moveNext(); }},
        {"moveFirst", [](Recordset& rs) { rs.moveFirst(); }},
        {"filter", [](Recordset& rs) { rs.filter("NUCLIDE", "co-60"); }},
        {"clearFilter", [](Recordset& rs) { rs.clearFilter(); }},
        {"find", [](Recordset& rs) { rs.find("NUCLIDE", "Co-60"); }},
        {"addNew", [](Recordset& rs) { rs.addNew(); }},
        {"requery", [](Recordset& rs) { rs.requery(); }},
        {"close", [](Recordset& rs) { rs.close(); }},
    };
    addTwoNuclides();
    for (const auto& [name, move] : moves) {
        SCOPED_TRACE(name);
        Recordset& rs = de->rsNuclide;
        if (!rs.isOpen()) rs.open();
        rs.clearFilter();
        rs.moveFirst();
        rs.setValue("REL2", QString::fromLatin1(name));
        move(rs);
        EXPECT_EQ(stored("Nuclide", "REL2").value(0), QString::fromLatin1(name));
    }
}

TEST_F(RecordsetTest, StabilityViewsStoreByClassAndDirection) {
    // The STAR views write a value, then move on with a find or a new filter.
    Recordset& rs = de->rsStabilityArray;
    de->StabilityArray();
    rs.filter("StabClass", "A");
    rs.moveFirst();
    ASSERT_TRUE(rs.find("Dir", "NNE"));
    rs.setValue("WS1", "12.00");
    rs.filter("StabClass", "All");
    EXPECT_EQ(rs.recordCount(), 17);

    DE other(DataDir);
    other.StabilityArray();
    other.rsStabilityArray.filter("StabClass", "a");
    ASSERT_TRUE(other.rsStabilityArray.find("Dir", "nne"));
    EXPECT_EQ(other.rsStabilityArray.value("WS1"), "12.00");
}

TEST_F(RecordsetTest, AddUpdateDeleteAndResyncWriteThroughTheBaseTable) {
    de->Nuclide();
    Recordset& rs = de->rsNuclide;
    for (const char* name : {"H-3", "C-14", "Sr-90"})
        addRow(rs, {{"NUCLIDE", name}});
    EXPECT_TRUE(rs.value("RecID").isValid()); // the key the table gave the stored row

    rs.moveFirst();
    rs.deleteCurrent();
    EXPECT_THROW(rs.value("NUCLIDE"), RuntimeError);
    rs.moveNext();
    EXPECT_EQ(rs.value("NUCLIDE"), "C-14");
    EXPECT_EQ(stored("Nuclide", "NUCLIDE"), (QVariantList{"C-14", "Sr-90"}));

    {
        DE other(DataDir);
        other.Nuclide();
        other.rsNuclide.moveLast();
        other.rsNuclide.setValue("SIZE", "1.0");
        other.rsNuclide.update();
    }
    rs.moveLast();
    rs.resync();
    EXPECT_EQ(rs.value("SIZE"), "1.0");
    EXPECT_EQ(rs.value("NUCLIDE"), "Sr-90");

    const std::unique_ptr<Recordset> copy = rs.clone();
    EXPECT_EQ(copy->recordCount(), 2);
    EXPECT_EQ(copy->value("NUCLIDE"), "C-14");
    EXPECT_EQ(rs.value("NUCLIDE"), "Sr-90");
}

TEST_F(RecordsetTest, LibraryViewsAreOrderedAndWriteThroughToTheirTable) {
    Recordset& rs = de->rsPLIST_ByFilename;
    de->PLIST_ByFilename();
    for (const char* name : {"ZED", "ABLE", "MID"})
        addRow(rs, {{"FILENAME", name}});
    rs.requery();
    EXPECT_EQ(rs.value("FILENAME"), "ABLE");
    EXPECT_EQ(rs.fieldNames().first(), "FILENAME"); // the key is hidden
    QVariantList expected = stored("PLIST", "FILENAME");
    ASSERT_TRUE(expected.removeOne("MID"));
    ASSERT_TRUE(rs.find("FILENAME", "mid"));
    rs.deleteCurrent();
    EXPECT_EQ(stored("PLIST", "FILENAME"), expected);
}

TEST_F(RecordsetTest, MisuseFailsWithItsNumber) {
    addTwoNuclides();
    const std::vector<std::tuple<const char*, std::function<void()>, int>> cases = {
        {"open twice", [&] { de->rsNuclide.open(); }, ErrNo::AlreadyOpen},
        {"close closed", [&] { de->rsDATASET.close(); }, ErrNo::Closed},
        {"read closed", [&] { de->rsDATASET.value("Prefix"); }, ErrNo::Closed},
        {"first of empty",
         [&] {
             de->DATASET();
             de->rsDATASET.moveFirst();
         },
         ErrNo::NoCurrentRow},
        {"next past end", [&] { de->rsDATASET.moveNext(); }, ErrNo::NoCurrentRow},
        {"unknown field", [&] { de->rsNuclide.value("NOPE"); }, ErrNo::FieldNotFound},
        {"write a query",
         [&] {
             de->POINTER();
             de->rsPOINTER.addNew();
         },
         ErrNo::ReadOnly},
        {"unknown command", [&] { de->recordset("Nope"); }, ErrNo::FieldNotFound},
    };
    for (const auto& [name, action, number] : cases) {
        SCOPED_TRACE(name);
        EXPECT_EQ(errorNumberOf(action), number);
    }
    EXPECT_EQ(&de->recordset("nuclide"), &de->rsNuclide);
}

TEST_F(RecordsetTest, ClearingTheScratchTablesEmptiesThem) {
    addTwoNuclides();
    de->DataGrid();
    addRow(de->rsDataGrid, {{"f1", "1"}, {"f99", "x"}});
    de->clearNuclideTable();
    de->clearDataGrid();
    EXPECT_TRUE(stored("Nuclide", "NUCLIDE").isEmpty());
    EXPECT_TRUE(stored("DataGrid", "f1").isEmpty());
}

TEST_F(RecordsetTest, AMissingDatabaseFailsTheFirstCommandAndIsNotCreated) {
    QFile::remove(DataDir + "Data.db");
    DE missing(DataDir);
    EXPECT_EQ(errorNumberOf([&] { missing.Nuclide(); }), ErrNo::FileNotFound);
    EXPECT_FALSE(QFileInfo::exists(DataDir + "Data.db"));
}

} // namespace
