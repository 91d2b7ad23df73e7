#pragma once

#include <QString>

#include <QtGlobal>
#include <optional>

#include <concepts>

// Numbers as the files and messages read and write them. The decimal separator is always ".",
// whatever the locale, and a double shows at most 15 significant digits.
namespace rt {

// Leading-number reading: the number with which the text begins. Blanks, tabs and line feeds are
// skipped anywhere ("1 2" reads 12), "." is the decimal separator, an exponent may follow with E
// or D; reading stops at the first character that cannot continue the number; 0 when there is
// none. A number too large for a double throws Overflow.
double Val(const QString& text);

// Whole-text reading: blanks around, an optional sign, digits with at most one ".", an optional
// exponent (E or D, optional sign, digits). The empty text is not a number, nor is one too large
// for a double.
bool IsNumeric(const QString& text);

// Converts by the whole-text reading; throws TypeMismatch for a text that is not a number and
// Overflow for one too large for a double.
double ToDouble(const QString& text);
// The same, read once: nothing for a text that IsNumeric refuses.
std::optional<double> ToNumber(const QString& text);

// The general number form: up to 15 significant digits, no trailing zeros, plain digits when
// 1E-4 <= |x| < 1E15 after rounding, else one digit, the rest after a point, and an upper-case
// exponent of at least two digits ("1E-05", "1.5E+20").
QString CStr(double value);

template <std::integral T>
requires(!std::same_as<T, bool>) QString CStr(T value) {
    return QString::number(value);
}

// CStr with a blank in the sign's place when the number is not negative (" 12", "-12").
QString Str(double value);

// Formats a number by a digit-placeholder pattern: "0" shows a digit always, "#" only when it is
// significant, "." the decimal point, "E+"/"E-" (or lower case) followed by placeholders an
// exponent that always shows its sign / shows only a minus; any other character is copied.
// The value is rounded half away from zero on its 15-digit decimal form (2.675 in "0.00" gives
// "2.68"). A negative value keeps its minus even when it rounds to zero ("-0.00"). An empty
// pattern gives the general number form.
QString Format(double value, const QString& pattern);

// A text that reads as a number (whole-text reading) is formatted as that number; any other
// text, the empty one included, comes back unchanged.
QString Format(const QString& text, const QString& pattern);

// Nearest whole number, a half going to the even neighbour (2.5 gives 2, 3.5 gives 4); a result
// outside -32768..32767 (CInt) or the 32-bit range (CLng) throws Overflow.
int CInt(double value);
qint32 CLng(double value);

// The same for a text taken by the whole-text reading (TypeMismatch when it is not a number).
int CInt(const QString& text);
qint32 CLng(const QString& text);

} // namespace rt
