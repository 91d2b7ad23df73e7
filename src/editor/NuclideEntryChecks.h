#pragma once

#include <QString>
#include <QStringList>

#include <optional>

// The checks of the Add/Edit Nuclide dialog's Enter buttons, over what its fields hold.
namespace NuclideEntryChecks {

// The nuclide list's first entry, which names no nuclide.
inline const QString SelectNuclide = QStringLiteral("Select Nuclide");

// The values of the row an edit started from.
struct RowValues {
    QString nuclide;
    QString size;
    QString form;
    QString type;
};

struct Fields {
    QString nuclide;
    QString chosenNuclide; // the nuclide whose forms, size and types the lists hold
    QString rate;
    QString size;
    QStringList sizes;
    QString form;
    QStringList forms;
    QString type;
    QStringList types;
    // In an edit, the row's own values, accepted though the library may not offer them (a row
    // of an older file, a nuclide the library lacks); none in an add.
    std::optional<RowValues> edited;
};

enum class Field { Nuclide, Rate, Size, Form, Type };

struct Failure {
    QString message;
    Field field;
};

// The first check that fails, in order: a nuclide chosen from the list (not typed), a rate that
// is a number and not below 0, the size of the list (a number matching by value, "1." for
// "1.0"; any size while the list is empty), a form and a type of their lists. In an edit the
// row's own nuclide, size, form and type pass as well.
std::optional<Failure> check(const Fields& fields);

} // namespace NuclideEntryChecks
