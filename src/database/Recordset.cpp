#include "database/Recordset.h"

#include "runtime/RuntimeError.h"

namespace {

const QString KeyColumn = QStringLiteral("__key");

bool isNumber(const QVariant& v) {
    switch (v.typeId()) {
    case QMetaType::Int:
    case QMetaType::UInt:
    case QMetaType::LongLong:
    case QMetaType::ULongLong:
    case QMetaType::Double:
        return true;
    default:
        return false;
    }
}

// Whether a stored value equals a searched one: numbers numerically when either is a number
// and both read as numbers, otherwise text without regard to case. Null equals nothing.
bool sameValue(const QVariant& stored, const QVariant& wanted) {
    if (stored.isNull() || wanted.isNull()) return false;
    if (isNumber(stored) || isNumber(wanted)) {
        bool storedOk = false;
        bool wantedOk = false;
        const double a = stored.toDouble(&storedOk);
        const double b = wanted.toDouble(&wantedOk);
        if (storedOk && wantedOk) return a == b;
    }
    return stored.toString().compare(wanted.toString(), Qt::CaseInsensitive) == 0;
}

QVariant nullAsInvalid(const QVariant& v) {
    return v.isNull() ? QVariant() : v;
}

} // namespace

Recordset::Recordset(const QString& name, DbConnection& db, const QString& sql)
    : name_(name), db_(&db), source_(sql) {}

Recordset::Recordset(const QString& name, DbConnection& db, const QString& source,
                     const QString& baseTable)
    : name_(name), db_(&db), source_(source), baseTable_(baseTable) {}

Recordset::Recordset(const QString& name, Reader reader)
    : name_(name), reader_(std::move(reader)) {}

Recordset::~Recordset() = default;

template <class Change> void Recordset::resetting(Change&& change) {
    emit aboutToReset();
    struct Finish {
        Recordset* rs;
        ~Finish() {
            emit rs->reset();
            emit rs->currentRowChanged(rs->position_);
        }
    } finish{this};
    change();
}

void Recordset::fail(int number, const QString& what) const {
    throw RuntimeError(number, QStringLiteral("The recordset ") + name_ + QLatin1Char(' ') + what);
}

void Recordset::requireUpdatable() const {
    if (!isUpdatable()) fail(ErrNo::ReadOnly, QStringLiteral("is read-only"));
}

void Recordset::requireColumn(int column) const {
    if (column < 0 || column >= fields_.size())
        fail(ErrNo::FieldNotFound, QStringLiteral("has no field ") + QString::number(column));
}

void Recordset::requireOpen() const {
    if (!open_) fail(ErrNo::Closed, QStringLiteral("is closed"));
}

int Recordset::currentIndex() const {
    requireOpen();
    if (currentDeleted_ || position_ < 0 || position_ >= visible_.size())
        fail(ErrNo::NoCurrentRow, QStringLiteral("has no current row"));
    return visible_[position_];
}

void Recordset::load() {
    RowSet data;
    if (reader_) {
        data = reader_();
    } else if (!isUpdatable()) {
        data = db_->select(source_, parameters_);
    } else if (source_ == baseTable_) {
        data = db_->select(QStringLiteral("SELECT rowid AS ") + KeyColumn +
                           QStringLiteral(", * FROM ") + quotedIdentifier(baseTable_) +
                           QStringLiteral(" ORDER BY rowid"));
    } else {
        data = db_->select(QStringLiteral("SELECT * FROM ") + quotedIdentifier(source_));
    }
    const bool keyed = isUpdatable();
    if (keyed) data.fields.removeFirst();
    fields_ = data.fields;
    rows_.clear();
    rows_.reserve(data.rows.size());
    for (QVariantList& values : data.rows) {
        Row row;
        if (keyed) row.key = values.takeFirst();
        row.values = std::move(values);
        rows_ << std::move(row);
    }
    currentDeleted_ = false;
    pending_ = false;
    assigned_.clear();
    applyFilter();
}

void Recordset::applyFilter() {
    visible_.clear();
    for (int i = 0; i < rows_.size(); ++i) {
        const Row& row = rows_[i];
        if (row.deleted) continue;
        if (filter_ && !sameValue(row.values[filter_->column], filter_->value)) continue;
        visible_ << i;
    }
    position_ = 0;
    currentDeleted_ = false;
}

void Recordset::open() {
    if (open_) fail(ErrNo::AlreadyOpen, QStringLiteral("is open"));
    resetting([&] {
        load();
        open_ = true;
    });
}

