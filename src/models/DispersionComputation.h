#pragma once

#include "models/DispersionTables.h"

namespace models {

struct PreparedInput;

// Plumex's computation: for every source, the sector-average chi/Q at the receptor distances,
// undepleted and depleted (dry deposition, washout, decay in transit) for every depletion the
// nodes and their deposition groups need, and D/Q. The wind from column c reaches the receptor
// sector opposite c.
DispersionTables computeDispersion(const PreparedInput& prepared);

// The deposition groups: the distinct pairs of deposition velocity and scavenging coefficient of
// the nodes, in the order of their first node.
QList<Depletion> depositionGroups(const PreparedInput& prepared);

} // namespace models
