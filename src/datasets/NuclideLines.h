#pragma once

#include <QString>

class DE;
namespace rt {
class LineWriter;
}

// The line writers of a nuclide block and of an element block. A listed nuclide and a node of
// the chain section are written by the same three writers, so both look alike in the file.
// Library values come from the nuclide library (rsPOINTER) and the class table (rsNUC_CLAS);
// both must be open. A missing row or value leaves its field blank, so every line keeps its
// columns.

// The value in the upper-case exponent form ("0.000E+00"), right-aligned in 10; the line stays
// open. A text that is not a number is written as it stands.
void PrintEField(rt::LineWriter& out, const QString& value);

// The header line: name, type, size, the inhalation and ingestion dose factors and LAMSUR,
// chain number ("0" when empty). Leaves the nuclide's library row and its class row for the
// type current for the next PrintNuclideFactors.
void PrintNuclideHeader(DE& de, const QString& nuclide, const QString& type, const QString& size,
                        rt::LineWriter& out, const QString& chain);

// The annual precipitation as line 17 of the dataset file keeps it: two decimals.
QString precipitationField(const QString& annPrecText);

// The factor line (scavenging term from the annual precipitation, VD, VG) and the chemical
// form line (the form, B_vs, B_vas, F_m, F_f, lamda) of the rows the last header looked up. The
// scavenging term is the precipitation as the file keeps it (precipitationField) times SC, so
// that it follows from the file's own values as the computation programs check it.
void PrintNuclideFactors(const QString& annPrecText, DE& de, const QString& chemicalForm,
                         rt::LineWriter& out);

// The three lines of a nuclide's element block: name, ELEMENT and NUC_REC of its library row,
// then six "00" fields and five "0.000e+00" fields.
void PrintElementBlock(DE& de, const QString& nuclide, rt::LineWriter& out);
