#include "editor/NuclideEntryChecks.h"

#include "runtime/Numbers.h"

#include <algorithm>

namespace NuclideEntryChecks {

namespace {

bool sameSize(const QString& a, const QString& b) {
    const std::optional<double> x = rt::ToNumber(a), y = rt::ToNumber(b);
    return a == b || (x && y && *x == *y);
}

} // namespace

std::optional<Failure> check(const Fields& f) {
    // The value is the edited row's own.
    const auto own = [&](QString RowValues::*field, const QString& value) {
        return f.edited && !value.isEmpty() && (*f.edited).*field == value;
    };
    if (f.nuclide == SelectNuclide ||
        (f.nuclide != f.chosenNuclide && !own(&RowValues::nuclide, f.nuclide)))
        return Failure{QStringLiteral("Please select a Nuclide."), Field::Nuclide};
    if (!rt::IsNumeric(f.rate))
        return Failure{QStringLiteral("Please enter a numeric value greater then or equal to 0"),
                       Field::Rate};
    if (rt::ToDouble(f.rate) < 0)
        return Failure{QStringLiteral("Please enter a valid release rate"), Field::Rate};
    if (!f.sizes.isEmpty() && !own(&RowValues::size, f.size) &&
        std::none_of(f.sizes.begin(), f.sizes.end(),
                     [&](const QString& s) { return sameSize(s, f.size); }))
        return Failure{QStringLiteral("Please select a size"), Field::Size};
    if (f.form.isEmpty() || (!f.forms.contains(f.form) && !own(&RowValues::form, f.form)))
        return Failure{QStringLiteral("Please select the chemical form."), Field::Form};
    if (f.type.isEmpty() || (!f.types.contains(f.type) && !own(&RowValues::type, f.type)))
        return Failure{QStringLiteral("Please select the type."), Field::Type};
    return std::nullopt;
}

} // namespace NuclideEntryChecks
