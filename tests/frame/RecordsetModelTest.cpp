#include "frame/RecordsetModel.h"
#include "support/DatabaseFixture.h"

#include <QTableView>

namespace {

class RecordsetModelTest : public DatabaseFixture {};

TEST_F(RecordsetModelTest, GridAndRecordsetKeepTheirCurrentRowsInStep) {
    Recordset& rs = de->rsNuclide;
    de->Nuclide();
    for (const char* name : {"H-3", "C-14", "Sr-90"})
        addRow(rs, {{"NUCLIDE", name}});

    RecordsetModel model(rs);
    QTableView grid;
    grid.setModel(&model);
    model.followCurrent(grid.selectionModel());
    const int nuclide = rs.fieldIndex("NUCLIDE");
    EXPECT_EQ(model.rowCount(), 3);
    EXPECT_EQ(model.headerData(nuclide, Qt::Horizontal), "NUCLIDE");
    EXPECT_TRUE(model.flags(model.index(0, nuclide)) & Qt::ItemIsEditable);

    rs.moveFirst();
    EXPECT_EQ(grid.currentIndex().row(), 0);
    grid.setCurrentIndex(model.index(1, nuclide));
    EXPECT_EQ(rs.currentRow(), 1);

    // An edit in the grid is stored at once; the recordset follows to the edited row.
    ASSERT_TRUE(model.setData(model.index(2, nuclide), "Cs-137"));
    EXPECT_EQ(rs.currentRow(), 2);
    EXPECT_EQ(grid.currentIndex().row(), 2);
    DE other(DataDir);
    other.Nuclide();
    ASSERT_TRUE(other.rsNuclide.find("NUCLIDE", "Cs-137"));

    rs.filter("NUCLIDE", "C-14");
    EXPECT_EQ(model.rowCount(), 1);
    EXPECT_EQ(model.data(model.index(0, nuclide)), "C-14");
    rs.close();
    EXPECT_EQ(model.rowCount(), 0);

    RecordsetModel library(de->rsPOINTER);
    de->POINTER();
    EXPECT_FALSE(library.flags(library.index(0, 0)) & Qt::ItemIsEditable);
}

} // namespace
