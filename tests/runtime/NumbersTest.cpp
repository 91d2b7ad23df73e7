#include "runtime/Numbers.h"
#include "runtime/RuntimeError.h"
#include "support/ErrorNumber.h"

#include <gtest/gtest.h>

#include <cmath>
#include <limits>

using namespace rt;

TEST(Val, ReadsTheLeadingNumber) {
    const struct {
        const char* text;
        double expected;
    } cases[] = {
        {"", 0},        {"abc", 0},         {"12", 12},
        {"1 2", 12},    {" -3.5e2x", -350}, {"- 3", -3},
        {"+7", 7},      {".5", 0.5},        {"5.", 5},
        {"1.2.3", 1.2}, {"1e", 1},          {"2E-", 2},
        {"3D2", 300},   {"4e+1", 40},       {"\t1\n0", 10},
        {"--3", 0},     {"3-4", 3},         {".", 0},
        {"-", 0},       {"  750  m", 750},  {"1.000E-03", 0.001},
        {"1e-400", 0},  {"12,5", 12},
    };
    for (const auto& c : cases)
        EXPECT_DOUBLE_EQ(Val(c.text), c.expected) << c.text;
}

TEST(Val, TooLargeIsAnOverflow) {
    EXPECT_EQ(errorNumberOf([] { Val("1e400"); }), ErrNo::Overflow);
}

