#include "runtime/CsvTable.h"

#include <gtest/gtest.h>

namespace {

// A row is named by the file's line on which it begins: a quoted field's line break and a blank
// line count, and CR, LF and CR LF each end a line.
TEST(CsvTableTest, ProblemsAndRowsNameTheFilesLines) {
    QStringList problems;
    const QList<CsvTableRow> rows = parseCsvTable(
        "Name,Value\r\n\"A\r\nB\",1\r\n\r\nC,x\rD,2\n", "T.csv",
        {{"value", CsvColumn::Holds::Number}, {"NAME", CsvColumn::Holds::Key}}, problems);
    EXPECT_EQ(problems, QStringList("T.csv line 5: Value is \"x\", not a number"));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].line, 2);
    EXPECT_EQ(rows[0].keys, QStringList("A\r\nB"));
    EXPECT_EQ(rows[0].numbers, QList<double>({1}));
    EXPECT_EQ(rows[1].line, 6);
}

} // namespace
