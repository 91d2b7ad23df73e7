#pragma once

#include <QList>

#include <vector>

// What becomes of one part of a node's release on its way to a receptor, decay and growth in
// flight aside from deposition. The node's own release decays at its own constant. The part
// formed from a releasing ancestor o leaves the stack as the chain section's short-time line
// and goes on as the decay equations carry it: by a_oj(t_s + tau) / a_oj(t_s), a_oj(t) being
// the activity of the node at t per unit activity of o at 0, the Bateman solution of the chain
// (chainDecayFactor, src/decay) summed over every path from o to the node with the branching
// fractions, t_s the short decay time and tau the travel time. So a member formed in the air
// goes on growing as its ancestors decay, and one in equilibrium with a long-lived ancestor
// stays in it.
namespace models {

struct Transit {
    // One path from the origin down to the node.
    struct Path {
        double fraction = 1;          // product of the branching fractions along it
        QList<double> decayConstants; // 1/s, the origin first, the node last
        bool operator==(const Path&) const = default;
    };

    QList<Path> paths;
    double startSeconds = 0; // t_s; 0 for plain decay

    // Plain decay at `decayConstant` (1/s): the node's own release, or no decay at 0.
    static Transit decay(double decayConstant);

    // Whether this is plain decay: one path of one member.
    bool plain() const { return paths.size() == 1 && paths[0].decayConstants.size() == 1; }
    // The constant of plain decay (1/s).
    double decayConstant() const { return paths[0].decayConstants[0]; }

    // The activity after `tau` seconds in flight per unit activity leaving the stack.
    double factor(double tau) const;
    // factor() of each travel time.
    std::vector<double> factors(const std::vector<double>& taus) const;

    bool operator==(const Transit&) const = default;
};

} // namespace models