TEST(IsNumeric, WholeTextReading) {
    const struct {
        const char* text;
        bool numeric;
    } cases[] = {
        {"5", true},    {" 5 ", true},     {"+5", true},     {"-5.25", true}, {"05", true},
        {"1e1", true},  {"1.5E-03", true}, {"2d3", true},    {".5", true},    {"5.", true},
        {"", false},    {"  ", false},     {".", false},     {"-", false},    {"1 2", false},
        {"5x", false},  {"1e", false},     {"1.2.3", false}, {"e5", false},   {"1e400", false},
        {"- 5", false}, {"1,5", false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(IsNumeric(c.text), c.numeric) << c.text;
        // ToNumber reads what IsNumeric accepts, as ToDouble would, and nothing else.
        EXPECT_EQ(ToNumber(c.text).has_value(), c.numeric) << c.text;
        if (c.numeric) {
            EXPECT_EQ(*ToNumber(c.text), ToDouble(c.text)) << c.text;
        }
    }
}

TEST(ToDouble, ConvertsOrFails) {
    EXPECT_DOUBLE_EQ(ToDouble(" -1.5E+02 "), -150);
    EXPECT_DOUBLE_EQ(ToDouble("1e-400"), 0);
    EXPECT_EQ(errorNumberOf([] { ToDouble(""); }), ErrNo::TypeMismatch);
    EXPECT_EQ(errorNumberOf([] { ToDouble("12a"); }), ErrNo::TypeMismatch);
    EXPECT_EQ(errorNumberOf([] { ToDouble("1e400"); }), ErrNo::Overflow);
}

TEST(CStr, GeneralNumberForm) {
    const struct {
        double value;
        const char* expected;
    } cases[] = {
        {0, "0"},
        {-0.0, "0"},
        {750, "750"},
        {2.5, "2.5"},
        {-2.5, "-2.5"},
        {0.1 + 0.2, "0.3"},
        {1.0 / 3, "0.333333333333333"},
        {-2.0 / 3, "-0.666666666666667"},
        {0.0001, "0.0001"},
        {0.00012345, "0.00012345"},
        {1e-5, "1E-05"},
        {-1.25e-7, "-1.25E-07"},
        {123456789012345, "123456789012345"},
        {999999999999999.9, "1E+15"},
        {1e15, "1E+15"},
        {1.5e20, "1.5E+20"},
        {1e100, "1E+100"},
        {1234567.125, "1234567.125"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(CStr(c.value), c.expected) << c.expected;
    EXPECT_EQ(CStr(12), "12");
    EXPECT_EQ(CStr(qint64(-9876543210)), "-9876543210");
}

TEST(Str, BlankInTheSignPlace) {
    EXPECT_EQ(Str(12), " 12");
    EXPECT_EQ(Str(0), " 0");
    EXPECT_EQ(Str(-12), "-12");
    EXPECT_EQ(Str(1e-5), " 1E-05");
}

TEST(Format, Patterns) {
    const struct {
        double value;
        const char* pattern;
        const char* expected;
    } cases[] = {
        // Exponent forms.
        {1.2345e-3, "0.000E+00", "1.235E-03"},
        {0, "0.000E+00", "0.000E+00"},
        {123456, "0.000E+00", "1.235E+05"},
        {1, "0.000E+00", "1.000E+00"},
        {-0.001, "0.000E+00", "-1.000E-03"},
        {9.9996, "0.000E+00", "1.000E+01"},
        {1e100, "0.000E+00", "1.000E+100"},
        {5.55e-7, "0.00E+00", "5.55E-07"},
        {0, "0.0E+00", "0.0E+00"},
        {2.25, "0.0E+00", "2.3E+00"},
        {1234, "0.0E-00", "1.2E03"},
        {0.0123, "0.0e-0", "1.2e-2"},
        // Fixed decimals.
        {2.675, "0.00", "2.68"},
        {0.076, "0.00", "0.08"},
        {-0.001, "0.00", "-0.00"},
        {-2.675, "0.00", "-2.68"},
        {12, "0.00", "12.00"},
        {0, "0.00", "0.00"},
        {1e20, "0.00", "100000000000000000000.00"},
        {0.0123456, "0.00000", "0.01235"},
        {1, "0.00000", "1.00000"},
        {3.14159, "0.0000", "3.1416"},
        {0.05, "0.0", "0.1"},
        {1234.5, "0.0", "1234.5"},
        {2.5, "0", "3"},
        {-2.5, "0", "-3"},
        {0.4, "0", "0"},
        {99.96, "0.0", "100.0"},
        // Optional digits and literals.
        {0, ".00", ".00"},
        {12, ".00", "12.00"},
        {0.5, "#0.00", "0.50"},
        {123.25, "##0.0", "123.3"},
        {5, "00", "05"},
        {5.1, "#.##", "5.1"},
        {5, "#.##", "5."},
        {1234, "00-00", "12-34"},
        {3.5, "0.0 m", "3.5 m"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(Format(c.value, c.pattern), c.expected) << c.value << " " << c.pattern;
}

TEST(Format, Texts) {
    EXPECT_EQ(Format(QString(" 1.000E-03 "), "0.000E+00"), "1.000E-03");
    EXPECT_EQ(Format(QString("25"), "0.00"), "25.00");
    EXPECT_EQ(Format(QString("abc"), "0.000E+00"), "abc");
    EXPECT_EQ(Format(QString(""), "0.00"), "");
    EXPECT_EQ(Format(QString("  "), "0.00"), "  ");
    EXPECT_EQ(Format(QString("1e400"), "0.00"), "1e400");
    EXPECT_EQ(Format(2.5, ""), "2.5");
}

TEST(WholeNumbers, HalfGoesToTheEvenNeighbour) {
    const struct {
        double value;
        int expected;
    } cases[] = {
        {2.5, 2}, {3.5, 4}, {-2.5, -2}, {-0.5, 0},        {0.5, 0},           {1.5, 2},
        {2.4, 2}, {2.6, 3}, {-2.6, -3}, {32767.4, 32767}, {-32768.5, -32768},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CInt(c.value), c.expected) << c.value;
        EXPECT_EQ(CLng(c.value), c.expected) << c.value;
    }
    EXPECT_EQ(CLng(2147483647.4), 2147483647);
    EXPECT_EQ(CLng(-2147483648.5), -2147483648LL);
    EXPECT_EQ(CInt(QString(" 7.5 ")), 8);
    EXPECT_EQ(CLng(QString("1e1")), 10);
}

TEST(WholeNumbers, OutOfRangeOrNotANumberFails) {
    EXPECT_EQ(errorNumberOf([] { CInt(32767.5); }), ErrNo::Overflow);
    EXPECT_EQ(errorNumberOf([] { CInt(-32769); }), ErrNo::Overflow);
    EXPECT_EQ(errorNumberOf([] { CLng(2147483647.5); }), ErrNo::Overflow);
    EXPECT_EQ(errorNumberOf([] { CLng(std::numeric_limits<double>::quiet_NaN()); }),
              ErrNo::Overflow);
    EXPECT_EQ(errorNumberOf([] { CInt(QString("")); }), ErrNo::TypeMismatch);
    EXPECT_EQ(errorNumberOf([] { CLng(QString("5 kg")); }), ErrNo::TypeMismatch);
}
