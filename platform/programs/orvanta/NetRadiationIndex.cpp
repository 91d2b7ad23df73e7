#include "NetRadiationIndex.h"

#include <algorithm>
#include <array>

namespace {

// Ceilings in hundreds of feet below which cloud holds back the sun's heating; a card's "no
// ceiling" code (888) lies above both.
constexpr int LowCeiling = 70;     // 7,000 ft
constexpr int MiddleCeiling = 160; // 16,000 ft

} // namespace

int insolationClass(double altitude) {
    if (altitude > 60) return 4;
    if (altitude > 35) return 3;
    if (altitude > 15) return 2;
    return 1;
}

int netRadiationIndex(int totalCover, int ceiling, bool night, double altitude) {
    if (totalCover == 10 && ceiling < LowCeiling) return 0;
    if (night) return totalCover <= 4 ? -2 : -1;
    int index = insolationClass(altitude);
    if (totalCover <= 5) return index;
    if (ceiling < LowCeiling)
        index -= 2;
    else if (ceiling < MiddleCeiling)
        index -= 1;
    // Overcast below 7,000 ft was taken above, so this applies to higher ceilings only.
    if (totalCover == 10) index -= 1;
    return std::max(index, 1);
}

int turnerClass(int speedKnots, int netRadiation) {
    // Rows by wind speed in knots, columns by net radiation index 4, 3, 2, 1, 0, -1, -2.
    static constexpr std::array<std::array<int, 7>, 9> table{{
        {1, 1, 2, 3, 4, 6, 7}, // 0, 1
        {1, 2, 2, 3, 4, 6, 7}, // 2, 3
        {1, 2, 3, 4, 4, 5, 6}, // 4, 5
        {2, 2, 3, 4, 4, 5, 6}, // 6
        {2, 2, 3, 4, 4, 4, 5}, // 7
        {2, 3, 3, 4, 4, 4, 5}, // 8, 9
        {3, 3, 4, 4, 4, 4, 5}, // 10
        {3, 3, 4, 4, 4, 4, 4}, // 11
        {3, 4, 4, 4, 4, 4, 4}, // 12 and more
    }};
    static constexpr std::array<int, 12> rowOfSpeed{0, 0, 1, 1, 2, 2, 3, 4, 5, 5, 6, 7};
    const size_t row = speedKnots >= 12 ? 8 : size_t(rowOfSpeed[size_t(std::max(speedKnots, 0))]);
    return table[row][size_t(4 - std::clamp(netRadiation, -2, 4))];
}
