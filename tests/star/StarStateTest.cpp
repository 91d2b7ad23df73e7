#include "star/core/CalcInfoValues.h"
#include "star/core/HourlyLayout.h"
#include "star/core/NewStarGlobal.h"

#include <gtest/gtest.h>

TEST(StarState, ConstantsAndCompass) {
    EXPECT_EQ(DegPerRad, 57.29578);
    EXPECT_EQ(MonthStartDay[3][1], 59);
    EXPECT_EQ(MonthStartDay[3][2], 60);
    EXPECT_EQ(MonthStartDay[1][1], 0);
    EXPECT_EQ(MonthStartDay[1][2], 0);
    EXPECT_EQ(MonthStartDay[12][2], 335);
    const char* labels[] = {"N", "NNE", "NE", "ENE", "E", "ESE", "SE", "SSE",
                            "S", "SSW", "SW", "WSW", "W", "WNW", "NW", "NNW"};
    for (int sector = 1; sector <= 16; ++sector)
        EXPECT_EQ(Compass(sector), labels[sector - 1]);
    EXPECT_EQ(Compass(0), "");
    EXPECT_EQ(Compass(17), "");
    EXPECT_EQ(stabClassText(MissingClass), "-99");
    EXPECT_EQ(stabLetter(4), u'D');
}

TEST(HourlyLayout, SwitchesEmptyThePlacesAndResetTheColumns) {
    for (const QString& method : {SigmaA, SolarRadiation}) {
        NewStarGlobal state;
        state.MetMethod = method;
        CalcInfoValues values;
        for (Param p : AllParams) {
            startBox(values, p) = QStringLiteral("3");
            endBox(values, p) = QStringLiteral("4");
        }
        values.Delimittext = QStringLiteral(",");
        values.FieldsText = QStringLiteral("8");
        state.FieldColumns.fill(7);

        applyDelimitedLayout(values, state);
        EXPECT_EQ(state.ReadMode, "Comma");
        std::array<qint16, 16> unset;
        unset.fill(-1);
        EXPECT_EQ(state.FieldColumns, unset);
        EXPECT_EQ(values.Yeartext1, "");
        EXPECT_EQ(values.YearText2, "4"); // hidden end boxes keep their text
        EXPECT_EQ(values.Delimittext, ",");
        const bool solar = method == SolarRadiation;
        EXPECT_EQ(values.DeltaText1, solar ? "" : "3") << method.toStdString();
        EXPECT_EQ(values.DeltaText2, solar ? "" : "4") << method.toStdString();

        applyColumnLayout(values, state);
        EXPECT_EQ(state.ReadMode, "Col");
        EXPECT_EQ(values.YearText2, "");
        EXPECT_EQ(values.DeltaText1, solar ? "" : "3") << method.toStdString();
        EXPECT_EQ(values.FieldsText, "8");
    }
}

TEST(HourlyLayout, MethodLabelKeepsOneStart) {
    EXPECT_EQ(methodStartLabel(methodStartLabel("Sigma - A", true), true), "Sigma - A (Start)");
    EXPECT_EQ(methodStartLabel("S. R. in Wm-2 (Start)", false), "S. R. in Wm-2");
    EXPECT_EQ(methodStartLabel("Sigma - E", false), "Sigma - E");
}

TEST(HourlyLayout, ClearRestoresTheCodesAndLeavesTheLayout) {
    NewStarGlobal state;
    state.MetMethod = SigmaA;
    CalcInfoValues values;
    applyColumnLayout(values, state);
    state.FieldColumns[0] = 5;
    values.SiteText = QStringLiteral("Site");
    values.Heighttext = QStringLiteral("30");
    values.MissWSText = QStringLiteral("99");
    values.DeltaText2 = QStringLiteral("9");
    values.MphOPt = true;
    clearFileFormat(values);

    CalcInfoValues expected;
    expected.TzCombo.clear();
    expected.ColOPt = false;
    EXPECT_EQ(values, expected);
    EXPECT_EQ(state.ReadMode, "Col");
    EXPECT_EQ(state.FieldColumns[0], 5);
}
