#pragma once

#include "decay/GraphExponential.h"
#include "models/Transit.h"

#include <QList>
#include <QString>

#include <stdexcept>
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
// its progeny below it). The graphs are solved together, outward, each plume once, reading every
// distance on the way. Over a step the rates are taken constant at their mean (the dry one from
// the integral of V over the step), and the step is solved exactly by the exponential of the
// graph's rates (GraphExponential, the Bateman solution of every path with each member's loss
// lambda_m + r_m), started from every member's activity at the step's start: where the members
// share their removal this is exact at any step. Each step is taken whole and in two halves;
// their difference, with the bound of each solution's rounding, bounds its error, which is held
// below 5E-05 of every member's activity and sets the next step, and, extrapolated, takes the
// error out to the next order. A step whose error is not a finite number, or that would have to
// be shorter than 1E-09 of the distance flown, is refused (UnsolvedFlight).
namespace models {

class VerticalIntegral;

// A step of the members' solution that cannot be taken: its error is not a finite number, or it
// would have to be shorter than the shortest step. All the parts are solved together, so it
// stops every one.
class UnsolvedFlight : public std::runtime_error {
public:
    UnsolvedFlight(double distance, const QString& reason);
    // Where the step started (m), and why it could not be taken, in plain words.
    double distance() const { return distance_; }
    const QString& reason() const { return reason_; }

private:
    double distance_;
    QString reason_;
};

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
    // A node of the graphs: a member, or members alike that several paths reach.
    struct Member {
        double loss = 0;               // lambda + Lambda (1/s)
        double depositionVelocity = 0; // v_d (m/s)
        double leaving = 0;            // activity at t_s per unit activity of the origin at 0
    };
    struct Link {
        int parent = 0, child = 0;
        double formed = 0; // b lambda of the child (1/s): formed per unit activity of the parent
    };
    // The nodes a transit's paths end at, and its a_oj(t_s).
    struct Part {
        std::vector<int> ends;
        double leaving = 0;
    };
    struct Graphs {
        std::vector<Member> members;
        std::vector<Link> links;
        std::vector<Part> parts;
    };
    class Flight;

    explicit AirborneChains(Graphs graphs);
    static Graphs merged(const QList<Transit>& transits);

    std::vector<Member> members_;
    std::vector<Link> links_;
    std::vector<Part> parts_;
    GraphExponential exponential_;
};

} // namespace models