void Recordset::close() {
    requireOpen();
    storePending();
    resetting([&] {
        open_ = false;
        filter_.reset();
        rows_.clear();
        visible_.clear();
        position_ = -1;
    });
}

void Recordset::requery() {
    requireOpen();
    storePending();
    resetting([&] { load(); });
}

void Recordset::resync() {
    requireOpen();
    storePending();
    if (!isUpdatable()) {
        requery();
        return;
    }
    const QVariant currentKey = (position_ >= 0 && position_ < visible_.size())
                                    ? rows_[visible_[position_]].key
                                    : QVariant();
    resetting([&] {
        const QList<Row> held = rows_;
        load();
        QList<Row> fresh;
        for (const Row& old : held) {
            if (old.deleted) continue;
            for (const Row& row : std::as_const(rows_))
                if (row.key == old.key) fresh << row;
        }
        rows_ = fresh;
        applyFilter();
        for (int i = 0; i < visible_.size(); ++i)
            if (rows_[visible_[i]].key == currentKey) position_ = i;
    });
}

int Recordset::recordCount() const {
    requireOpen();
    return int(visible_.size());
}

bool Recordset::bof() const {
    requireOpen();
    return visible_.isEmpty() || position_ < 0;
}

bool Recordset::eof() const {
    requireOpen();
    return visible_.isEmpty() || position_ >= visible_.size();
}

void Recordset::setPosition(int row) {
    const bool changed = row != position_ || currentDeleted_;
    position_ = row;
    currentDeleted_ = false;
    if (changed) emit currentRowChanged(position_);
}

void Recordset::moveFirst() {
    requireOpen();
    storePending();
    if (visible_.isEmpty()) fail(ErrNo::NoCurrentRow, QStringLiteral("is empty"));
    setPosition(0);
}

void Recordset::moveLast() {
    requireOpen();
    storePending();
    if (visible_.isEmpty()) fail(ErrNo::NoCurrentRow, QStringLiteral("is empty"));
    setPosition(int(visible_.size()) - 1);
}

void Recordset::moveNext() {
    requireOpen();
    storePending();
    if (currentDeleted_) {
        setPosition(position_); // the row that followed the deleted one
        return;
    }
    if (eof()) fail(ErrNo::NoCurrentRow, QStringLiteral("is past its last row"));
    setPosition(position_ + 1);
}

void Recordset::moveTo(int row) {
    requireOpen();
    if (row < 0 || row >= visible_.size())
        fail(ErrNo::NoCurrentRow, QStringLiteral("has no row ") + QString::number(row));
    if (row == position_ && !currentDeleted_) return;
    storePending();
    setPosition(row);
}

int Recordset::fieldIndex(const QString& field) const {
    for (int i = 0; i < fields_.size(); ++i)
        if (fields_[i].compare(field, Qt::CaseInsensitive) == 0) return i;
    fail(ErrNo::FieldNotFound, QStringLiteral("has no field ") + field);
}

QVariant Recordset::value(const QString& field) const {
    return rows_[currentIndex()].values[fieldIndex(field)];
}

QVariant Recordset::value(int column) const {
    const int index = currentIndex();
    requireColumn(column);
    return rows_[index].values[column];
}

QVariant Recordset::valueAt(int row, int column) const {
    requireOpen();
    if (row < 0 || row >= visible_.size() || column < 0 || column >= fields_.size()) return {};
    return rows_[visible_[row]].values[column];
}

void Recordset::setValue(const QString& field, const QVariant& value) {
    setValue(fieldIndex(field), value);
}

void Recordset::setValue(int column, const QVariant& value) {
    const int index = currentIndex();
    requireUpdatable();
    requireColumn(column);
    rows_[index].values[column] = nullAsInvalid(value);
    if (!assigned_.contains(column)) assigned_ << column;
    pending_ = true;
    emit rowChanged(position_);
}

void Recordset::filter(const QString& field, const QVariant& value) {
    requireOpen();
    const int column = fieldIndex(field);
    storePending();
    resetting([&] {
        filter_ = Filter{column, value};
        applyFilter();
    });
}

void Recordset::clearFilter() {
    requireOpen();
    storePending();
    resetting([&] {
        filter_.reset();
        applyFilter();
    });
}

bool Recordset::find(const QString& field, const QVariant& value) {
    requireOpen();
    const int column = fieldIndex(field);
    storePending();
    for (int i = std::max(position_, 0); i < visible_.size(); ++i) {
        if (sameValue(rows_[visible_[i]].values[column], value)) {
            setPosition(i);
            return true;
        }
    }
    setPosition(int(visible_.size()));
    return false;
}

