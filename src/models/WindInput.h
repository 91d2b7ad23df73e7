#pragma once

#include <QString>
#include <QStringList>

#include <array>

// The wind file "INPUT.WND" as the STAR-to-wind converter writes it: line 2 the average speed,
// line 3 the 16 direction frequencies (the direction the wind blows from, N, NNW, ... NNE),
// lines 4-17 speeds (m/s) by direction, for classes A to G the reciprocal averages on the first
// seven lines and the arithmetic means on the next seven, lines 18-33 the shares of the classes
// A to G within each direction.
namespace models {

struct WindInput {
    QString heading;
    double averageSpeed = 0;
    std::array<double, 16> directionShares{};
    std::array<std::array<double, 16>, 14> speeds{};     // by speed line, then direction
    std::array<std::array<double, 7>, 16> classShares{}; // by direction, then class
};

// Reads `path`. Every field that is missing or not a number, a negative frequency or speed and
// a line of shares that does not total 1 within 0.005 is added to `problems`.
WindInput readWindInput(const QString& path, QStringList& problems);

} // namespace models
