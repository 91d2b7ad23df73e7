#pragma once

// "Create Wind File For TORIX-PC" of the STAR tool's main window: asks for a STAR file to read,
// from any folder, then in a save dialog for the wind file to make; both dialogs open in
// StarDir. Runs the converter StarDir + "/airpick" on the two full paths and "Log.Txt" (working
// folder StarDir, so the log lies there), after removing the log of the run before. A name
// without a period gets ".Str" or ".Wnd". A wind file that names one of the program folder's own
// files (isProgramFile: INPUT.WND, Input.Dat, ...) is refused (title "Reserved Name"); so is a
// log or wind file that a mark (chattr) on it or its folder keeps from being written, named with
// what to do, before the log is removed. When the converter ended with 0 and the wind file is
// there it says where the wind file went, and beside it that the log was not written where the
// converter says so (exit code 3); otherwise that it was not created and that Log.Txt in StarDir
// tells why, or, where the converter wrote no log there either, that the log was not written.
void CreateWindFile();
