#pragma once

#include <QLineEdit>
#include <QPushButton>
#include <QString>

// Controls of the NCDC windows under their documented object names.

template <class Control> Control* named(Control* control, const QString& name) {
    control->setObjectName(name);
    return control;
}

// A single-line text box; 0 for no limit.
inline QLineEdit* textBox(const char* name, int maxLength = 0) {
    auto* box = named(new QLineEdit, QLatin1String(name));
    if (maxLength > 0) box->setMaxLength(maxLength);
    return box;
}

inline QPushButton* button(const char* name, const char* caption) {
    return named(new QPushButton(QLatin1String(caption)), QLatin1String(name));
}
