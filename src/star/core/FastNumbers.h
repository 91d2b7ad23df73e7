#pragma once

#include <array>
#include <cstdint>
#include <string_view>

// Number reading and rounding for the processing run's hot path. Each gives exactly the digits of
// the runtime's Val, CStr and Format: the common shapes are read directly, every other shape is
// handed to the runtime.

struct FieldNumber {
    double value = 0;   // Val of the text
    bool blank = false; // the text holds nothing but blanks, tabs and line feeds
    // The text was a plain decimal of at most 15 digits, so Val(CStr(value)) is value itself.
    bool shortDecimal = false;
};

// Val of a Latin-1 field. A number too large for a double throws Overflow, as Val does.
inline FieldNumber readFieldNumber(std::string_view text);

// Val(CStr(value)) of a number read by readFieldNumber: the number as its 15-digit text reads.
double generalFormNumber(const FieldNumber& number);

// Val(Format(value, "0.00")): the value rounded half away from zero to two decimals on its
// 15-digit decimal form.
double roundedToHundredths(double value);

// ---- the read, inline for the hot path --------------------------------------------------------

namespace fastnumbers {

// Val of a field that is not a plain decimal of at most 15 digits.
FieldNumber readByVal(std::string_view text);

inline bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

// Up to 15 digits fit a double exactly, and so does every power of ten up to 1e15; their quotient
// is then the correctly rounded value of the decimal, as a full decimal conversion gives it.
inline constexpr int MaxShortDigits = 15;
inline constexpr std::array<double, 16> PowersOfTen{1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                    1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

} // namespace fastnumbers

inline FieldNumber readFieldNumber(std::string_view text) {
    using namespace fastnumbers;
    const size_t n = text.size();
    size_t i = 0;
    while (i < n && isBlank(text[i]))
        ++i;
    if (i == n) return {0, true, true};

    bool negative = false;
    if (text[i] == '+' || text[i] == '-') negative = text[i++] == '-';
    std::uint64_t mantissa = 0;
    int digits = 0;
    int fractionDigits = 0;
    bool point = false;
    for (; i < n; ++i) {
        const char c = text[i];
        if (c >= '0' && c <= '9') {
            mantissa = mantissa * 10 + std::uint64_t(c - '0');
            ++digits;
            fractionDigits += point;
        } else if (c == '.' && !point) {
            point = true;
        } else {
            break;
        }
    }
    while (i < n && isBlank(text[i]))
        ++i;
    // Anything after the number, a blank-separated continuation included, is Val's to read.
    if (digits == 0 || digits > MaxShortDigits || i != n) return readByVal(text);
    double magnitude = double(mantissa);
    if (fractionDigits > 0) magnitude /= PowersOfTen[size_t(fractionDigits)];
    return {negative ? -magnitude : magnitude, false, true};
}
