#include "datasets/DatasetChecks.h"
#include "datasets/DatasetValues.h"
#include "support/ErrorNumber.h"
#include "support/ScriptedPrompter.h"

#include <gtest/gtest.h>

#include <functional>

namespace {

const QString NoTitle = AppTitle;

// A dataset that passes every check: two stack sources, an individual run, urban fractions.
DatasetValues passing() {
    DatasetValues v;
    v.FileCombo = "RURALWND";
    v.StateCombo = "Ohio";
    v.Nuclides = {NuclideRow{"Cs-137", {"1", "0", "0", "0", "0", "0"}, "1", "0", "F", "Oxide"}};
    v.VegHomeText = "0.076", v.VegAreaText = "0.924", v.VegImpText = "0";
    v.MilkHomeText = "0", v.MilkAreaText = "1", v.MilkImpText = "0";
    v.MeatHomeText = "0.008", v.MeatAreaText = "0.992", v.MeatImpText = "0";
    v.SrcCntCombo = "2";
    v.ExitGridH = {"30", "12"}, v.ExitGridD = {"1.2", "0.75"};
    v.PlumeGrid = {"12.5", "3", "0.00", "0.00", "0.00", "0.00", "0.00"};
    v.BeefDenText = "7.5", v.MilkDenText = "0.46", v.VegDenText = "0.002";
    return v;
}

// A nuclide row with a name and release rates alone.
NuclideRow released(const QString& nuclide, const std::array<QString, 6>& rates) {
    NuclideRow row;
    row.NUCLIDE = nuclide;
    row.REL = rates;
    return row;
}

const QString StageOneHeading =
    "The Following Fields must be filled in or fixed before saving:\r\r";

struct CheckCase {
    const char* name;
    std::function<void(DatasetValues&)> change;
    QString message; // empty: the dataset passes
    QString field;
    MsgIcon icon;
    int page;
    int nuclideRow;
};

void PrintTo(const CheckCase& c, std::ostream* os) {
    *os << c.name;
}

// A stage-1 case: the list holds exactly `problem`.
CheckCase missing(const char* name, std::function<void(DatasetValues&)> change,
                  const char* problem) {
    return {name, std::move(change), StageOneHeading + problem + "\r", "", MsgIcon::Exclamation, -1,
            -1};
}
CheckCase passes(const char* name, std::function<void(DatasetValues&)> change) {
    return {name, std::move(change), "", "", MsgIcon::None, -1, -1};
}
CheckCase refused(const char* name, std::function<void(DatasetValues&)> change, const char* message,
                  const char* field, MsgIcon icon = MsgIcon::Exclamation, int page = -1,
                  int row = -1) {
    return {name, std::move(change), message, field, icon, page, row};
}

const MsgIcon None = MsgIcon::None;

const CheckCase Cases[] = {
    passes("Passing", [](DatasetValues&) {}),
    // Stage 1.
    {"SeveralProblemsInOneListInOrder",
     [](DatasetValues& v) {
         v.Nuclides.clear();
         v.StateCombo = " ";
         v.FileCombo = "";
         v.MeatImpText = "0.1";
     },
     StageOneHeading + "A Wind File Must Be Selected For The Dataset\r"
                       "A State Must Be Selected For The Dataset\r"
                       "A Nuclide Must Be Selected For The Dataset\r"
                       "Agricultural Data For Meat Does Not Sum Up to 1\r",
     "", MsgIcon::Exclamation, -1, -1},
    passes("CustomWindFileJudgedByItsLabel",
           [](DatasetValues& v) {
               v.WinDirRadBut = false;
               v.FileCombo = "";
               v.FileLabel = "/met/site.wnd";
           }),
    missing(
        "CustomWindFileWithoutLabel",
        [](DatasetValues& v) {
            v.WinDirRadBut = false;
            v.FileLabel = " ";
        },
        "A Wind File Must Be Selected For The Dataset"),
    passes("IndividualRunNeedsNoPopulationFile", [](DatasetValues& v) { v.File2Combo = ""; }),
    missing(
        "PopulationRunWithoutListedFile",
        [](DatasetValues& v) {
            v.PopRadBut = true;
            v.File2Label = "/x.pop";
        },
        "A Population File Must Be Selected For The Dataset"),
    missing(
        "PopulationRunWithoutCustomFile",
        [](DatasetValues& v) {
            v.PopRadBut = true;
            v.PopDirRadBut = false;
            v.File2Combo = "TESTPOP";
        },
        "A Population File Must Be Selected For The Dataset"),
    missing(
        "BuildUpTimeBlank", [](DatasetValues& v) { v.txtDecayTime = "   "; },
        "A build up time must be entered"),
    missing(
        "BuildUpTimeNotNumeric", [](DatasetValues& v) { v.txtDecayTime = "abc"; },
        "Please enter a numeric value for the build up time."),
    missing(
        "BuildUpTimeBelowHalf", [](DatasetValues& v) { v.txtDecayTime = "0.4"; },
        "Please enter a positive real number greater then or equal to .5"),
    passes("BuildUpTimeHalf", [](DatasetValues& v) { v.txtDecayTime = " 0.5"; }),
    passes("FractionsRoundingToOne",
           [](DatasetValues& v) {
               v.VegHomeText = "0.1", v.VegAreaText = "0.2", v.VegImpText = "0.7";
           }),
    passes("FractionsWithAnEmptyThird",
           [](DatasetValues& v) {
               v.MilkHomeText = "0.5", v.MilkAreaText = "0.5", v.MilkImpText = "";
           }),
    missing(
        "FractionsShortOfOne",
        [](DatasetValues& v) {
            v.MilkHomeText = "0.5", v.MilkAreaText = "0.4", v.MilkImpText = "";
        },
        "Agricultural Data For Milk Does Not Sum Up to 1"),
    missing(
        "ThreeThirds",
        [](DatasetValues& v) {
            v.VegHomeText = "0.3", v.VegAreaText = "0.3", v.VegImpText = "0.3";
        },
        "Agricultural Data For Vegetable Does Not Sum Up to 1"),
    // Stage 2, in its order.
    refused(
        "FirstBadFieldOnly",
        [](DatasetValues& v) {
            v.AnnPrecText = "wet";
            v.BeefDenText = "";
        },
        "Annual precipitation isn't numeric", "AnnPrecText"),
    refused(
        "PrecipitationNegative", [](DatasetValues& v) { v.AnnPrecText = "-1"; },
        "Annual precipitation can't be negative", "AnnPrecText"),
    passes("TemperatureAtAbsoluteZero", [](DatasetValues& v) { v.AnnTempText = "-273.15"; }),
    refused(
        "TemperatureBelowAbsoluteZero", [](DatasetValues& v) { v.AnnTempText = "-273.16"; },
        "Annual temperature can't be less then -273.15", "AnnTempText"),
    refused(
        "LidHeightNotNumeric", [](DatasetValues& v) { v.HgtLidText = "high"; },
        "Lid height isn't numeric", "HgtLidText"),
    refused(
        "LidHeightNegative", [](DatasetValues& v) { v.HgtLidText = "-1"; },
        "Lid height can't be negative", "HgtLidText"),
    refused(
        "HumidityNotNumeric", [](DatasetValues& v) { v.HumidityText = "damp"; },
        "Humdity isn't numeric", "HumidityText"),
    refused(
        "HumidityNegative", [](DatasetValues& v) { v.HumidityText = "-0.1"; },
        "Humidity can't be negative", "HumidityText"),
    passes("EmptyOptionalFields",
           [](DatasetValues& v) {
               v.AnnPrecText = v.AnnTempText = v.HgtLidText = v.HumidityText = " ";
               v.PlumeGrid[0] = v.ExitGridH[1] = v.ExitGridD[0] = "";
           }),
    refused(
        "PlumeCellNotNumeric", [](DatasetValues& v) { v.PlumeGrid[1] = "x"; },
        "Plume Grid 2 isn't numeric", "PlumeGrid_1"),
    refused(
        "PlumeCellNegative", [](DatasetValues& v) { v.PlumeGrid[0] = "-1"; },
        "Plume Grid 1 can't be negative", "PlumeGrid_0"),
    passes("PlumeCellAtItsLimit", [](DatasetValues& v) { v.PlumeGrid[0] = "1.0E108"; }),
    refused(
        "PlumeCellAboveItsLimit", [](DatasetValues& v) { v.PlumeGrid[1] = "1.1E108"; },
        "Plume Grid 2 can't be greater then 1.0E108", "PlumeGrid_1"),
    passes("CellsBeyondTheSourceCountUntested",
           [](DatasetValues& v) {
               v.PlumeGrid[2] = v.PlumeGrid[6] = "abc";
               v.ExitGridH[2] = v.ExitGridD[5] = "abc";
           }),
    passes("NoSourceCountTestsNoCell",
           [](DatasetValues& v) {
               v.SrcCntCombo = "";
               v.PlumeGrid[0] = v.ExitGridH[0] = "abc";
           }),
    refused(
        "BeefDensityEmpty", [](DatasetValues& v) { v.BeefDenText = ""; },
        "Beef cattle must be a positive number.", "BeefDenText", None, 4),
    refused(
        "MilkDensityZero", [](DatasetValues& v) { v.MilkDenText = "0"; },
        "Milk cattle must be a positive number.", "MilkDenText", None, 4),
    refused(
        "VegetableFractionEmpty", [](DatasetValues& v) { v.VegDenText = ""; },
        "Vegetable Cultivation isn't numeric", "VegDenText"),
    refused(
        "VegetableFractionZero", [](DatasetValues& v) { v.VegDenText = "0"; },
        "Vegetable Cultivation can't be negative or zero", "VegDenText"),
    passes("VegetableFractionOne", [](DatasetValues& v) { v.VegDenText = "1"; }),
    refused(
        "VegetableFractionAboveOne", [](DatasetValues& v) { v.VegDenText = "1.01"; },
        "Vegetable Cultivation can't be greater then 1", "VegDenText"),
    refused(
        "NegativeRateOnTheSecondRow",
        [](DatasetValues& v) {
            v.Nuclides << released("U-234", {"1", "0", "-1E-3", "-2", "0", "0"});
        },
        "Release rate 3 must be greater then or equal to 0 for U-234", "NuclideGrid", None, -1, 1),
    passes("ExitHeightZero", [](DatasetValues& v) { v.ExitGridH[0] = "0"; }),
    refused(
        "ExitHeightNegative", [](DatasetValues& v) { v.ExitGridH[1] = "-1"; },
        "Exit Grid can't be negative", "ExitGridH_1"),
    refused(
        "ExitDiameterNotNumeric", [](DatasetValues& v) { v.ExitGridD[0] = "wide"; },
        "Exit Grid isn't numeric", "ExitGridD_0"),
    refused(
        "ExitDiameterZero", [](DatasetValues& v) { v.ExitGridD[1] = "0"; },
        "Exit Grid can't be less then 0", "ExitGridD_1"),
    passes("ChainLengthWithBlanks", [](DatasetValues& v) { v.txtLength = " 5 "; }),
    passes("ChainLengthUntestedWithoutLimit",
           [](DatasetValues& v) {
               v.chkLimitNuclides = false;
               v.txtLength = "abc";
           }),
    refused(
        "ChainLengthNotNumeric", [](DatasetValues& v) { v.txtLength = "abc"; },
        "Limiting Decay chain length must be an integer", "txtLength", None),
    refused(
        "ChainLengthWithPoint", [](DatasetValues& v) { v.txtLength = "5.0"; },
        "Limiting Decay chain length must be an integer", "txtLength", None),
    refused(
        "ChainLengthWithSign", [](DatasetValues& v) { v.txtLength = "+5"; },
        "Limiting Decay chain length must be an integer", "txtLength", None),
    refused(
        "ChainLengthWithLeadingZero", [](DatasetValues& v) { v.txtLength = "05"; },
        "Limiting Decay chain length must be an integer", "txtLength", None),
    refused(
        "ChainLengthWithExponent", [](DatasetValues& v) { v.txtLength = "1e1"; },
        "Limiting Decay chain length must be an integer", "txtLength", None),
    refused(
        "ChainLengthZero", [](DatasetValues& v) { v.txtLength = "0"; },
        "Limiting Decay chain length must be a positive integer", "txtLength", None),
    refused(
        "ChainLengthNegative", [](DatasetValues& v) { v.txtLength = "-3"; },
        "Limiting Decay chain length must be a positive integer", "txtLength", None),
    passes("TimeStepFraction", [](DatasetValues& v) { v.txtDataStep = " 0.5 "; }),
    refused(
        "TimeStepZero", [](DatasetValues& v) { v.txtDataStep = "0"; },
        "Please enter a positive number of days for the time step.", "txtDataStep"),
    refused(
        "TimeStepEmpty", [](DatasetValues& v) { v.txtDataStep = ""; },
        "Please enter a positive number of days for the time step.", "txtDataStep"),
    refused(
        "TimeStepNotNumeric", [](DatasetValues& v) { v.txtDataStep = "1 day"; },
        "Please enter a positive number of days for the time step.", "txtDataStep"),
    // Steps whose build-up arithmetic would not be finite are refused; the bounds pass.
    passes("TimeStepSmallest", [](DatasetValues& v) { v.txtDataStep = "1E-290"; }),
    passes("TimeStepLargest", [](DatasetValues& v) { v.txtDataStep = "1E+290"; }),
    refused(
        "TimeStepTiny", [](DatasetValues& v) { v.txtDataStep = "1e-310"; },
        "Please enter a number of days from 1E-290 to 1E+290 for the time step.", "txtDataStep"),
    refused(
        "TimeStepBelowTheBound", [](DatasetValues& v) { v.txtDataStep = "9.9e-291"; },
        "Please enter a number of days from 1E-290 to 1E+290 for the time step.", "txtDataStep"),
    refused(
        "TimeStepAboveTheBound", [](DatasetValues& v) { v.txtDataStep = "1.1e290"; },
        "Please enter a number of days from 1E-290 to 1E+290 for the time step.", "txtDataStep"),
};

class DatasetChecksTest : public testing::TestWithParam<CheckCase> {};

TEST_P(DatasetChecksTest, ReportsTheFirstFailureOrPasses) {
    const CheckCase& c = GetParam();
    DatasetValues v = passing();
    c.change(v);
    bool radonOnly = false;
    const std::optional<DatasetCheckFailure> failure = checkDataset(v, radonOnly);
    if (c.message.isEmpty()) {
        EXPECT_FALSE(failure.has_value()) << failure->message.toStdString();
        return;
    }
    ASSERT_TRUE(failure.has_value());
    EXPECT_EQ(failure->message, c.message);
    EXPECT_EQ(failure->field, c.field);
    EXPECT_EQ(failure->icon, c.icon);
    EXPECT_EQ(failure->page, c.page);
    EXPECT_EQ(failure->nuclideRow, c.nuclideRow);
    const bool listOfMissing = c.field.isEmpty();
    EXPECT_EQ(failure->beep, listOfMissing);
    EXPECT_EQ(failure->title, listOfMissing ? QString("Data Missing") : NoTitle);
}

INSTANTIATE_TEST_SUITE_P(Cases, DatasetChecksTest, testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

// Stage 2 writes back the trimmed texts of the fields it reached, the lid height rounded half to
// even; a failure leaves the fields after it as typed, and stage-1 problems leave every field.
TEST(DatasetChecksTidyTest, TrimsAndRoundsTheFieldsStageTwoReached) {
    DatasetValues v = passing();
    v.AnnPrecText = " 40 ", v.HgtLidText = " 2.5", v.PlumeGrid[1] = "3 ";
    v.ExitGridD[0] = " 1.2", v.txtLength = " 5 ", v.txtDataStep = " 1";
    bool radonOnly = false;
    ASSERT_FALSE(checkDataset(v, radonOnly).has_value());
    EXPECT_EQ(v.AnnPrecText, "40");
    EXPECT_EQ(v.HgtLidText, "2");
    EXPECT_EQ(v.PlumeGrid[1], "3");
    EXPECT_EQ(v.ExitGridD[0], "1.2");
    EXPECT_EQ(v.txtLength, "5");
    EXPECT_EQ(v.txtDataStep, " 1"); // tested, not tidied

    v.HgtLidText = "3.5";
    v.BeefDenText = "none";
    v.VegDenText = " 0.5 ";
    ASSERT_TRUE(checkDataset(v, radonOnly).has_value());
    EXPECT_EQ(v.HgtLidText, "4");
    EXPECT_EQ(v.BeefDenText, "none");
    EXPECT_EQ(v.VegDenText, " 0.5 ");

    DatasetValues missingState = passing();
    missingState.StateCombo.clear();
    missingState.AnnPrecText = " 40 ", missingState.HgtLidText = "2.5";
    ASSERT_TRUE(checkDataset(missingState, radonOnly).has_value());
    EXPECT_EQ(missingState.AnnPrecText, " 40 ");
    EXPECT_EQ(missingState.HgtLidText, "2.5");
}

TEST(DatasetChecksTidyTest, RadonOnlyWhenEveryRowIsRadonInAnyCase) {
    DatasetValues v = passing();
    v.Nuclides = {released("Rn-222", {"1", "0", "0", "0", "0", "0"}),
                  released("RN-222", {"2", "0", "0", "0", "0", "0"})};
    bool radonOnly = false;
    ASSERT_FALSE(checkDataset(v, radonOnly).has_value());
    EXPECT_TRUE(radonOnly);
    v.Nuclides << released("Cs-137", {"1", "0", "0", "0", "0", "0"});
    ASSERT_FALSE(checkDataset(v, radonOnly).has_value());
    EXPECT_FALSE(radonOnly);
}

// Values no message covers end the checks with the failure the save logs.
TEST(DatasetChecksTidyTest, ValuesNoMessageCoversThrow) {
    const struct {
        const char* name;
        std::function<void(DatasetValues&)> change;
        int error;
    } cases[] = {
        {"lid height beyond 32 bits", [](DatasetValues& v) { v.HgtLidText = "3E9"; },
         ErrNo::Overflow},
        {"chain length beyond 16 bits", [](DatasetValues& v) { v.txtLength = "40000"; },
         ErrNo::Overflow},
        {"Null release rate", [](DatasetValues& v) { v.Nuclides[0].REL[4] = ""; },
         ErrNo::TypeMismatch},
        {"release rate not a number", [](DatasetValues& v) { v.Nuclides[0].REL[0] = "1,5"; },
         ErrNo::TypeMismatch},
    };
    for (const auto& c : cases) {
        DatasetValues v = passing();
        c.change(v);
        bool radonOnly = false;
        EXPECT_EQ(errorNumberOf([&] { checkDataset(v, radonOnly); }), c.error) << c.name;
    }
}

TEST(DatasetChecksTidyTest, ReportBeepsOnlyForTheListOfMissingFields) {
    ScriptedPrompter script;
    DatasetValues v = passing();
    v.StateCombo.clear();
    bool radonOnly = false;
    reportCheckFailure(*checkDataset(v, radonOnly));
    v = passing();
    v.VegDenText = "0";
    reportCheckFailure(*checkDataset(v, radonOnly));

    ASSERT_EQ(script.requests.size(), 3u);
    EXPECT_EQ(script.requests[0].kind, ScriptedPrompter::Kind::Beep);
    EXPECT_EQ(script.requests[1].title, "Data Missing");
    EXPECT_EQ(script.requests[1].icon, MsgIcon::Exclamation);
    EXPECT_EQ(script.requests[2].text, "Vegetable Cultivation can't be negative or zero");
    EXPECT_EQ(script.requests[2].title, NoTitle);
    EXPECT_EQ(script.requests[2].buttons, MsgButtons::OKOnly);
}

} // namespace
