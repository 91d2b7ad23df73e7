#pragma once

struct CalcInfoValues;
struct NewStarGlobal;

// The File menu's "Save File Format" and "Load File Format" of the hourly data window, through
// the prompter.

// Asks for a name and writes the window's description of its hourly file; one of the program
// folder's own files, or a file a mark keeps from being written, is refused (mayOverwrite).
void SaveFileFormat(const CalcInfoValues& values, const NewStarGlobal& state);

// Asks for a file-format file and loads it into the values, MetMethod and ReadMode. True when it
// was loaded: the window then adapts its fields to the method and copies the values in. A file
// that cannot be loaded is reported and changes nothing.
bool LoadFileFormat(CalcInfoValues& values, NewStarGlobal& state);
