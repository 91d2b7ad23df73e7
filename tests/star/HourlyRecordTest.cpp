#include "star/core/HourlyRecord.h"
#include "runtime/RuntimeError.h"
#include "star/core/NewStarGlobal.h"
#include "star/core/RunPlan.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

// A column layout: year 1-2, month 4-5, day 7-8, hour 10-11, direction 13-18, speed 20-25,
// method value 27-32, Delta T 34-37; codes "-999".
NewStarGlobal columnState(const QString& method = SigmaA) {
    NewStarGlobal state;
    state.MetMethod = method;
    state.ReadMode = QStringLiteral("Col");
    state.FieldColumns = {1, 2, 4, 5, 7, 8, 10, 11, 13, 18, 20, 25, 27, 32, 34, 37};
    state.MissingCodes.fill(QStringLiteral("-999"));
    state.WindUnits = QStringLiteral("Knots");
    return state;
}

std::string line(const char* year, const char* month, const char* day, const char* hour,
                 const char* dir, const char* speed, const char* value, const char* deltaT = "") {
    char text[64];
    std::snprintf(text, sizeof text, "%2s %2s %2s %2s %6s %6s %6s %4s", year, month, day, hour, dir,
                  speed, value, deltaT);
    return text;
}

} // namespace

TEST(HourlyRecord, ReportsTheFirstFailingFieldInTestOrder) {
    const struct {
        std::string line;
        const char* method;
        const char* field; // "" when the record passes
    } cases[] = {
        {line("95", "13", "40", "5", "90", "5", "10"), "Sigma - A", "Month"},
        {line("-1", "6", "1", "5", "90", "5", "10"), "Sigma - A", "Year"},
        {line("95", "6", "1", "24", "90", "5", "10"), "Sigma - A", ""},
        {line("95", "6", "1", "25", "90", "5", "10"), "Sigma - A", "Hour"},
        {line("95", "6", "1", "", "90", "5", "10"), "Sigma - A",
         "Hour"}, // blank date: out of range
        {line("95", "", "1", "5", "90", "5", "10"), "Sigma - A", "Month"},
        {line("95", "6", "1", "5", "361", "201", "10"), "Sigma - A", "Wind Speed"},
        {line("95", "6", "1", "5", "361", "5", "10"), "Sigma - A", "Wind Direction"},
        {line("95", "6", "1", "5", "90", "5", "200"), "Sigma - A", ""},
        {line("95", "6", "1", "5", "90", "5", "200.5"), "Sigma - A", "Sigma - A"},
        {line("95", "6", "1", "5", "90", "5", "-5000", "0"), "Solar Radiation", ""},
        {line("95", "6", "1", "5", "90", "5", "10", "101"), "Solar Radiation", "Delta T"},
        {line("95", "6", "1", "5", "90", "5", "10", "101"), "Sigma - A", ""}, // Delta T unread
        {line("95", "6", "1", "5", "90", "-999", "10"), "Sigma - A", ""},
        {line("95", "6", "1", "5", "90", "-9990", "10"), "Sigma - A", "Wind Speed"},
        {line("95", "6", "1", "5", "90", "-999.0", "10"), "Sigma - A", "Wind Speed"},
    };
    for (const auto& c : cases) {
        NewStarGlobal state = columnState(QString::fromLatin1(c.method));
        const ReadResult result = PullNumbersByColumn(state, prepareRun(state), c.line);
        EXPECT_EQ(state.RangeErrorField, c.field) << c.line;
        EXPECT_EQ(result.status == ReadStatus::OutOfRange, *c.field != 0) << c.line;
    }
}

