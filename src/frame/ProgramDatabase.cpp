#include "frame/ProgramDatabase.h"

#include "frame/Recordset.h"
#include "runtime/Csv.h"
#include "runtime/RuntimeError.h"

#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace {

[[noreturn]] void fail(const QString& what) {
    throw RuntimeError(ErrNo::PathFileAccess, what);
}

// The statements of an SQL script: "--" comments dropped, split at the semicolons that stand
// outside quotes.
QStringList statements(const QString& script) {
    QStringList result;
    QString current;
    QChar quote;
    for (qsizetype i = 0; i < script.size(); ++i) {
        const QChar c = script[i];
        if (!quote.isNull()) {
            if (c == quote) quote = QChar();
        } else if (c == QLatin1Char('\'') || c == QLatin1Char('"')) {
            quote = c;
        } else if (c == QLatin1Char('-') && script.mid(i, 2) == QLatin1String("--")) {
            while (i < script.size() && script[i] != QLatin1Char('\n'))
                ++i;
            continue;
        } else if (c == QLatin1Char(';')) {
            if (!current.trimmed().isEmpty()) result << current.trimmed();
            current.clear();
            continue;
        }
        current += c;
    }
    if (!current.trimmed().isEmpty()) result << current.trimmed();
    return result;
}

// The table's own spelling of its name and of its columns, or an empty list when there is no
// such table.
QStringList tableColumns(DbConnection& db, const QString& name, QString& tableName) {
    const RowSet tables =
        db.select(QStringLiteral("SELECT name FROM sqlite_master WHERE type = 'table' AND name = ? "
                                 "COLLATE NOCASE"),
                  {name});
    if (tables.rows.isEmpty()) return {};
    tableName = tables.rows.first().first().toString();
    QStringList columns;
    const RowSet info =
        db.select(QStringLiteral("SELECT name FROM pragma_table_info(?)"), {tableName});
    for (const QVariantList& row : info.rows)
        columns << row.first().toString();
    return columns;
}

void loadSeed(DbConnection& db, const QString& resource) {
    QString tableName;
    const QStringList columns = tableColumns(db, QFileInfo(resource).completeBaseName(), tableName);
    if (columns.isEmpty()) return; // reference data, not a table
    const QList<QStringList> records = readCsvFile(resource);
    if (records.isEmpty()) return;
    QStringList names;
    for (const QString& header : records.first()) {
        const QString wanted = header.trimmed();
        auto column = std::find_if(columns.begin(), columns.end(), [&](const QString& c) {
            return c.compare(wanted, Qt::CaseInsensitive) == 0;
        });
        if (column == columns.end())
            fail(resource + QStringLiteral(": table ") + tableName +
                 QStringLiteral(" has no field ") + wanted);
        names << quotedIdentifier(*column);
    }
    const QString insert =
        QStringLiteral("INSERT INTO ") + quotedIdentifier(tableName) + QStringLiteral(" (") +
        names.join(QLatin1Char(',')) + QStringLiteral(") VALUES (") +
        QStringList(names.size(), QStringLiteral("?")).join(QLatin1Char(',')) + QLatin1Char(')');
    for (qsizetype r = 1; r < records.size(); ++r) {
        const QStringList& record = records[r];
        if (record.size() != names.size())
            fail(resource + QStringLiteral(": record ") + QString::number(r + 1) +
                 QStringLiteral(" has ") + QString::number(record.size()) +
                 QStringLiteral(" fields, the header ") + QString::number(names.size()));
        QVariantList values;
        for (const QString& field : record)
            values << (field.isEmpty() ? QVariant() : QVariant(field));
        db.execute(insert, values);
    }
}

void build(const QString& path) {
    QFile schemaFile(QStringLiteral(":/schema.sql"));
    if (!schemaFile.open(QIODevice::ReadOnly)) fail(QStringLiteral("The schema is missing"));
    const QString schema = QString::fromUtf8(schemaFile.readAll());

    QFile(path).open(QIODevice::WriteOnly); // an empty file is an empty SQLite database
    DbConnection db;
    db.setUp(path);
    db.execute(QStringLiteral("BEGIN"));
    for (const QString& statement : statements(schema))
        db.execute(statement);
    QDirIterator seeds(QStringLiteral(":/seed"), {QStringLiteral("*.csv")}, QDir::Files);
    while (seeds.hasNext())
        loadSeed(db, seeds.next());
    db.execute(QStringLiteral("COMMIT"));
}

} // namespace

void createProgramDatabase(const QString& dbPath) {
    if (QFileInfo::exists(dbPath)) fail(QStringLiteral("The database already exists: ") + dbPath);
    const QString building = dbPath + QStringLiteral(".building");
    QFile::remove(building);
    try {
        build(building);
    } catch (...) {
        QFile::remove(building);
        throw;
    }
    if (!QFile::rename(building, dbPath)) {
        QFile::remove(building);
        fail(QStringLiteral("Cannot write ") + dbPath);
    }
}
