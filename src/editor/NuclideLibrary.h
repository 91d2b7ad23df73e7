#pragma once

#include <QString>
#include <QStringList>

class DE;

// What the nuclide library offers for one nuclide: the nuclide list (POINTER), a nuclide's
// defaults, and the chemical forms, sizes and types that NUC_SIZE allows. Names are looked up
// without regard to case.
namespace NuclideLibrary {

// The library default size, type and chemical form of a nuclide.
struct Defaults {
    QString size; // DEF_SIZE
    QString type; // def_fms
    QString form; // def_cform
};

// Every library nuclide, in the order of rsPOINTER (by name).
QStringList nuclides(DE& de);

// True when the library holds `nuclide`.
bool holds(DE& de, const QString& nuclide);

// The defaults of `nuclide`; fails when the library has no such nuclide, and with error 94 when
// one of the three is Null.
Defaults defaults(DE& de, const QString& nuclide);

// The chemical forms of `nuclide`, as NUC_SIZE returns them (repeats kept).
QStringList chemicalForms(DE& de, const QString& nuclide);

// The size of the first NUC_SIZE row of the nuclide and form, and the types of that row (its
// FMS split at ",", each part as it stands). Both fail when there is no such row.
QString size(DE& de, const QString& nuclide, const QString& form);
QStringList types(DE& de, const QString& nuclide, const QString& form);

} // namespace NuclideLibrary
