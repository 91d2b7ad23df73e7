#pragma once

#include <QString>
#include <QVariant>

class Recordset;

// The dataset catalogue DATASET (reached as rsDATASET): one row per registered dataset file,
// Directory + Prefix + ".dat". Rows are told apart by RecID; titles may repeat. Every search
// binds its value, so no title or name can change what it matches.

// One catalogue row; Null texts are empty.
struct CatalogueEntry {
    QVariant RecID;
    QString Dataset;
    QString Directory;
    QString Prefix;
    QString COMMENT1;
    QString COMMENT2;

    // The dataset file, found without regard to letter case.
    QString file() const;
};

// The current row of `rs`.
CatalogueEntry currentEntry(const Recordset& rs);

// `folder` ending in "/".
QString folderWithSlash(const QString& folder);

// True when both texts name the same folder (a missing trailing "/" added, letter case and "."
// or ".." steps resolved, links followed).
bool sameFolder(const QString& a, const QString& b);

// Moves `rs` to the row with that RecID; false (at the end) when there is none.
bool findRecID(Recordset& rs, const QVariant& recID);

// Moves `rs` to the first row that names the file `folder` + `prefix` + ".dat": its Directory is
// the same folder (a missing trailing "/" added, letter case and "." or ".." steps resolved) and
// its Prefix equals `prefix` without regard to case. False (at the end) when no row does.
bool findDatasetRow(Recordset& rs, const QString& folder, const QString& prefix);

// Moves `rs` to the first row with that title (letter case ignored); false when there is none.
bool findTitle(Recordset& rs, const QString& title);

// Registers a dataset file: writes `entry` (all but its RecID) into the row that already names
// the file, or into a new row; `rs` stays on that row.
void registerDataset(Recordset& rs, const CatalogueEntry& entry);

// Deletes the rows whose dataset file no longer exists; `rs` ends at its first row.
void removeRowsWithoutFile(Recordset& rs);
