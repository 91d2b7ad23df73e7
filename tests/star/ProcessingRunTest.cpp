#include "star/core/ProcessingRun.h"
#include "runtime/TextFile.h"
#include "star/StarFixture.h"
#include "star/core/StarFile.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>
#include <string_view>
#include <vector>

using namespace startest;
using Kind = ProcessingOutcome::Kind;

namespace {

const QChar Oslash(0xF8);

// A cell of the STAR array: speed class, sector, stability class, hours.
struct Cell {
    int speed, sector, stab;
    qint64 hours;
};

void expectCounts(const NewStarGlobal& state, std::initializer_list<Cell> cells) {
    StarCountArray expected{};
    for (const Cell& c : cells)
        expected[size_t(c.speed)][size_t(c.sector)][size_t(c.stab)] = c.hours;
    EXPECT_EQ(state.StarCounts, expected);
}

ProcessingOutcome runOn(const QByteArray& content, CalcInfoValues& values, NewStarGlobal& state) {
    const QString problems = examineCalcInfo(values, state, content.toStdString());
    if (!problems.isEmpty()) return {Kind::Refused, problems, {}, {}, 0, {}};
    return runProcessing(state, content.toStdString());
}

} // namespace

// The hand-worked sigma-A file at the worked site (sunrise 4.64, sunset 19.28): each line's
// comment in tests/fixtures/star tells the story; the table below is worked by hand.
TEST(ProcessingRun, TinySigmaAFileMatchesTheHandTable) {
    for (bool delimited : {false, true}) {
        NewStarGlobal state;
        const CalcInfoValues values = tinySigmaA(state, delimited);
        const ProcessingOutcome outcome = processHourlyFile(values, state);
        ASSERT_EQ(outcome.kind, Kind::Completed) << outcome.message.toStdString();
        EXPECT_EQ(outcome.message, "");
        EXPECT_EQ(state.LinesRead, 12);
        EXPECT_EQ(state.MissingCount, 2); // a missing speed, a blank direction
        EXPECT_EQ(state.CalmCount, 1);
        EXPECT_EQ(state.ValidCount, 9);
        expectCounts(state, {
                                {1, 16, 6, 1}, // hour 4, before sunrise: F; 348.7 is NNW
                                {1, 1, 5, 1},  // hour 5, after sunrise: D, limited from F to E
                                {5, 1, 4, 1},  // 21 knots: class 5; 11.2 is N
                                {6, 2, 4, 1},  // 21.01 knots: class 6; 11.25 is NNE
                                {1, 5, 3, 1},  // 3.004 knots read 3.00: class 1; A limited to C
                                {2, 9, 2, 1},  // 3.006 knots read 3.01: class 2
                                {1, 13, 1, 1}, // after the missing hours A stands
                                {4, 3, 2, 1},  // D after A counts as B
                                {3, 7, 3, 1},  // night hour 20: E after B counts as C
                            });
        EXPECT_EQ(state.CalmsByStab, (std::array<qint64, 7>{0, 0, 1, 0, 0, 0, 0}));
        EXPECT_EQ(state.StabCounts, (std::array<qint64, 7>{0, 2, 2, 0, 4, 1, 1}));
        // The calm hour of class B goes to speed class 1 of the one sector with B hours.
        EXPECT_DOUBLE_EQ(state.StarFreq[1][9][2], 0.1);
        EXPECT_DOUBLE_EQ(state.StarFreq[2][9][2], 0.1);
        EXPECT_EQ(starFileLines(state.StarFreq).join("\r\n") + "\r\n",
                  rt::readText(golden(QStringLiteral("tiny_sigma_a.str"))))
            << delimited;
    }
}

TEST(ProcessingRun, TinySolarRadiationFileMatchesTheHandTable) {
    for (bool delimited : {false, true}) {
        NewStarGlobal state;
        const CalcInfoValues values = tinySrdt(state, delimited);
        const ProcessingOutcome outcome = processHourlyFile(values, state);
        ASSERT_EQ(outcome.kind, Kind::Completed) << outcome.message.toStdString();
        EXPECT_EQ(state.LinesRead, 8);
        EXPECT_EQ(state.MissingCount, 1); // the missing Delta T
        EXPECT_EQ(state.ValidCount, 7);
        expectCounts(state, {
                                {2, 1, 1, 1},  // 950 W/m2, 2 m/s: A; 3.89 knots
                                {3, 5, 2, 1},  // 925 W/m2 is the upper band: B at 4 m/s
                                {4, 10, 3, 1}, // 700 W/m2, 5.5 m/s: C
                                {1, 14, 2, 1}, // 175 W/m2 is the middle band: B at 1 m/s
                                {1, 5, 3, 1},  // night, Delta T below 0: E after B counts as C
                                {1, 1, 4, 1},  // night, Delta T 0, 1 m/s: F after C counts as D
                                {2, 9, 5, 1},  // night, 2.2 m/s, Delta T 1: E
                            });
        EXPECT_EQ(starFileLines(state.StarFreq).join("\r\n") + "\r\n",
                  rt::readText(golden(QStringLiteral("tiny_srdt.str"))))
            << delimited;
    }
}

