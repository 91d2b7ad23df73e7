#pragma once

#include "decay/GraphExponential.h"
#include "models/ChainFlight.h"
#include "models/Transit.h"

#include <QList>

#include <vector>

// The parts of the nodes' releases whose members are not all removed as the node is (a
// depositing member formed from a gas, a gas formed from a depositing parent): each member is
// removed only while it is airborne, at its own rates, from where it forms. Along the flight
// (time t from the short decay time t_s, x = u (t - t_s)) the activities of the members on the
// paths from the origin o to the node j follow
//   dA_m/dt = lambda_m (sum over m's parents p on the paths of b_pm A_p) - (lambda_m + r_m) A_m,
// from what leaves the stack, A_m(t_s) = a_om(t_s), with r_m(x) = sqrt(2/pi) v_d,m V(x) +
// Lambda_m the member's own dry and wet removal rates (the dry one 0 before DryDepletionStart,
// where its integral starts). The part's depletion and transit together are A_j(x) / a_oj(t_s).
//
// The paths of each origin are merged into a graph: members reached along several paths whose
// members below are alike are one node, which forms from each of its parents (uranium-234 from
// protactinium-234m directly and through protactinium-234 is one node, and so are radon and all
// its progeny below it). Each origin's graph is solved outward along each plume on its own
// steps (ChainFlight.h), reading every distance on the way, so that what one origin's members
// need of the steps moves no other's numbers.
namespace models {

class VerticalIntegral;

class AirborneChains {
public:
    // The transits of the parts; their paths may share origins and members.
    explicit AirborneChains(const QList<Transit>& transits);

    // Each part's A_j(x) / a_oj(t_s) at each distance (m, in increasing order) for a plume whose
    // vertical term integrates as `integral`, `upTo` each distance, at wind speed u (m/s): by
    // part, then distance. Throws UnsolvedFlight.
    std::vector<std::vector<double>> factors(const VerticalIntegral& integral,
                                             const std::vector<double>& upTo, double u,
                                             const QList<double>& distances);

private:
    // The nodes a transit's paths end at, and its a_oj(t_s).
    struct Part {
        std::vector<int> ends;
        double leaving = 0;
    };
    struct Merged {
        FlightGraphs graphs;
        std::vector<Part> parts;
    };

    explicit AirborneChains(Merged merged);
    static Merged merged(const QList<Transit>& transits);

    FlightGraphs graphs_;
    std::vector<Part> parts_;
    GraphExponential exponential_;
    FlightWork work_;
};

} // namespace models
