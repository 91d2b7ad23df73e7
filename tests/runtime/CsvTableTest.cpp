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

// A text or value field may be blank, a value then standing for none; a value field that holds
// anything but a number is refused like a number field.
TEST(CsvTableTest, TextAndValueFieldsMayBeBlank) {
    QStringList problems;
    const QList<CsvTableRow> rows =
        parseCsvTable("Name,Form,Coefficient\nA,Gas,\nB,,2.5E-09\nC,Gas,n/a\n", "T.csv",
                      {{"Name", CsvColumn::Holds::Key},
                       {"Form", CsvColumn::Holds::Text},
                       {"Coefficient", CsvColumn::Holds::Value}},
                      problems);
    EXPECT_EQ(problems, QStringList("T.csv line 4: Coefficient is \"n/a\", not a number"));
    ASSERT_EQ(rows.size(), 2);
    EXPECT_EQ(rows[0].texts, QStringList("Gas"));
    EXPECT_EQ(rows[0].values, QList<std::optional<double>>({std::nullopt}));
    EXPECT_EQ(rows[1].texts, QStringList(""));
    EXPECT_EQ(rows[1].values, QList<std::optional<double>>({2.5e-9}));
}

} // namespace
