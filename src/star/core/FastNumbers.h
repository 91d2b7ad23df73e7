#pragma once

#include <array>
#include <cmath>
#include <cstdint>
#include <optional>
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
inline double generalFormNumber(const FieldNumber& number);

// The value times 10^decimals (decimals 0 to 15) rounded half away from zero on the value's
// 15-digit decimal form, as Format rounds it; no value where only the runtime can tell (a value
// next to a half, or too large).
inline std::optional<std::int64_t> scaledRounded(double value, int decimals);

// Val(Format(value, "0.00")): the value rounded half away from zero to two decimals on its
// 15-digit decimal form.
inline double roundedToHundredths(double value);

// ---- the read, inline for the hot path --------------------------------------------------------
// The readers' loops take the read in whole (always_inline): a call per field, as the compiler
// would leave it, costs nearly a tenth of a run.

namespace fastnumbers {

// Val of a field that is not a plain decimal of at most 15 digits.
FieldNumber readByVal(std::string_view text);

// Val(CStr(value)) through the runtime.
double generalFormByText(double value);

// Val(Format(value, "0.00")) through the runtime.
double hundredthsByFormat(double value);

inline bool isBlank(char c) {
    return c == ' ' || c == '\t' || c == '\n';
}

// Up to 15 digits fit a double exactly, and so does every power of ten up to 1e15; their quotient
// is then the correctly rounded value of the decimal, as a full decimal conversion gives it.
inline constexpr int MaxShortDigits = 15;
inline constexpr std::array<double, 16> PowersOfTen{1e0, 1e1, 1e2,  1e3,  1e4,  1e5,  1e6,  1e7,
                                                    1e8, 1e9, 1e10, 1e11, 1e12, 1e13, 1e14, 1e15};

// How far the text from `p` reads as a plain decimal: blanks, an optional sign, up to 15 digits
// with at most one point, and blanks again.
struct PlainScan {
    FieldNumber number; // when `plain`
    const char* stop;   // the first character after the number and the blanks after it
    bool plain;         // blanks alone (a blank number), or a plain decimal with blanks around it
};

inline bool isDigit(char c) {
    return c >= '0' && c <= '9';
}

[[gnu::always_inline]] inline PlainScan scanPlain(const char* p, const char* end) {
    while (p != end && isBlank(*p))
        ++p;
    const char* const start = p;
    bool negative = false;
    if (p != end && (*p == '+' || *p == '-')) negative = *p++ == '-';
    // The digits before and after the point as one whole number; beyond 15 digits it is not used.
    std::uint64_t mantissa = 0;
    const char* const integer = p;
    for (; p != end && isDigit(*p); ++p)
        mantissa = mantissa * 10 + std::uint64_t(*p - '0');
    int digits = int(p - integer);
    int fractionDigits = 0;
    if (p != end && *p == '.') {
        const char* const fraction = ++p;
        for (; p != end && isDigit(*p); ++p)
            mantissa = mantissa * 10 + std::uint64_t(*p - '0');
        fractionDigits = int(p - fraction);
        digits += fractionDigits;
    }
    if (digits == 0) return {{0, true, true}, p, p == start};
    while (p != end && isBlank(*p))
        ++p;
    if (digits > MaxShortDigits) return {{}, p, false};
    double value = double(mantissa);
    if (fractionDigits > 0) value /= PowersOfTen[size_t(fractionDigits)];
    return {{negative ? -value : value, false, true}, p, true};
}

} // namespace fastnumbers

[[gnu::always_inline]] inline FieldNumber readFieldNumber(std::string_view text) {
    const char* const end = text.data() + text.size();
    const fastnumbers::PlainScan scan = fastnumbers::scanPlain(text.data(), end);
    // Anything after the number, a blank-separated continuation included, is Val's to read.
    if (scan.plain && scan.stop == end) return scan.number;
    return fastnumbers::readByVal(text);
}

inline double generalFormNumber(const FieldNumber& number) {
    return number.shortDecimal ? number.value : fastnumbers::generalFormByText(number.value);
}

inline std::optional<std::int64_t> scaledRounded(double value, int decimals) {
    const double scaled = value * fastnumbers::PowersOfTen[size_t(decimals)];
    if (!(std::abs(scaled) < 1e12)) return std::nullopt;
    auto whole = std::int64_t(scaled); // toward zero
    if (double(whole) > scaled) --whole;
    const double fraction = scaled - double(whole);
    // The 15-digit decimal form lies within a few units of the 14th digit of the value: only a
    // fraction that close to a half can round otherwise than the binary value does.
    const double margin = std::abs(scaled) * 1e-13 + 1e-9;
    if (std::abs(fraction - 0.5) <= margin) return std::nullopt;
    return fraction > 0.5 ? whole + 1 : whole;
}

inline double roundedToHundredths(double value) {
    if (const auto hundredths = scaledRounded(value, 2)) return double(*hundredths) / 100;
    return fastnumbers::hundredthsByFormat(value);
}
