#pragma once

// "Create Wind File For TORIX-PC" of the STAR tool's main window: asks for a STAR file and the
// name of the wind file to make, both in StarDir, and runs the converter StarDir + "/airpick"
// on their names there (arguments: STAR file, wind file, "Log.Txt"; working folder StarDir),
// after removing the log of the run before. A name without a period gets ".Str" or ".Wnd". Says
// nothing when the converter ended with 0 and the wind file is there; otherwise that the wind
// file was not created and that Log.Txt in StarDir tells why.
void CreateWindFile();
