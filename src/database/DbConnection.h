#pragma once

#include <QList>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>

class QSqlDatabase;

// Rows as a query delivers them; a database Null is an invalid QVariant.
struct RowSet {
    QStringList fields;
    QList<QVariantList> rows;
};

// One SQLite connection to a database file, opened by its first use. Every value reaches SQL
// as a bound parameter; the statements themselves are fixed texts of the program.
class DbConnection {
public:
    DbConnection();
    ~DbConnection();
    DbConnection(const DbConnection&) = delete;
    DbConnection& operator=(const DbConnection&) = delete;

    // Names the database file; `onOpen` runs each time the connection opens, before any other
    // statement, and a failure of it closes the connection again. Throws RuntimeError when
    // SQLite is not available.
    void setUp(const QString& path, std::function<void(DbConnection&)> onOpen = {});

    // Runs one statement with its values bound in order; returns the number of rows changed.
    int execute(const QString& sql, const QVariantList& values = {});
    RowSet select(const QString& sql, const QVariantList& values = {});
    // Runs `work` as one transaction and commits what it wrote, also when it fails (the failure
    // then goes on to the caller): many small writes cost one write to disk.
    void batch(const std::function<void()>& work);
    // The rowid of the row that the last INSERT on this connection added.
    QVariant lastInsertId() const { return lastInsertId_; }

private:
    // Opens the connection on first use; a missing file is a failure, never a new database.
    QSqlDatabase database();

    QString name_;
    QString path_;
    std::function<void(DbConnection&)> onOpen_;
    QVariant lastInsertId_;
};

// A table or column name as SQL text: in double quotes. Only the program's own names are ever
// quoted; values are always bound.
QString quotedIdentifier(const QString& identifier);
