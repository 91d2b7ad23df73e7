#pragma once

#include "star/core/NewStarGlobal.h"

#include <QStringList>

#include <optional>

// The STAR file: 96 lines, stability A to F and within each the 16 sectors from N clockwise;
// each line the sector label right-aligned in 4 columns, a blank, the stability letter, a blank
// and the six speed-class frequencies in the form "0.00000". Readers take columns 8 to 49 only.

// The 96 lines of a frequency array.
QStringList starFileLines(const StarFreqArray& freq);

// Writes the array to `path`, replacing the file only when it was written whole (CR LF line
// ends). Throws RuntimeError when it cannot be written.
void writeStarFile(const QString& path, const StarFreqArray& freq);

// The 576 frequencies of the first 96 lines; no value when there are fewer lines or a cell reads
// as a number too large for a double. Lines after the 96th are ignored; a short line or text in a
// number's place reads 0.
std::optional<StarFreqArray> parseStarLines(const QStringList& lines);

// The same for a file; no value when it cannot be read.
std::optional<StarFreqArray> readStarFile(const QString& path);
