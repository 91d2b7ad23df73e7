#pragma once

#include <QHash>
#include <QtGlobal>

class clsNuclide;
class colNuclideChains;

// The ingrowth of one source's decay chains computed the long way, pass by pass over the time
// grid, independently of the closed form the program uses: for every pass at n days before the
// end, every node's own release and every ancestor's release along every distinct path is
// decayed and grown in over n days by the explicit Bateman sum, reduced by the removal factor
// (1 - 0.02 / 365.25)^n and added up, in long double. Own terms count once per pass and
// ancestors once per distinct path, however many roots or paths lead to a node; the fraction
// of the edge into an ancestor does not scale its release; the 1e-9 floor applies once, to the
// final values. Constants along a path must differ (the sum divides by their differences).
//
// It reads the graph (children, fractions, release rates, decay constants) and changes nothing.
struct WalkActivities {
    double shortTime = 0;
    double buildUp = 0;
};
using WalkResult = QHash<const clsNuclide*, WalkActivities>;

// `passes` limits the passes walked (the first ones, from n = nT down), -1 for all.
WalkResult perStepWalk(const colNuclideChains& chains, double shortSeconds, qint32 nT, double step,
                       qint64 passes = -1);
