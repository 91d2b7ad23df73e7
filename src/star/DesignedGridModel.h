#pragma once

#include "frame/RecordsetModel.h"

#include <QList>
#include <QStringList>

// A read-only grid over a recordset with the captions and alignments of its design: column k
// shows caption k and alignment k where they are given, the field's name and the left
// alignment otherwise.
class DesignedGridModel : public RecordsetModel {
    Q_OBJECT
public:
    using RecordsetModel::RecordsetModel;

    void setCaption(int column, const QString& caption);
    void setAlignment(int column, Qt::Alignment alignment);

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    Qt::ItemFlags flags(const QModelIndex& index) const override;

private:
    QStringList captions_;
    QList<Qt::Alignment> alignments_;
};
