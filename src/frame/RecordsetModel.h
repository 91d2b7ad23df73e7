#pragma once

#include <QAbstractTableModel>
#include <QPointer>

class QItemSelectionModel;
class Recordset;

// Binds a grid to a recordset: one grid row per row the recordset shows, one column per field,
// headed by the field's name. Cells of an updatable recordset can be edited; an edit is stored
// at once. A model whose recordset is gone (its data-access object was released first) shows no
// rows.
class RecordsetModel : public QAbstractTableModel {
    Q_OBJECT
public:
    explicit RecordsetModel(Recordset& recordset, QObject* parent = nullptr);

    // The bound recordset; fails when it is gone.
    Recordset& recordset() const;

    // Keeps the grid's current row (the selection model's current index) and the recordset's
    // current row in step, both ways. Call after the grid has been given this model.
    void followCurrent(QItemSelectionModel* selection);

    int rowCount(const QModelIndex& parent = {}) const override;
    int columnCount(const QModelIndex& parent = {}) const override;
    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

private:
    void showCurrent(int row);
    void gridMoved(const QModelIndex& current);

    // The recordset while it is open and still there; nullptr otherwise.
    Recordset* openRecordset() const;

    QPointer<Recordset> rs_;
    QPointer<QItemSelectionModel> selection_;
    bool syncing_ = false;
};
