#include "EditorFixture.h"

#include "editor/FacilityTab.h"
#include "editor/KeyFilters.h"
#include "editor/NuclideTab.h"
#include "editor/RunOptionsTab.h"
#include "editor/SourceDataTab.h"

#include <QApplication>
#include <QComboBox>
#include <QInputMethodEvent>
#include <QLineEdit>
#include <QTableView>
#include <QTest>

namespace {

using KeyFilters::Context;
using KeyFilters::Dropped;

TEST(KeyFilterTable, EachControlTakesTheCharactersOfItsField) {
    const Context none;
    Context countShown;
    countShown.sourceCountShown = true;
    Context rateColumn;
    rateColumn.gridColumn = 3;
    Context nameColumn;
    nameColumn.gridColumn = 0;
    const struct {
        const char* control;
        const char* passing;
        const char* dropped;
        Context context;
    } cases[] = {
        {"BeefDenText", "1.5e-3+E\b", ",a ", none},
        {"VegHomeText", "0.5", ",x", none},
        {"PlumeGrid_6", "-2.5E+1", ",", none},
        {"AnnTempText", "-12.5\b", "+eE,", none},
        {"AnnPrecText", "12.5\b", "-+e", none},
        {"HgtLidText", "1000", "-", none},
        {"distText_19", "0123456789\b", "-+.eE", none},
        {"ZipText", "+-Ee09\b", ".", none},
        {"YearCombo", "1995", ".", none},
        {"SrcCntCombo", "4\b", "70", none},
        {"SrcCntCombo", "\b", "4170", countShown},
        {"Comm1Text", "a'.,\b", "\r", none},
        {"Comm2Text", "x", "\r", none},
        {"NuclideGrid", "1.E-+", "ABX", rateColumn},
        {"NuclideGrid", "ABX-1", "", nameColumn},
        {"FacilText", "a,.-\r", "", none},
        {"ExitGridH_2", "xyz", "", none},
    };
    for (const auto& c : cases) {
        for (const char* key = c.passing; *key; ++key)
            EXPECT_EQ(KeyFilters::controlLevel(c.control, *key, c.context), *key)
                << c.control << " '" << *key << "'";
        for (const char* key = c.dropped; *key; ++key)
            EXPECT_EQ(KeyFilters::controlLevel(c.control, *key, c.context), Dropped)
                << c.control << " '" << *key << "'";
    }
    EXPECT_EQ(KeyFilters::procedureOf("MilkImpText"), "MIlkImpText_KeyPress");
    EXPECT_EQ(KeyFilters::procedureOf("distText_4"), "distText_KeyPress");
    EXPECT_EQ(KeyFilters::procedureOf("FacilText"), "");
    EXPECT_EQ(KeyFilters::typedLengthLimit("txtDecayTime"), 4);
    EXPECT_EQ(KeyFilters::typedLengthLimit("txtLength"), 0);
}

TEST(KeyFilterTable, TheWindowLevelUpperCasesOnTheNuclideTabAndDropsTheApostrophe) {
    const struct {
        char16_t key;
        bool nuclideTab;
        char16_t result;
    } cases[] = {
        {u'e', true, u'E'},          {u'e', false, u'e'},          {u'\'', false, Dropped},
        {u'\'', true, Dropped},      {u'\u00e9', true, u'\u00c9'}, {u'\u00ff', true, u'\u00ff'},
        {u'\u0100', false, Dropped}, {u'\u20ac', true, Dropped},   {u'5', true, u'5'},
    };
    for (const auto& c : cases)
        EXPECT_EQ(KeyFilters::windowLevel(c.key, c.nuclideTab), c.result) << int(c.key);
    for (char16_t command : {u'\t', u'\x1b', u'\x7f', u'\x16'})
        EXPECT_FALSE(KeyFilters::isFilteredKey(command)) << int(command);
    for (char16_t typed : {u'\b', u'\r', u' ', u'a'})
        EXPECT_TRUE(KeyFilters::isFilteredKey(typed)) << int(typed);
}

using EditorKeysTest = EditorTest;

TEST_F(EditorKeysTest, TypedCharactersPassTheWindowLevelAndTheControlsFilter) {
    DataInfoForm* editor = openIndividual();
    ASSERT_NE(editor, nullptr);
    QLineEdit* facility = editor->facility->FacilText;
    facility->clear();
    typeInto(facility, "a'b");
    QInputMethodEvent composed;
    composed.setCommitString("c'd");
    QApplication::sendEvent(facility, &composed);
    EXPECT_EQ(facility->text(), "abcd");

    // Typing fills the build-up time up to four characters; the file's longer text stays.
    QLineEdit* buildUp = editor->runOptions->txtDecayTime;
    typeInto(buildUp, "5");
    EXPECT_EQ(buildUp->text(), "100.0000");
    buildUp->clear();
    typeInto(buildUp, "123456");
    EXPECT_EQ(buildUp->text(), "1234");

    QComboBox* count = editor->sourceData->SrcCntCombo;
    typeInto(count, "4");
    EXPECT_EQ(count->currentText(), "2");

    NuclideTab& nuclides = *editor->nuclides;
    editor->DatasetTab->setCurrentIndex(5);
    nuclides.txtDataStep->clear();
    typeInto(nuclides.txtDataStep, "e'");
    EXPECT_EQ(nuclides.txtDataStep->text(), "E");
}

// Only the rate of the source shown edits in place; the rest of a row changes through the
// nuclide dialog.
TEST_F(EditorKeysTest, TheGridsCellEditorTakesRatesInTheShownRateColumnOnly) {
    DataInfoForm* editor = openIndividual();
    ASSERT_NE(editor, nullptr);
    editor->DatasetTab->setCurrentIndex(5);
    QTableView* grid = editor->nuclides->NuclideGrid;
    const auto typeInCell = [&](int column, const char* typed) {
        const QModelIndex cell = grid->model()->index(0, column);
        grid->setFocus();
        grid->setCurrentIndex(cell);
        grid->edit(cell);
        auto* box = qobject_cast<QLineEdit*>(QApplication::focusWidget());
        EXPECT_NE(box, nullptr);
        if (!box) return QString();
        box->clear();
        QTest::keyClicks(box, typed);
        return box->text();
    };
    EXPECT_EQ(typeInCell(1, "2.5e-3x"), "2.5E-3");
    for (int column : {0, 2, 7, 10, 11}) {
        const QModelIndex cell = grid->model()->index(0, column);
        EXPECT_FALSE(grid->model()->flags(cell) & Qt::ItemIsEditable) << column;
    }
    const QModelIndex name = grid->model()->index(0, 0);
    grid->setCurrentIndex(name);
    QTest::keyClicks(grid, "cs");
    EXPECT_EQ(name.data().toString(), "U-234");
}

} // namespace