TEST(ProcessingRun, LinesEndAtCrLfCrOrLf) {
    const struct {
        const char* content;
        std::vector<std::string> lines;
    } cases[] = {
        {"", {}},
        {"a", {"a"}},
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\nb", {"a", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {"a\r\r\nb\n\n", {"a", "", "b", ""}},
        {"\r\n", {""}},
        {"\r", {""}},
        {"a\r\n\nb\r\rc", {"a", "", "b", "", "c"}},
    };
    for (const auto& c : cases) {
        LineCursor cursor(c.content);
        std::vector<std::string> lines;
        for (std::string_view line; cursor.next(line);)
            lines.emplace_back(line);
        EXPECT_EQ(lines, c.lines) << c.content;
    }
}

// CR alone ends the lines of most hourly files: the run reads them, LF alone and a mix as it
// reads CR LF, and counts the same lines.
TEST(ProcessingRun, EveryLineEndGivesTheSameRun) {
    const auto withEnds = [](QByteArray content, const char* end) {
        return content.replace("\r\n", end);
    };
    for (bool solar : {false, true})
        for (bool delimited : {false, true}) {
            NewStarGlobal state;
            CalcInfoValues values =
                solar ? tinySrdt(state, delimited) : tinySigmaA(state, delimited);
            QFile file(state.MetFileName);
            ASSERT_TRUE(file.open(QIODevice::ReadOnly));
            const QByteArray crLf = file.readAll();
            ASSERT_TRUE(crLf.contains("\r\n"));
            ASSERT_EQ(runOn(crLf, values, state).kind, Kind::Completed);
            const NewStarGlobal expected = state;

            QByteArray mixed = withEnds(crLf, "\n");
            for (qsizetype at = mixed.indexOf('\n'); at >= 0; at = mixed.indexOf('\n', at + 4))
                mixed[at] = '\r';
            for (const QByteArray& content : {withEnds(crLf, "\r"), withEnds(crLf, "\n"), mixed}) {
                const ProcessingOutcome outcome = runOn(content, values, state);
                ASSERT_EQ(outcome.kind, Kind::Completed) << outcome.message.toStdString();
                EXPECT_EQ(state.LinesRead, expected.LinesRead);
                EXPECT_EQ(state.MissingCount, expected.MissingCount);
                EXPECT_EQ(state.CalmCount, expected.CalmCount);
                EXPECT_EQ(state.StarCounts, expected.StarCounts);
                EXPECT_EQ(starFileLines(state.StarFreq), starFileLines(expected.StarFreq));
            }
        }

    // Empty lines count as lines in the line number of a stop.
    NewStarGlobal state;
    CalcInfoValues values = tinySigmaA(state, false);
    const ProcessingOutcome stopped = runOn("95  6  1 12    200      3     20\r\r\r\r"
                                            "95 13  1 12    200      3     20\r",
                                            values, state);
    EXPECT_EQ(stopped.message.section(u'\r', 0, 0), "Month out of Range found in line  5.");
}

TEST(ProcessingRun, FiveYearsCountEveryHour) {
    QByteArray content;
    for (int year = 90; year < 95; ++year)
        for (int month = 1; month <= 12; ++month) {
            const int days = QDate(1900 + year, month, 1).daysInMonth();
            for (int day = 1; day <= days; ++day)
                for (int hour = 1; hour <= 24; ++hour)
                    content += QStringLiteral("%1,%2,%3,%4,%5,%6,%7\r\n")
                                   .arg(year)
                                   .arg(month)
                                   .arg(day)
                                   .arg(hour)
                                   .arg((hour * 37) % 360)
                                   .arg(hour % 5 == 0 ? 0.2 : hour % 13)
                                   .arg(hour * 3)
                                   .toLatin1();
        }
    NewStarGlobal state;
    CalcInfoValues values = tinySigmaA(state, true);
    const ProcessingOutcome outcome = runOn(content, values, state);
    ASSERT_EQ(outcome.kind, Kind::Completed);
    EXPECT_EQ(state.LinesRead, 43824);
    EXPECT_EQ(state.MissingCount + state.CalmCount + state.ValidCount, 43824);
    EXPECT_GT(state.ValidCount, 32767);
    double total = 0;
    for (size_t i = 1; i <= 6; ++i)
        for (size_t j = 1; j <= 16; ++j)
            for (size_t k = 1; k <= 6; ++k)
                total += state.StarFreq[i][j][k];
    if (outcome.message.isEmpty()) {
        EXPECT_NEAR(total, 1, 1e-9);
    }
}

