#include "star/core/FastNumbers.h"

#include "runtime/Numbers.h"

#include <QString>

#include <cmath>
#include <cstdint>

FieldNumber fastnumbers::readByVal(std::string_view text) {
    return {rt::Val(QString::fromLatin1(text.data(), qsizetype(text.size()))), false, false};
}

double generalFormNumber(const FieldNumber& number) {
    return number.shortDecimal ? number.value : rt::Val(rt::CStr(number.value));
}

double roundedToHundredths(double value) {
    const double scaled = value * 100;
    if (!(std::abs(scaled) < 1e12)) return rt::Val(rt::Format(value, QStringLiteral("0.00")));
    double whole = double(std::int64_t(scaled)); // floor, without a library call
    if (whole > scaled) whole -= 1;
    const double fraction = scaled - whole;
    // The 15-digit decimal form lies within a few units of the 14th digit of the value: only a
    // fraction that close to a half can round otherwise than the binary value does.
    const double margin = std::abs(scaled) * 1e-13 + 1e-9;
    if (std::abs(fraction - 0.5) <= margin)
        return rt::Val(rt::Format(value, QStringLiteral("0.00")));
    return (fraction > 0.5 ? whole + 1 : whole) / 100;
}
