#include "star/core/FastNumbers.h"
#include "runtime/Numbers.h"

#include <gtest/gtest.h>

#include <random>
#include <string>

namespace {

double val(const std::string& text) {
    return rt::Val(QString::fromLatin1(text.data(), qsizetype(text.size())));
}

// Seeded texts of the shapes hourly files hold, and of shapes Val reads its own way.
std::string randomField(std::mt19937& random) {
    static const char pieces[] = "0123456789 .-+eEdD\tx,";
    std::uniform_int_distribution<int> shape(0, 9);
    std::uniform_int_distribution<int> length(1, 18);
    std::uniform_int_distribution<int> digit(0, 9);
    std::uniform_int_distribution<int> piece(0, int(sizeof pieces) - 2);
    std::string text;
    const int kind = shape(random);
    if (kind < 6) { // plain decimals, sometimes long, with blanks around
        if (kind == 0) text += ' ';
        if (kind == 1) text += '-';
        const int digits = length(random);
        const int point = std::uniform_int_distribution<int>(0, digits)(random);
        for (int i = 0; i < digits; ++i) {
            if (i == point && kind != 2) text += '.';
            text += char('0' + digit(random));
        }
        if (kind == 3) text += "  ";
    } else { // anything made of number-like characters
        const int n = length(random);
        for (int i = 0; i < n; ++i)
            text += pieces[piece(random)];
    }
    return text;
}

bool sameNumber(double a, double b) {
    return a == b || (std::isnan(a) && std::isnan(b));
}

} // namespace

TEST(FastNumbers, ReadsAsValOnTheEdgeTable) {
    const char* cases[] = {"",
                           "   ",
                           "\t",
                           "0",
                           "-0",
                           "12",
                           " 12 ",
                           "12.",
                           ".5",
                           "+.5",
                           "-.5",
                           "1 2",
                           "+",
                           "-",
                           "D",
                           "inf",
                           "nan",
                           "1e3",
                           "1D2",
                           "12abc",
                           "12,5",
                           "- 3",
                           "--3",
                           "1.2.3",
                           ".",
                           "3.004",
                           "21.01",
                           "-999",
                           "-999.0",
                           " -999 ",
                           "007",
                           "123456789012345",
                           "1234567890123456",
                           "0.000000000000001",
                           "0.1234567890123456789",
                           "99999999999999999999"};
    for (const char* text : cases)
        EXPECT_TRUE(sameNumber(readFieldNumber(text).value, val(text))) << '"' << text << '"';
    EXPECT_TRUE(readFieldNumber(" \t ").blank);
    EXPECT_FALSE(readFieldNumber(" 0 ").blank);
    EXPECT_FALSE(readFieldNumber("x").blank);
}

TEST(FastNumbers, ReadsAsValOnAMillionSeededTexts) {
    std::mt19937 random(1995);
    int differences = 0;
    for (int i = 0; i < 1'000'000; ++i) {
        const std::string text = randomField(random);
        double expected = 0;
        try {
            expected = val(text);
        } catch (...) {
            continue; // too large for a double: both throw Overflow
        }
        const FieldNumber fast = readFieldNumber(text);
        if (!sameNumber(fast.value, expected) ||
            !sameNumber(generalFormNumber(fast), rt::Val(rt::CStr(expected)))) {
            if (++differences < 10) ADD_FAILURE() << '"' << text << '"';
        }
    }
    EXPECT_EQ(differences, 0);
}

TEST(FastNumbers, RoundsToHundredthsAsFormatThenVal) {
    const double edges[] = {0,     3.004,  3.005,  3.006,       2.675,
                            1.005, 0.125,  21.005, 1.944 * 2.5, 0.8689 * 7,
                            388.8, -3.005, 1e-20,  123456.785,  0.015};
    for (double x : edges)
        EXPECT_EQ(roundedToHundredths(x), rt::Val(rt::Format(x, QStringLiteral("0.00")))) << x;

    std::mt19937 random(2026);
    std::uniform_real_distribution<double> speed(0, 200);
    std::uniform_int_distribution<int> hundredths(0, 20000);
    const double factors[] = {1, 1.944, 0.8689};
    int differences = 0;
    for (int i = 0; i < 1'000'000; ++i) {
        // Half the values lie on a written half-hundredth, where the rounding is decided.
        const double typed = i % 2 ? speed(random) : (hundredths(random) + 0.5) / 100;
        const double x = typed * factors[i % 3];
        if (roundedToHundredths(x) != rt::Val(rt::Format(x, QStringLiteral("0.00"))))
            if (++differences < 10) ADD_FAILURE() << x;
    }
    EXPECT_EQ(differences, 0);
}