TEST(ProcessingRun, ClearedWindowListsEveryMissingItem) {
    NewStarGlobal state;
    CalcInfoValues values = tinySigmaA(state, false);
    clearFileFormat(values);
    const QString expected = QStringLiteral("Missing Site Name\r"
                                            "Missing Latitude Value\r"
                                            "Missing Longitude Value\r"
                                            "Missing Time Zone Value\r"
                                            "Missing Z") +
                             Oslash +
                             QStringLiteral(" Value\r"
                                            "Missing Value For Year\r"
                                            "Missing Value For Month\r"
                                            "Missing Value For Day\r"
                                            "Missing Value For Hour\r"
                                            "Missing Value For Wind Direction\r"
                                            "Missing Value For Wind Speed\r"
                                            "Missing Value For Sigma - A\r"
                                            "Wind Speed Units Not Selected\r");
    EXPECT_EQ(examineCalcInfo(values, state, "95  6  1  4"), expected);

    state.MetFileName = fixture(QStringLiteral("tiny_sigma_a.y"));
    EXPECT_EQ(processHourlyFile(values, state).message,
              QStringLiteral("These Errors were Found:\r\r") + expected +
                  QStringLiteral("\rProcessing Aborted"));
}

TEST(ProcessingRun, ExaminationItems) {
    const auto examined = [](auto change, bool delimited = false, const QString& method = SigmaA) {
        NewStarGlobal state;
        CalcInfoValues values =
            method == SolarRadiation ? tinySrdt(state, delimited) : tinySigmaA(state, delimited);
        state.MetMethod = method;
        change(values, state);
        return examineCalcInfo(values, state,
                               delimited ? "\r\n95,6,1,5,1,2,3"
                                         : "95  6  1  4  348.7    2.5      2    0\r\n");
    };
    const auto none = [](CalcInfoValues&, NewStarGlobal&) {};
    EXPECT_EQ(examined(none), "");
    EXPECT_EQ(examined(none, true), "");
    EXPECT_EQ(examined([](CalcInfoValues& v, NewStarGlobal&) {
                  v.SiteText.clear();
                  v.Yeartext1 = QStringLiteral(" ");
              }),
              "Missing Site Name\rMissing Value For Year\r");
    EXPECT_EQ(examined([](CalcInfoValues& v, NewStarGlobal&) {
                  v.Yeartext1 = QStringLiteral("10");
                  v.YearText2 = QStringLiteral("8");
                  v.MonthText1.clear();
              }),
              "Year Starting Column is Greater than Year Ending ColumnMissing Value For Month\r");

    const struct {
        void (*change)(CalcInfoValues&, NewStarGlobal&);
        bool delimited;
        const char* item;
    } items[] = {
        {[](CalcInfoValues& v, NewStarGlobal&) { v.Heighttext = "0"; }, false,
         "Height Value Must be Greater Than 0\r"},
        {[](CalcInfoValues& v, NewStarGlobal&) { v.Heighttext = "40000"; }, false,
         "Height Value Out of Range\r"},
        {[](CalcInfoValues& v, NewStarGlobal&) { v.DayText2 = "99999"; }, false,
         "Day End Value Out of Range\r"},
        {[](CalcInfoValues& v, NewStarGlobal&) { v.Yeartext1 = "0"; }, false,
         "Year Start Value Lower Than 1\r"},
        {[](CalcInfoValues& v, NewStarGlobal&) { v.MethText1 = "0"; }, true,
         "Sigma - A Start Value Lower Than 1\r"},
        {[](CalcInfoValues& v, NewStarGlobal&) { v.HourText1 = "9"; }, true,
         "Hour Field Number Higher Than Number of Fields\r"},
        {[](CalcInfoValues& v, NewStarGlobal&) { v.DayText1 = "2"; }, true,
         "Month and Day Have the Same Field Number\r"},
        {[](CalcInfoValues& v, NewStarGlobal&) { v.Delimittext.clear(); }, true,
         "Missing Delimiter\r"},
        {[](CalcInfoValues& v, NewStarGlobal&) { v.FieldsText.clear(); }, true,
         "Missing Number of Fields\r"},
        {[](CalcInfoValues& v, NewStarGlobal&) { v.MissMethText.clear(); }, false,
         "Missing 'Missing Sigma - A' Value\r"},
        {[](CalcInfoValues& v, NewStarGlobal&) { v.KnotsOPt = false; }, false,
         "Wind Speed Units Not Selected\r"},
        {[](CalcInfoValues& v, NewStarGlobal&) { v.WindStrtext2 = "40"; }, false,
         "Wind Speed End Value Higher Than Length of Line\r"},
        {[](CalcInfoValues&, NewStarGlobal& s) { s.MetMethod = "Sigma-A"; }, false,
         "Unknown Stability Method 'Sigma-A'\r"},
    };
    for (const auto& i : items) {
        const QString list = examined(i.change, i.delimited);
        EXPECT_TRUE(list.contains(QString::fromLatin1(i.item))) << list.toStdString();
    }
    EXPECT_EQ(examined([](CalcInfoValues& v, NewStarGlobal&) { v.Ztext = "-5"; }, false),
              QStringLiteral("Z") + Oslash + QStringLiteral(" Value Must Not be Negative\r"));
    EXPECT_EQ(examined([](CalcInfoValues& v, NewStarGlobal&) { v.MissDeltaText = "-99999"; }, false,
                       SolarRadiation),
              "'Missing Delta T (C)' Value Out of Range\r");
}

