#include "ncdc/ControlFile.h"
#include "ncdc/NcdcFixture.h"
#include "support/ProgramFolderFixture.h"

using namespace ncdctest;

namespace {

class ControlFileTest : public ProgramFolderTest {};

ControlSettings runOne() {
    return easternRun("12345", "RUN ONE", "40.5", "80.25");
}

// The catalogue lines of the station list in a test's present order.
const QStringList Listed{station("99", "OTHER", "S"), station("12345", "FIRST", "S"),
                         station("12", "SHORT", "S")};

LoadedControl loaded(const QString& line) {
    const auto read = readControlLine(line, Listed);
    if (const auto* refused = std::get_if<LoadRefusal>(&read))
        ADD_FAILURE() << refused->text.toStdString();
    return std::get<LoadedControl>(read);
}

TEST_F(ControlFileTest, WritesTheSixtyOneColumnLine) {
    const QString eastern = tempDir.filePath("eastern.nwo");
    writeControlFile(eastern, runOne());
    EXPECT_EQ(bytesOf(eastern), bytesOf(golden("run_eastern.nwo")));

    ControlSettings months = runOne();
    months.monthly = true;
    months.months[2] = months.months[11] = true;
    const QString monthly = tempDir.filePath("months.nwo");
    writeControlFile(monthly, months);
    EXPECT_EQ(bytesOf(monthly), bytesOf(golden("run_months.nwo")));

    // Checked month boxes without the monthly flag are written as zeros.
    months.monthly = false;
    EXPECT_TRUE(controlLine(months).endsWith("0000000000000"));
}

TEST_F(ControlFileTest, ReadsBackWhatItWrote) {
    ControlSettings s = runOne();
    s.station = "12";
    s.year = "5";
    s.monthly = true;
    s.months[0] = s.months[6] = true;
    s.model = 2;
    const LoadedControl back = loaded(controlLine(s));
    EXPECT_EQ(back.position, 2);
    EXPECT_EQ(back.year, " 5");
    EXPECT_EQ(back.outputOption, 1);
    EXPECT_EQ(back.title, "RUN ONE");
    EXPECT_EQ(back.latitude, "40.5");
    EXPECT_EQ(back.longitude, "80.25");
    EXPECT_EQ(back.zoneIndex, 5);
    EXPECT_EQ(back.model, 2);
    EXPECT_TRUE(back.monthly);
    const std::array<bool, 12> months{true, false, false, false, false, false,
                                      true, false, false, false, false, false};
    EXPECT_EQ(back.months, months);
}

TEST_F(ControlFileTest, ProblemsBeforeWritingComeInOrder) {
    ControlSettings s;
    s.model = 0;
    EXPECT_EQ(joined(controlProblems(s)),
              joined({"Latitude Not in Proper Format", "Longitude Not in Proper Format",
                      "No Run Description Entered", "No Year Entered", "No Model Selected",
                      "No Station Selected", "No Time Zone Selected"}));
    EXPECT_TRUE(controlProblems(runOne()).isEmpty());
}

TEST_F(ControlFileTest, EachFieldCheckOfLoadingHasItsMessage) {
    const QString good = controlLine(runOne());
    const auto with = [&](int column, const QString& text) {
        QString line = good;
        line.replace(column - 1, text.size(), text);
        return line;
    };
    const QString aborted = "\rFile Load Aborted";
    const QString notNumber = "\rCan Not Convert to a Number";
    const struct {
        QString line;
        QString text;
        QString title;
        bool beep;
    } cases[] = {
        {with(1, "54321"), "Staion Number Unknown" + aborted, "Error", true},
        {QString(), "Staion Number Unknown" + aborted, "Error", true},
        {with(6, "  "), "Year of Record not an Integer" + aborted, "Error", true},
        {with(8, "3"), "Star Output file Option is An Invalid Number" + aborted, "Error", true},
        {with(8, "x"), "Star Output file Option is An Invalid Number" + aborted, "Error", true},
        {with(29, "    4x.5"), "Latitude Value Invalid " + notNumber + aborted, "Error", true},
        {with(29, "  12345."), "File Load Aborted", "Information", false},
        {with(37, "   abcde"), "Longitude Value Invalid " + notNumber + aborted, "Error", true},
        {with(37, "123.4567"), "File Load Aborted", "Information", false},
        {with(45, "07x"), "Time Zone Value Invalid " + notNumber + aborted, "Error", true},
        {with(45, "070"), "Time Zone Value Invalid " + aborted, "Error", true},
        {with(45, "360"), "Time Zone Value Invalid " + aborted, "Error", true},
        {with(45, "-15"), "Time Zone Value Invalid " + aborted, "Error", true},
        {with(45, "5d7"), "Time Zone Value Invalid " + aborted, "Error", true},
        {with(48, "x"), "Model Selection Value Invalid " + notNumber + aborted, "Error", true},
        {with(48, "6"), "Model Selection Value Invalid " + aborted, "Error", true},
        {with(49, " "), "Monthy Selection Value Invalid " + notNumber + aborted, "Error", true},
        {with(49, "2"), "Monthy Selection Value Invalid " + aborted, "Error", true},
    };
    for (const auto& c : cases) {
        const auto read = readControlLine(c.line, Listed);
        const auto* refused = std::get_if<LoadRefusal>(&read);
        ASSERT_NE(refused, nullptr) << c.line.toStdString();
        EXPECT_EQ(refused->text, c.text) << c.line.toStdString();
        EXPECT_EQ(refused->title, c.title) << c.line.toStdString();
        EXPECT_EQ(refused->beep, c.beep) << c.line.toStdString();
    }

    // Passed: any output option up to 2, a model 0 (no option changes) and the title unchecked.
    EXPECT_EQ(loaded(with(8, "0")).outputOption, 0);
    EXPECT_EQ(loaded(with(8, "2")).outputOption, 2);
    EXPECT_EQ(loaded(with(48, "0")).model, 0);
    EXPECT_EQ(loaded(with(45, "345")).zoneIndex, 23);
    EXPECT_EQ(loaded(with(9, "\"a\", b; c")).title, "\"a\", b; c    RUN ONE");
    EXPECT_EQ(loaded(with(1, " 1 2 ")).position, 2); // blanks removed: station 12
}

} // namespace
