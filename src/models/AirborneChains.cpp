#include "models/AirborneChains.h"

#include "decay/DecayFactors.h"
#include "models/Depletion.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numbers>
#include <span>

namespace models {

namespace {

// The error a step may leave in any member's activity, relative to it, before extrapolation.
constexpr double StepTolerance = 5e-5;
// Relative steps in distance: the first beyond DryDepletionStart, the smallest and the largest.
constexpr double FirstStep = 1, SmallestStep = 1e-9, LargestStep = 10;
// A divided difference taken by the recurrence is kept while its relative error stays below
// this; beyond it, it is taken anew by the sorted, clustered form (alternatingExpDifference).
constexpr double RecurrenceError = 1e-10;
constexpr double Rounding = std::numeric_limits<double>::epsilon();
// Activities below this count as none in the step's error.
constexpr double NoActivity = 1e-290;

} // namespace

// The exact solution of a step with constant rates. From a unit activity of member p at the
// step's start, member n (p itself or below it) holds after h
//   (prod over the members k after p down to n of b_k lambda_k h) x D(z_p .. z_n),
// D the alternating divided difference of e^(-z) over z_k = (lambda_k + r_k) h of the members
// from p to n (chainDecayFactor's form with the losses). For each member the D of every
// ancestor follow from its parent's by the recurrence
//   D(p .. n) = (D(p .. parent of n) - D(child of p .. n)) / (z_n - z_p),
// whose error is followed and which gives way to the sorted, clustered form where members of
// nearly equal z make it cancel.
class AirborneChains::Step {
public:
    explicit Step(const AirborneChains& chains)
        : c_(chains), z_(chains.members_.size()), d_(size_t(chains.entries_)),
          w_(size_t(chains.entries_)), e_(size_t(chains.entries_)) {}

    // The activities of every member h seconds after `from` into `to` (both by member), the dry
    // rate per unit deposition velocity integrating to `dry` over the step.
    void operator()(const double* from, double* to, double h, double dry) {
        for (size_t n = 0; n < c_.members_.size(); ++n) {
            const Member& m = c_.members_[n];
            const double zn = z_[n] = m.loss * h + m.depositionVelocity * dry;
            const size_t at = size_t(m.offset), self = at + size_t(m.depth);
            d_[self] = exponential(zn);
            w_[self] = 1;
            e_[self] = Rounding * d_[self];
            double activity = from[n] * d_[self];
            if (m.parent >= 0) {
                const size_t up = size_t(c_.members_[size_t(m.parent)].offset);
                const double formed = m.formed * h;
                for (int q = m.depth - 1; q >= 0; --q) {
                    const size_t entry = at + size_t(q);
                    const int ancestor = c_.ancestors_[entry];
                    w_[entry] = w_[up + size_t(q)] * formed;
                    difference(entry, up + size_t(q), self, zn, z_[size_t(ancestor)]);
                    activity += from[ancestor] * w_[entry] * d_[entry];
                }
            }
            to[n] = activity;
        }
    }

private:
    // e^(-z), 0 where it lies below the smallest number.
    static double exponential(double z) { return z > 745 ? 0 : std::exp(-z); }

    // The D at `entry`, of a member (of z `zn`, its own entry `self`) from one of its ancestors
    // (of z `zp`), by the recurrence from the parent's D from that ancestor, at `shorter`, and
    // the member's own from the ancestor's child, at the next entry. Each D keeps a bound of its
    // absolute error.
    void difference(size_t entry, size_t shorter, size_t self, double zn, double zp) {
        const double d1 = d_[shorter], d2 = d_[entry + 1];
        if (d1 == 0 && d2 == 0) {
            d_[entry] = 0; // every e^(-z) below the smallest number
            e_[entry] = 0;
            return;
        }
        if (zn != zp) {
            const double inverse = 1 / (zn - zp);
            const double d = (d1 - d2) * inverse;
            const double error =
                (e_[shorter] + e_[entry + 1] + Rounding * (d1 + d2)) * std::abs(inverse) +
                Rounding * d;
            if (error <= RecurrenceError * d) {
                d_[entry] = d;
                e_[entry] = error;
                return;
            }
        }
        segment_.clear();
        for (size_t k = entry; k <= self; ++k)
            segment_.push_back(z_[size_t(c_.ancestors_[k])]);
        d_[entry] = alternatingExpDifference(segment_);
        e_[entry] = 1e3 * Rounding * d_[entry];
    }

