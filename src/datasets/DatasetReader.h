#pragma once

class DE;
struct DatasetValues;

// Reads the open dataset's file, DatasetDir + DatasetPrefix + ".dat", into `values` and the
// working nuclide table, which is emptied first and then holds one row per nuclide block (at
// most 120). What the file does not hold keeps the value `values` came with, so the caller
// passes in what its editor shows. The state whose code line 8 holds is looked up in AGRIDATA
// for StateCombo; the source count must be an entry of SRCCOUNT.
//
// Reads line by line up to the density line, then takes the three tag lines from what follows
// it. On a failure it stops, shows "An error occurred with Number ... and Description ..." and
// returns false; nothing is logged, and what it had set up to then stays.
bool LoadDataInfo(DatasetValues& values, DE& de);
