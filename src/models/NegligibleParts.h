#pragma once

#include "models/Depletion.h"
#include "models/DispersionTables.h"

#include <QList>

#include <vector>

// Parts of a node's release that a run may leave out of the members' solution in flight
// without moving a printed number: uranium-238's parts of radon's progeny beside radon-222's own
// cost the solver most of its time and cannot reach a printed digit of anything. Whether one can
// is not a matter of the part's node alone: radium-226's radon beside far more radon-222 is
// nothing to the radon node, yet what it forms moves radium's own dose and risk conversion
// factors (the progeny's gammas its air submersion most). So the parts are only candidates until
// the tables with them at none and with them at the most they can hold give the same result
// files.
namespace models {

struct PreparedInput;
class ReleaseOrigins;

// By depletion: whether its part is a candidate, its members solved in flight and the most it
// can form by the longest travel time (`taus`, removal or not), from every source together,
// below 1E-09 of the most the node's other parts can.
std::vector<bool> negligibleCandidates(const PreparedInput& prepared, const ReleaseOrigins& origins,
                                       const QList<Depletion>& depletions,
                                       const std::vector<double>& taus);

// Whether the result files say the same from the tables `lower`, the candidates at none, and
// `upper`, the candidates at the most they can hold: each file the run writes from them, as
// Plumex and Summex write it, the same byte for byte, and the place the files report on ahead of
// every other by more than the candidates can hold. A number the files print from sums of the
// parts lies between its two, their terms being none below 0.
bool printsAlike(const PreparedInput& prepared, const ReleaseOrigins& origins,
                 const DispersionTables& lower, const DispersionTables& upper);

} // namespace models
