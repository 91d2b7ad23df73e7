#include "database/DE.h"
#include "runtime/TextFile.h"
#include "star/NewStarScan2Form.h"
#include "star/NewStarScanForm.h"
#include "star/StarHelp.h"
#include "star/StarWindowFixture.h"

#include <QLabel>
#include <QMdiArea>
#include <QPlainTextEdit>
#include <QRadioButton>
#include <QTableView>
#include <QTest>
#include <QTextBlock>

using namespace startest;

namespace {

class StarPickersTest : public StarWindowTest {
protected:
    // Display File on `file` in the column layout; the column picker.
    NewStarScanForm* columnPicker(const QString& file) {
        NewStarCalcInfoForm* hourly = openHourly("SigmaAbutt", file);
        click(hourly, "Check3D1");
        return window<NewStarScanForm>();
    }
    // Display File on `file` in the delimited layout with `fields` fields; the field picker.
    NewStarScan2Form* fieldPicker(const QString& file, const QString& fields) {
        NewStarCalcInfoForm* hourly = openHourly("SrdtButt", file);
        click(hourly, "CommaOpt");
        child<QLineEdit>(hourly, "Delimittext")->setText(",");
        child<QLineEdit>(hourly, "FieldsText")->setText(fields);
        click(hourly, "Check3D1");
        return window<NewStarScan2Form>();
    }

