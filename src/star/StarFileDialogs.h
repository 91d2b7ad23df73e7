#pragma once

#include <QString>

struct NewStarGlobal;

// The STAR file commands a window runs through the prompter.

// Asks for the name of the STAR file and writes StarFreq to it, until a file is written or the
// user gives up (Yes to "Continue?"); a name of one of the program folder's own files is refused
// (title "Reserved Name") and asked again, and so is a file that a mark (chattr) on it or its
// folder keeps from being written, named with what to do before the overwrite question.
void SaveStarData(const NewStarGlobal& state);

// View Distribution: asks for a STAR file and reads it into StarFreq (and its path into
// StarFileName). True when it was read whole; the caller then hides itself, sets SpreadCaller and
// opens the frequency view.
bool ViewDistribution(NewStarGlobal& state);

// Reads the named STAR file into StarFreq and StarFileName for the frequency view; a file that
// does not hold a whole array leaves StarFreq unchanged and is reported. True when read whole.
bool ReadStarFileForView(const QString& path, NewStarGlobal& state);
