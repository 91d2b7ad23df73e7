#pragma once

#include <QList>
#include <QString>
#include <QStringList>

#include <array>

// The wind file (".WND"): a heading, the average wind speed, 16 wind direction frequencies, 14
// lines of 16 average wind speeds and 16 lines of frequencies of the 7 Pasquill categories, in
// fixed columns. The model programs read it; the system only checks it.

// A line of fields of one width; field k (from 1) takes columns width * (k - 1) + 1 to width * k.
struct WindFieldRow {
    int width;
    int count;
};
constexpr WindFieldRow DirectionRow{6, 16};
constexpr WindFieldRow SpeedRow{5, 16};
constexpr WindFieldRow PasquillRow{10, 7};
constexpr int SpeedLines = 14;
constexpr int PasquillLines = 16;

// Field k of the line with the blanks at both ends removed; empty where the line ends earlier.
QString windField(const QString& line, WindFieldRow row, int k);

// The sum rule: the values are added in order to a 32-bit floating-point sum, each added as a
// double and rounded back to 32 bits; the total is 1 when it equals 1 exactly or lies strictly
// between 0.995 and 1.005 taken as 32-bit values. A sum beyond the 32-bit range throws Overflow.
bool sumsToOne(const QList<double>& values);

struct WindFileValues {
    QString heading;
    double averageSpeed = 0;
    std::array<double, 16> directionFrequencies{};
    std::array<std::array<double, 16>, SpeedLines> speeds{};
    std::array<std::array<double, 7>, PasquillLines> pasquill{};
};

// The file's 33 lines in the shipped sample's style: the speed on line 2 with two decimals in 7
// columns, frequencies with three decimals, speeds with two, Pasquill frequencies with four,
// each right-aligned in its field.
QStringList formatWindFile(const WindFileValues& values);

// The values of the file's fields (the numbers they begin with, 0 for missing ones).
WindFileValues readWindFile(const QStringList& lines);
