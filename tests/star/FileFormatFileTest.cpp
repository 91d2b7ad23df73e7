#include "star/core/FileFormatFile.h"
#include "star/StarFixture.h"

#include <gtest/gtest.h>

using namespace startest;

namespace {

// Values of every box a method's file holds, with blanks around some of them.
CalcInfoValues filledValues(NewStarGlobal& state, const QString& method, bool delimited) {
    CalcInfoValues values =
        delimited
            ? describe(state, method, true,
                       {{1, 0}, {2, 0}, {3, 0}, {4, 0}, {5, 0}, {6, 0}, {7, 0}, {8, 0}})
            : describe(state, method, false,
                       {{1, 2}, {4, 5}, {7, 8}, {10, 11}, {13, 18}, {20, 25}, {27, 32}, {34, 37}});
    values.SiteText = QStringLiteral(" Rocky Flats ");
    values.Ztext = method == SolarRadiation ? QString() : QStringLiteral("30");
    values.Heighttext = QStringLiteral("20");
    values.Delimittext = delimited ? QStringLiteral(";") : QString();
    values.FieldsText = delimited ? QStringLiteral("8") : QString();
    if (delimited) values.YearText2 = QStringLiteral("2"); // a hidden end box is kept
    values.CalmText = QStringLiteral("1 ");
    values.MissMethText = QStringLiteral("-99");
    values.MphOPt = true;
    if (method != SolarRadiation) {
        values.DeltaText1.clear();
        values.DeltaText2.clear();
    }
    return values;
}

} // namespace

TEST(FileFormatFile, LinesOfASigmaFile) {
    NewStarGlobal state;
    const CalcInfoValues values = filledValues(state, SigmaA, false);
    EXPECT_EQ(fileFormatLines(values, state),
              (QStringList{"Sigma - A", "Rocky Flats,40,105,07  Mountain,30", "Col", "NONE", "NONE",
                           "1,2,4,5,7,8,13,18,20,25,27,32,10,11", "1,-999,-999,-99", "Mph"}));
    EXPECT_EQ(fileFormatExtension(SigmaE), ".vwo");
    EXPECT_EQ(fileFormatExtension(QStringLiteral("other")), "");
}

TEST(FileFormatFile, RoundTripForEveryMethodAndLayout) {
    for (const QString& method : {SigmaA, SigmaE, SolarRadiation})
        for (bool delimited : {false, true}) {
            NewStarGlobal state;
            const CalcInfoValues saved = filledValues(state, method, delimited);
            const QStringList lines = fileFormatLines(saved, state);
            ASSERT_EQ(fileFormatProblem(lines), "") << method.toStdString();

            NewStarGlobal loadedState;
            loadedState.MetMethod = SigmaE;
            CalcInfoValues loaded;
            loaded.KnotsOPt = true;
            loadFileFormat(lines, loaded, loadedState);

            CalcInfoValues expected = saved;
            expected.SiteText = QStringLiteral("Rocky Flats");
            expected.CalmText = QStringLiteral("1");
            expected.Heighttext = QStringLiteral("10");
            expected.KnotsOPt = false;
            EXPECT_EQ(loaded, expected) << method.toStdString() << delimited;
            EXPECT_EQ(loadedState.MetMethod, method) << delimited;
            EXPECT_EQ(loadedState.ReadMode, delimited ? "Comma" : "Col");
        }
}

TEST(FileFormatFile, UnitLineAndBlankDelimiter) {
    NewStarGlobal state;
    CalcInfoValues values = filledValues(state, SigmaA, true);
    values.Delimittext = QStringLiteral(" ");
    QStringList lines = fileFormatLines(values, state);
    EXPECT_EQ(lines[3], " ");
    const struct {
        const char* line8;
        bool mph, msec, knots;
    } cases[] = {
        {"MSec", false, true, false}, {"msec", true, false, false}, {"  ", false, false, false}};
    for (const auto& c : cases) {
        lines[7] = QString::fromLatin1(c.line8);
        CalcInfoValues loaded;
        loaded.MphOPt = true;
        NewStarGlobal s;
        loadFileFormat(lines, loaded, s);
        EXPECT_EQ(loaded.Delimittext, "");
        EXPECT_EQ(std::tuple(loaded.MphOPt, loaded.MsecOpt, loaded.KnotsOPt),
                  std::tuple(c.mph, c.msec, c.knots))
            << c.line8;
    }
}

TEST(FileFormatFile, ProblemsRefuseTheWholeFile) {
    NewStarGlobal state;
    const QStringList good = fileFormatLines(filledValues(state, SigmaA, false), state);
    const auto with = [&](int line, const char* text) {
        QStringList lines = good;
        lines[line - 1] = QString::fromLatin1(text);
        return fileFormatProblem(lines);
    };
    EXPECT_EQ(fileFormatProblem(good.mid(0, 7)), "File Has 7 Lines, 8 Expected");
    EXPECT_EQ(with(1, "sigma - a"), "Line 1 Is Not a Method Name");
    EXPECT_EQ(with(2, "Rocky, Flats,40,105,07,30"), "Line 2 Has 6 Fields, 5 Expected");
    EXPECT_EQ(with(6, "1,2,4,5,7,8,13,18,20,25,27,32"), "Line 6 Has 12 Fields, 14 Expected");
    EXPECT_EQ(with(7, "1,-999,-999,-99,-999"), "Line 7 Has 5 Fields, 4 Expected");
    EXPECT_EQ(with(1, "Solar Radiation"), "Line 2 Has 5 Fields, 4 Expected");
}
