#include "runtime/Numbers.h"

#include "runtime/RuntimeError.h"

#include <QList>

#include <algorithm>
#include <charconv>
#include <cmath>
#include <string>
#include <system_error>

namespace rt {

namespace {

[[noreturn]] void throwOverflow() {
    throw RuntimeError(ErrNo::Overflow, QStringLiteral("Overflow"));
}

[[noreturn]] void throwTypeMismatch() {
    throw RuntimeError(ErrNo::TypeMismatch, QStringLiteral("Type mismatch"));
}

bool isDigit(QChar c) {
    return c >= u'0' && c <= u'9';
}
bool isExponentLetter(QChar c) {
    return c == u'E' || c == u'e' || c == u'D' || c == u'd';
}

std::string withoutLeadingZeros(const std::string& digits) {
    const auto first = digits.find_first_not_of('0');
    return first == std::string::npos ? std::string() : digits.substr(first);
}

// The parts of a number as scanned from a text; `exponentDigits` may be empty.
struct ScannedNumber {
    bool negative = false;
    std::string mantissa; // digits with at most one '.'
    bool negativeExponent = false;
    std::string exponentDigits;
};

enum class Conversion { Ok, NotANumber, Overflow };

// Converts scanned parts to a double without regard to the locale. A result below the smallest
// double reads as 0; one above the largest is an overflow.
Conversion toDouble(const ScannedNumber& number, double& result) {
    std::string text = number.mantissa;
    if (!number.exponentDigits.empty())
        text += (number.negativeExponent ? "e-" : "e") + number.exponentDigits;
    double magnitude = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), magnitude);
    if (end != text.data() + text.size()) return Conversion::NotANumber;
    if (error == std::errc::result_out_of_range) {
        // Out of range either way; the order of magnitude tells too large from too small.
        const std::string& digits = number.mantissa;
        const auto point = std::min(digits.find('.'), digits.size());
        const auto firstSignificant = digits.find_first_not_of("0.");
        if (firstSignificant == std::string::npos)
            magnitude = 0;
        else {
            const long long order = firstSignificant < point
                                        ? static_cast<long long>(point - firstSignificant)
                                        : -static_cast<long long>(firstSignificant - point - 1);
            const std::string exponentDigits = withoutLeadingZeros(number.exponentDigits);
            const long long exponent =
                exponentDigits.empty() ? 0 : std::stoll(exponentDigits.substr(0, 15));
            if (order + (number.negativeExponent ? -exponent : exponent) > 0)
                return Conversion::Overflow;
            magnitude = 0;
        }
    } else if (error != std::errc()) {
        return Conversion::NotANumber;
    }
    result = number.negative ? -magnitude : magnitude;
    return Conversion::Ok;
}

// The whole-text reading; `result` is set when the conversion succeeds.
Conversion readWholeText(const QString& text, double& result) {
    qsizetype i = 0;
    qsizetype end = text.size();
    const auto isBlank = [](QChar c) { return c == u' ' || c == u'\t'; };
    while (i < end && isBlank(text[i]))
        ++i;
    while (end > i && isBlank(text[end - 1]))
        --end;

    ScannedNumber number;
    if (i < end && (text[i] == u'+' || text[i] == u'-')) number.negative = text[i++] == u'-';
    bool anyDigit = false;
    bool point = false;
    for (; i < end; ++i) {
        if (isDigit(text[i]))
            anyDigit = true;
        else if (text[i] == u'.' && !point)
            point = true;
        else
            break;
        number.mantissa += char(text[i].unicode());
    }
    if (!anyDigit) return Conversion::NotANumber;
    if (i < end && isExponentLetter(text[i])) {
        ++i;
        if (i < end && (text[i] == u'+' || text[i] == u'-'))
            number.negativeExponent = text[i++] == u'-';
        for (; i < end && isDigit(text[i]); ++i)
            number.exponentDigits += char(text[i].unicode());
        if (number.exponentDigits.empty()) return Conversion::NotANumber;
    }
    if (i != end) return Conversion::NotANumber;
    return toDouble(number, result);
}

