#include "models/AirborneChains.h"

#include "decay/DecayFactors.h"
#include "models/Depletion.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <map>
#include <numbers>
#include <tuple>

namespace models {

namespace {

// The error a step may leave in any member's activity, relative to it, before extrapolation.
constexpr double StepTolerance = 5e-5;
// Relative steps in distance: the first beyond DryDepletionStart, the shortest and the longest.
constexpr double FirstStep = 1, ShortestStep = 1e-9, LongestStep = 10;
// Activities below this count as none in a step's error.
constexpr double NoActivity = 1e-290;

} // namespace

UnsolvedFlight::UnsolvedFlight(double distance, const QString& reason)
    : std::runtime_error(reason.toStdString()), distance_(distance), reason_(reason) {}

AirborneChains::AirborneChains(const QList<Transit>& transits) : AirborneChains(merged(transits)) {}

AirborneChains::AirborneChains(Graphs graphs)
    : members_(std::move(graphs.members)), links_(std::move(graphs.links)),
      parts_(std::move(graphs.parts)), exponential_(int(members_.size()), [this] {
          std::vector<GraphExponential::Edge> edges;
          for (const Link& link : links_)
              edges.push_back({link.parent, link.child});
          return edges;
      }()) {}

// The paths merged, first where they run alike from one origin, then where the members below
// two of them are alike: a member's node stands for every member whose constants, parts ending
// there and children's nodes (with their branching fractions) are its own.
AirborneChains::Graphs AirborneChains::merged(const QList<Transit>& transits) {
    // The paths as a tree of branches, one root for each origin (its member and short decay
    // time); children come after their parents.
    struct Branch {
        Transit::Member member;
        double startSeconds = 0;
        int parent = -1;
        std::vector<int> children, parts;
        double leaving = 0;
    };
    std::vector<Branch> branches;
    std::vector<int> roots;
    for (qsizetype e = 0; e < transits.size(); ++e)
        for (const Transit::Path& path : transits[e].paths) {
            int at = -1;
            for (const Transit::Member& member : path.members) {
                const std::vector<int>& siblings = at < 0 ? roots : branches[size_t(at)].children;
                const auto same = std::find_if(siblings.begin(), siblings.end(), [&](int b) {
                    return branches[size_t(b)].member == member &&
                           branches[size_t(b)].startSeconds == transits[e].startSeconds;
                });
                int next = same == siblings.end() ? -1 : *same;
                if (next < 0) {
                    next = int(branches.size());
                    branches.push_back({member, transits[e].startSeconds, at, {}, {}, 0});
                    (at < 0 ? roots : branches[size_t(at)].children).push_back(next);
                }
                at = next;
            }
            branches[size_t(at)].parts.push_back(int(e));
        }
    // What leaves the stack of each branch's member per unit activity of its origin.
    std::vector<double> fractions(branches.size()), lambdas;
    for (size_t b = 0; b < branches.size(); ++b) {
        Branch& branch = branches[b];
        fractions[b] =
            branch.member.fraction * (branch.parent < 0 ? 1 : fractions[size_t(branch.parent)]);
        lambdas.clear();
        for (int a = int(b); a >= 0; a = branches[size_t(a)].parent)
            lambdas.insert(lambdas.begin(), branches[size_t(a)].member.decayConstant);
        branch.leaving = fractions[b] * chainDecayFactor(lambdas, branch.startSeconds);
    }

    // Branches alike below share a node: children first.
    using Key = std::tuple<double, double, double, double, std::vector<int>,
                           std::vector<std::pair<double, int>>>;
    std::map<Key, int> nodeOf;
    std::vector<int> node(branches.size());
    std::vector<int> representative;
    for (size_t b = branches.size(); b-- > 0;) {
        const Branch& branch = branches[b];
        std::vector<int> parts = branch.parts;
        std::sort(parts.begin(), parts.end());
        std::vector<std::pair<double, int>> children;
        for (int c : branch.children)
            children.emplace_back(branches[size_t(c)].member.fraction, node[size_t(c)]);
        std::sort(children.begin(), children.end());
        const Key key{branch.member.decayConstant,
                      branch.member.depositionVelocity,
                      branch.member.scavenging,
                      branch.startSeconds,
                      parts,
                      children};
        const auto [at, added] = nodeOf.emplace(key, int(representative.size()));
        if (added) representative.push_back(int(b));
        node[b] = at->second;
    }
    // The nodes numbered origin by origin, parents before children: by the depth of their
    // deepest branch, which lies below every parent's.
    std::vector<int> root(representative.size()), depth(representative.size(), 0);
    for (size_t b = 0; b < branches.size(); ++b) {
        int d = 0, r = int(b);
        for (; branches[size_t(r)].parent >= 0; r = branches[size_t(r)].parent)
            ++d;
        root[size_t(node[b])] = int(std::find(roots.begin(), roots.end(), r) - roots.begin());
        depth[size_t(node[b])] = std::max(depth[size_t(node[b])], d);
    }
    std::vector<int> order(representative.size());
    for (size_t n = 0; n < order.size(); ++n)
        order[n] = int(n);
    std::sort(order.begin(), order.end(), [&](int a, int b) {
        return std::pair(root[size_t(a)], depth[size_t(a)]) <
               std::pair(root[size_t(b)], depth[size_t(b)]);
    });
    std::vector<int> number(order.size());
    for (size_t i = 0; i < order.size(); ++i)
        number[size_t(order[i])] = int(i);

    Graphs g;
    g.members.resize(order.size());
    for (size_t b = 0; b < branches.size(); ++b) {
        const Transit::Member& m = branches[b].member;
        Member& member = g.members[size_t(number[size_t(node[b])])];
        member.loss = m.decayConstant + m.scavenging;
        member.depositionVelocity = m.depositionVelocity;
        member.leaving += branches[b].leaving;
    }
    for (int n : order) {
        const Branch& branch = branches[size_t(representative[size_t(n)])];
        std::map<int, double> children; // the fractions into each child's node
        for (int c : branch.children)
            children[number[size_t(node[size_t(c)])]] += branches[size_t(c)].member.fraction;
        for (const auto& [child, fraction] : children) {
            const double lambda =
                branches[size_t(representative[size_t(order[size_t(child)])])].member.decayConstant;
            g.links.push_back({number[size_t(n)], child, fraction * lambda});
        }
    }
    for (qsizetype e = 0; e < transits.size(); ++e) {
        Part& part = g.parts.emplace_back();
        for (size_t b = 0; b < branches.size(); ++b)
            if (std::count(branches[b].parts.begin(), branches[b].parts.end(), int(e))) {
                const int n = number[size_t(node[b])];
                if (std::find(part.ends.begin(), part.ends.end(), n) == part.ends.end()) {
                    part.ends.push_back(n);
                    part.leaving += g.members[size_t(n)].leaving;
                }
            }
    }
    return g;
}

// One plume's flight: the graphs solved step by step, outward.
class AirborneChains::Flight {
public:
    Flight(AirborneChains& chains, const VerticalIntegral& integral,
           const std::vector<double>& upTo, double u, const QList<double>& distances)
        : c_(chains), integral_(integral), upTo_(upTo), u_(u), distances_(distances),
          now_(chains.members_.size()), whole_(now_.size()), half_(now_.size()),
          halves_(now_.size()), error_(now_.size()), z_(now_.size()), w_(chains.links_.size()),
          reached_(now_.size() * size_t(distances.size())) {
        for (size_t n = 0; n < now_.size(); ++n)
            now_[n] = c_.members_[n].leaving;
    }

