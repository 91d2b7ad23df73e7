#pragma once

#include <functional>

class DE;

// Writes the sample dataset DatasetsDir + "torix.dat" from the program's template, its wind and
// population files named in the program's folders, and gives it the catalogue row of DatasetsDir
// and prefix "TORIX": the one there, else a new one titled "Sample Facility". A failure is
// logged ("createNewDATFile", "Globals"), also one of `dataAccess`, which gives the data-access
// object. Returns true: it ran, so the first-run marker can go.
bool createNewDATFile(const std::function<DE&()>& dataAccess);

// The same without the handler: a failure (RuntimeError) goes on to the caller.
void writeSampleDataset(DE& de);
