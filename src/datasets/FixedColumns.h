#pragma once

#include "runtime/Text.h"

#include <QString>

// The number forms and field width that the dataset file's fixed-column lines share.
namespace FixedColumns {

inline const QString ExponentForm = QStringLiteral("0.000E+00");
inline const QString TwoDecimals = QStringLiteral("0.00");

// A value right-aligned in its 10-column field; a longer text is kept whole.
inline QString field10(const QString& text) {
    return rt::padLeft(text, 10);
}

} // namespace FixedColumns