    const AirborneChains& c_;
    std::vector<double> z_;         // by member
    std::vector<double> d_, w_, e_; // by entry: D, the product of b lambda h, D's error
    std::vector<double> segment_;
};

AirborneChains::AirborneChains(const QList<Transit>& transits) {
    // The paths merged where they run alike: from one origin (its member and short decay time)
    // through the same members.
    struct Branch {
        Transit::Member member;
        double startSeconds = 0;
        std::vector<int> children;
    };
    std::vector<Branch> branches;
    std::vector<int> roots;
    std::vector<std::vector<int>> endsOf(size_t(transits.size()));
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
                    branches.push_back({member, transits[e].startSeconds, {}});
                    (at < 0 ? roots : branches[size_t(at)].children).push_back(next);
                }
                at = next;
            }
            endsOf[size_t(e)].push_back(at);
        }

    // Laid out in the order of the walk, parents before children.
    std::vector<int> memberOf(branches.size());
    std::vector<double> lambdas;
    const auto lay = [&](const auto& self, int b, int parent, double fraction) -> void {
        const Branch& branch = branches[size_t(b)];
        const int n = int(members_.size());
        memberOf[size_t(b)] = n;
        Member& m = members_.emplace_back();
        m.parent = parent;
        m.depth = parent < 0 ? 0 : members_[size_t(parent)].depth + 1;
        m.offset = entries_;
        entries_ += m.depth + 1;
        if (parent >= 0) {
            const Member& p = members_[size_t(parent)];
            ancestors_.insert(ancestors_.end(), ancestors_.begin() + p.offset,
                              ancestors_.begin() + p.offset + p.depth + 1);
        }
        ancestors_.push_back(n);
        m.formed = branch.member.fraction * branch.member.decayConstant;
        m.loss = branch.member.decayConstant + branch.member.scavenging;
        m.depositionVelocity = branch.member.depositionVelocity;
        fraction *= branch.member.fraction;
        lambdas.push_back(branch.member.decayConstant);
        m.leaving = fraction * chainDecayFactor(lambdas, branch.startSeconds);
        for (int child : branch.children)
            self(self, child, n, fraction);
        lambdas.pop_back();
    };
    for (int root : roots)
        lay(lay, root, -1, 1);
    for (const std::vector<int>& ends : endsOf) {
        Part& part = parts_.emplace_back();
        for (int b : ends) {
            part.ends.push_back(memberOf[size_t(b)]);
            part.leaving += members_[size_t(memberOf[size_t(b)])].leaving;
        }
    }
}

std::vector<std::vector<double>> AirborneChains::factors(const VerticalIntegral& integral,
                                                         const std::vector<double>& upTo, double u,
                                                         const QList<double>& distances) const {
    // Every step ends where the rates change their form and at every distance.
    std::vector<double> stops(distances.begin(), distances.end());
    stops.push_back(DryDepletionStart);
    stops.insert(stops.end(), integral.breaks().begin(), integral.breaks().end());
    std::sort(stops.begin(), stops.end());
    stops.erase(std::unique(stops.begin(), stops.end()), stops.end());
    const double last = distances.isEmpty() ? 0 : distances.back();
    stops.erase(std::upper_bound(stops.begin(), stops.end(), last), stops.end());

    const size_t count = size_t(distances.size());
    std::vector<double> reached(members_.size() * count); // by member, then distance
    const double dryPerMetre = std::sqrt(2 / std::numbers::pi) / u;
    Step step(*this);
    // Every origin's members go together, step by step, with the integral of V from
    // DryDepletionStart to x: the one given at each distance, so that a step's integral is
    // the plume's own where the removal is shared.
    const size_t size = members_.size();
    std::vector<double> now(size), whole(size), half(size), halves(size);
    for (size_t n = 0; n < size; ++n)
        now[n] = members_[n].leaving;
    double x = 0, done = 0, relative = FirstStep;
    size_t distance = 0;
    for (double stop : stops) {
        const bool atDistance = distance < count && distances[qsizetype(distance)] == stop;
        // The integral from x to b, b on the way to the stop.
        const auto integralTo = [&](double b, double middle, double first) {
            if (b == stop && atDistance) return upTo[distance] - done;
            return first + integral.between(middle, b);
        };
        while (x < stop) {
            // Where the dry rate does not change, one step is exact however long.
            if (integral.constantBetween(x, stop)) {
                const double all = integralTo(stop, x, 0);
                step(now.data(), whole.data(), (stop - x) / u, dryPerMetre * all);
                std::swap(now, whole);
                done += all;
                x = stop;
                break;
            }
            const double to = x > 0 ? std::min(stop, x * (1 + relative)) : stop;
            const double middle = (x + to) / 2;
            const double first = integral.between(x, middle);
            const double all = integralTo(to, middle, first);
            const double h = (to - x) / u;
            step(now.data(), whole.data(), h, dryPerMetre * all);
            step(now.data(), half.data(), h / 2, dryPerMetre * first);
            step(half.data(), halves.data(), h / 2, dryPerMetre * (all - first));
            double error = 0;
            for (size_t n = 0; n < size; ++n) {
                const double larger = std::max(std::abs(whole[n]), std::abs(halves[n]));
                if (larger > NoActivity)
                    error = std::max(error, std::abs(halves[n] - whole[n]) / (3 * larger));
            }
            const double used = x > 0 ? to / x - 1 : relative;
            // The error of a step goes as the cube of its length.
            const double scale =
                error > 0 ? std::clamp(0.9 * std::cbrt(StepTolerance / error), 0.2, 4.0) : 4.0;
            if (error <= StepTolerance || used <= SmallestStep || !std::isfinite(error)) {
                for (size_t n = 0; n < size; ++n)
                    now[n] = halves[n] + (halves[n] - whole[n]) / 3;
                done += all;
                x = to;
                relative = std::min(LargestStep,
                                    to == stop ? std::max(relative, used * scale) : used * scale);
            } else {
                relative = std::max(SmallestStep, used * scale);
            }
        }
        if (atDistance) done = upTo[distance];
        for (; distance < count && distances[qsizetype(distance)] == stop; ++distance)
            for (size_t n = 0; n < size; ++n)
                reached[n * count + distance] = now[n];
    }

    std::vector<std::vector<double>> result;
    for (const Part& part : parts_) {
        std::vector<double>& factor = result.emplace_back(count);
        for (size_t k = 0; k < count; ++k) {
            for (int end : part.ends)
                factor[k] += reached[size_t(end) * count + k];
            factor[k] /= part.leaving;
        }
    }
    return result;
}

} // namespace models