// The 15 significant decimal digits of a magnitude and the power of ten of the first one
// (0 gives fifteen zeros and the power 0).
struct Decimal15 {
    std::string digits;
    int exponent = 0;
};

Decimal15 decimal15(double magnitude) {
    if (!std::isfinite(magnitude)) throwOverflow();
    char buffer[32];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, magnitude, std::chars_format::scientific, 14);
    // "d.ddddddddddddddde+XX"
    const std::string text(buffer, result.ptr);
    const auto e = text.find('e');
    Decimal15 decimal;
    decimal.digits = text.substr(0, 1) + text.substr(2, e - 2);
    decimal.exponent = std::stoi(text.substr(e + 1));
    return decimal;
}

// The first `keep` digits, rounded half up on the digit that follows them (digits beyond the
// given ones count as 0). A carry out of the first digit makes the result one digit longer;
// fewer than 0 digits to keep leaves nothing.
std::string roundDigits(const std::string& digits, int keep) {
    if (keep < 0) return {};
    std::string kept = digits.substr(0, std::min<size_t>(size_t(keep), digits.size()));
    kept.resize(size_t(keep), '0');
    if (size_t(keep) < digits.size() && digits[size_t(keep)] >= '5') {
        int i = keep - 1;
        while (i >= 0 && kept[size_t(i)] == '9')
            kept[size_t(i--)] = '0';
        if (i < 0)
            kept.insert(kept.begin(), '1');
        else
            ++kept[size_t(i)];
    }
    return kept;
}

// ---- Format pattern -------------------------------------------------------------------------

struct Token {
    enum Kind { Zero, Hash, Literal } kind;
    QChar literal;
    bool isPlaceholder() const { return kind != Literal; }
};
using Tokens = QList<Token>;

// A pattern split at its decimal point and exponent.
struct Pattern {
    Tokens integer;
    bool hasPoint = false;
    Tokens fraction;
    bool hasExponent = false;
    QChar exponentLetter;
    bool exponentPlus = false;
    Tokens exponent;
};

Pattern parsePattern(const QString& text) {
    Pattern pattern;
    Tokens* section = &pattern.integer;
    for (qsizetype i = 0; i < text.size(); ++i) {
        const QChar c = text[i];
        if (c == u'0')
            section->append(Token{Token::Zero, {}});
        else if (c == u'#')
            section->append(Token{Token::Hash, {}});
        else if (c == u'.' && section == &pattern.integer) {
            pattern.hasPoint = true;
            section = &pattern.fraction;
        } else if ((c == u'E' || c == u'e') && !pattern.hasExponent && i + 1 < text.size() &&
                   (text[i + 1] == u'+' || text[i + 1] == u'-')) {
            pattern.hasExponent = true;
            pattern.exponentLetter = c;
            pattern.exponentPlus = text[++i] == u'+';
            section = &pattern.exponent;
        } else
            section->append(Token{Token::Literal, c});
    }
    return pattern;
}

qsizetype placeholderCount(const Tokens& tokens) {
    return std::count_if(tokens.begin(), tokens.end(),
                         [](const Token& t) { return t.isPlaceholder(); });
}

