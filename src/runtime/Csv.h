#pragma once

#include <QList>
#include <QString>
#include <QStringList>

// Comma-separated text as RFC 4180 lays it out: a field may be quoted, and a quoted field may
// hold commas, line breaks and doubled quotes. Lines end in CR LF or LF; an empty last line is
// no record.
QList<QStringList> parseCsv(const QString& text);

// The records of a UTF-8 file (resource paths included); throws RuntimeError (FileNotFound)
// when it cannot be read.
QList<QStringList> readCsvFile(const QString& path);
