#pragma once

#include <QString>
#include <QStringList>

// The members of a decay chain as a member list gives them: the entries between the commas,
// trimmed, up to the first empty entry or "sf" (spontaneous fission, any letter case), at most
// 25. A member's position is its index in the branching fractions; the first member is the
// nuclide asked about. "A, B, , Sf, C" gives A and B; the empty list gives none.
//
// A list of at most one member is a lone nuclide: the nuclide list adds it alone without
// asking, and the chain expansion makes it a root without progeny.
QStringList chainMembers(const QString& memberList);