// Places whole-number digits (no leading zeros; empty for 0) right to left into the
// placeholders: every placeholder from the first "0" on shows a digit, and digits beyond the
// placeholders go to the leftmost one. Without placeholders the digits follow the literals.
QString fillWhole(const Tokens& tokens, std::string digits) {
    const auto firstZero = std::find_if(tokens.begin(), tokens.end(),
                                        [](const Token& t) { return t.kind == Token::Zero; });
    const auto forced =
        std::count_if(firstZero, tokens.end(), [](const Token& t) { return t.isPlaceholder(); });
    if (qsizetype(digits.size()) < forced) digits.insert(0, size_t(forced) - digits.size(), '0');

    QString text;
    auto placeholdersLeft = placeholderCount(tokens);
    if (placeholdersLeft == 0) {
        for (const Token& t : tokens)
            text += t.literal;
        return text + QString::fromLatin1(digits);
    }
    size_t remaining = digits.size();
    for (auto t = tokens.rbegin(); t != tokens.rend(); ++t) {
        if (!t->isPlaceholder()) {
            text.prepend(t->literal);
        } else if (--placeholdersLeft == 0) {
            text.prepend(QString::fromLatin1(digits.substr(0, remaining)));
            remaining = 0;
        } else if (remaining > 0) {
            text.prepend(QChar(digits[--remaining]));
        }
    }
    return text;
}

// Places the fraction digits (one per placeholder) left to right; zeros at the end that fall on
// "#" placeholders are left out.
QString fillFraction(const Tokens& tokens, const std::string& digits) {
    size_t shown = digits.size();
    for (auto t = tokens.rbegin(); t != tokens.rend() && shown > 0; ++t) {
        if (!t->isPlaceholder()) continue;
        if (t->kind == Token::Zero || digits[shown - 1] != '0') break;
        --shown;
    }
    QString text;
    size_t next = 0;
    for (const Token& t : tokens) {
        if (!t.isPlaceholder())
            text += t.literal;
        else if (next < shown)
            text += QChar(digits[next++]);
    }
    return text;
}

} // namespace

double Val(const QString& text) {
    ScannedNumber number;
    bool signAllowed = true;
    bool point = false;
    bool inExponent = false;
    qsizetype i = 0;
    const auto skipBlanks = [&] {
        while (i < text.size() && (text[i] == u' ' || text[i] == u'\t' || text[i] == u'\n'))
            ++i;
    };
    for (skipBlanks(); i < text.size(); ++i, skipBlanks()) {
        const QChar c = text[i];
        if (signAllowed && (c == u'+' || c == u'-')) {
            (inExponent ? number.negativeExponent : number.negative) = c == u'-';
        } else if (isDigit(c)) {
            (inExponent ? number.exponentDigits : number.mantissa) += char(c.unicode());
        } else if (c == u'.' && !point && !inExponent) {
            point = true;
            number.mantissa += '.';
        } else if (isExponentLetter(c) && !inExponent) {
            inExponent = true;
            signAllowed = true;
            continue;
        } else {
            break;
        }
        signAllowed = false;
    }
    if (number.mantissa.find_first_of("0123456789") == std::string::npos) return 0;
    double result = 0;
    if (toDouble(number, result) == Conversion::Overflow) throwOverflow();
    return result;
}

bool IsNumeric(const QString& text) {
    double ignored;
    return readWholeText(text, ignored) == Conversion::Ok;
}

double ToDouble(const QString& text) {
    double result = 0;
    switch (readWholeText(text, result)) {
    case Conversion::Ok:
        return result;
    case Conversion::Overflow:
        throwOverflow();
    case Conversion::NotANumber:
        break;
    }
    throwTypeMismatch();
}

std::optional<double> ToNumber(const QString& text) {
    double result = 0;
    if (readWholeText(text, result) != Conversion::Ok) return std::nullopt;
    return result;
}

