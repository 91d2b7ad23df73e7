#include "star/DesignedGridModel.h"

void DesignedGridModel::setCaption(int column, const QString& caption) {
    while (captions_.size() <= column)
        captions_ << QString();
    captions_[column] = caption;
    emit headerDataChanged(Qt::Horizontal, column, column);
}

void DesignedGridModel::setAlignment(int column, Qt::Alignment alignment) {
    while (alignments_.size() <= column)
        alignments_ << Qt::AlignLeft;
    alignments_[column] = alignment;
}

QVariant DesignedGridModel::data(const QModelIndex& index, int role) const {
    if (role == Qt::TextAlignmentRole && index.isValid())
        return int(alignments_.value(index.column(), Qt::AlignLeft) | Qt::AlignVCenter);
    return RecordsetModel::data(index, role);
}

QVariant DesignedGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole &&
        !captions_.value(section).isEmpty())
        return captions_[section];
    return RecordsetModel::headerData(section, orientation, role);
}

Qt::ItemFlags DesignedGridModel::flags(const QModelIndex& index) const {
    return RecordsetModel::flags(index) & ~Qt::ItemIsEditable;
}
