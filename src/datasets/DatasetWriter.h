#pragma once

#include <QDateTime>
#include <QList>
#include <QString>

#include <functional>

class DE;
struct DatasetValues;
struct NuclideRow;
namespace rt {
class LineWriter;
}

// Writes the chain section: the node-count line and the node blocks. It runs after the element
// blocks and before the tags, and only when the nuclide list holds a nuclide other than Rn-222.
using ChainSectionWriter = std::function<void(rt::LineWriter&)>;

// Writes a whole dataset file from `values`, the open dataset's identity (line 2) and the folder
// paths (lines 3 and 4), from the date line to the tags: run, site and source lines, the nuclide
// count line, a nuclide block per row of values.Nuclides, the agriculture, output-choice and
// density lines, an element block per row, the chain section and the three tag lines. Sets
// values.DatasetSaveDate to the current minute. The library recordsets rsPOINTER and
// rsNUC_CLAS are reopened for the nuclide blocks and show all their rows again afterwards.
//
// A failure up to and including the nuclide count line (a population file that cannot be read,
// a source count above 6, a failed write) leaves the function. From the first nuclide block on a
// failing step is skipped and the rest is still written; a failed write still shows when the
// caller commits the file.
void writeDataset(rt::LineWriter& out, DatasetValues& values, DE& de,
                  const ChainSectionWriter& chainSection = {});

// Line 1 of a dataset file: the save date and the run date (the run's stamp), each left-aligned
// in 24 columns, 6 blanks between them.
QString dateLine(const QDateTime& saved, const QString& runDate);

// The number in SrcCntCombo made a whole number: the sources the dataset releases from.
int sourceCount(const DatasetValues& values);

// Whether a nuclide name is radon-222: letter case ignored, blanks not (" Rn-222" is not).
bool isRadon222(const QString& nuclide);

// True when every row's nuclide is Rn-222 (as isRadon222 tests), also for an empty list: such a
// list has no chains.
bool radonOnly(const QList<NuclideRow>& rows);

// The working nuclide table's rows, read after reopening rsNuclide, in the table's order.
QList<NuclideRow> readNuclideTable(DE& de);
