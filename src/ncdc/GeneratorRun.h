#pragma once

#include <QString>
#include <QStringList>

// The run of the STAR generator Orvanta: the checks of the run window's four file names, the
// generator's command line and the test that it produced a STAR file. A name that is no full path
// names a file in StarDir, for the checks, the command line and the success test alike.

struct RunBoxes {
    QString output;         // the generator's report
    QString workspace;      // the NCDC control file
    QString meteorological; // the hourly observation cards
    QString star;           // the STAR file to write
};

struct RunCheck {
    QStringList problems; // empty when the run may start
    RunBoxes boxes;       // the boxes with the extensions the checks appended
};

// The full path of a box's name: the trimmed name, taken from StarDir unless it is a full path.
QString inStarDir(const QString& name);

// Checks the four names in order (output, workspace, meteorological, STAR, then the station and
// year of the workspace and meteorological files, then that neither written file is one of the
// files read, then that the two written files differ) and appends ".out" and ".Str" to output and
// STAR names without a period. Reading a first line may fail (RuntimeError).
RunCheck checkRun(const RunBoxes& boxes);

// The first of the files the run writes, the output and then the STAR file, that names one of
// the program folder's own files (isProgramFile), as a full path; empty when neither does. The
// boxes are those checkRun completed.
QString writtenProgramFile(const RunBoxes& boxes);

// The generator program, StarDir + "/Orvanta", and its arguments: the four full paths.
QString generatorProgram();
QStringList generatorArguments(const RunBoxes& boxes);

// Deletes a STAR file of that name left by an earlier run, so that it cannot pass the success
// test; a failure (RuntimeError) when it stays.
void removeStaleStarFile(const QString& starPath);

// The success test: the file exists and holds at least five lines.
bool starFileProduced(const QString& starPath);