TEST(HourlyRecord, StoresValuesOrKeepsThePreviousRecord) {
    NewStarGlobal state = columnState(SolarRadiation);
    const RunPlan plan = prepareRun(state);
    PullNumbersByColumn(state, plan, line("95", "7", "4", "13", "270", "5.2", "12.50", "-2.5"));
    EXPECT_EQ(state.RecYear, 95);
    EXPECT_EQ(state.RecHour, 13);
    EXPECT_EQ(state.RecWindDir, 270);
    EXPECT_EQ(state.RecWindSpeed, 5.2);
    EXPECT_EQ(state.RecMethValue, 12.5);
    EXPECT_EQ(state.RecDeltaT, -2); // halves go to the even neighbour
    EXPECT_FALSE(state.RecBlankValue);

    PullNumbersByColumn(state, plan, line("95", "13", "4", "14", "90", "1", "1", "1"));
    EXPECT_EQ(state.RangeError, -1);
    EXPECT_EQ(state.RecMonth, 7);
    EXPECT_EQ(state.RecWindDir, 270);

    PullNumbersByColumn(state, plan, line("95", "7", "4", "14", "", "1", "1", "1"));
    EXPECT_TRUE(state.RecBlankValue); // a blank direction makes the hour missing
    PullNumbersByColumn(state, plan, "95  7  4 14   90"); // fields past the line's end
    EXPECT_TRUE(state.RecBlankValue);
}

TEST(HourlyRecord, DelimitedLinesNeedTheirNumberOfFields) {
    NewStarGlobal state = columnState();
    state.ReadMode = QStringLiteral("Comma");
    state.Delimiter = QStringLiteral(",");
    state.NumFields = 7;
    state.FieldColumns = {1, -1, 2, -1, 3, -1, 4, -1, 6, -1, 5, -1, 7, -1, -1, -1};
    const RunPlan plan = prepareRun(state);
    EXPECT_EQ(PullNumbersByDelimiter(state, plan, "95,7,4,13,5.2,270,12.5").status, ReadStatus::Ok);
    EXPECT_EQ(state.RecDay, 4);
    EXPECT_EQ(state.RecWindSpeed, 5.2);
    EXPECT_EQ(state.RecWindDir, 270);
    EXPECT_EQ(state.RecMethValue, 12.5);

    const ReadResult shorter = PullNumbersByDelimiter(state, plan, "95,7,4,13,5.2,270");
    EXPECT_EQ(shorter.status, ReadStatus::FieldCount);
    EXPECT_EQ(shorter.fieldCount, 6);
    EXPECT_EQ(PullNumbersByDelimiter(state, plan, "95,7,4,13,5.2,270,1,2").fieldCount, 8);
    EXPECT_EQ(PullNumbersByDelimiter(state, plan, "95,7,4,13,5.2,-999.0,1").status,
              ReadStatus::OutOfRange);
    EXPECT_EQ(state.RangeErrorField, "Wind Direction");

    // The year in the last field is read from the text after the last delimiter.
    state.FieldColumns[0] = 7;
    state.FieldColumns[12] = 1;
    EXPECT_EQ(PullNumbersByDelimiter(state, prepareRun(state), "9,7,4,13,5.2,270,-999").status,
              ReadStatus::Ok);
    EXPECT_EQ(state.RecYear, -999);
}

