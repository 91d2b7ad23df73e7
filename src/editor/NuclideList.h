#pragma once

#include <QString>

class ChainLookup;
class DE;
class Recordset;

// The open dataset's nuclide list, the working table NUCLIDE through rsNuclide, as the nuclide
// tab changes it. `source` is the source tab in front, 0 to 5: a rate goes into REL1 to REL6.
namespace NuclideList {

// One row as the nuclide dialog hands it over, each text as its field holds it.
struct Entry {
    QString nuclide;
    QString size;
    QString rate;
    QString type;
    QString form;
};

// The rate of a source that was not entered, and of every chain member.
inline const QString NoRelease = QStringLiteral("0.0E+00");

// "Number of Radionuclides:" and the count with a blank for its sign.
QString countCaption(int rows);

// Adds the library nuclide `entry.nuclide` alone or, when its decay chain has further members
// and the user agrees, with them under a new chain number (the largest CHAIN plus one); the
// members take their library defaults and no release. Nothing is added for a name the library
// does not hold, nor when the rows would take the list beyond MaxNuclides (the user is told).
// True when rows were added. A member the library cannot give defaults for fails, the rows
// before it staying added.
bool AddNuclide(DE& de, ChainLookup& lookup, const Entry& entry, int source);

// Appends one row with `entry.rate` for the source and no release for the others. A failure is
// logged ("InsertNuclide") and the caller goes on.
void InsertNuclide(Recordset& nuclides, const Entry& entry, qint32 chain, int source);

// Appends a chain member with its library defaults and no release anywhere.
void InsertChainMember(DE& de, const QString& member, qint32 chain, int source);

// The current row as the dialog edits it: its name, the source's rate, size, type and form.
Entry currentRow(DE& de, int source);

// Writes the source's rate, the size, type and form into the current row and re-reads the list.
void EditNuclide(DE& de, const Entry& values, int source);

// Deletes the current row, or, for a chain member when the user says so, its whole chain,
// after asking. True when rows were deleted.
bool DeleteNuclide(DE& de);

} // namespace NuclideList
