#include "star/core/StarBinning.h"
#include "star/core/NewStarGlobal.h"
#include "star/core/RunPlan.h"

#include <gtest/gtest.h>

TEST(StarBinning, SectorsAndSpeedClasses) {
    const struct {
        double direction;
        int sector;
    } sectors[] = {{0, 1},      {11.2, 1},   {11.25, 2}, {33.8, 2},    {33.81, 3},
                   {90, 5},     {180, 9},    {191.3, 9}, {191.31, 10}, {326.3, 15},
                   {348.7, 16}, {348.75, 1}, {360, 1}};
    for (const auto& s : sectors)
        EXPECT_EQ(sectorOf(s.direction), s.sector) << s.direction;

    const struct {
        double knots, calm;
        int speedClass;
    } speeds[] = {{0, 0, 1},  {0.99, 1, 0}, {1, 1, 1},  {3, 0, 1},     {3.01, 0, 2}, {6, 0, 2},
                  {10, 0, 3}, {16, 0, 4},   {21, 0, 5}, {21.01, 0, 6}, {4, 5, 2},    {2, 5, 0}};
    for (const auto& s : speeds)
        EXPECT_EQ(speedClassOf(s.knots, s.calm), s.speedClass) << s.knots << " " << s.calm;
}

namespace {

// Hours counted one by one: class, direction and speed in knots.
struct Hour {
    int cls;
    double direction;
    double knots;
};

NewStarGlobal counted(std::initializer_list<Hour> hours, const char* calm = "0") {
    NewStarGlobal state;
    state.MetMethod = SigmaA;
    state.WindUnits = QStringLiteral("Knots");
    state.CalmValue = QString::fromLatin1(calm);
    state.MissingCodes.fill(QStringLiteral("-999"));
    const RunPlan plan = prepareRun(state);
    state.MissingMark = NoPreviousClass;
    state.RecMonth = state.RecDay = 1;
    for (const Hour& h : hours) {
        state.RecWindDir = h.direction;
        state.RecWindSpeed = h.knots;
        state.HourStabClass = h.cls;
        Place_Values_In_Array(state, plan);
    }
    return state;
}

} // namespace

TEST(StarBinning, ClassChangesByOneStepAtMost) {
    const NewStarGlobal state =
        counted({{1, 90, 5}, {4, 90, 5}, {4, 90, 5}, {6, -999, 5}, {4, 90, 5}, {1, 90, 0}});
    EXPECT_EQ(state.StarCounts[2][5][1], 1);
    EXPECT_EQ(state.StarCounts[2][5][2], 1); // 1 then 4 counts as 2
    EXPECT_EQ(state.StarCounts[2][5][3], 1); // and the next 4 as 3
    EXPECT_EQ(state.StarCounts[2][5][4], 1); // after a missing hour its own class
    EXPECT_EQ(state.StarCounts[1][5][3], 1); // a speed of 0 with calm 0 is class 1, limited too
    EXPECT_EQ(state.StabCounts[1], 1);       // ... but not counted among hours with wind
    EXPECT_EQ(state.StabCounts[4], 3);       // classes before the limit
    EXPECT_EQ(state.MissingCount, 1);
    EXPECT_EQ(state.ValidCount, 5);
    EXPECT_EQ(state.MissingMark, 3);
}

TEST(StarBinning, MissingAndCalmHours) {
    NewStarGlobal state = counted({{4, 90, 0.99}, {4, 90, 1}, {4, 90, 3.004}, {4, 90, 3.006}}, "1");
    EXPECT_EQ(state.CalmCount, 1);
    EXPECT_EQ(state.CalmsByStab[4], 1);
    EXPECT_EQ(state.StarCounts[1][5][4], 2);
    EXPECT_EQ(state.StarCounts[2][5][4], 1);

    const RunPlan plan = prepareRun(state);
    const auto missing = [&](auto change) {
        NewStarGlobal s = state;
        s.RecWindDir = 90;
        s.RecWindSpeed = 5;
        s.RecMethValue = 10;
        s.RecDeltaT = 0;
        change(s);
        return hourIsMissing(s, plan);
    };
    EXPECT_FALSE(missing([](NewStarGlobal&) {}));
    EXPECT_TRUE(missing([](NewStarGlobal& s) { s.RecWindSpeed = -999; }));
    EXPECT_TRUE(missing([](NewStarGlobal& s) { s.RecMethValue = -999; }));
    EXPECT_TRUE(missing([](NewStarGlobal& s) { s.RecBlankValue = true; }));
    EXPECT_TRUE(missing([](NewStarGlobal& s) { s.RecHour = -999; }));
    EXPECT_FALSE(missing([](NewStarGlobal& s) { s.RecYear = -999; }));
    EXPECT_FALSE(missing([](NewStarGlobal& s) { s.RecDeltaT = -999; })); // not under sigma-A
}

TEST(StarBinning, FrequenciesSpreadTheCalms) {
    NewStarGlobal state;
    state.CalmCount = 10;
    state.ValidCount = 90;
    state.CalmsByStab[4] = 10;
    state.StarCounts[1][1][4] = 3;
    state.StarCounts[2][1][4] = 2;
    state.StarCounts[2][7][4] = 15;
    state.StarCounts[3][7][4] = 70;
    state.CalmsByStab[6] = 4; // no hour of F in speed classes 1 and 2
    state.StarCounts[5][2][6] = 0;
    const Frequencies f = Determine_Freq_In_Array(state);
    ASSERT_TRUE(f.computed);
    EXPECT_DOUBLE_EQ(state.StarFreq[1][1][4], 0.03 + 0.025);
    EXPECT_DOUBLE_EQ(state.StarFreq[2][1][4], 0.02);
    EXPECT_DOUBLE_EQ(state.StarFreq[1][7][4], 0.075);
    EXPECT_EQ(f.undistributedCalms[6], 4);
    EXPECT_EQ(f.undistributedCalms[4], 0);

    NewStarGlobal empty;
    empty.MissingCount = 5;
    EXPECT_FALSE(Determine_Freq_In_Array(empty).computed);
    EXPECT_EQ(empty.StarFreq[1][1][1], 0);
}

// Hours of one class all in one cell, calms included: the cell is the whole, 1 and never more.
// Its share of the calms added to its hours before the division by N keeps it so; adding the
// two quotients gave 1.0000000000000002 for 3 valid hours and 10 calm ones.
TEST(StarBinning, ACellOfAllHoursIsOne) {
    for (qint64 valid = 1; valid <= 60; ++valid)
        for (qint64 calm = 0; calm <= 60; ++calm) {
            NewStarGlobal state;
            state.ValidCount = valid;
            state.CalmCount = calm;
            state.CalmsByStab[4] = calm;
            state.StarCounts[1][5][4] = valid;
            ASSERT_TRUE(Determine_Freq_In_Array(state).computed);
            EXPECT_EQ(state.StarFreq[1][5][4], 1.0) << valid << " valid, " << calm << " calm";
        }
}
