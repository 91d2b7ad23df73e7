#pragma once

class Controller;

// Running the open dataset (DatasetName, DatasetDir, DatasetPrefix) and previewing its results.

// The execute step. Refuses to begin, saying which and why in one message, with what the user
// can do where the reason does not say it, and changing nothing, when the program or output
// folder takes no new file (or is marked so that none can be renamed into place), another
// instance of the program is running a dataset in the program folder (the run lock,
// frame/RunLock.h, held until the run's record is settled) or this dataset, the lock's file
// cannot be used, a file the run writes would be refused by its writer (the dataset file, the
// model's input files, "Error.Fil", the run's record and the dataset's result files), another
// program holds the dataset file (its rt::DocumentLock) longer than a writer waits, the run
// record could not be read, "Error.Fil" or an old result cannot be deleted or moved aside
// (rt::removalRefusal), or a file the programs hand on (Prepared.bin, Dispersion.bin), which each
// program removes before it writes its own, could not be removed, or an earlier result that a
// run of the dataset cut short kept aside could not be put back; whatever lies at the names of
// the run's files that is no file or link is named at once. Checks the saved dataset file for what
// the computation programs cannot do without and lists every problem in one "Missing Values"
// message. The checks create, write and remove nothing but the lock's file, and the locks are let
// go before every message. The dataset file is read once, under its lock, held until the stamp is
// in place, so that a save lands before the read or after the stamp. Then settles a run of the
// dataset that was cut short (RunResults), copies the wind file (and, for a population run, the
// population file) named by the lines read into the program folder as "INPUT.WND" and "INPUT.POP",
// stamps the run date into line 1 of those lines and writes them as the dataset file and as
// "Input.Dat", deletes "Error.Fil" and, when `deleteOldResults`, the dataset's old results
// (otherwise they are kept aside until the run ends), and runs Prestep (told the dataset's file),
// Plumex and Summex in turn in the program folder. A program that does not start, crashes, exits
// with a code other than 0 or leaves "Error.Fil" is reported in a "Run Failed" message (and
// written to "Error.Fil" when the program left none) and the programs after it are not run; the
// run then leaves none of its result files but the synopsis of its failure, and that only when
// there are no old results to put back whole (RunResults). True when all three ran; false
// otherwise, also after a failure logged as "ExecProgs" in "Globals".
bool ExecProgs(bool deleteOldResults);

// The dataset chooser's OK in mode "Execute": refuses a run that ExecProgs would refuse before it
// begins, with its message, before it asks anything (the old results aside, which the answer
// takes out); when the dataset has results, asks whether to delete them ("Output Files Exist"),
// then runs ExecProgs, deleting them only after Yes or when there were none to ask about.
// Returns what ExecProgs returns.
bool ExecuteChosenDataset();

// Settles a run of the dataset that was cut short, then opens the result preview when the
// dataset has any of its seven result files and returns true; otherwise says so ("No Output
// Files", or, where a result name holds a fifo, a folder, a device or a link to one, names them,
// "File Not Readable"), switches the menus to the idle state and returns false. A run record
// that cannot be read (no regular file at its name, or a link to none) is named with why and
// what to do ("File Not Readable"), as is an earlier result that a run cut short kept aside and
// that cannot be put back ("File Not Movable"), changing nothing, and the same follows. A
// failure is logged as "LoadPreview" in "Globals" and returns false.
bool LoadPreview(Controller& controller);