    // The activity of every solved member at each distance: by member, then distance.
    const std::vector<double>& fly() {
        for (double stop : stops()) {
            flyTo(stop);
            for (;
                 distance_ < size_t(distances_.size()) && distances_[qsizetype(distance_)] == stop;
                 ++distance_) {
                done_ = upTo_[distance_];
                for (size_t n = 0; n < now_.size(); ++n)
                    reached_[n * size_t(distances_.size()) + distance_] = now_[n];
            }
        }
        return reached_;
    }

private:
    // Every step ends where the rates change their form and at every distance.
    std::vector<double> stops() const {
        std::vector<double> stops(distances_.begin(), distances_.end());
        stops.push_back(DryDepletionStart);
        stops.insert(stops.end(), integral_.breaks().begin(), integral_.breaks().end());
        std::sort(stops.begin(), stops.end());
        stops.erase(std::unique(stops.begin(), stops.end()), stops.end());
        const double last = distances_.isEmpty() ? 0 : distances_.back();
        stops.erase(std::upper_bound(stops.begin(), stops.end(), last), stops.end());
        return stops;
    }

    void flyTo(double stop) {
        const bool atDistance =
            distance_ < size_t(distances_.size()) && distances_[qsizetype(distance_)] == stop;
        // The integral from x to b, b on the way to the stop, the half up to `middle` given: the
        // plume's own up to a distance, so that a step's is the plume's where the removal is
        // shared.
        const auto integralTo = [&](double b, double middle, double first) {
            if (b == stop && atDistance) return upTo_[distance_] - done_;
            return first + integral_.between(middle, b);
        };
        while (x_ < stop) {
            // Where the dry rate does not change, one step is exact however long.
            if (integral_.constantBetween(x_, stop)) {
                const double all = integralTo(stop, x_, 0);
                if (step(now_, whole_, stop - x_, all) <= StepTolerance) {
                    std::swap(now_, whole_);
                    done_ += all;
                    x_ = stop;
                    return;
                }
            }
            const double to = x_ > 0 ? std::min(stop, x_ * (1 + relative_)) : stop;
            const double used = x_ > 0 ? to / x_ - 1 : relative_;
            const double middle = (x_ + to) / 2;
            const double first = integral_.between(x_, middle);
            const double all = integralTo(to, middle, first);
            const double error = stepError(to - x_, first, all);
            if (!std::isfinite(error))
                fail(QStringLiteral("the error of a step is not a finite number"));
            // The error of a step goes as the cube of its length.
            const double scale =
                error > 0 ? std::clamp(0.9 * std::cbrt(StepTolerance / error), 0.2, 4.0) : 4.0;
            if (error <= StepTolerance) {
                for (size_t n = 0; n < now_.size(); ++n)
                    now_[n] = halves_[n] + (halves_[n] - whole_[n]) / 3;
                done_ += all;
                x_ = to;
                relative_ = std::min(LongestStep,
                                     to == stop ? std::max(relative_, used * scale) : used * scale);
            } else if (used <= ShortestStep) {
                fail(QStringLiteral("a step would have to be shorter than %1 of the distance "
                                    "flown")
                         .arg(ShortestStep, 0, 'E', 0));
            } else {
                relative_ = std::max(ShortestStep, used * scale);
            }
        }
    }