// A one-character delimiter outside every plain number is cut while the numbers are read; any
// other delimiter (a blank, a digit, a point, two characters) is cut first. Both give the same
// record for the same fields, whatever shape a field has.
TEST(HourlyRecord, ReadingWhileCuttingGivesTheRecordOfACutLine) {
    const std::vector<std::string> lines = {
        "95,7,4,13,5.2,270,12.5",
        "95,7,4,13,,270,12.5",                // a blank speed
        " 95 ,  7,4 ,13,  5.20  ,270.,.5",    // blanks around, a trailing point
        "95,7,4,13,1 2,2 70,1e1",             // blanks inside a number, an exponent
        "95,7,4,13,-999,270,12.5",            // a code
        "95,7,4,13,+5,270,-0",                // signs
        "95,7,4,13,5.2,270,1234567890123456", // 16 digits: Val's to read
        "95,7,4,13,5.2,270,12abc",            // text after the number
        "95,13,4,13,5.2,270,1e999",           // month out of range before an overflow
        "95,7,4,13,5.2,-,12.5",               // a sign alone
        "\t95,7\t,4,13,5.2,270,12.5",         // tabs
    };
    const auto read = [](const std::string& delimiter, std::string text) {
        NewStarGlobal state = columnState();
        state.ReadMode = QStringLiteral("Comma");
        state.Delimiter = QString::fromStdString(delimiter);
        state.NumFields = 7;
        state.FieldColumns = {1, -1, 2, -1, 3, -1, 4, -1, 6, -1, 5, -1, 7, -1, -1, -1};
        for (size_t at = 0; (at = text.find(',', at)) != std::string::npos; at += delimiter.size())
            text.replace(at, 1, delimiter);
        const RunPlan plan = prepareRun(state);
        std::string record;
        try {
            const ReadResult result = PullNumbersByDelimiter(state, plan, text);
            record = std::to_string(int(result.status));
        } catch (const RuntimeError& e) {
            record = "failed " + std::to_string(e.number());
        }
        for (double v : {double(state.RecYear), double(state.RecMonth), double(state.RecDay),
                         double(state.RecHour), state.RecWindSpeed, state.RecWindDir,
                         state.RecMethValue, double(state.RecBlankValue)})
            record += ' ' + std::to_string(v);
        return record + ' ' + state.RangeErrorField.toStdString();
    };
    for (const std::string& line : lines) {
        const std::string cutFirst = read(",;", line);
        EXPECT_EQ(read(",", line), cutFirst) << line;
        EXPECT_EQ(read("|", line), cutFirst) << line;
    }
    EXPECT_EQ(read(",", lines[8]).substr(0, 1), "1"); // the month, not the overflow
}

TEST(HourlyRecord, CheckValPassesCodesOnlyAsWritten) {
    EXPECT_FALSE(Check_Val(" -999 ", 0, 200, "-999"));
    EXPECT_TRUE(Check_Val("-999.0", 0, 200, "-999"));
    EXPECT_FALSE(Check_Val("12abc", 0, 200, "-999"));
    EXPECT_TRUE(Check_Val("250", 0, 200, "-999"));
    EXPECT_FALSE(Check_Val("250", 0, 200, " 250"));
}

TEST(HourlyRecord, ColumnsBeyondTheFirstLine) {
    NewStarGlobal state = columnState();
    state.FieldColumns = {1, 12, -1, -1, -1, -1, -1, -1, -1, -1, -1, -1, 20, 21, 40, 40};
    EXPECT_EQ(Check_Start_End_Vals(state, std::string(12, 'x')),
              "Sigma - A Start Value Higher Than Length of Line\r"
              "Sigma - A End Value Higher Than Length of Line\r");
    EXPECT_EQ(Check_Start_End_Vals(state, std::string(10, 'x')),
              "Year End Value Higher Than Length of Line\r"
              "Sigma - A Start Value Higher Than Length of Line\r"
              "Sigma - A End Value Higher Than Length of Line\r");
    state.MetMethod = SolarRadiation;
    EXPECT_TRUE(Check_Start_End_Vals(state, std::string(30, 'x'))
                    .endsWith("Delta T End Value Higher Than Length of Line\r"));
}

TEST(HourlyRecord, WindSpeedConversions) {
    const struct {
        const char* units;
        double msec;
        double knots;
    } cases[] = {{"Mph", 4.47, 8.689}, {"MSec", 10, 19.44}, {"Knots", 5.144, 10}, {"mph", 10, 10}};
    for (const auto& c : cases) {
        NewStarGlobal state;
        state.WindUnits = QString::fromLatin1(c.units);
        state.RecWindSpeed = 10;
        EXPECT_DOUBLE_EQ(Convert_WS_MSec(state), c.msec) << c.units;
        EXPECT_DOUBLE_EQ(Convert_WS_Knots(state), c.knots) << c.units;
    }
}
