#pragma once

#include <QStringList>

// The golden dataset individual_momentum.dat holds a negative release and a nuclide without a
// library row (Xx-999), which the computation programs refuse. This turns its lines into those
// of the same dataset with the release positive and without that nuclide.
void dropUnusableNuclide(QStringList& individualMomentumLines);

// The chain section a save with the chain length limited to 1 writes, added to the lines of a
// dataset golden written without one (which the programs refuse): a node per nuclide block, with
// its releases after the short decay time and its build-up activities by the save's closed form.
void addChainSection(QStringList& datasetLines);

// The line of output choices of a dataset golden with every result file asked for.
void askForEveryFile(QStringList& datasetLines);

// An individual run's distances (m, at most eight) and lid height (m) in the lines of a dataset
// golden, every result file asked for.
void setDistancesAndLid(QStringList& datasetLines, const QList<double>& distances, double lid);
