#pragma once

#include <QByteArray>
#include <QList>
#include <QString>
#include <QStringList>
#include <QStringView>

#include <functional>

// Comma-separated text as RFC 4180 lays it out: a field may be quoted, and a quoted field may
// hold commas, line breaks and doubled quotes. Lines end in CR LF, CR or LF; an empty line is
// no record.
QList<QStringList> parseCsv(const QString& text);

// A record with the line of the text on which it begins (from 1).
struct CsvRecord {
    int line = 0;
    QStringList fields;
};
QList<CsvRecord> parseCsvRecords(const QString& text);

// Calls `visit` with each record of `text` as parseCsvRecords gives them, its fields as views
// that hold while the call lasts: a reader that keeps a few fields of large tables copies only
// those.
using CsvRecordVisitor = std::function<void(int line, const QList<QStringView>& fields)>;
void forEachCsvRecord(const QString& text, const CsvRecordVisitor& visit);

// The text of a UTF-8 file's bytes, without a byte order mark.
QString csvText(const QByteArray& bytes);

// The bytes of a file (resource paths included); throws RuntimeError (FileNotFound) when it
// cannot be read, or naming the file and what it is when it is no regular file.
QByteArray readCsvBytes(const QString& path);

// The text of a UTF-8 file, as readCsvBytes reads it.
QString readCsvText(const QString& path);

// The records of a UTF-8 file, as readCsvText reads it.
QList<QStringList> readCsvFile(const QString& path);
