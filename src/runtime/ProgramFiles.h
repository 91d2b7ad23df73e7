#pragma once

#include <QString>

// The files a program folder keeps for itself, which nothing but the program may write: what a
// run of a dataset reads and writes there (the model input "Input.Dat", "INPUT.WND",
// "INPUT.POP", "Error.Fil", the files the computation programs hand on, the run lock and the
// run records "Output/.<prefix>.run", the results a run keeps aside "Output/.<name>.<id>.kept"),
// the shipped tables (decay data, dose coefficients, nuclide library) and the template
// "Blank.Dat", the programs (the main program, Prestep, Plumex, Summex, "Star/airpick",
// "Star/Orvanta"), the database "Data/Data.db" with its companions ("-journal", "-wal", "-shm"),
// the first-run marker "Config.Me", the logs (the daily "yyyymmddErrorLog.txt", the checker's
// "Error.Log", the converter's "Star/Log.Txt"), the help texts and the station catalogue
// "Star/statnam2.dat"; and each of them under the hidden names its writers write it under
// (".<name>.<8 hex digits>.saving"). Written over, they break a run, perhaps one under way in
// another instance, or the next start, or are thrown away by the program as its own. The
// converter, the generator and the main program share this one rule.
namespace rt {

// True when `path`, or the file at the end of its links, lies in `programFolder` (or its Data,
// Output or Star folder) under one of its own files' names, letter case ignored as file names
// are; folders are compared once resolved, so that "Star/../Input.Dat" or a link to the folder
// is caught. A relative path is taken in the current folder.
bool isProgramFile(const QString& programFolder, const QString& path);

// True when `path` itself, whatever its links lead to, names the converter's log "Log.Txt" in
// the Star folder of `programFolder`: the one kept file the converter writes.
bool isConverterLog(const QString& programFolder, const QString& path);

} // namespace rt
