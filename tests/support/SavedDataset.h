#pragma once

#include "datasets/DatasetValues.h"

#include <QStringList>

// The lines of the dataset file that the editor's save writes of `values` to `path`: the whole
// file with its chain section, by the program database's library and the shipped decay data of
// the program folder the folder paths name (ProgramFolderFixture.h).
QStringList savedDataset(DatasetValues values, const QString& path);

// A row of the nuclide list: its name, size, type, chemical form and rates of sources 1 to 6,
// in no chain of the list.
NuclideRow nuclideRow(const QString& name, const QString& size, const QString& type,
                      const QString& form, const std::array<QString, 6>& rates);
