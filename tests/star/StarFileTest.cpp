#include "star/core/StarFile.h"
#include "runtime/Numbers.h"
#include "runtime/TextFile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <random>
#include <vector>

TEST(StarFile, LinesHoldLabelLetterAndSixFrequencies) {
    StarFreqArray freq{};
    freq[1][1][1] = 0.01234;
    freq[2][1][1] = 0.00617;
    freq[1][2][4] = 0.0000051;
    freq[2][2][4] = 0.0000049;
    freq[6][16][6] = 1;
    const QStringList lines = starFileLines(freq);
    ASSERT_EQ(lines.size(), 96);
    EXPECT_EQ(lines[0], "   N A 0.012340.006170.000000.000000.000000.00000");
    EXPECT_EQ(lines[3 * 16 + 1], " NNE D 0.000010.000000.000000.000000.000000.00000");
    EXPECT_EQ(lines[95], " NNW F 0.000000.000000.000000.000000.000001.00000");
    for (const QString& line : lines)
        EXPECT_EQ(line.size(), 49);
}

TEST(StarFile, ReadingTakesWholeArraysOnly) {
    QStringList lines(96, QStringLiteral("   N A "));
    lines[0] = QStringLiteral("xxxxxxx0.5    0.5"); // 17 characters: classes 1 and 2
    const auto freq = parseStarLines(lines);
    ASSERT_TRUE(freq);
    EXPECT_EQ((*freq)[1][1][1], 0.5);
    EXPECT_EQ((*freq)[2][1][1], 0.5);
    EXPECT_EQ((*freq)[3][1][1], 0);

    EXPECT_FALSE(parseStarLines(lines.mid(0, 95)));
    EXPECT_TRUE(parseStarLines(lines + QStringList{QStringLiteral("extra")}));
    lines[50] = QStringLiteral("       9E99999");
    EXPECT_FALSE(parseStarLines(lines)); // an overflowing cell stops it like a short file
    EXPECT_FALSE(readStarFile(QStringLiteral("/nonexistent/x.str")));
}

TEST(StarFile, WrittenFileReadsBackToFiveDecimals) {
    std::mt19937 random(96);
    std::uniform_real_distribution<double> fraction(0, 1);
    StarFreqArray freq{};
    for (size_t i = 1; i <= 6; ++i)
        for (size_t j = 1; j <= 16; ++j)
            for (size_t k = 1; k <= 6; ++k)
                freq[i][j][k] = fraction(random) / 50;
    QTemporaryDir folder;
    const QString path = folder.filePath(QStringLiteral("round.str"));
    writeStarFile(path, freq);
    EXPECT_EQ(rt::readText(path).count(QStringLiteral("\r\n")), 96);
    const auto back = readStarFile(path);
    ASSERT_TRUE(back);
    for (size_t i = 1; i <= 6; ++i)
        for (size_t j = 1; j <= 16; ++j)
            for (size_t k = 1; k <= 6; ++k)
                EXPECT_NEAR((*back)[i][j][k], freq[i][j][k], 5e-6 + 1e-15);
}

// The cells are written without the runtime where the digits are plain: they agree with
// Format(value, "0.00000") on the edges and on seeded values, half of them on a written half step.
TEST(StarFile, CellsAreWrittenAsFormatWritesThem) {
    std::vector<double> values = {
        0,          -0.0,      1,         0.0000049, 0.0000051,         0.000005,
        0.123455,   0.999995,  0.9999949, 9.999994,  9.999995,          10,
        123.456789, -0.000001, -0.5,      1e-300,    1.0000000000000002};
    std::mt19937 random(576);
    std::uniform_real_distribution<double> fraction(0, 1);
    std::uniform_int_distribution<int> steps(0, 100000);
    for (int i = 0; i < 200'000; ++i)
        values.push_back(i % 2 ? fraction(random) : (steps(random) + 0.5) / 100000);

    int differences = 0;
    for (size_t first = 0; first < values.size(); first += 576) {
        StarFreqArray freq{};
        QString expected;
        size_t n = first;
        for (size_t k = 1; k <= 6; ++k)
            for (size_t j = 1; j <= 16; ++j)
                for (size_t i = 1; i <= 6; ++i) {
                    freq[i][j][k] = n < values.size() ? values[n] : 0;
                    ++n;
                }
        const QStringList lines = starFileLines(freq);
        for (size_t k = 1; k <= 6; ++k)
            for (size_t j = 1; j <= 16; ++j) {
                QString cells;
                for (size_t i = 1; i <= 6; ++i)
                    cells += rt::Format(freq[i][j][k], QStringLiteral("0.00000"));
                const QString& line = lines[qsizetype((k - 1) * 16 + j - 1)];
                if (line.mid(7) != cells && ++differences < 10)
                    ADD_FAILURE() << line.toStdString() << " / " << cells.toStdString();
            }
    }
    EXPECT_EQ(differences, 0);
}
