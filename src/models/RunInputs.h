#pragma once

#include "models/DispersionTables.h"
#include "models/FileAtName.h"
#include "models/PreparedInput.h"

#include <QList>

#include <optional>

// What the programs start from: the copies of the user's site files the execute step made in the
// program folder, and, for the programs after Prestep, the files handed on to them, checked
// against the stamp of the Input.Dat in the program folder, then for sizes that agree and values
// finite and within bounds.
namespace models {

class ProgramRun;

// A copy of one of the user's site files in the program folder: its name there, how problems
// name the user's file and the dataset line that names it.
struct SiteCopy {
    const char* name;
    const char* what;
    int line;
    QString (InputDat::*file)() const;
};

inline constexpr SiteCopy WindCopy{"INPUT.WND", "The wind file", 3, &InputDat::windFile};
inline constexpr SiteCopy PopulationCopy{"INPUT.POP", "The population file of the population run",
                                         4, &InputDat::populationFile};

// The copies a run of `input` reads: the wind file's, and for a population run the population
// file's.
QList<SiteCopy> siteCopiesOf(const InputDat& input);

// Why the copy, found as `at`, cannot be read, naming the user's file and where the dataset names
// it: "The wind file RURALWND.WND (TORIX.dat line 3) is missing: the program folder holds no copy
// of it as INPUT.WND." or "... cannot be read from its copy INPUT.WND in the program folder: it is
// a named pipe (fifo)."; empty when a file is there.
QString siteCopyProblem(const FileAtName& at, const InputDat& input, const SiteCopy& copy);

// Prestep's prepared input, when it belongs to this run. A fifo, a folder, a device or a link to
// none at a site file's copy is named for what it is, not as input the prepared input was not
// made from. Sets the run's heading from the prepared input, or, when it is refused, from
// Input.Dat as far as it can be read, so that the failure's synopsis names the dataset.
std::optional<PreparedInput> preparedInputOf(ProgramRun& run, QStringList& problems);

// Plumex's dispersion tables, when they belong to this run.
std::optional<DispersionTables>
dispersionTablesOf(const ProgramRun& run, const PreparedInput& prepared, QStringList& problems);

} // namespace models
