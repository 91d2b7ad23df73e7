#pragma once

#include "models/DispersionTables.h"

namespace models {

struct PreparedInput;
class ReleaseOrigins;

// Which parts of the nodes' releases have their members solved in flight: every one, or all
// but those that the result files show to move no printed number (NegligibleParts.h), whose
// tables are left at none. Those that may be left out are solved apart either way, so that the
// other parts' tables are the same in both.
enum class PartsSolved { Every, WhereTheyMovePrints };

// Plumex's computation: for every source, the sector-average chi/Q at the receptor distances,
// undepleted and depleted (dry deposition, washout, decay and growth in transit) for every
// depletion the run needs, and D/Q. The wind from column c reaches the receptor sector opposite
// c. `origins` are the prepared input's.
DispersionTables computeDispersion(const PreparedInput& prepared, const ReleaseOrigins& origins,
                                   PartsSolved solved = PartsSolved::WhereTheyMovePrints);

// The deposition groups: the distinct pairs of deposition velocity and scavenging coefficient of
// the nodes, in the order of their first node, without decay in transit.
QList<Depletion> depositionGroups(const PreparedInput& prepared);

// Every depletion the run needs, each once: that of each part of every node's release, in the
// order of the nodes, then the deposition groups'.
QList<Depletion> requiredDepletions(const PreparedInput& prepared, const ReleaseOrigins& origins);

// chi/Q and D/Q of every node and source weighted by the releases (Ci/y): each part of a node's
// release with the tables of its own transit, as the air concentrations take them, so that the
// air of all the nodes is the weighted chi/Q times all the releases. Zero tables where nothing
// is released.
struct ReleaseWeighted {
    SectorTable chi, deposition;
    double releases = 0; // Ci/y
};
ReleaseWeighted releaseWeighted(const PreparedInput& prepared, const ReleaseOrigins& origins,
                                const DispersionTables& tables);

// The depletion of node j's part that takes `transit`.
Depletion depletionOf(const PreparedInput& prepared, int j, const Transit& transit);

} // namespace models
