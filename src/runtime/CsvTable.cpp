#include "runtime/CsvTable.h"

#include "runtime/Csv.h"
#include "runtime/Numbers.h"

#include <QFileInfo>
#include <QHash>

namespace {

bool isBlankLine(const CsvRecord& record) {
    return record.fields.size() == 1 && record.fields[0].trimmed().isEmpty();
}

} // namespace

QList<CsvTableRow> parseCsvTable(const QString& text, const QString& fileName,
                                 const QList<CsvColumn>& columns, QStringList& problems) {
    QList<CsvRecord> records = parseCsvRecords(text);
    records.removeIf(isBlankLine);
    const auto at = [&](int line) {
        return fileName + QStringLiteral(" line ") + QString::number(line) + QStringLiteral(": ");
    };
    if (records.isEmpty()) {
        problems << fileName + QStringLiteral(" is empty: it holds not even its header line");
        return {};
    }

    // Where each column asked for lies, and its spelling in the header.
    const CsvRecord& header = records[0];
    QList<qsizetype> index;
    QStringList names;
    for (const CsvColumn& column : columns) {
        qsizetype found = -1;
        for (qsizetype f = 0; f < header.fields.size(); ++f) {
            if (header.fields[f].trimmed().compare(column.name, Qt::CaseInsensitive) != 0) continue;
            if (found >= 0) {
                problems << at(header.line) + QStringLiteral("the header names the column ") +
                                column.name + QStringLiteral(" twice");
                return {};
            }
            found = f;
        }
        if (found < 0) {
            problems << at(header.line) + QStringLiteral("the header names no column ") +
                            column.name;
            return {};
        }
        index << found;
        names << header.fields[found].trimmed();
    }

    QList<CsvTableRow> rows;
    QHash<QStringList, int> keyLines; // the line of each key, lower-cased
    for (qsizetype r = 1; r < records.size(); ++r) {
        const CsvRecord& record = records[r];
        if (record.fields.size() != header.fields.size()) {
            problems << at(record.line) +
                            QStringLiteral("the row holds %1 fields where the header names %2")
                                .arg(record.fields.size())
                                .arg(header.fields.size());
            break;
        }
        CsvTableRow row{record.line, {}, {}, {}, {}};
        QStringList named; // the key fields with their columns' names
        const qsizetype before = problems.size();
        for (qsizetype c = 0; c < columns.size(); ++c) {
            const QString field = record.fields[index[c]].trimmed();
            const CsvColumn::Holds holds = columns[c].holds;
            if (holds == CsvColumn::Holds::Key) {
                if (field.isEmpty())
                    problems << at(record.line) + names[c] + QStringLiteral(" is blank");
                row.keys << field;
                named << names[c] + QLatin1Char(' ') + field;
            } else if (holds == CsvColumn::Holds::Text) {
                row.texts << field;
            } else if (holds == CsvColumn::Holds::Value && field.isEmpty()) {
                row.values << std::nullopt;
            } else if (const std::optional<double> number = rt::ToNumber(field)) {
                if (holds == CsvColumn::Holds::Value)
                    row.values << number;
                else
                    row.numbers << *number;
            } else {
                problems << at(record.line) + names[c] +
                                (field.isEmpty() ? QStringLiteral(" is blank")
                                                 : QStringLiteral(" is \"%1\"").arg(field)) +
                                QStringLiteral(", not a number");
            }
        }
        if (problems.size() > before) continue;
        QStringList key;
        for (const QString& k : std::as_const(row.keys))
            key << k.toLower();
        if (const auto first = keyLines.constFind(key); first != keyLines.constEnd()) {
            problems << at(record.line) +
                            QStringLiteral("a second row for %1 (the first is line %2)")
                                .arg(named.join(QStringLiteral(", ")), QString::number(*first));
            continue;
        }
        keyLines.insert(key, record.line);
        rows << row;
    }
    return rows;
}

QList<CsvTableRow> readCsvTable(const QString& path, const QList<CsvColumn>& columns,
                                QStringList& problems) {
    return parseCsvTable(readCsvText(path), QFileInfo(path).fileName(), columns, problems);
}