TEST(ProcessingRun, NoDataAndSevenFieldsFound) {
    NewStarGlobal state;
    CalcInfoValues values = tinySigmaA(state, true);
    values.FieldsText = QStringLiteral("8");
    EXPECT_EQ(examineCalcInfo(values, state, "\r\n\r\n"), "File Selected Contains No Data\r");
    EXPECT_EQ(examineCalcInfo(values, state, "\r\n1,2,3,4,5,6,7"),
              "Found  7 Fields\rDoes Not Match Number of Fields Specified\rFile Read Aborted");
}

TEST(ProcessingRun, StopsAtTheFirstBadRecord) {
    NewStarGlobal state;
    CalcInfoValues values = tinySigmaA(state, false);
    const QByteArray good = "95  6  1 12    200      3     20\r\n";
    const QByteArray content =
        good + good + good + "\r\n" + "95 13  1 12    200      3     20\r\n" + good;
    ProcessingOutcome outcome = runOn(content, values, state);
    EXPECT_EQ(outcome.kind, Kind::Stopped);
    EXPECT_EQ(outcome.message, "Month out of Range found in line  5.\r"
                               "Please correct before continuing.\rProgram Terminated.");
    EXPECT_EQ(state.LinesRead, 4);
    EXPECT_EQ(state.ValidCount, 3);
    EXPECT_EQ(state.StarFreq[1][10][1], 0);

    values = tinySigmaA(state, true);
    outcome = runOn("95,6,1,12,200,3,20\r\n95,6,1,12,200,3,20,5\r\n", values, state);
    EXPECT_EQ(outcome.message, "Found 8 Fields in line 2.\r"
                               "Please correct before continuing.\rProgram Terminated.");
}

TEST(ProcessingRun, NoHourWithoutAMissingValue) {
    NewStarGlobal state;
    CalcInfoValues values = tinySigmaA(state, true);
    const ProcessingOutcome outcome =
        runOn("95,6,1,12,-999,3,20\r\n95,6,-999,12,200,3,20\r\n", values, state);
    EXPECT_EQ(outcome.kind, Kind::Stopped);
    EXPECT_EQ(outcome.message, "Process Data Procedure Aborted.\r"
                               "No Hour Without a Missing Value Was Found.");
    EXPECT_EQ(state.MissingCount, 2);
}

TEST(ProcessingRun, CalmsOfAClassWithoutLowSpeedsAreReported) {
    NewStarGlobal state;
    CalcInfoValues values = tinySigmaA(state, true);
    // Night hours at 40 N: two calm F hours; the one hour with wind counts as E at 10 knots.
    const ProcessingOutcome outcome = runOn("95,6,1,1,90,0.5,2\r\n95,6,1,2,90,0.5,2\r\n"
                                            "95,6,1,3,90,10,10\r\n",
                                            values, state);
    ASSERT_EQ(outcome.kind, Kind::Completed);
    EXPECT_EQ(outcome.message, "Calm Hours Not Included in the Frequencies:\rStability F: 2");
}

TEST(ProcessingRun, AFailureEndsTheRunOnce) {
    NewStarGlobal state;
    CalcInfoValues values = tinySigmaA(state, true);
    const ProcessingOutcome outcome =
        runOn("95,6,1,12,200,3,20\r\n95,6,1,12,200,3,1 2e999\r\n", values, state);
    EXPECT_EQ(outcome.kind, Kind::Failed);
    EXPECT_EQ(outcome.procedure, "PullNumbersByDelimiter");
    EXPECT_EQ(outcome.module, "NewStarCalcInfoForm");
    EXPECT_EQ(outcome.errorNumber, 6);
}
