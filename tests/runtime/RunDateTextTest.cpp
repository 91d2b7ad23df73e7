#include "runtime/Dates.h"

#include <gtest/gtest.h>

TEST(RunDateText, MonthTwoBlanksDayYearAndTwelveHourTime) {
    const struct {
        QDateTime when;
        const char* text;
    } cases[] = {
        {{QDate(1995, 11, 6), QTime(15, 38, 59)}, "Nov  6, 1995  03:38 pm"},
        {{QDate(2025, 12, 31), QTime(0, 5)}, "Dec  31, 2025  12:05 am"},
        {{QDate(2026, 3, 5), QTime(12, 0)}, "Mar  5, 2026  12:00 pm"},
        {{QDate(2026, 7, 14), QTime(9, 1)}, "Jul  14, 2026  09:01 am"},
    };
    for (const auto& c : cases)
        EXPECT_EQ(rt::RunDateText(c.when), c.text);
}
