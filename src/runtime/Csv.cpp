#include "runtime/Csv.h"

#include "runtime/ReadingFile.h"
#include "runtime/RuntimeError.h"

QList<CsvRecord> parseCsvRecords(const QString& text) {
    QList<CsvRecord> records;
    CsvRecord record{1, {}};
    QString field;
    int line = 1;             // of the character read
    bool quoted = false;      // inside a quoted field
    bool lineHasData = false; // the record holds at least one character or separator
    const qsizetype n = text.size();
    const auto isLineEnd = [&](qsizetype i) {
        // CR LF ends one line, at its LF.
        return text[i] == QLatin1Char('\n') ||
               (text[i] == QLatin1Char('\r') && (i + 1 == n || text[i + 1] != QLatin1Char('\n')));
    };
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c != QLatin1Char('"')) {
                field += c;
                if (isLineEnd(i)) ++line;
            } else if (i + 1 < n && text[i + 1] == QLatin1Char('"')) {
                field += c;
                ++i;
            } else {
                quoted = false;
            }
            continue;
        }
        if (c == QLatin1Char('"')) {
            quoted = true;
            lineHasData = true;
        } else if (c == QLatin1Char(',')) {
            record.fields << field;
            field.clear();
            lineHasData = true;
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n')) ++i;
            if (lineHasData || !field.isEmpty()) {
                record.fields << field;
                records << record;
            }
            ++line;
            record = {line, {}};
            field.clear();
            lineHasData = false;
        } else {
            field += c;
        }
    }
    if (lineHasData || !field.isEmpty()) {
        record.fields << field;
        records << record;
    }
    return records;
}

QList<QStringList> parseCsv(const QString& text) {
    QList<QStringList> records;
    for (CsvRecord& r : parseCsvRecords(text))
        records << std::move(r.fields);
    return records;
}

QString csvText(const QByteArray& bytes) {
    QString text = QString::fromUtf8(bytes);
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    return text;
}

QByteArray readCsvBytes(const QString& path) {
    rt::ReadingFile file(path);
    if (file.open()) return file.readAll();
    if (file.isNoRegularFile()) throw readFailure(path, file.errorString());
    throw RuntimeError(ErrNo::FileNotFound, QStringLiteral("File not found: ") + path);
}

QString readCsvText(const QString& path) {
    return csvText(readCsvBytes(path));
}

QList<QStringList> readCsvFile(const QString& path) {
    return parseCsv(readCsvText(path));
}
