#pragma once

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
// The members reached by every path from the origins are solved together, outward, each plume
// once, reading every distance on the way. Over a step the rates are taken constant at their
// mean (the dry one from the integral of V over the step), and the step is solved exactly by the
// Bateman solution with each member's loss lambda_m + r_m, started from every member's activity
// at the step's start: where the members share their removal this is exact at any step. Each
// step is taken whole and in two halves; their difference bounds its error, which is held below
// a part in 1e6 of every member's activity and sets the next step, and, extrapolated, takes the
// error out to the next order.
namespace models {

class VerticalIntegral;

class AirborneChains {
public:
    // The transits of the parts; their paths may share origins and members.
    explicit AirborneChains(const QList<Transit>& transits);

    // Each transit's A_j(x) / a_oj(t_s) at each distance (m, in increasing order) for a plume
    // whose vertical term integrates as `integral`, `upTo` each distance, at wind speed u
    // (m/s): by transit, then distance.
    std::vector<std::vector<double>> factors(const VerticalIntegral& integral,
                                             const std::vector<double>& upTo, double u,
                                             const QList<double>& distances) const;

private:
    // A member on the paths from one origin, as the walk down its paths reaches it: a member
    // reached along two paths is two of these, one for each.
    struct Member {
        int parent = -1;   // none for the origin
        int depth = 0;     // of the origin 0
        int offset = 0;    // of its first entry in the buffers by ancestor
        double formed = 0; // b_pm lambda_m (1/s): formed per unit activity of the parent
        double loss = 0;   // lambda_m + Lambda_m (1/s)
        double depositionVelocity = 0;
        double leaving = 0; // activity at t_s per unit activity of the origin at 0
    };
    // The members a transit's paths end at, and its a_oj(t_s).
    struct Part {
        std::vector<int> ends;
        double leaving = 0;
    };
    class Step;

    std::vector<Member> members_;
    std::vector<int> ancestors_; // by member's offset: its ancestors from the origin, itself last
    int entries_ = 0;            // of the buffers by ancestor
    std::vector<Part> parts_;
};

} // namespace models
