#pragma once

#include "database/DbConnection.h"
#include "runtime/RuntimeError.h"

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <functional>
#include <memory>
#include <optional>

// The rows of a table, view or query with a current row, a filter and a search, kept between
// callers. Field names are matched without regard to case. A recordset over a table or an
// updatable view writes every stored row straight to its base table, keyed by rowid; other
// recordsets are read-only.
//
// Positions: before the first row (bof), on a row, or past the last (eof); an empty recordset
// is at both ends. An assigned value is held in the current row and stored by update(), and
// also when the recordset moves to another row, filters, searches, adds a row, requeries or
// closes. A failed store drops the held values (or the new row) and throws.
class Recordset : public QObject {
    Q_OBJECT
public:
    using Reader = std::function<RowSet()>;

    // A read-only recordset over `sql`; its placeholders take the values of setParameters().
    Recordset(const QString& name, DbConnection& db, const QString& sql);
    // An updatable recordset over `source`, a table or a view whose first column "__key" is
    // the rowid of `baseTable`.
    Recordset(const QString& name, DbConnection& db, const QString& source,
              const QString& baseTable);
    // A read-only recordset over rows that code supplies.
    Recordset(const QString& name, Reader reader);
    ~Recordset() override;

    const QString& name() const { return name_; }
    bool isUpdatable() const { return !baseTable_.isEmpty(); }
    void setParameters(const QVariantList& values) { parameters_ = values; }

    bool isOpen() const { return open_; }
    // Reads the rows; the first row becomes current. Fails when already open.
    void open();
    // Drops the rows and the filter, so that the next open gives a fresh view. Fails when not
    // open.
    void close();
    // Reads the rows again, keeping the filter; the first row becomes current.
    void requery();
    // Reads the values of the rows held again; rows gone from the table are dropped and the
    // current row stays current.
    void resync();

    int recordCount() const;
    bool bof() const;
    bool eof() const;
    // The current row, 0 .. recordCount() - 1; -1 at bof, recordCount() at eof.
    int currentRow() const { return position_; }

    // moveFirst and moveLast fail on an empty recordset, moveNext at eof.
    void moveFirst();
    void moveNext();
    void moveLast();
    // Makes row `row` (0 .. recordCount() - 1) current.
    void moveTo(int row);

    const QStringList& fieldNames() const { return fields_; }
    int fieldCount() const { return int(fields_.size()); }
    // The position of a field; fails when there is none of that name.
    int fieldIndex(const QString& field) const;

    // The current row's value; fails when there is no current row.
    QVariant value(const QString& field) const;
    QVariant value(int column) const;
    // A value of any row, for grids; the current row does not change.
    QVariant valueAt(int row, int column) const;
    void setValue(const QString& field, const QVariant& value);
    void setValue(int column, const QVariant& value);

    // Keeps only the rows whose field equals the value: text without regard to case, numbers
    // numerically, Null never. The first row becomes current.
    void filter(const QString& field, const QVariant& value);
    void clearFilter();
    // Searches forward from the current row (itself included) for a row whose field equals the
    // value as filter() compares; stops on it and returns true, or stops at eof.
    bool find(const QString& field, const QVariant& value);

    // Appends a new row and makes it current; it reaches the table when it is stored.
    void addNew();
    // Stores the current row's assigned values (or the new row).
    void update();
    // Deletes the current row from the table at once. No row is current until the next move;
    // moveNext then goes to the row that followed it.
    void deleteCurrent();

    // A second, open recordset over the same source with the rows and filter this one holds,
    // standing on its first row. It must not outlive the connection it runs on.
    std::unique_ptr<Recordset> clone();

signals:
    // Around any change of the rows shown (open, close, requery, filter, add, delete).
    void aboutToReset();
    void reset();
    void currentRowChanged(int row);
    // A value of the row changed.
    void rowChanged(int row);

private:
    struct Row {
        QVariant key;
        QVariantList values;
        bool isNew = false;
        bool deleted = false;
    };
    struct Filter {
        int column;
        QVariant value;
    };

    [[noreturn]] void fail(int number, const QString& what) const; // "The recordset NAME what"
    void requireOpen() const;
    void requireUpdatable() const;
    void requireColumn(int column) const;
    int currentIndex() const; // index into rows_ of the current row; fails when none
    void load();
    void applyFilter();
    void storePending();
    void store(Row& row);
    void reread(Row& row);
    void setPosition(int row);
    template <class Change> void resetting(Change&& change);

    QString name_;
    DbConnection* db_ = nullptr;
    QString source_;    // SQL of a read-only recordset, or the table or view of an updatable one
    QString baseTable_; // empty: read-only
    Reader reader_;
    QVariantList parameters_;

    bool open_ = false;
    QStringList fields_;
    QList<Row> rows_;
    QList<int> visible_; // indices into rows_ that pass the filter, in order
    int position_ = -1;  // index into visible_
    bool currentDeleted_ = false;
    QList<int> assigned_; // columns assigned in the current row since it was stored
    bool pending_ = false;
    std::optional<Filter> filter_;
};