    // Selects `length` characters from column `column` of line `line` (both from 1).
    static void select(QPlainTextEdit* text, int line, int column, int length) {
        QTextCursor cursor(text->document()->findBlockByNumber(line - 1));
        cursor.movePosition(QTextCursor::Right, QTextCursor::MoveAnchor, column - 1);
        cursor.movePosition(QTextCursor::Right, QTextCursor::KeepAnchor, length);
        text->setTextCursor(cursor);
    }
    static QString label(QObject* window, const char* name) {
        return child<QLabel>(window, name)->text();
    }
};

TEST_F(StarPickersTest, TheColumnPickerSavesTheColumnsOfTheSelection) {
    NewStarScanForm* picker = columnPicker(fixture("site.y"));
    ASSERT_NE(picker, nullptr);
    EXPECT_FALSE(window<NewStarCalcInfoForm>()->isVisible());
    auto* lines = child<QPlainTextEdit>(picker, "DataText");
    EXPECT_EQ(lines->document()->blockCount(), 5);
    EXPECT_TRUE(child<QRadioButton>(picker, "DeltaTOpt")->isHidden());
    EXPECT_EQ(child<QRadioButton>(picker, "MethOpt")->text(), "Sigma - A");

    // Three characters from column 3 of the second line, then of the first.
    select(lines, 2, 3, 3);
    EXPECT_EQ(label(picker, "Colabel"), "6");
    child<QRadioButton>(picker, "MonthOpt")->click();
    EXPECT_EQ(label(picker, "Startlabel"), "3");
    EXPECT_EQ(label(picker, "EndLabel"), "5");
    EXPECT_EQ(label(picker, "Finishedlabel"), "Month( 3, 5) ");
    select(lines, 1, 3, 3);
    QTest::mousePress(child<QRadioButton>(picker, "MonthOpt"), Qt::LeftButton);
    EXPECT_EQ(label(picker, "Finishedlabel"), "Month(  3, 5)  ");
    EXPECT_EQ(NewStar.FieldColumns[2], 3);
    EXPECT_EQ(NewStar.FieldColumns[3], 5);

    // The last character of a line ends at the line's length.
    const int length = int(lines->document()->findBlockByNumber(0).text().size());
    select(lines, 1, 27, length - 26);
    child<QRadioButton>(picker, "MethOpt")->click();
    EXPECT_EQ(NewStar.FieldColumns[13], length);
    EXPECT_EQ(label(picker, "Finishedlabel"),
              "Month(  3, 5)  Sigma - A( 27, " + QString::number(length) + ") ");

    NewStarCalcInfoForm* hourly = window<NewStarCalcInfoForm>();
    hourly->startBox(Param::Day)->setText("7");
    click(picker, "exitButt");
    EXPECT_TRUE(hourly->isVisible());
    EXPECT_FALSE(picker->isVisible());
    EXPECT_EQ(text(hourly, "MonthText1"), "3");
    EXPECT_EQ(text(hourly, "Monthtext2"), "5");
    EXPECT_EQ(text(hourly, "MethText2"), QString::number(length));
    EXPECT_EQ(text(hourly, "DayText1"), "7");

    // The next opening lists the saved columns from the boxes.
    click(hourly, "Check3D1");
    EXPECT_EQ(label(picker, "Finishedlabel"),
              "Month( 3, 5)  Day( 7, 0)  Sigma - A( 27, " + QString::number(length) + ")  ");
}

TEST_F(StarPickersTest, AFileOfFourLinesCanBePicked) {
    writeLines(inTemp("four.y"), {"95  6  1  1", "95  6  1  2", "95  6  1  3", "95  6  1  4"});
    NewStarScanForm* picker = columnPicker(inTemp("four.y"));
    ASSERT_NE(picker, nullptr);
    auto* text = child<QPlainTextEdit>(picker, "DataText");
    EXPECT_EQ(text->document()->blockCount(), 4);
    select(text, 4, 10, 2);
    child<QRadioButton>(picker, "HourOpt")->click();
    EXPECT_EQ(label(picker, "Finishedlabel"), "Hour( 10, 11) ");
}

TEST_F(StarPickersTest, TheFieldPickerSavesTheChosenColumnsFieldNumber) {
    writeLines(inTemp("fields.y"), {"95,6,1,1,90", "95,6,1,2,,x", "a, b", "95,6,1,4,270"});
    NewStarScan2Form* picker = fieldPicker(inTemp("fields.y"), "5");
    ASSERT_NE(picker, nullptr);
    EXPECT_FALSE(child<QRadioButton>(picker, "DeltaTOpt")->isHidden());
    EXPECT_EQ(child<QRadioButton>(picker, "MethOpt")->text(), "Solar R");

    Recordset& rs = form().dataAccess().rsDataGrid;
    ASSERT_EQ(rs.recordCount(), 4);
    EXPECT_EQ(rs.valueAt(1, 4), QVariant()); // an empty field is Null
    EXPECT_EQ(rs.valueAt(2, 1).toString(), " b");
    EXPECT_EQ(rs.valueAt(2, 2), QVariant()); // no third field
    auto* grid = child<QTableView>(picker, "DataGrid");
    EXPECT_EQ(grid->model()->headerData(0, Qt::Horizontal).toString(), "Field  1");
    EXPECT_FALSE(grid->isColumnHidden(4));
    EXPECT_TRUE(grid->isColumnHidden(5));

    grid->setCurrentIndex(grid->model()->index(1, 2));
    child<QRadioButton>(picker, "MonthOpt")->click();
    EXPECT_EQ(NewStar.FieldColumns[2], -1); // only the year saves when chosen
    click(picker, "Savebutt");
    EXPECT_EQ(label(picker, "FinishedLabel"), "Month( 3) ");
    EXPECT_EQ(NewStar.FieldColumns[2], 3);

    // A whole column chosen by its header counts before the current cell.
    grid->setCurrentIndex(grid->model()->index(0, 1));
    grid->selectionModel()->select(grid->model()->index(0, 4),
                                   QItemSelectionModel::Select | QItemSelectionModel::Columns);
    child<QRadioButton>(picker, "Yearopt")->click();
    EXPECT_EQ(NewStar.FieldColumns[0], 5);
    EXPECT_EQ(label(picker, "FinishedLabel"), "Month( 3) Year( 5)  ");

    NewStarCalcInfoForm* hourly = window<NewStarCalcInfoForm>();
    hourly->startBox(Param::Hour)->setText("4");
    click(picker, "exitButt");
    EXPECT_EQ(text(hourly, "MonthText1"), "3");
    EXPECT_EQ(text(hourly, "Yeartext1"), "5");
    EXPECT_EQ(text(hourly, "HourText1"), "4");
}

TEST_F(StarPickersTest, TheFieldPickerShowsAtMost99FieldsAndRefillsWhenActivatedAgain) {
    QStringList wide;
    for (int line = 0; line < 4; ++line) {
        QStringList fields;
        for (int k = 1; k <= 120; ++k)
            fields << QString::number(line * 1000 + k);
        wide << fields.join(u',');
    }
    writeLines(inTemp("wide.y"), wide);
    NewStarScan2Form* picker = fieldPicker(inTemp("wide.y"), "120");
    ASSERT_NE(picker, nullptr);
    EXPECT_EQ(NewStar.NumFields, 99);
    Recordset& rs = form().dataAccess().rsDataGrid;
    EXPECT_EQ(rs.valueAt(0, 98).toString(), "99");
    EXPECT_FALSE(child<QTableView>(picker, "DataGrid")->isColumnHidden(98));

    // Back from another window of the frame, the grid shows the file's lines again.
    NewStar.MetFileName = fixture("tiny_sigma_a_delimited.y");
    Print_Help(form(), "Delimited");
    form().mdiArea()->setActiveSubWindow(picker);
    EXPECT_EQ(rs.valueAt(0, 0).toString(),
              rt::readLines(NewStar.MetFileName)[0].section(',', 0, 0));
}

} // namespace