void Recordset::addNew() {
    requireOpen();
    requireUpdatable();
    storePending();
    resetting([&] {
        Row row;
        row.isNew = true;
        for (int i = 0; i < fields_.size(); ++i)
            row.values << QVariant();
        rows_ << row;
        visible_ << int(rows_.size()) - 1;
        position_ = int(visible_.size()) - 1;
        currentDeleted_ = false;
        assigned_.clear();
        pending_ = true;
    });
}

void Recordset::update() {
    Row& row = rows_[currentIndex()];
    if (pending_) store(row);
}

void Recordset::storePending() {
    if (!pending_ || currentDeleted_ || position_ < 0 || position_ >= visible_.size()) return;
    store(rows_[visible_[position_]]);
}

void Recordset::store(Row& row) {
    const QList<int> columns = assigned_;
    pending_ = false;
    assigned_.clear();
    try {
        QStringList names;
        QVariantList values;
        for (int column : columns) {
            names << quotedIdentifier(fields_[column]);
            values << row.values[column];
        }
        if (row.isNew) {
            if (names.isEmpty()) {
                db_->execute(QStringLiteral("INSERT INTO ") + quotedIdentifier(baseTable_) +
                             QStringLiteral(" DEFAULT VALUES"));
            } else {
                db_->execute(
                    QStringLiteral("INSERT INTO ") + quotedIdentifier(baseTable_) +
                        QStringLiteral(" (") + names.join(QLatin1Char(',')) +
                        QStringLiteral(") VALUES (") +
                        QStringList(names.size(), QStringLiteral("?")).join(QLatin1Char(',')) +
                        QLatin1Char(')'),
                    values);
            }
            row.key = db_->lastInsertId();
            row.isNew = false;
        } else if (!names.isEmpty()) {
            values << row.key;
            db_->execute(QStringLiteral("UPDATE ") + quotedIdentifier(baseTable_) +
                             QStringLiteral(" SET ") + names.join(QStringLiteral(" = ?, ")) +
                             QStringLiteral(" = ? WHERE rowid = ?"),
                         values);
        }
        reread(row);
    } catch (...) {
        // The held values are dropped so that the recordset can move on; the caller's handler
        // reports the failure.
        if (row.isNew) {
            resetting([&] {
                row.deleted = true;
                visible_.removeAt(position_);
                currentDeleted_ = true;
            });
        } else {
            try {
                reread(row);
            } catch (...) {
            }
        }
        throw;
    }
    emit rowChanged(position_);
}

// Takes the stored row back from the table, with the values the database gave it (its key,
// defaults and the column types' conversions).
void Recordset::reread(Row& row) {
    const QString sql = source_ == baseTable_
                            ? QStringLiteral("SELECT * FROM ") + quotedIdentifier(baseTable_) +
                                  QStringLiteral(" WHERE rowid = ?")
                            : QStringLiteral("SELECT * FROM ") + quotedIdentifier(source_) +
                                  QStringLiteral(" WHERE ") + KeyColumn + QStringLiteral(" = ?");
    RowSet data = db_->select(sql, {row.key});
    if (data.rows.isEmpty()) return;
    QVariantList values = data.rows.first();
    if (source_ != baseTable_) values.removeFirst();
    if (values.size() == row.values.size()) row.values = values;
}

void Recordset::deleteCurrent() {
    const int index = currentIndex();
    requireUpdatable();
    Row& row = rows_[index];
    if (!row.isNew)
        db_->execute(QStringLiteral("DELETE FROM ") + quotedIdentifier(baseTable_) +
                         QStringLiteral(" WHERE rowid = ?"),
                     {row.key});
    resetting([&] {
        row.deleted = true;
        pending_ = false;
        assigned_.clear();
        visible_.removeAt(position_);
        currentDeleted_ = true;
    });
}

std::unique_ptr<Recordset> Recordset::clone() {
    requireOpen();
    storePending();
    std::unique_ptr<Recordset> copy =
        reader_ ? std::make_unique<Recordset>(name_, reader_)
                : std::make_unique<Recordset>(name_, *db_, source_, baseTable_);
    copy->parameters_ = parameters_;
    copy->open_ = true;
    copy->fields_ = fields_;
    copy->rows_ = rows_;
    copy->visible_ = visible_;
    copy->filter_ = filter_;
    copy->position_ = 0;
    return copy;
}
