#pragma once

#include "star/core/NewStarGlobal.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

class Recordset;

// The stability array table: a STAR array as the 119 rows of the table StabilityArray that the
// distribution views show and the distribution report prints. For each of the classes A to F
// and "ALL" (the six added together) one row per direction sector (N, NNE, ... NNW) and one row
// "Totals"; each row the six speed classes and their total, as formatted text.

struct SpreadRow {
    QString stabClass; // "A" to "F" or "ALL"
    QString dir;       // a Compass label or "Totals"
    std::array<QString, 6> speeds;
    QString total;
};

// Both builders give the rows in the table's order: A to F, then "ALL", each the 16 sectors from N
// clockwise and "Totals".

// The rows of the counts view: hour counts as "0.00", but the speed cells of the 16 "ALL"
// direction rows as ".00" (a zero shows ".00"). Sums are whole numbers.
QList<SpreadRow> countRows(const StarCountArray& counts);

// The rows of the frequency view: every value, sums unrounded, as "0.00000".
QList<SpreadRow> frequencyRows(const StarFreqArray& freq);

// The class of the table by number: 1 to 6 are A to F, 7 is "ALL".
inline constexpr int AllClasses = 7;
QString spreadClassName(int stabClass);

// Writes the rows into the table through its recordset: each row is found by its class and
// direction, and its seven value fields are overwritten; a row the table lacks is a failure
// (NoCurrentRow), the rows before it keeping their new values. The last row's values are stored
// when the recordset next moves or filters.
void writeSpreadTable(Recordset& rs, const QList<SpreadRow>& rows);

// The spreadsheet of a view: the heading "Stability", "Direction", the six speed captions and
// "Totals", then one line per row; fields holding a comma or a quote are quoted.
QStringList spreadCsvLines(const QStringList& speedCaptions, const QList<SpreadRow>& rows);
