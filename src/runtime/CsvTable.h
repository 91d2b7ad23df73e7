#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// A table of comma-separated records (as parseCsv reads them) whose columns are found by the
// names of its first record, the header, for tables whose values decide a result. Problems name
// the file and the line ("DecayData.csv line 4: ...", without a closing period): a needed column
// the header does not name (or names twice), a record whose field count differs from the
// header's, which ends the reading, as the columns of the records after it cannot be trusted
// either; a key field that is blank, a key given again, a number field that is not a number by
// the whole-text reading (blank, "nan", "inf" and "4.500e-O8" are not; a value field may be
// blank). A record with a problem is left out. Lines that hold nothing but blanks are passed over.
struct CsvColumn {
    enum class Holds {
        Key,    // a text, never blank; the key fields together name a record once in the table
        Number, // a number
        Text,   // a text, which may be blank
        Value   // a number or blank, which stands for no value
    };
    QString name; // compared without regard to letter case
    Holds holds;
};

struct CsvTableRow {
    int line = 0;          // of the file, from 1
    QStringList keys;      // the key fields, trimmed, in the order of the columns asked for
    QList<double> numbers; // the number fields, in the order of the columns asked for
    QStringList texts;     // the text fields, trimmed, in the order of the columns asked for
    QList<std::optional<double>> values; // the value fields, in the order asked for
};

// The rows of the table `text` of the file named `fileName` (in problems).
QList<CsvTableRow> parseCsvTable(const QString& text, const QString& fileName,
                                 const QList<CsvColumn>& columns, QStringList& problems);

// The same for the UTF-8 file `path`; throws RuntimeError (FileNotFound) when it cannot be read.
QList<CsvTableRow> readCsvTable(const QString& path, const QList<CsvColumn>& columns,
                                QStringList& problems);
