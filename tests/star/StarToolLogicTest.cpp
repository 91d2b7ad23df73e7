/*
 * Tests the STAR tool's logic that needs no window. It covers rewriting and saving entries in the
 * picker's caption list, cutting delimited lines into fields, filtering typed keys, mapping names
 * to help files, and building spread-table rows from count and frequency arrays. Each test
 * compares the results with literal strings, so spacing, trailing blanks and number formats are
 * all part of what is checked.
 */
#include "runtime/RuntimeError.h"
#include "star/PickerLists.h"
#include "star/SpreadTable.h"
#include "star/StarHelp.h"
#include "star/TypedKeys.h"
#include "star/core/NewStarGlobal.h"

#include <gtest/gtest.h>

namespace {

// When an entry is rewritten, its new numbers gain an extra leading space and the whole list gains
// a trailing space, while other entries keep their spacing: "Month( 4, 5) " given 3 and 5 becomes
// "Month(  3, 5)  ".
TEST(PickerListsTest, ManipulateCaptionRewritesTheNamedEntryInPlace) {
    const struct {
        const char* list;
        const char* name;
        QString numbers;
        const char* result;
    } cases[] = {
        {"Year( 1, 2)  Month( 4, 5) ", "Month", entryNumbers(3, 5), "Year( 1, 2)  Month(  3, 5)  "},
        {"Year( 1, 2)  Month( 4, 5) ", "Year", entryNumbers(10, 11),
         "Year(  10, 11)  Month( 4, 5)  "},
        {"Month( 3)  Wind D.( 5) ", "Wind D.", entryNumbers(7), "Month( 3)  Wind D.(  7)  "},
        {"Solar Radiation( 27, 32) ", "Solar Radiation", entryNumbers(30, 35),
         "Solar Radiation(  30, 35)  "},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Manipulate_Caption(c.list, c.name, c.numbers), c.result) << c.list;
    // A name that is not in the list raises RuntimeError instead of being appended.
    EXPECT_THROW(Manipulate_Caption("Year( 1, 2) ", "Day", entryNumbers(1, 2)), RuntimeError);
}

TEST(PickerListsTest, EntriesAndTheSavedListFollowTheMethodAndThePicker) {
    // Index 0 saves under "Year"; index 6 takes its caption from the method passed in, as the
    // checks below show.
    const PickerOption& year = PickerOptions[0];
    const PickerOption& method = PickerOptions[6];
    EXPECT_EQ(optionCaption(method, SolarRadiation), "Solar R");
    EXPECT_EQ(optionCaption(method, SigmaE), "Sigma - E");

    NewStarGlobal state;
    state.MetMethod = SolarRadiation;
    // Every column starts at -1, so any slot a save did not touch can be told apart.
    state.FieldColumns.fill(-1);
    // A first save appends its entry after a double space; a save with no end number writes one
    // number and a single trailing space.
    QString list = savePlace({}, year, state, 1, 2);
    EXPECT_EQ(list, "Year( 1, 2)  ");
    list = savePlace(list, method, state, 3, std::nullopt);
    EXPECT_EQ(list, "Year( 1, 2)  Solar Radiation( 3) ");
    list = savePlace(list, year, state, 4, 5); // a second save rewrites in place
    EXPECT_EQ(list, "Year(  4, 5)  Solar Radiation( 3)  ");
    // Each save also records its numbers in FieldColumns: the year pair in slots 0 and 1, and the
    // method's start in slot 12.
    EXPECT_EQ(state.FieldColumns[0], 4);
    EXPECT_EQ(state.FieldColumns[1], 5);
    EXPECT_EQ(state.FieldColumns[12], 3);
    EXPECT_EQ(state.FieldColumns[13], -1); // a field number leaves the end alone

    // savedList rebuilds the caption from FieldColumns alone. Passing true lists start and end,
    // while false lists only starts and leaves out the hour.
    state.MetMethod = SigmaA;
    state.FieldColumns.fill(-1);
    state.FieldColumns[0] = 1; // year
    state.FieldColumns[1] = 2;
    state.FieldColumns[6] = 10; // hour
    state.FieldColumns[7] = 11;
    EXPECT_EQ(savedList(state, true), "Year( 1, 2)  Hour( 10, 11)  ");
    EXPECT_EQ(savedList(state, false), "Year( 1)  "); // the field picker has no hour
}

// At most `fields` pieces are kept ("a,b,c,d" gives three), and empty or space-padded pieces
// survive. The delimiter matches by case ("X" is not "x"), and an empty line gives one empty
// field.
TEST(PickerListsTest, LinesAreCutIntoAtMostTheGivenNumberOfFields) {
    const struct {
        const char* line;
        const char* delimiter;
        int fields;
        QStringList result;
    } cases[] = {
        {"a,b,c,d", ",", 3, {"a", "b", "c"}},
        {"a,b", ",", 3, {"a", "b"}},
        {"a,,c", ",", 3, {"a", "", "c"}},
        {"a, b,c", ",", 3, {"a", " b", "c"}},
        {"a,b,", ",", 3, {"a", "b", ""}},
        {"aXbxc", "x", 3, {"aXb", "c"}},
        {"", ",", 2, {""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(splitFields(c.line, c.delimiter, c.fields), c.result) << c.line;
}

TEST(StarToolLogicTest, TypedKeysAndHelpTopics) {
    // Digits, the point and backspace pass through unchanged; letters, comma, minus, space and
    // exponent signs come back as Dropped.
    for (QChar key : QStringLiteral("0123456789.\b"))
        EXPECT_EQ(TypedKeys::decimalDigits(key.unicode()), key.unicode()) << int(key.unicode());
    for (QChar key : QStringLiteral("a,- eE+"))
        EXPECT_EQ(TypedKeys::decimalDigits(key.unicode()), TypedKeys::Dropped)
            << int(key.unicode());
    // The signed filter also passes the minus, but it still drops the exponent letter.
    EXPECT_EQ(TypedKeys::signedDecimalDigits(u'-'), u'-');
    EXPECT_EQ(TypedKeys::signedDecimalDigits(u'e'), TypedKeys::Dropped);

    // Method captions, picker modes and window names each map to a help file; the match is
    // case-sensitive, so "sigma - a" gives an empty name.
    EXPECT_EQ(starHelpFile("Sigma - A"), "HelpSigA.TXT");
    EXPECT_EQ(starHelpFile("Solar Radiation"), "HelpSRDT.TXT");
    EXPECT_EQ(starHelpFile("HELPVIEW"), "HELPVIEW.TXT");
    EXPECT_EQ(starHelpFile("Space"), "Helpscol.TXT");
    EXPECT_EQ(starHelpFile("Delimited"), "HELPdcol.TXT");
    EXPECT_EQ(starHelpFile("NewStarMAINForm"), "HelpMeth.TXT");
    EXPECT_EQ(starHelpFile("sigma - a"), "");
}

// A miss records a test failure and returns a static default row, so the caller's checks fail
// instead of reading past the list.
const SpreadRow& rowOf(const QList<SpreadRow>& rows, const QString& stabClass, const QString& dir) {
    for (const SpreadRow& row : rows)
        if (row.stabClass == stabClass && row.dir == dir) return row;
    static const SpreadRow none;
    ADD_FAILURE() << stabClass.toStdString() << " " << dir.toStdString();
    return none;
}

// The speed cells of the "ALL" direction rows leave out the 0 of a zero (".00"); the class rows
// and every "Totals" cell, "ALL"'s included, read "0.00".
TEST(SpreadTableTest, CountRowsFormatTheAllDirectionCellsApart) {
    // The indexes run [speed][direction][class], as the notes beside each count show.
    StarCountArray counts{};
    counts[1][2][1] = 3;  // NNE, class A, speed 1
    counts[2][2][4] = 12; // NNE, class D, speed 2
    counts[6][16][6] = 1; // NNW, class F, speed 6
    const QList<SpreadRow> rows = countRows(counts);
    // There are 119 rows: seven blocks (classes A to F, then ALL) of 17 rows each, 16 directions
    // plus Totals. So Totals sits at index 16 and the last row is ALL's Totals.
    ASSERT_EQ(rows.size(), 119);
    EXPECT_EQ(rows.first().stabClass, "A");
    EXPECT_EQ(rows.first().dir, "N");
    EXPECT_EQ(rows[16].dir, "Totals");
    EXPECT_EQ(rows.last().stabClass, "ALL");
    EXPECT_EQ(rows.last().dir, "Totals");

    const SpreadRow& nneA = rowOf(rows, "A", "NNE");
    EXPECT_EQ(nneA.speeds[0], "3.00");
    EXPECT_EQ(nneA.speeds[1], "0.00");
    EXPECT_EQ(nneA.total, "3.00");
    const SpreadRow& nneAll = rowOf(rows, "ALL", "NNE");
    // The ALL row sums the classes: 3 at speed 1 plus 12 at speed 2 gives 15.
    EXPECT_EQ(nneAll.speeds[0], "3.00");
    EXPECT_EQ(nneAll.speeds[1], "12.00");
    EXPECT_EQ(nneAll.speeds[2], ".00");
    EXPECT_EQ(nneAll.total, "15.00");
    EXPECT_EQ(rowOf(rows, "ALL", "N").total, "0.00");
    EXPECT_EQ(rowOf(rows, "F", "NNW").speeds[5], "1.00");
    EXPECT_EQ(rowOf(rows, "D", "Totals").speeds[1], "12.00");
    EXPECT_EQ(rowOf(rows, "ALL", "Totals").speeds[2], "0.00");
    // The grand total is 3 + 12 + 1 = 16.
    EXPECT_EQ(rowOf(rows, "ALL", "Totals").total, "16.00");
}

TEST(SpreadTableTest, FrequencyRowsAddUnroundedAndShowFiveDecimals) {
    StarFreqArray freq{};
    for (size_t k = 1; k <= 6; ++k)
        freq[1][3][k] = 0.01; // NE, speed 1, every class
    freq[2][9][4] = 0.94;
    const QList<SpreadRow> rows = frequencyRows(freq);
    EXPECT_EQ(rowOf(rows, "ALL", "NE").speeds[0], "0.06000");
    EXPECT_EQ(rowOf(rows, "ALL", "NE").speeds[1], "0.00000");
    EXPECT_EQ(rowOf(rows, "C", "NE").total, "0.01000");
    EXPECT_EQ(rowOf(rows, "ALL", "Totals").total, "1.00000");
    // The header quotes a speed label that contains a comma. Each row line holds the class, the
    // direction, six speeds and the total.
    EXPECT_EQ(spreadCsvLines({"0 - 3", "4, 6"}, rows.mid(0, 1)),
              QStringList({"Stability,Direction,0 - 3,\"4, 6\",Totals",
                           "A,N,0.00000,0.00000,0.00000,0.00000,0.00000,0.00000,0.00000"}));
}

} // namespace
