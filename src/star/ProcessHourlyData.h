#pragma once

struct CalcInfoValues;
struct NewStarGlobal;

// The "Process" command of the hourly data window up to the frequencies: asks once more for the
// hourly file, then examines the window's values, reads the file and counts it, showing every
// message of the run through the prompter (a failure goes to the error log). True when the run
// reached the end of the file: the window then hides itself, calls SaveStarData and opens the
// counts view.
bool ProcessHourlyData(const CalcInfoValues& values, NewStarGlobal& state);
