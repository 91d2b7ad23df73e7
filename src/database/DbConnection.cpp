#include "database/DbConnection.h"

#include "runtime/RuntimeError.h"

#include <QAtomicInteger>
#include <QFileInfo>
#include <QSqlDatabase>
#include <QSqlError>
#include <QSqlQuery>
#include <QSqlRecord>

namespace {

[[noreturn]] void engineFailure(const QSqlError& error, const QString& sql) {
    throw RuntimeError(ErrNo::Engine, error.text() + QStringLiteral(" (") + sql + QLatin1Char(')'));
}

QVariant nullAsInvalid(const QVariant& v) {
    return v.isNull() ? QVariant() : v;
}

} // namespace

QString quotedIdentifier(const QString& identifier) {
    return QLatin1Char('"') + identifier + QLatin1Char('"');
}

DbConnection::DbConnection() {
    static QAtomicInteger<int> counter;
    name_ = QStringLiteral("torix-db-%1").arg(counter.fetchAndAddRelaxed(1));
}

DbConnection::~DbConnection() {
    if (!QSqlDatabase::contains(name_)) return;
    QSqlDatabase::database(name_, false).close();
    QSqlDatabase::removeDatabase(name_);
}

void DbConnection::setUp(const QString& path, std::function<void(DbConnection&)> onOpen) {
    path_ = path;
    onOpen_ = std::move(onOpen);
    QSqlDatabase db = QSqlDatabase::addDatabase(QStringLiteral("QSQLITE"), name_);
    if (!db.isValid())
        throw RuntimeError(ErrNo::Engine, QStringLiteral("The SQLite driver is not available"));
    db.setDatabaseName(path);
}

QSqlDatabase DbConnection::database() {
    QSqlDatabase db = QSqlDatabase::database(name_, false);
    if (!db.isValid())
        throw RuntimeError(ErrNo::Engine, QStringLiteral("The database connection is not set up"));
    if (db.isOpen()) return db;
    if (!QFileInfo(path_).isFile())
        throw RuntimeError(ErrNo::FileNotFound, QStringLiteral("Database not found: ") + path_);
    if (!db.open()) engineFailure(db.lastError(), path_);
    if (onOpen_) {
        try {
            onOpen_(*this);
        } catch (...) {
            db.close();
            throw;
        }
    }
    return db;
}

int DbConnection::execute(const QString& sql, const QVariantList& values) {
    QSqlQuery query(database());
    if (!query.prepare(sql)) engineFailure(query.lastError(), sql);
    for (const QVariant& v : values)
        query.addBindValue(v);
    if (!query.exec()) engineFailure(query.lastError(), sql);
    lastInsertId_ = query.lastInsertId();
    return query.numRowsAffected();
}

void DbConnection::batch(const std::function<void()>& work) {
    execute(QStringLiteral("BEGIN"));
    try {
        work();
    } catch (...) {
        execute(QStringLiteral("COMMIT"));
        throw;
    }
    execute(QStringLiteral("COMMIT"));
}

RowSet DbConnection::select(const QString& sql, const QVariantList& values) {
    QSqlQuery query(database());
    query.setForwardOnly(true);
    if (!query.prepare(sql)) engineFailure(query.lastError(), sql);
    for (const QVariant& v : values)
        query.addBindValue(v);
    if (!query.exec()) engineFailure(query.lastError(), sql);
    RowSet result;
    const QSqlRecord record = query.record();
    for (int i = 0; i < record.count(); ++i)
        result.fields << record.fieldName(i);
    while (query.next()) {
        QVariantList row;
        row.reserve(record.count());
        for (int i = 0; i < record.count(); ++i)
            row << nullAsInvalid(query.value(i));
        result.rows << row;
    }
    if (query.lastError().isValid()) engineFailure(query.lastError(), sql);
    return result;
}
