#include "runtime/Csv.h"

#include "runtime/RuntimeError.h"

#include <QFile>

QList<QStringList> parseCsv(const QString& text) {
    QList<QStringList> records;
    QStringList record;
    QString field;
    bool quoted = false;      // inside a quoted field
    bool lineHasData = false; // the record holds at least one character or separator
    const qsizetype n = text.size();
    for (qsizetype i = 0; i < n; ++i) {
        const QChar c = text[i];
        if (quoted) {
            if (c != QLatin1Char('"')) {
                field += c;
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
            record << field;
            field.clear();
            lineHasData = true;
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && i + 1 < n && text[i + 1] == QLatin1Char('\n')) ++i;
            if (lineHasData || !field.isEmpty()) records << (record << field);
            record.clear();
            field.clear();
            lineHasData = false;
        } else {
            field += c;
        }
    }
    if (lineHasData || !field.isEmpty()) records << (record << field);
    return records;
}

QList<QStringList> readCsvFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly))
        throw RuntimeError(ErrNo::FileNotFound, QStringLiteral("File not found: ") + path);
    QString text = QString::fromUtf8(file.readAll());
    if (text.startsWith(QChar(0xFEFF))) text.remove(0, 1);
    return parseCsv(text);
}
