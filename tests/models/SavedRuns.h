#pragma once

#include "datasets/DatasetValues.h"

#include <QList>
#include <QString>

// Datasets for the computation programs' tests, as the editor's save writes them
// (support/SavedDataset.h).

// An individual run of one 30 m stack without plume rise, at sector S, 5000 m, with the
// distances out to 50 km where decay in transit tells nodes apart, the concentration tables
// asked for. The chain length is not limited: the save extends a limited chain where it meets a
// listed name, so that nuclides listed together may hold members that neither holds alone.
DatasetValues individualRun(const QList<NuclideRow>& rows);

// A row of the nuclide list releasing `rate` Ci/y from the one source.
NuclideRow released(const QString& name, const QString& size, const QString& type,
                    const QString& form, const QString& rate = QStringLiteral("1"));
