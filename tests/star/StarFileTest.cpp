#include "star/core/StarFile.h"
#include "runtime/TextFile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <random>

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
