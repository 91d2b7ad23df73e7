#pragma once

#include <QStringList>

// The golden dataset individual_momentum.dat holds a negative release and a nuclide without a
// library row (Xx-999), which the computation programs refuse. This turns its lines into those
// of the same dataset with the release positive and without that nuclide.
void dropUnusableNuclide(QStringList& individualMomentumLines);
