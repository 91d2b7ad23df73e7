#include "runtime/Csv.h"

#include "runtime/ReadingFile.h"
#include "runtime/RuntimeError.h"

#include <deque>

void forEachCsvRecord(const QString& text, const CsvRecordVisitor& visit) {
    const QChar* const s = text.constData();
    const qsizetype n = text.size();
    // CR LF ends one line, at its LF.
    const auto isLineEnd = [&](qsizetype i) {
        return s[i] == QLatin1Char('\n') ||
               (s[i] == QLatin1Char('\r') && (i + 1 == n || s[i + 1] != QLatin1Char('\n')));
    };
    const auto isSpecial = [](QChar c) {
        return c == QLatin1Char('"') || c == QLatin1Char(',') || c == QLatin1Char('\r') ||
               c == QLatin1Char('\n');
    };

    // A field is made of spans of the text: one span is shown as it lies there, and only a field
    // of several (quotes doubled or around part of it) is copied together.
    QList<QStringView> fields;
    QList<QStringView> spans;
    std::deque<QString> joined; // the fields copied together, while their record is visited
    const auto endField = [&] {
        if (spans.size() <= 1) {
            fields << (spans.isEmpty() ? QStringView() : spans[0]);
        } else {
            QString& field = joined.emplace_back();
            for (QStringView span : std::as_const(spans))
                field += span;
            fields << QStringView(field);
        }
        spans.clear();
    };
    int line = 1;             // of the character read
    int recordLine = 1;       // on which the record begins
    bool lineHasData = false; // the record holds at least one character or separator
    const auto endRecord = [&] {
        endField();
        visit(recordLine, fields);
        fields.clear();
        joined.clear();
    };
    qsizetype i = 0;
    while (i < n) {
        const QChar c = s[i];
        if (c == QLatin1Char('"')) {
            // A quoted part, to its closing quote: a doubled quote stands for one.
            lineHasData = true;
            for (++i;;) {
                qsizetype end = i;
                for (; end < n && s[end] != QLatin1Char('"'); ++end)
                    if (isLineEnd(end)) ++line;
                if (end > i) spans << QStringView(s + i, end - i);
                i = end + 1;
                if (i >= n || s[i] != QLatin1Char('"')) break;
                spans << QStringView(s + i, 1);
                ++i;
            }
        } else if (c == QLatin1Char(',')) {
            endField();
            lineHasData = true;
            ++i;
        } else if (c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
            if (c == QLatin1Char('\r') && i + 1 < n && s[i + 1] == QLatin1Char('\n')) ++i;
            if (lineHasData || !spans.isEmpty()) endRecord();
            spans.clear();
            ++line;
            recordLine = line;
            lineHasData = false;
            ++i;
        } else {
            qsizetype end = i + 1;
            while (end < n && !isSpecial(s[end]))
                ++end;
            spans << QStringView(s + i, end - i);
            i = end;
        }
    }
    if (lineHasData || !spans.isEmpty()) endRecord();
}

QList<CsvRecord> parseCsvRecords(const QString& text) {
    QList<CsvRecord> records;
    forEachCsvRecord(text, [&](int line, const QList<QStringView>& fields) {
        CsvRecord& record = records.emplace_back(CsvRecord{line, {}});
        record.fields.reserve(fields.size());
        for (QStringView field : fields)
            record.fields << field.toString();
    });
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
