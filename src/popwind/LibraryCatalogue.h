#pragma once

#include "popwind/FileSteps.h"
#include "popwind/LibraryKinds.h"

#include <QList>
#include <QPair>
#include <QString>
#include <QVariant>

class DE;
class Recordset;

// The library catalogues PLIST and SLIST with the library files they describe: adding an entry,
// deleting one, and extracting its file into a working folder, where the working catalogue
// (POPs, WND) registers it. A catalogued name is always a legal file name, and no two entries
// differ in letter case alone, since they would share one file.
namespace LibraryCatalogue {

// A library entry as the add window writes it: the name box's text and every other field with
// its value.
struct NewEntry {
    QString name;
    QList<QPair<QString, QVariant>> fields;
};

// Why a name cannot be added before a file is chosen: none entered, not a legal file name, or
// catalogued already in any letter case (searched in `view`, read afresh). Empty when it can.
QString nameProblem(const LibraryKind& kind, const QString& name, Recordset& view);

// The first wind value that breaks its limits, in the order time zone, latitude, longitude,
// temperature; empty when none does.
QString windValueProblem(const QString& timeZone, const QString& latitude, const QString& longitude,
                         const QString& temperature);

// Why the chosen file cannot be added under `name`: it does not exist, its name is not the name
// with the library's extension (letter case aside), or a mark (chattr) keeps the library file it
// would be copied to from being written, named with what to do. Empty when it can.
QString chosenFileProblem(const LibraryKind& kind, const QString& name, const QString& chosen);

// Copies the chosen file into the library under the trimmed name (replacing a file left there
// without an entry, unless that file is the one chosen) and then stores the entry's row in
// `view`. A failed copy or store takes back what was done and goes on to the caller.
void addEntry(const LibraryKind& kind, Recordset& view, const NewEntry& entry,
              const QString& chosen, FileSteps& ops = fileSystemSteps());

// Deletes the entry of `name`, searching `view` forward from its current row, and then its
// library file when there is one. No row of the name is a failure; so is a file that cannot be
// deleted, which puts the row back.
void deleteEntry(const LibraryKind& kind, Recordset& view, const QString& name,
                 FileSteps& ops = fileSystemSteps());

// A library entry as Extract captured it.
struct Extracted {
    QString name;
    QString description; // location or station name
    QString census;      // census date or period of record
};

// Copies the library file of the entry into `folder` (ending in "/"), replacing a file there
// only by a complete copy. A file there whose bytes differ from the library's (the user's edits,
// say) is replaced only after Yes to "File Exists". A mark (chattr) that keeps the copy from
// being written there is named first, with what to do ("File Not Writable"). False when nothing
// was copied for either.
bool copyExtracted(const LibraryKind& kind, const Extracted& entry, const QString& folder);

// Registers an extracted file in the working catalogue: a new row, or, after Yes to
// "Information Exists", the row of its name. False when No left the row as it was.
bool registerExtracted(const LibraryKind& kind, const Extracted& entry, DE& de);

} // namespace LibraryCatalogue