QString CStr(double value) {
    if (value == 0) return QStringLiteral("0");
    const Decimal15 decimal = decimal15(std::abs(value));
    const std::string digits = decimal.digits.substr(0, decimal.digits.find_last_not_of('0') + 1);
    const int e = decimal.exponent;
    std::string text;
    if (e >= -4 && e < 15) {
        if (e < 0) {
            text = "0." + std::string(size_t(-e - 1), '0') + digits;
        } else {
            text = digits.substr(0, std::min(digits.size(), size_t(e) + 1));
            text.resize(std::max(text.size(), size_t(e) + 1), '0');
            if (digits.size() > size_t(e) + 1) text += "." + digits.substr(size_t(e) + 1);
        }
    } else {
        text = digits.substr(0, 1);
        if (digits.size() > 1) text += "." + digits.substr(1);
    }
    QString result = QString::fromLatin1(text);
    if (e < -4 || e >= 15)
        result += (e < 0 ? QStringLiteral("E-") : QStringLiteral("E+")) +
                  QString::number(std::abs(e)).rightJustified(2, u'0');
    return value < 0 ? u'-' + result : result;
}

QString Str(double value) {
    const QString text = CStr(value);
    return value < 0 ? text : u' ' + text;
}

QString Format(double value, const QString& pattern) {
    if (pattern.isEmpty()) return CStr(value);
    const Pattern p = parsePattern(pattern);
    const int fractionDigits = int(placeholderCount(p.fraction));
    const Decimal15 decimal = decimal15(std::abs(value));

    std::string whole;
    std::string fraction;
    int exponent = 0;
    if (p.hasExponent) {
        const int wholeDigits = int(placeholderCount(p.integer));
        const int significant = std::max(1, wholeDigits + fractionDigits);
        std::string rounded = roundDigits(decimal.digits, significant);
        exponent = decimal.exponent;
        if (int(rounded.size()) > significant) { // 9.9996 became 10.000
            rounded.pop_back();
            ++exponent;
        }
        exponent = value == 0 ? 0 : exponent - (wholeDigits - 1);
        whole = withoutLeadingZeros(rounded.substr(0, size_t(wholeDigits)));
        fraction = rounded.substr(std::min(rounded.size(), size_t(wholeDigits)));
    } else {
        // All digits down to the last fraction place, as one whole number.
        std::string scaled = roundDigits(decimal.digits, decimal.exponent + 1 + fractionDigits);
        if (int(scaled.size()) < fractionDigits)
            scaled.insert(0, size_t(fractionDigits) - scaled.size(), '0');
        whole = withoutLeadingZeros(scaled.substr(0, scaled.size() - size_t(fractionDigits)));
        fraction = scaled.substr(scaled.size() - size_t(fractionDigits));
    }

    QString text = fillWhole(p.integer, whole);
    if (p.hasPoint) text += u'.' + fillFraction(p.fraction, fraction);
    if (p.hasExponent) {
        text += p.exponentLetter;
        if (exponent < 0)
            text += u'-';
        else if (p.exponentPlus)
            text += u'+';
        text += fillWhole(p.exponent, withoutLeadingZeros(std::to_string(std::abs(exponent))));
    }
    return value < 0 ? u'-' + text : text;
}

QString Format(const QString& text, const QString& pattern) {
    double value = 0;
    if (readWholeText(text, value) != Conversion::Ok) return text;
    return Format(value, pattern);
}

namespace {

// Nearest whole number, halves to the even neighbour, independent of the FPU rounding mode.
double roundHalfEven(double value) {
    const double nearest = std::round(value); // halves away from zero
    if (std::abs(nearest - value) == 0.5 && std::fmod(nearest, 2.0) != 0)
        return nearest - std::copysign(1.0, value);
    return nearest;
}

template <typename Int> Int toWhole(double value, double low, double high) {
    const double rounded = roundHalfEven(value);
    if (!(rounded >= low && rounded <= high)) throwOverflow(); // NaN fails too
    return static_cast<Int>(rounded);
}

} // namespace

int CInt(double value) {
    return toWhole<int>(value, -32768, 32767);
}
qint32 CLng(double value) {
    return toWhole<qint32>(value, -2147483648.0, 2147483647.0);
}
int CInt(const QString& text) {
    return CInt(ToDouble(text));
}
qint32 CLng(const QString& text) {
    return CLng(ToDouble(text));
}

} // namespace rt
