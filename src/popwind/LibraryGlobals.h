#pragma once

#include <QString>

// What the library browsers hand to the extraction windows: the current entry's name (a
// population file name or a station id, without extension) and its location or station name.
// Empty at start-up; each keeps its last value until it is written again.
inline QString LibFileName;    // set at every activation and row change of a browser, and Extract
inline QString LibExtractName; // set by Extract, for display in the extraction window
inline QString LibExtractDesc; // set by Extract: the entry's location or station name
