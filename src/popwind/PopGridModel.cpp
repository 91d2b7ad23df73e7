#include "popwind/PopGridModel.h"

#include "frame/Prompter.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"

PopGridModel::PopGridModel(Recordset& rsPop, QObject* parent) : RecordsetModel(rsPop, parent) {}

QVariant PopGridModel::data(const QModelIndex& index, int role) const {
    if (role == Qt::TextAlignmentRole) return int(Qt::AlignRight | Qt::AlignVCenter);
    const QVariant value = RecordsetModel::data(index, role);
    if (!value.isValid() || value.typeId() == QMetaType::QString) return value;
    return rt::CStr(value.toDouble());
}

QVariant PopGridModel::headerData(int section, Qt::Orientation orientation, int role) const {
    if (orientation == Qt::Horizontal && role == Qt::DisplayRole && section >= 0 &&
        section < captions_.size())
        return captions_[section];
    return RecordsetModel::headerData(section, orientation, role);
}

bool PopGridModel::setData(const QModelIndex& index, const QVariant& value, int role) {
    if (role != Qt::EditRole) return false;
    if (!isPopCellText(value.toString())) {
        prompter().beep();
        return false;
    }
    // + 0.0 turns a typed "-0" into 0.
    if (!RecordsetModel::setData(index, rt::ToDouble(rt::Trim(value.toString())) + 0.0, role))
        return false;
    emit cellCommitted();
    return true;
}

PopGridCells PopGridModel::cellTexts(int columns) const {
    PopGridCells cells;
    for (int r = 0; r < DirectionCount; ++r)
        for (int c = 0; c < columns; ++c)
            cells[r] << data(index(r, c)).toString();
    return cells;
}

bool isPopCellText(const QString& typed) {
    const QString text = rt::Trim(typed);
    if (!rt::IsNumeric(text)) return false;
    const double value = rt::ToDouble(text);
    if (value < 0) return false;
    const QString shown = rt::CStr(value + 0.0);
    return !shown.contains(QLatin1Char('E')) && popFieldText(shown).size() <= 9;
}
