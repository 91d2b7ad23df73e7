#include "PopWindFixture.h"

#include "popwind/ScanFile.h"
#include "runtime/TextFile.h"

using namespace popwind_test;
using rt::readLines;

namespace {

// Writes the editor state through the writer and gives the file's bytes.
QByteArray written(const PopFileFields& fields) {
    const QString path = ProgDir + QStringLiteral("written.pop");
    EXPECT_TRUE(WritePopFile(path, fields));
    return bytesOf(path);
}

TEST_F(PopFileTest, WrittenFilesMatchTheirGoldensAndScanClean) {
    const struct {
        int distances;
        int lines;
        const char* golden;
    } cases[] = {{1, 52, "distances_1.POP"},   {5, 52, "distances_5.POP"},
                 {8, 52, "distances_8.POP"},   {9, 53, "distances_9.POP"},
                 {16, 53, "distances_16.POP"}, {17, 54, "distances_17.POP"},
                 {20, 54, "distances_20.POP"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.golden);
        const QByteArray bytes = written(goldenState(c.distances));
        EXPECT_EQ(bytes, golden(c.golden, bytes));
        const QStringList lines = linesOf(bytes);
        EXPECT_EQ(lines.size(), c.lines);
        EXPECT_EQ(EditPop.PopLineCount, c.lines - 10);
        // The last distance line holds its own fields and nothing after them.
        EXPECT_EQ(lines[c.lines - 51].size(), 10 * ((c.distances - 1) % 8 + 1));

        const QString path = ProgDir + QStringLiteral("written.pop");
        ScanFile(path, QStringLiteral("Population"));
        EXPECT_EQ(lastMessage(prompter),
                  c.distances == 1
                      ? "Errors Found: The following errors were found:\rNumber of distances "
                        "(Nrads) in population file should be between 2 and 20, inclusive\rError "
                        "checking incomplete due to previously found errors\r"
                      : "Scan Successful: Population File scan is successful");
    }
    // The five-character location with latitude 35.5 and longitude -106.3.
    const QString header = linesOf(written(goldenState(5))).first();
    EXPECT_EQ(header, "$Site" + QString(21, ' ') + " LAT=    35.5 LON=  -106.3 NSEC=16 NRADS= 5");
    EXPECT_EQ(header.size(), 69);
}

// Kilometres with one decimal, a half rounded away from zero; read back as metres.
TEST_F(PopFileTest, DistancesAreWrittenInKilometresAndReadBackInMetres) {
    const struct {
        const char* typed;
        const char* field;
        const char* readBack;
    } cases[] = {{" 1234", "       1.2", " 1200"},   {" 2", "       0.0", " 0"},
                 {" 80000", "      80.0", " 80000"}, {" 1250", "       1.3", " 1300"},
                 {" 1150", "       1.2", " 1200"},   {" 750.5", "       0.8", " 800"},
                 {" 49", "       0.0", " 0"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        PopFileFields fields = goldenState(1);
        fields.distances = QStringList{c.typed};
        const QString path = ProgDir + QStringLiteral("one.pop");
        ASSERT_TRUE(WritePopFile(path, fields));
        EXPECT_EQ(readLines(path).value(1), c.field);
        const auto read = readPopFile(path);
        ASSERT_TRUE(read);
        EXPECT_EQ(read->fields.distances, QStringList{c.readBack});
    }
}

TEST_F(PopFileTest, ReadingTakesHeaderDistancesAndRowsAsTheyStand) {
    const auto read = readPopFile(samplePopFile());
    ASSERT_TRUE(read);
    EXPECT_EQ(read->fields.location, "$Rural Sample Site");
    EXPECT_EQ(read->fields.latitude, "40.35");
    EXPECT_EQ(read->fields.longitude, "-82.10");
    EXPECT_EQ(read->fields.countLabel, "10");
    EXPECT_EQ(read->fields.distances,
              QStringList({" 500", " 1000", " 2000", " 3000", " 4000", " 5000", " 10000", " 20000",
                           " 40000", " 80000"}));
    EXPECT_EQ(read->distCount, 10);
    EXPECT_EQ(read->firstPopLine, 3);
    EXPECT_EQ(read->lineCount, 53);
    // Row 0 (north) is the first two lines and half the third; row 1 the rest of the pair.
    const QStringList lines = readLines(samplePopFile());
    EXPECT_EQ(read->rows[0], lines[3] + lines[4] + lines[5].left(40));
    EXPECT_EQ(read->rows[1], lines[5].mid(40) + lines[6] + lines[7]);
    EXPECT_EQ(read->rows[15], lines[40].mid(40) + lines[41] + lines[42]);

    takePopFile(*read);
    EXPECT_EQ(EditPop.DistCount, 10);
    EXPECT_EQ(EditPop.FirstPopLine, 3);
    EXPECT_EQ(EditPop.PopLineCount, 53);
    EXPECT_EQ(EditPop.PopLines[52], lines[52]);
    EXPECT_EQ(EditPop.PopRows[15], read->rows[15]);
}

TEST_F(PopFileTest, LinesPastTheFiftyFifthAreCountedNotKept) {
    QStringList lines = readLines(samplePopFile());
    while (lines.size() < 60)
        lines << QStringLiteral("extra %1").arg(lines.size() + 1);
    put(ProgDir + "long.pop", fileOf(lines));
    const auto read = readPopFile(ProgDir + "long.pop");
    ASSERT_TRUE(read);
    EXPECT_EQ(read->lineCount, 60);
    EXPECT_EQ(read->lines[54], "extra 55");
}

// Short population lines shift the fields after them; rows are held at 200 characters.
TEST_F(PopFileTest, RowsAreHeldAtTwoHundredCharacters) {
    QStringList lines = readLines(samplePopFile());
    lines[3] = lines[3].left(70);
    lines[4] += QStringLiteral("      999.");
    put(ProgDir + "shifted.pop", fileOf(lines));
    const auto read = readPopFile(ProgDir + "shifted.pop");
    ASSERT_TRUE(read);
    for (const QString& row : read->rows)
        EXPECT_EQ(row.size(), 200);
    EXPECT_EQ(read->rows[0], (lines[3] + lines[4] + lines[5].left(40)).left(200));
    EXPECT_EQ(read->rows[2].right(10), lines[12].right(10)); // the next pair is untouched

    lines = readLines(samplePopFile());
    lines[7] = lines[7].left(30);
    put(ProgDir + "short.pop", fileOf(lines));
    const auto shortRow = readPopFile(ProgDir + "short.pop");
    ASSERT_TRUE(shortRow);
    EXPECT_EQ(shortRow->rows[1], (lines[5].mid(40) + lines[6] + lines[7]).leftJustified(200));
}

TEST_F(PopFileTest, FilesTheEditorCannotHoldAreRefused) {
    const QStringList sample = readLines(samplePopFile());
    const auto withCount = [&](const char* count) {
        QStringList lines = sample;
        lines[0] = lines[0].left(67) + QLatin1String(count);
        return lines;
    };
    const struct {
        const char* what;
        QStringList lines;
        bool refused;
    } cases[] = {
        {"letters for the count", withCount("ab"), true},
        {"no count", withCount("  "), true},
        {"no distance", withCount(" 0"), true},
        {"21 distances", withCount("21"), true},
        {"a half", withCount(".5"), true},
        {"nine written with a point", withCount("9."), false},
        {"the last population line missing", sample.mid(0, 42), true},
        {"no zero footer", sample.mid(0, 43), false},
        {"an empty file", {}, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        put(ProgDir + "case.pop", fileOf(c.lines));
        EXPECT_EQ(!readPopFile(ProgDir + "case.pop"), c.refused);
    }
    EXPECT_FALSE(readPopFile(ProgDir + "missing.pop"));
}

TEST_F(PopFileTest, TextProcedures) {
    const struct {
        const char* text;
        bool number;
    } numbers[] = {{"-", true},      {"-.", true},     {".5", true},     {"5.", true},
                   {" 12.5 ", true}, {"-106.3", true}, {"1.2.3", false}, {"+5", false},
                   {"1e3", false},   {"1 2", false},   {"", false},      {".", false},
                   {"5-", false},    {"   ", false}};
    for (const auto& c : numbers)
        EXPECT_EQ(CheckNum2(c.text), c.number) << c.text;

    EXPECT_EQ(LPad("  ab ", 5), "   ab");
    EXPECT_EQ(RPad("  ab ", 5), "ab   ");
    EXPECT_EQ(LPad("abcdef", 3), "abcdef");
    EXPECT_EQ(LPad("7", 3, QLatin1Char('0')), "007");
    EXPECT_EQ(Center("POPULATION DATA", 80),
              QString(32, ' ') + "POPULATION DATA" + QString(33, ' '));
    EXPECT_EQ(Center("DISTANCE (meters)", 80),
              QString(31, ' ') + "DISTANCE (meters)" + QString(32, ' '));
    const QStringList names = {"  N", "NNW", " NW", "WNW", "  W", "WSW", " SW", "SSW",
                               "  S", "SSE", " SE", "ESE", "  E", "ENE", " NE", "NNE"};
    for (int row = 0; row < 16; ++row)
        EXPECT_EQ(rowName(row), names[row]);
    EXPECT_TRUE(prompter.messages().empty());

    EXPECT_EQ(Center("too long", 4), "");
    EXPECT_EQ(rowName(-1), "");
    EXPECT_EQ(prompter.messages().size(), 2u);
    const QByteArray log = bytesOf(ErrorLogPath());
    EXPECT_TRUE(log.contains("Function:  Center\r\nModule:  EditPopFunctions"));
    EXPECT_TRUE(log.contains("Function:  rowName\r\nModule:  EditPopFunctions"));
}

TEST_F(PopFileTest, SavdataRightAlignsTheCellsAndKeepsTheFieldsPastTheCount) {
    goldenState(20);
    EditPop.DistCount = 3;
    const QString before = EditPop.PopRows[4];
    PopGridCells cells;
    for (auto& row : cells)
        row = QStringList{"250", "12.75", "0."};

    Savdata(2, cells);
    EXPECT_EQ(EditPop.PopRows[4], before);
    EXPECT_TRUE(EditPop.PrintRows[4].isEmpty());

    Savdata(1, cells);
    EXPECT_EQ(EditPop.PrintRows[4], "     250.    12.75       0.");
    EXPECT_EQ(EditPop.PopRows[4], before);

    Savdata(0, cells);
    EXPECT_EQ(EditPop.PopRows[4], "      250.     12.75        0." + before.mid(30));

    // A grid that shows fewer values fails; the rows not reached keep their text.
    goldenState(3);
    const QString untouched = EditPop.PopRows[15];
    cells[15] = QStringList{"1"};
    Savdata(0, cells);
    EXPECT_EQ(EditPop.PopRows[0].left(30), "      250.     12.75        0.");
    EXPECT_EQ(EditPop.PopRows[15], untouched);
    EXPECT_TRUE(bytesOf(ErrorLogPath()).contains("Function:  Savdata"));
}

} // namespace
