#include "frame/RecordsetModel.h"

#include "database/Recordset.h"
#include "frame/ErrorLog.h"
#include "runtime/RuntimeError.h"

#include <QItemSelectionModel>

RecordsetModel::RecordsetModel(Recordset& recordset, QObject* parent)
    : QAbstractTableModel(parent), rs_(&recordset) {
    connect(rs_, &Recordset::aboutToReset, this, &RecordsetModel::beginResetModel);
    connect(rs_, &Recordset::reset, this, &RecordsetModel::endResetModel);
    // A recordset going away takes its rows with it.
    connect(rs_, &QObject::destroyed, this, [this] {
        beginResetModel();
        endResetModel();
    });
    connect(rs_, &Recordset::rowChanged, this, [this](int row) {
        if (row >= 0 && row < rowCount())
            emit dataChanged(index(row, 0), index(row, columnCount() - 1));
    });
    connect(rs_, &Recordset::currentRowChanged, this, &RecordsetModel::showCurrent);
}

Recordset& RecordsetModel::recordset() const {
    if (!rs_) throw RuntimeError(ErrNo::ObjectRequired, QStringLiteral("The recordset is gone"));
    return *rs_;
}

Recordset* RecordsetModel::openRecordset() const {
    return rs_ && rs_->isOpen() ? rs_.data() : nullptr;
}

void RecordsetModel::followCurrent(QItemSelectionModel* selection) {
    selection_ = selection;
    connect(selection, &QItemSelectionModel::currentRowChanged, this,
            [this](const QModelIndex& current) { gridMoved(current); });
    if (const Recordset* rs = openRecordset()) showCurrent(rs->currentRow());
}

void RecordsetModel::showCurrent(int row) {
    if (!selection_ || syncing_ || row < 0 || row >= rowCount()) return;
    const int column =
        selection_->currentIndex().isValid() ? selection_->currentIndex().column() : 0;
    syncing_ = true;
    selection_->setCurrentIndex(index(row, column), QItemSelectionModel::ClearAndSelect);
    syncing_ = false;
}

void RecordsetModel::gridMoved(const QModelIndex& current) {
    if (syncing_ || !current.isValid()) return;
    syncing_ = true;
    // Moving stores the row left behind; a refused store is reported like any failure.
    handled("gridMoved", "RecordsetModel", [&] { recordset().moveTo(current.row()); });
    syncing_ = false;
}

int RecordsetModel::rowCount(const QModelIndex& parent) const {
    const Recordset* rs = openRecordset();
    return parent.isValid() || !rs ? 0 : rs->recordCount();
}

int RecordsetModel::columnCount(const QModelIndex& parent) const {
    const Recordset* rs = openRecordset();
    return parent.isValid() || !rs ? 0 : rs->fieldCount();
}

QVariant RecordsetModel::data(const QModelIndex& index, int role) const {
    const Recordset* rs = openRecordset();
    if (!rs || !index.isValid() || (role != Qt::DisplayRole && role != Qt::EditRole)) return {};
    return rs->valueAt(index.row(), index.column());
}

QVariant RecordsetModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (role != Qt::DisplayRole) return {};
    if (orientation == Qt::Vertical) return section + 1;
    return section >= 0 && section < columnCount() ? QVariant(rs_->fieldNames()[section])
                                                   : QVariant();
}

Qt::ItemFlags RecordsetModel::flags(const QModelIndex& index) const {
    Qt::ItemFlags f = QAbstractTableModel::flags(index);
    if (index.isValid() && rs_ && rs_->isUpdatable()) f |= Qt::ItemIsEditable;
    return f;
}

bool RecordsetModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (!index.isValid() || role != Qt::EditRole || !rs_ || !rs_->isUpdatable()) return false;
    return handled("setData", "RecordsetModel", [&] {
        rs_->moveTo(index.row());
        rs_->setValue(index.column(), value);
        rs_->update();
        return true;
    });
}
