#include "runtime/Text.h"
#include "runtime/RuntimeError.h"
#include "support/ErrorNumber.h"

#include <gtest/gtest.h>

using namespace rt;

TEST(Trim, RemovesSpacesOnly) {
    EXPECT_EQ(Trim("  a b  "), "a b");
    EXPECT_EQ(LTrim("  a  "), "a  ");
    EXPECT_EQ(RTrim("  a  "), "  a");
    EXPECT_EQ(Trim("\ta\f"), "\ta\f");
    EXPECT_EQ(Trim(" \f \t "), "\f \t");
    EXPECT_EQ(Trim("    "), "");
    EXPECT_EQ(Trim(""), "");
}

TEST(Mid, CountsFromOneAndToleratesTheEnd) {
    EXPECT_EQ(Mid("abcdef", 3), "cdef");
    EXPECT_EQ(Mid("abcdef", 3, 2), "cd");
    EXPECT_EQ(Mid("abcdef", 5, 10), "ef");
    EXPECT_EQ(Mid("abc", 4), "");
    EXPECT_EQ(Mid("abc", 9, 2), "");
    EXPECT_EQ(Mid("abc", 2, 0), "");
    EXPECT_EQ(Left("abc", 2), "ab");
    EXPECT_EQ(Left("abc", 5), "abc");
    EXPECT_EQ(Right("abc", 2), "bc");
    EXPECT_EQ(Right("abc", 5), "abc");
    EXPECT_EQ(Space(3), "   ");
    EXPECT_EQ(Space(0), "");
}

TEST(Mid, NegativeLengthOrPositionBelowOneFails) {
    EXPECT_EQ(errorNumberOf([] { Mid("abc", 0); }), ErrNo::InvalidCall);
    EXPECT_EQ(errorNumberOf([] { Mid("abc", 1, -1); }), ErrNo::InvalidCall);
    EXPECT_EQ(errorNumberOf([] { Left("abc", -1); }), ErrNo::InvalidCall);
    EXPECT_EQ(errorNumberOf([] { Right("abc", -1); }), ErrNo::InvalidCall);
    EXPECT_EQ(errorNumberOf([] { Space(-1); }), ErrNo::InvalidCall);
    EXPECT_EQ(errorNumberOf([] { InStr(0, "abc", "a"); }), ErrNo::InvalidCall);
}

TEST(InStr, PositionFromOneOrZero) {
    EXPECT_EQ(InStr("--DecayStep--1", "--DecayStep--"), 1);
    EXPECT_EQ(InStr("abcabc", "c"), 3);
    EXPECT_EQ(InStr(4, "abcabc", "c"), 6);
    EXPECT_EQ(InStr("abc", "C"), 0);
    EXPECT_EQ(InStr("abc", "x"), 0);
    EXPECT_EQ(InStr(7, "abcabc", "c"), 0);
    EXPECT_EQ(InStr("abc", ""), 1);
    EXPECT_EQ(InStr(3, "abc", ""), 3);
    EXPECT_EQ(InStr(4, "abc", ""), 0);
    EXPECT_EQ(InStr("", ""), 0);
    EXPECT_EQ(InStr("", "a"), 0);
}

TEST(Padding, AlignsAndNeverTruncates) {
    EXPECT_EQ(padLeft("1.5", 6), "   1.5");
    EXPECT_EQ(padRight("ab", 5), "ab   ");
    EXPECT_EQ(padLeft("-1.000E-03", 10), "-1.000E-03");
    EXPECT_EQ(padLeft("12345678901", 10), "12345678901");
    EXPECT_EQ(padRight("12345678901", 10), "12345678901");
    EXPECT_EQ(padLeft("", 3), "   ");
}
