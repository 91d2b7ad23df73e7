#include "runtime/CsvTable.h"

#include "runtime/Csv.h"
#include "runtime/Numbers.h"

#include <QFileInfo>
#include <QHash>

namespace {

bool isBlankLine(const QList<QStringView>& fields) {
    return fields.size() == 1 && fields[0].trimmed().isEmpty();
}

} // namespace

QList<CsvTableRow> parseCsvTable(const QString& text, const QString& fileName,
                                 const QList<CsvColumn>& columns, QStringList& problems) {
    const auto at = [&](int line) {
        return fileName + QStringLiteral(" line ") + QString::number(line) + QStringLiteral(": ");
    };
    // Where each column asked for lies, and its spelling in the header.
    QList<qsizetype> index;
    QStringList names;
    qsizetype headerFields = -1; // before the header
    bool stopped = false;        // nothing after a fault that the rows after it share
    QList<CsvTableRow> rows;
    // The line of each key, its fields lower-cased and joined by a control character no key holds.
    QHash<QString, int> keyLines;

    const auto header = [&](int line, const QList<QStringView>& fields) {
        headerFields = fields.size();
        for (const CsvColumn& column : columns) {
            qsizetype found = -1;
            for (qsizetype f = 0; f < fields.size(); ++f) {
                if (fields[f].trimmed().compare(column.name, Qt::CaseInsensitive) != 0) continue;
                if (found >= 0) {
                    problems << at(line) + QStringLiteral("the header names the column ") +
                                    column.name + QStringLiteral(" twice");
                    stopped = true;
                    return;
                }
                found = f;
            }
            if (found < 0) {
                problems << at(line) + QStringLiteral("the header names no column ") + column.name;
                stopped = true;
                return;
            }
            index << found;
            names << fields[found].trimmed().toString();
        }
    };

    const auto row = [&](int line, const QList<QStringView>& fields) {
        if (fields.size() != headerFields) {
            problems << at(line) +
                            QStringLiteral("the row holds %1 fields where the header names %2")
                                .arg(fields.size())
                                .arg(headerFields);
            stopped = true;
            return;
        }
        CsvTableRow read{line, {}, {}, {}, {}};
        const qsizetype before = problems.size();
        for (qsizetype c = 0; c < columns.size(); ++c) {
            const QStringView field = fields[index[c]].trimmed();
            const CsvColumn::Holds holds = columns[c].holds;
            if (holds == CsvColumn::Holds::Key) {
                if (field.isEmpty()) problems << at(line) + names[c] + QStringLiteral(" is blank");
                read.keys << field.toString();
            } else if (holds == CsvColumn::Holds::Text) {
                read.texts << field.toString();
            } else if (holds == CsvColumn::Holds::Value && field.isEmpty()) {
                read.values << std::nullopt;
            } else if (const std::optional<double> number = rt::ToNumber(field.toString())) {
                if (holds == CsvColumn::Holds::Value)
                    read.values << number;
                else
                    read.numbers << *number;
            } else {
                problems << at(line) + names[c] +
                                (field.isEmpty() ? QStringLiteral(" is blank")
                                                 : QStringLiteral(" is \"%1\"").arg(field)) +
                                QStringLiteral(", not a number");
            }
        }
        if (problems.size() > before) return;
        const QString key = read.keys.join(QChar(0x1f)).toLower();
        if (const auto first = keyLines.constFind(key); first != keyLines.constEnd()) {
            QStringList named; // the key fields with their columns' names
            for (qsizetype c = 0, k = 0; c < columns.size(); ++c)
                if (columns[c].holds == CsvColumn::Holds::Key)
                    named << names[c] + QLatin1Char(' ') + read.keys[k++];
            problems << at(line) +
                            QStringLiteral("a second row for %1 (the first is line %2)")
                                .arg(named.join(QStringLiteral(", ")), QString::number(*first));
            return;
        }
        keyLines.insert(key, line);
        rows << std::move(read);
    };

    forEachCsvRecord(text, [&](int line, const QList<QStringView>& fields) {
        if (stopped || isBlankLine(fields)) return;
        if (headerFields < 0)
            header(line, fields);
        else
            row(line, fields);
    });
    if (headerFields < 0)
        problems << fileName + QStringLiteral(" is empty: it holds not even its header line");
    return rows;
}

QList<CsvTableRow> readCsvTable(const QString& path, const QList<CsvColumn>& columns,
                                QStringList& problems) {
    return parseCsvTable(readCsvText(path), QFileInfo(path).fileName(), columns, problems);
}