    // The step of `length` (m) from x taken whole and in two halves, the dry integrals over its
    // first half and over it given: the bound of their error, relative to each activity, which
    // their difference and the bounds of their solutions give.
    double stepError(double length, double first, double all) {
        double error = 0;
        for (const double bound :
             {step(now_, whole_, length, all), step(now_, half_, length / 2, first),
              step(half_, halves_, length / 2, all - first)}) {
            if (std::isnan(bound)) return bound;
            error = std::max(error, bound);
        }
        for (size_t n = 0; n < now_.size(); ++n) {
            const double larger = std::max(std::abs(whole_[n]), std::abs(halves_[n]));
            if (larger > NoActivity)
                error = std::max(error, std::abs(halves_[n] - whole_[n]) / (3 * larger));
        }
        return error;
    }

    // The activities `length` (m) on from `from` into `to`, the dry integral over it `dry`; the
    // bound of the solution's error, relative to each activity (not a number where an activity is
    // not).
    double step(const std::vector<double>& from, std::vector<double>& to, double length,
                double dry) {
        const double h = length / u_;
        const double removed = std::sqrt(2 / std::numbers::pi) / u_ * dry;
        for (size_t n = 0; n < z_.size(); ++n)
            z_[n] = c_.members_[n].loss * h + c_.members_[n].depositionVelocity * removed;
        for (size_t l = 0; l < w_.size(); ++l)
            w_[l] = c_.links_[l].formed * h;
        c_.exponential_.apply(z_, w_, from, to, error_, 0, int(to.size()));
        double bound = 0;
        for (size_t n = 0; n < to.size(); ++n) {
            if (!std::isfinite(to[n])) return std::numeric_limits<double>::quiet_NaN();
            if (std::abs(to[n]) > NoActivity) bound = std::max(bound, error_[n] / std::abs(to[n]));
        }
        return bound;
    }

    // Refuses the step from x.
    [[noreturn]] void fail(const QString& reason) const { throw UnsolvedFlight(x_, reason); }

    AirborneChains& c_;
    const VerticalIntegral& integral_;
    const std::vector<double>& upTo_;
    double u_;
    const QList<double>& distances_;
    // By member: the activities now, after a step taken whole, after its first half and after
    // both, and the bound of a step's error; z_ by member and w_ by link.
    std::vector<double> now_, whole_, half_, halves_, error_, z_, w_;
    std::vector<double> reached_; // by member, then distance
    double x_ = 0, done_ = 0, relative_ = FirstStep;
    size_t distance_ = 0;
};

std::vector<std::vector<double>> AirborneChains::factors(const VerticalIntegral& integral,
                                                         const std::vector<double>& upTo, double u,
                                                         const QList<double>& distances) {
    Flight flight(*this, integral, upTo, u, distances);
    const std::vector<double>& reached = flight.fly();

    const size_t count = size_t(distances.size());
    std::vector<std::vector<double>> result(parts_.size());
    for (size_t e = 0; e < parts_.size(); ++e) {
        std::vector<double>& factor = result[e];
        factor.assign(count, 0);
        for (size_t k = 0; k < count; ++k) {
            for (int end : parts_[e].ends)
                factor[k] += reached[size_t(end) * count + k];
            factor[k] /= parts_[e].leaving;
        }
    }
    return result;
}

} // namespace models
