#pragma once

#include <QString>

// The 16 compass sectors in the order of the wind and population files: N, NNW, NW, ... NNE,
// counter-clockwise from north. Wind columns count the direction the wind blows from; receptor
// sectors the direction from the source toward the receptor. Pasquill classes A to G.
namespace models {

constexpr int SectorCount = 16;
constexpr int ClassCount = 7;

// "N", "NNW", ... "NNE".
QString sectorName(int sector);

// The receptor sector that the wind of a direction column blows toward: the opposite one.
constexpr int receptorSectorOf(int windColumn) {
    return (windColumn + SectorCount / 2) % SectorCount;
}

// "A" to "G".
QString className(int stabilityClass);

// Classes A to D (0 to 3) mix up to the lid; E to G are stable.
constexpr bool isUnstableOrNeutral(int stabilityClass) {
    return stabilityClass < 4;
}

} // namespace models
