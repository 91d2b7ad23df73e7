#pragma once

#include "frame/RecordsetModel.h"
#include "popwind/EditPopFunctions.h"

#include <QStringList>

// The population grid's values over the scratch table pop: each cell shows its number in the
// general number form, and takes only a population that keeps the file's fixed fields (see
// isPopCellText). The column captions are the editor's distance texts.
class PopGridModel : public RecordsetModel {
    Q_OBJECT
public:
    explicit PopGridModel(Recordset& rsPop, QObject* parent = nullptr);

    // Captions of the first columns; the others keep their field names.
    void setCaptions(const QStringList& captions) { captions_ = captions; }

    QVariant data(const QModelIndex& index, int role = Qt::DisplayRole) const override;
    QVariant headerData(int section, Qt::Orientation orientation,
                        int role = Qt::DisplayRole) const override;
    // A text that isPopCellText refuses is not stored (a beep says so).
    bool setData(const QModelIndex& index, const QVariant& value, int role = Qt::EditRole) override;

    // The texts the grid shows in its first `columns` columns, row by row.
    PopGridCells cellTexts(int columns) const;

signals:
    // A typed value was stored.
    void cellCommitted();

private:
    QStringList captions_;
};

// Whether a typed text is a population the file can hold: a number, not negative, whose shown
// form with its point has at most 9 characters (the report's field; the file's is 10).
bool isPopCellText(const QString& typed);
