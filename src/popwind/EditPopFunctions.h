#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>

// The population file editor's state, shared by the editor window and its grid window, and the
// small text procedures both use. Failures are logged under the module "EditPopFunctions".

// One set for the whole program run; empty texts and zeros at start.
struct EditPopState {
    // Rows 0 to 15: the 16 direction rows in rowName order, 200 characters each (20 fields of
    // 10); the first DistCount fields are the populations at the distances in list order.
    std::array<QString, 17> PopRows;
    // The file's lines as read (entry 0 is line 1); the writer's staging area when saving.
    std::array<QString, 55> PopLines;
    qint16 DistCount = 0;
    // Lines the last open read (also those past the 55 kept); after a save, the lines written
    // before the zero footer.
    qint16 PopLineCount = 0;
    // The PopLines entry of the first population line: 2, 3 or 4.
    qint16 FirstPopLine = 0;
    // The distance list's entries, copied when the grid window opens: its column captions.
    std::array<QString, 21> DistLabels;
    // The list position at which a distance is being added or deleted.
    qint16 DistIndex = 0;
    qint16 SelDistIndex = 0;
    QString SelDistText; // empty: no distance selected
    QString CurrentFile;
    qint16 PopDirty = 0; // -1: the open file has unsaved changes
    // Rows 0 to 15: the report rows, DistCount fields of 9 characters each.
    std::array<QString, 17> PrintRows;
};
inline EditPopState EditPop;

// The cell texts of the population grid: 16 direction rows, one text per shown distance.
using PopGridCells = std::array<QStringList, 16>;

constexpr int DirectionCount = 16;
constexpr int MaxDistances = 20;
constexpr int PopRowWidth = 200;
constexpr int PopFieldWidth = 10;
// The field that the editor inserts or fills.
inline const QString ZeroField = QStringLiteral("        0.");

// Empties PopLines and DistLabels and sets DistCount to 0.
void InitVar();

// Whether the text (blanks at both ends removed) is a plain decimal number: digits, at most one
// ".", a "-" only first; "-" alone passes, "" and "." alone do not.
bool CheckNum2(const QString& text);

// The trimmed text filled before (LPad) or after (RPad) to `width`; a longer text is kept whole.
QString LPad(const QString& text, int width, QChar fill = QLatin1Char(' '));
QString RPad(const QString& text, int width, QChar fill = QLatin1Char(' '));

// The text centred in exactly `width` characters, the odd blank after it; a text longer than
// the width is a failure (logged, empty result).
QString Center(const QString& text, int width);

// The three-character label of direction row 0 to 15 ("  N", "NNW", ... "NNE").
QString rowName(int row);

// The number of distance lines of a population file with `distCount` distances: 1, 2 or 3.
int distanceLineCount(int distCount);

// The position at which a distance of `metres` goes in the list: before the first entry of a
// greater value, after the last when there is none.
int distancePosition(const QStringList& entries, double metres);

// Inserts "        0." at field `index` (0-based) of every direction row, dropping the twentieth
// field; removes field `index` and appends "        0.". Rows stay 200 characters.
void insertDistanceField(int index);
void removeDistanceField(int index);

// Copies the grid's cell texts back: each text as popFieldText writes it, right-aligned in 10
// (mode 0, into PopRows, keeping the fields past DistCount) or 9 characters (mode 1, into
// PrintRows). Any other mode changes nothing.
void Savdata(qint16 mode, const PopGridCells& cells);

// A cell's text as the rows hold it: a "." appended when it has none.
QString popFieldText(const QString& cell);

// The population at field `field` (0-based) of direction row `row` as the grid shows it: the
// field's leading number rounded to a whole number (a half to the even neighbour). A value
// beyond the 32-bit range is a failure.
qint32 wholePopulation(int row, int field);

// The grid's first texts: the first DistCount populations of every row as whole numbers.
PopGridCells wholePopulationCells();

// A value wider than its field would shift every later field of its row. When a cell's text,
// as popFieldText writes it, is wider than `width`, says so for the first such cell, naming its
// direction and distance, the `columns` it would not fit (the population file's, the report's)
// and the `outcome`, and returns false.
bool cellsFitTheirFields(const PopGridCells& cells, int width, const QString& columns,
                         const QString& outcome);
