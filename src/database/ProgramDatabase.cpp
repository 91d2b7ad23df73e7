#include "database/ProgramDatabase.h"

#include "database/DbConnection.h"
#include "runtime/Csv.h"
#include "runtime/ReplacingFile.h"
#include "runtime/RuntimeError.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>

namespace {

// The tables whose rows come with the program: an upgrade replaces them with the shipped rows,
// and so does a program whose shipped rows differ from those the database holds. Every other
// seeded table holds the user's rows and is seeded only when it is created.
const QStringList ShippedTables = {QStringLiteral("POINTER"),  QStringLiteral("NUC_CLAS"),
                                   QStringLiteral("NUC_SIZE"), QStringLiteral("AGRIDATA"),
                                   QStringLiteral("AGRISRC"),  QStringLiteral("SRCCOUNT"),
                                   QStringLiteral("YEAR"),     QStringLiteral("popDirs")};

// The table that holds the digest of the shipped rows the database was last loaded with.
const QString DigestTable = QStringLiteral("ShippedLibrary");

[[noreturn]] void fail(const QString& what) {
    throw RuntimeError(ErrNo::PathFileAccess, what);
}

QString schemaText() {
    QFile schemaFile(QStringLiteral(":/schema.sql"));
    if (!schemaFile.open(QIODevice::ReadOnly)) fail(QStringLiteral("The schema is missing"));
    return QString::fromUtf8(schemaFile.readAll());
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

// A schema statement's kind ("TABLE", "VIEW", ...) and object name; empty for other statements.
struct SchemaObject {
    QString kind;
    QString name;
};

SchemaObject schemaObject(const QString& statement) {
    static const QRegularExpression create(
        QStringLiteral("^CREATE\\s+(TABLE|VIEW|INDEX|TRIGGER)\\s+(\\w+)"),
        QRegularExpression::CaseInsensitiveOption);
    const QRegularExpressionMatch m = create.match(statement);
    if (!m.hasMatch()) return {};
    return {m.captured(1).toUpper(), m.captured(2)};
}

// The field definitions of a CREATE TABLE statement ("NAME TEXT COLLATE NOCASE"), without the
// table constraints.
QStringList fieldDefinitions(const QString& createTable) {
    const qsizetype open = createTable.indexOf(QLatin1Char('('));
    const qsizetype close = createTable.lastIndexOf(QLatin1Char(')'));
    QStringList fields;
    QString current;
    int depth = 0;
    for (qsizetype i = open + 1; i < close; ++i) {
        const QChar c = createTable[i];
        if (c == QLatin1Char('(')) ++depth;
        if (c == QLatin1Char(')')) --depth;
        if (c == QLatin1Char(',') && depth == 0) {
            fields << current.simplified();
            current.clear();
        } else {
            current += c;
        }
    }
    fields << current.simplified();
    static const QRegularExpression constraint(
        QStringLiteral("^(PRIMARY|UNIQUE|CHECK|FOREIGN|CONSTRAINT)\\b"),
        QRegularExpression::CaseInsensitiveOption);
    fields.removeIf([](const QString& f) { return f.isEmpty() || constraint.match(f).hasMatch(); });
    return fields;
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

QString seedResource(const QString& table) {
    QDirIterator seeds(QStringLiteral(":/seed"), {QStringLiteral("*.csv")}, QDir::Files);
    while (seeds.hasNext()) {
        const QString resource = seeds.next();
        if (QFileInfo(resource).completeBaseName().compare(table, Qt::CaseInsensitive) == 0)
            return resource;
    }
    return {};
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

void seedTable(DbConnection& db, const QString& table) {
    const QString resource = seedResource(table);
    if (!resource.isEmpty()) loadSeed(db, resource);
}

// The SHA-256 of the shipped tables' seed files, in hex.
QString shippedDigest() {
    static const QString digest = [] {
        QCryptographicHash hash(QCryptographicHash::Sha256);
        for (const QString& table : ShippedTables) {
            QFile seed(seedResource(table));
            if (!seed.open(QIODevice::ReadOnly))
                fail(QStringLiteral("The seed rows of ") + table + QStringLiteral(" are missing"));
            hash.addData(table.toUtf8());
            hash.addData(seed.readAll());
        }
        return QString::fromLatin1(hash.result().toHex());
    }();
    return digest;
}

QString storedDigest(DbConnection& db) {
    return db.select(QStringLiteral("SELECT Digest FROM ") + quotedIdentifier(DigestTable))
        .rows.value(0)
        .value(0)
        .toString();
}

// Replaces the shipped tables' rows with the program's and records their digest.
void reloadShippedTables(DbConnection& db) {
    for (const QString& table : ShippedTables) {
        db.execute(QStringLiteral("DELETE FROM ") + quotedIdentifier(table));
        seedTable(db, table);
    }
    db.execute(QStringLiteral("DELETE FROM ") + quotedIdentifier(DigestTable));
    db.execute(QStringLiteral("INSERT INTO ") + quotedIdentifier(DigestTable) +
                   QStringLiteral(" (Digest) VALUES (?)"),
               {shippedDigest()});
}

int storedVersion(DbConnection& db) {
    return db.select(QStringLiteral("PRAGMA user_version")).rows.value(0).value(0).toInt();
}

// Runs `change` as one transaction: all of it or nothing.
template <class Change> void inTransaction(DbConnection& db, Change&& change) {
    db.execute(QStringLiteral("BEGIN"));
    try {
        change();
        db.execute(QStringLiteral("COMMIT"));
    } catch (...) {
        db.execute(QStringLiteral("ROLLBACK"));
        throw;
    }
}

// Builds the database in the empty file at `path`, which is an empty SQLite database.
void build(const QString& path) {
    DbConnection db;
    db.setUp(path);
    inTransaction(db, [&] {
        for (const QString& statement : statements(schemaText())) {
            db.execute(statement);
            const SchemaObject object = schemaObject(statement);
            if (object.kind == u"TABLE") seedTable(db, object.name);
        }
        db.execute(QStringLiteral("INSERT INTO ") + quotedIdentifier(DigestTable) +
                       QStringLiteral(" (Digest) VALUES (?)"),
                   {shippedDigest()});
    });
}

void upgrade(DbConnection& db) {
    for (const QString& statement : statements(schemaText())) {
        const SchemaObject object = schemaObject(statement);
        if (object.kind == u"TABLE") {
            QString tableName;
            const QStringList columns = tableColumns(db, object.name, tableName);
            if (columns.isEmpty()) {
                db.execute(statement);
                seedTable(db, object.name);
                continue;
            }
            for (const QString& field : fieldDefinitions(statement)) {
                const QString name = field.section(QLatin1Char(' '), 0, 0);
                if (!columns.contains(name, Qt::CaseInsensitive))
                    db.execute(QStringLiteral("ALTER TABLE ") + quotedIdentifier(tableName) +
                               QStringLiteral(" ADD COLUMN ") + field);
            }
        } else if (!object.kind.isEmpty()) {
            db.execute(QStringLiteral("DROP ") + object.kind + QStringLiteral(" IF EXISTS ") +
                       quotedIdentifier(object.name));
            db.execute(statement);
        } else {
            db.execute(statement); // the version stamp
        }
    }
    reloadShippedTables(db);
}

} // namespace

int programSchemaVersion() {
    static const int version = [] {
        static const QRegularExpression stamp(
            QStringLiteral("PRAGMA\\s+user_version\\s*=\\s*(\\d+)"),
            QRegularExpression::CaseInsensitiveOption);
        return stamp.match(schemaText()).captured(1).toInt();
    }();
    return version;
}

void createProgramDatabase(const QString& dbPath) {
    if (QFileInfo::exists(dbPath)) fail(QStringLiteral("The database already exists: ") + dbPath);
    // Built in the writer's hidden file, which a failure removes, and put in place once whole.
    rt::ReplacingFile file(dbPath);
    if (!file.open())
        fail(QStringLiteral("Cannot write ") + dbPath + QStringLiteral(": ") + file.errorString());
    build(file.hiddenPath());
    if (!file.commit())
        fail(QStringLiteral("Cannot write ") + dbPath + QStringLiteral(": ") + file.errorString());
}

void upgradeProgramDatabase(DbConnection& db) {
    const int version = storedVersion(db);
    if (version == programSchemaVersion()) {
        // Datasets are saved with the database's library and run against the program folder's
        // copy of the shipped one: the two never part.
        if (storedDigest(db) != shippedDigest())
            inTransaction(db, [&] { reloadShippedTables(db); });
        return;
    }
    if (version > programSchemaVersion())
        throw RuntimeError(ErrNo::Engine,
                           QStringLiteral("The program database was written by a newer version "
                                          "of TORIX-PC (database version %1, this program knows "
                                          "version %2); it was left unchanged.")
                               .arg(version)
                               .arg(programSchemaVersion()));
    inTransaction(db, [&] { upgrade(db); });
}

void upgradeProgramDatabase(const QString& dbPath) {
    DbConnection db;
    db.setUp(dbPath);
    upgradeProgramDatabase(db);
}
