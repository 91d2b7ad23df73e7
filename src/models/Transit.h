#pragma once

#include <QList>

#include <vector>

// What becomes of one part of a node's release on its way to a receptor: decay and growth in
// flight, and the removal of the members it passes through. The node's own release decays at its
// own constant. The part formed from a releasing ancestor o leaves the stack as the chain
// section's short-time line and goes on as the decay equations carry it: by
// a_oj(t_s + tau) / a_oj(t_s), a_oj(t) being the activity of the node at t per unit activity of o
// at 0, the Bateman solution of the chain (chainDecayFactor, src/decay) summed over every path
// from o to the node with the branching fractions, t_s the short decay time and tau the travel
// time. So a member formed in the air goes on growing as its ancestors decay, and one in
// equilibrium with a long-lived ancestor stays in it. Each member of the paths is removed at its
// own rates while it is airborne (AirborneChains.h); where all share the node's, the removal is
// the node's over the whole path.
namespace models {

struct Transit {
    // A member of a path, as the flight sees it.
    struct Member {
        double fraction = 1;           // of its parent's decays that yield it; 1 at the origin
        double decayConstant = 0;      // 1/s
        double depositionVelocity = 0; // v_d, m/s
        double scavenging = 0;         // Lambda, 1/s
        bool operator==(const Member&) const = default;
    };
    // One path from the origin down to the node: the origin first, the node last.
    struct Path {
        QList<Member> members;
        // The product of the branching fractions along it.
        double fraction() const;
        bool operator==(const Path&) const = default;
    };

    QList<Path> paths;
    double startSeconds = 0; // t_s; 0 for plain decay

    // Plain decay at `decayConstant` (1/s): the node's own release, or no decay at 0. Its
    // removal is the node's.
    static Transit decay(double decayConstant);

    // Whether this is plain decay: one path of one member.
    bool plain() const { return paths.size() == 1 && paths[0].members.size() == 1; }
    // The constant of plain decay (1/s).
    double decayConstant() const { return paths[0].members[0].decayConstant; }
    // Whether every member is removed as a node of this deposition velocity and scavenging
    // coefficient is: then the removal of the part is the node's over the whole path. Plain
    // decay always is.
    bool removedAs(double depositionVelocity, double scavenging) const;

    // The activity of the node `seconds` after a unit activity of the origin, over every path,
    // without removal.
    double activityAfter(double seconds) const;
    // The activity after `tau` seconds in flight per unit activity leaving the stack, without
    // removal.
    double factor(double tau) const;
    // factor() of each travel time.
    std::vector<double> factors(const std::vector<double>& taus) const;
    // The most the part can grow in flight, removal or not: no member's activity ever exceeds
    // the product of the branching fractions down to it times the origin's first activity, so
    // the node holds at most the sum of its paths' fractions over what leaves the stack. 1 for
    // plain decay. A member that its origin forms but slowly leaves the stack a tiny part and
    // may grow by many orders of magnitude.
    double largestGrowth() const;
    // After each travel time, the most the node can hold per unit activity leaving the stack,
    // removal or not: a member forms from its parents at most b lambda t of their most and never
    // holds more than they held, so by t = t_s + tau the sum over the paths of the product of
    // b_k min(1, lambda_k t) over their members after the origin, per unit of the origin.
    std::vector<double> mostGrowths(const std::vector<double>& taus) const;

    bool operator==(const Transit&) const = default;
};

} // namespace models
