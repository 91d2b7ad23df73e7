#pragma once

#include <QString>

// The three computation programs over the library, each run in the program folder `folder`
// (with its trailing "/"): reading "Input.Dat", "INPUT.WND", "INPUT.POP" and what the program
// before it handed on, writing their result files into its "Output" folder under the dataset's
// prefix. Each returns the program's exit code: 0, or 1 after a failure reported in "Error.Fil"
// and the synopsis file.
namespace models {

// Checks the input, prepares it for the next two (the node table, the weather, the effective
// heights) and writes the general and weather data files. Problems name the dataset by
// `datasetFile`, its file as the user knows it ("Datasets/torix.dat"), or else by its prefix.
int runPrestep(const QString& folder, const QString& datasetFile);
int runPrestep(const QString& folder);

// Computes chi/Q and D/Q per source, node and deposition group and writes the dispersion tables
// for Summex and, when the dataset asks for it, the chi/Q file.
int runPlumex(const QString& folder);

// Computes the concentrations in air, on the ground and in food, the doses by pathway and the
// risk, and writes the synopsis and the dose and risk summaries and, when the dataset asks for
// them, the conversion factors and the concentration tables.
int runSummex(const QString& folder);

} // namespace models
