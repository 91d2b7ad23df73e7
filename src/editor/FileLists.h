#pragma once

#include <QString>
#include <QStringList>

class Recordset;

// The population and wind files offered to a dataset: those that lie in their working folder and
// have a row in their working catalogue (POPs, WND).
namespace FileLists {

// At most this many files of a folder are looked at.
constexpr int MaxListed = 501;

// The names of the files in `folder` that match `pattern` (either letter case), sorted by name
// without regard to case, at most MaxListed, each without its last four characters (the point
// and the extension). The first keeps its letter case; the others are upper-cased, as the
// catalogues write them.
QStringList folderNames(const QString& folder, const QString& pattern);

// A detailed list entry of 49 characters: the name in 12, "| ", the description in 20, " | ",
// the census text in 12, each padded with blanks or cut.
QString detailedEntry(const QString& name, const QString& description, const QString& census);

struct FileList {
    QStringList entries;
    QString text; // what the list shows: the first name of the folder, catalogued or not
};

// The entries of the names that `catalogue` holds (by FILENAME, without regard to case, the
// first row in table order giving the details), in the order of `names`: detailed entries, or
// the names themselves. An empty catalogue lists nothing. Leaves the catalogue on its first row.
FileList catalogued(const QStringList& names, Recordset& catalogue, bool details);

} // namespace FileLists
