#pragma once

#include "popwind/WindFile.h"
#include "star/core/NewStarGlobal.h"

#include <QString>

// The STAR-to-wind conversion of the converter airpick: a STAR file (relative frequencies F of
// speed class i, sector j and stability class k) becomes a wind file for datasets.
//
// With T the sum of all F and the wind file's 16 columns in the order N, NNW, NW, ... NNE
// (column c holds sector ((17 - c) mod 16) + 1; both count the direction the wind blows from):
// - line 1 names the STAR file;
// - line 2 is the mean wind speed in m/s, sum(F v) / T;
// - line 3 holds each sector's share of T;
// - speed lines 1 to 7 hold for the Pasquill categories A to G the reciprocal average
//   sum(F) / sum(F / v) of each sector, lines 8 to 14 the arithmetic mean sum(F v) / sum(F); a
//   sector without hours of a class takes the class's mean over all sectors, a class without
//   hours the mean of all hours; G repeats F;
// - the 16 Pasquill lines hold, in the same column order, the shares of A to F within the
//   sector (of all sectors where the sector has no hours) and 0 for G.
// The class speeds v are the midpoints of the speed classes, 1.5, 5, 8.5, 13.5, 19 and 24 knots,
// at 1.944 knots to the m/s. Shares are rounded to the decimals the file shows by the largest
// remainder (ties to the first), so every line of shares totals 1.

// The wind file of a frequency array; no value when the array holds no hours (T = 0).
std::optional<WindFileValues> starToWind(const StarFreqArray& freq, const QString& starName);

// Converts the STAR file `starPath` into the wind file `windPath`, replacing it only when it
// was written whole. Returns the reason it could not (empty on success): the STAR file cannot be
// read or holds fewer than 96 lines, its frequencies total 0, or the wind file cannot be written.
QString convertStarFile(const QString& starPath, const QString& windPath);
