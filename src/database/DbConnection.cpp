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
    forgetStatements();
    if (!QSqlDatabase::contains(name_)) return;
    QSqlDatabase::database(name_, false).close();
    QSqlDatabase::removeDatabase(name_);
}

void DbConnection::setUp(const QString& path, std::function<void(DbConnection&)> onOpen) {
    forgetStatements();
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
    // Statements prepared on an earlier opening died with it.
    forgetStatements();
    if (!QFileInfo(path_).isFile())
        throw RuntimeError(ErrNo::FileNotFound, QStringLiteral("Database not found: ") + path_);
    if (!db.open()) engineFailure(db.lastError(), path_);
    if (onOpen_) {
        try {
            onOpen_(*this);
        } catch (...) {
            forgetStatements();
            db.close();
            throw;
        }
    }
    return db;
}

void DbConnection::forgetStatements() {
    statements_.clear();
}

QSqlQuery& DbConnection::prepared(const QString& sql, qsizetype valueCount) {
    const std::pair key(sql, valueCount);
    if (const auto found = statements_.constFind(key); found != statements_.cend()) return **found;
    auto query = std::make_shared<QSqlQuery>(database());
    query->setForwardOnly(true);
    if (!query->prepare(sql)) engineFailure(query->lastError(), sql);
    // The program's statements are a few dozen texts; a bound keeps a mistake from growing it.
    if (statements_.size() >= 256) forgetStatements();
    return *statements_.insert(key, std::move(query)).value();
}

namespace {

// Runs the prepared statement with `values` in its positions; a failure leaves it reset.
void run(QSqlQuery& query, const QString& sql, const QVariantList& values) {
    for (qsizetype i = 0; i < values.size(); ++i)
        query.bindValue(int(i), values[i]);
    if (!query.exec()) {
        const QSqlError error = query.lastError();
        query.finish();
        engineFailure(error, sql);
    }
}

} // namespace

int DbConnection::execute(const QString& sql, const QVariantList& values) {
    database(); // opens the connection, which forgets the statements of an earlier opening
    QSqlQuery& query = prepared(sql, values.size());
    run(query, sql, values);
    lastInsertId_ = query.lastInsertId();
    const int changed = query.numRowsAffected();
    query.finish();
    return changed;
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
    database();
    QSqlQuery& query = prepared(sql, values.size());
    run(query, sql, values);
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
    const QSqlError error = query.lastError();
    // Reset, so that the statement holds no read of the database between runs.
    query.finish();
    if (error.isValid()) engineFailure(error, sql);
    return result;
}
