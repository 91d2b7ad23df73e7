#include "models/ChainFlight.h"

#include "models/Depletion.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace models {

namespace {

// The error the flight may leave in any member's activity at any distance, relative to it.
constexpr double Tolerance = 1e-4;
// Steps relative to the distance flown: the first beyond DryDepletionStart, the shortest and
// the longest. Halves of a longer step can both miss how the plume comes down.
constexpr double FirstStep = 1, ShortestStep = 1e-9, LongestStep = 3;
// A step ends at its stop where what would be left lies within this share of its length: a
// step of next to nothing costs as much as any.
constexpr double Snap = 0.1;
// A dry removal below this over a stretch is none to the activities' precision.
constexpr double NoRemoval = 1e-13;
// Activities below this count as none in a step's error.
constexpr double NoActivity = 1e-290;
// sqrt(2 / pi): the dry rate per unit deposition velocity and vertical term.
constexpr double DryRate = 0.79788456080286536;

// The weight of a link's commutator term where the losses of parent and child over the step
// differ by kappa, relative to that where they are alike: with the parent's activity going as
// e^(-z_p t) and what the child forms at t kept as e^(-z_c (1 - t)), the weight of each time in
// what the child holds at the step's end is e^(-kappa (1 - t)), and the term's departure of the
// removal from its mean goes as t (1 - t): 6 times the mean of t (1 - t) under that weight. An
// even function of kappa, 1 at 0 and 6 / |kappa| far from it.
double linkShare(double kappa) {
    const double k = std::abs(kappa);
    if (k < 1e-2) return 1 - k * k / 60;
    const double e = std::exp(-k);
    const double first = (1 - (1 + k) * e) / (k * k);
    const double second = (2 - (k * k + 2 * k + 2) * e) / (k * k * k);
    return 6 * (first - second) * k / (1 - e);
}

} // namespace

UnsolvedFlight::UnsolvedFlight(double distance, const QString& reason)
    : std::runtime_error(reason.toStdString()), distance_(distance), reason_(reason) {}

PlumeIntegrals::PlumeIntegrals(const VerticalIntegral& integral, const std::vector<double>& upTo,
                               const QList<double>& distances)
    : integral_(integral), upTo_(upTo), stops_(distances.begin(), distances.end()) {
    stops_.push_back(DryDepletionStart);
    stops_.insert(stops_.end(), integral.breaks().begin(), integral.breaks().end());
    std::sort(stops_.begin(), stops_.end());
    stops_.erase(std::unique(stops_.begin(), stops_.end()), stops_.end());
    if (!distances.isEmpty())
        stops_.erase(std::upper_bound(stops_.begin(), stops_.end(), distances.back()),
                     stops_.end());
}

double PlumeIntegrals::between(double a, double b) {
    const auto [at, added] = known_.try_emplace({a, b}, 0.0);
    if (added) at->second = integral_.between(a, b);
    return at->second;
}

FlightWork::FlightWork(const FlightGraphs& graphs)
    : z(graphs.members.size()), w(graphs.links.size()), start(z.size()), whole(z.size()),
      half(z.size()), halves(z.size()), error(z.size()) {}

ChainFlight::ChainFlight(const FlightGraphs& graphs, int graph, GraphExponential& exponential,
                         FlightWork& work, PlumeIntegrals& integrals, double u,
                         const QList<double>& distances)
    : g_(graphs), exponential_(exponential), work_(work), integrals_(integrals), u_(u),
      distances_(distances), first_(graphs.memberStarts[size_t(graph)]),
      last_(graphs.memberStarts[size_t(graph) + 1]), firstLink_(graphs.linkStarts[size_t(graph)]),
      lastLink_(graphs.linkStarts[size_t(graph) + 1]), relative_(FirstStep) {
    for (int n = first_; n < last_; ++n)
        fastest_ = std::max(fastest_, graphs.members[size_t(n)].depositionVelocity);
}

void ChainFlight::fly(std::vector<double>& reached) {
    if (distances_.isEmpty()) return;
    for (int n = first_; n < last_; ++n)
        work_.start[size_t(n)] = g_.members[size_t(n)].leaving;
    // Every step ends where the rates change their form and at every distance.
    const size_t count = size_t(distances_.size());
    size_t k = 0;
    for (double stop : integrals_.stops()) {
        flyTo(stop);
        for (; k < count && distances_[qsizetype(k)] == stop; ++k)
            for (int n = first_; n < last_; ++n)
                reached[size_t(n) * count + k] = work_.start[size_t(n)];
    }
}

void ChainFlight::flyTo(double stop) {
    while (x_ < stop) {
        if (settled(stop) && exactTo(stop)) return;
        double to = x_ > 0 ? std::min(stop, x_ * (1 + relative_)) : stop;
        // Short of the stop by little, the step goes to it; by less than a step, two equal
        // steps do.
        if (stop - to <= Snap * (to - x_))
            to = stop;
        else if (stop - to < to - x_)
            to = x_ + (stop - x_) / 2;
        const double used = x_ > 0 ? to / x_ - 1 : relative_;
        const Step step = tryStep(to, stop);
        if (!std::isfinite(step.truncation + step.rounding))
            fail(QStringLiteral("the error of a step is not a finite number"));
        // A step's error goes as the fifth power of its length, its share of the tolerance as
        // its length.
        const double room = allowed(to) - step.rounding;
        const double scale =
            step.truncation > 0
                ? std::clamp(0.9 * std::pow(std::max(room, 0.0) / step.truncation, 0.25), 0.2, 4.0)
                : 4.0;
        if (step.truncation <= room) {
            for (int n = first_; n < last_; ++n)
                work_.start[size_t(n)] = work_.halves[size_t(n)] +
                                         (work_.halves[size_t(n)] - work_.whole[size_t(n)]) / 15;
            spent_ += step.truncation + step.rounding;
            x_ = to;
            done_ += step.dry;
            v_ = step.v;
            relative_ = std::min(LongestStep, used * scale);
        } else if (relative_ <= ShortestStep || !(room > 0)) {
            fail(QStringLiteral("a step would have to be shorter than %1 of the distance flown")
                     .arg(ShortestStep, 0, 'E', 0));
        } else {
            relative_ = std::max(ShortestStep, used * scale);
        }
    }
}

// Whether the dry rate does not change up to the stop, or removes so little of any member on
// the way that how it changes cannot move an activity by more than NoRemoval of it.
bool ChainFlight::settled(double stop) {
    if (integrals_.integral().constantBetween(x_, stop)) return true;
    return DryRate / u_ * fastest_ * (integralTo(stop) - done_) <= NoRemoval;
}

// Where the dry rate is settled, one step is exact however long, but for its rounding and what
// a removal below NoRemoval may leave: it is taken where that is within the step's share of the
// tolerance.
bool ChainFlight::exactTo(double stop) {
    const double dry = integralTo(stop) - done_;
    const double bound = step(work_.start, work_.whole, {stop - x_, dry, 0}) +
                         (integrals_.integral().constantBetween(x_, stop) ? 0 : NoRemoval);
    if (!std::isfinite(bound)) fail(QStringLiteral("the error of a step is not a finite number"));
    if (bound > allowed(stop)) return false;
    std::swap(work_.start, work_.whole);
    spent_ += bound;
    x_ = stop;
    done_ += dry;
    v_ = integrals_.integral().at(std::max(x_, DryDepletionStart));
    return true;
}

// What of the tolerance a step to `to` may spend: of what is left, the share of the logarithm
// of its length in that of the flight still to go (all of it before DryDepletionStart).
double ChainFlight::allowed(double to) const {
    const double left = Tolerance - spent_, last = distances_.back();
    return x_ < DryDepletionStart || to >= last ? left
                                                : left * std::log(to / x_) / std::log(last / x_);
}

// The integral of V from DryDepletionStart to the stop: the plume's own at a distance, so that
// where the members share their removal their activities are the plume's depletion exactly.
double ChainFlight::integralTo(double stop) {
    const auto k = std::lower_bound(distances_.begin(), distances_.end(), stop);
    if (k != distances_.end() && *k == stop) return integrals_.upTo(size_t(k - distances_.begin()));
    return done_ + integrals_.between(x_, stop);
}

// The step to `to` on the way to the stop taken whole and in two halves: the bound of the
// halves' error relative to each activity. With its error going as the cube of the step's
// length or faster, the halves leave at most a third of their difference from the whole, which
// holds the solutions' rounding too, up to the sum of their bounds. Each stretch's moment from
// V at its ends, exact where V is quadratic over it.
ChainFlight::Step ChainFlight::tryStep(double to, double stop) {
    const double length = to - x_, middle = x_ + length / 2;
    const double first = integrals_.between(x_, middle);
    const VerticalIntegral& integral = integrals_.integral();
    const double v = integral.at(middle);
    Step s;
    s.dry = to == stop ? integralTo(stop) - done_ : first + integrals_.between(middle, to);
    s.v = integral.at(to);
    const double square = length * length;
    tooLong_ = false;
    const double rounding =
        step(work_.start, work_.whole, {length, s.dry, (s.v - v_) * square / 6}) +
        step(work_.start, work_.half, {length / 2, first, (v - v_) * square / 24}) +
        step(work_.half, work_.halves, {length / 2, s.dry - first, (s.v - v) * square / 24});
    const double truncation = std::max(0.0, difference(work_.halves, work_.whole) - rounding) / 3;
    s.truncation = tooLong_ ? std::max(1.0, truncation) : truncation;
    s.rounding = rounding * 5 / 3;
    return s;
}

// The activities a stretch on from `from` into `to`: the bound of the solution's error, relative
// to each activity (not a number where an activity is not). A step so long that a link's term
// would take half of what it forms or more is marked too long.
double ChainFlight::step(std::span<const double> from, std::span<double> to, const Stretch& s) {
    const double h = s.length / u_;
    const double removed = DryRate / u_ * s.dry;
    const double swing = DryRate / (u_ * u_) * s.moment;
    for (int n = first_; n < last_; ++n) {
        const FlightGraphs::Member& m = g_.members[size_t(n)];
        work_.z[size_t(n)] = m.loss * h + m.depositionVelocity * removed;
    }
    for (int l = firstLink_; l < lastLink_; ++l) {
        const FlightGraphs::Link& link = g_.links[size_t(l)];
        const double velocities = g_.members[size_t(link.parent)].depositionVelocity -
                                  g_.members[size_t(link.child)].depositionVelocity;
        const double term =
            velocities == 0
                ? 0
                : swing / 2 * velocities *
                      linkShare(work_.z[size_t(link.child)] - work_.z[size_t(link.parent)]);
        tooLong_ = tooLong_ || std::abs(term) > h / 2;
        work_.w[size_t(l)] = link.formed * (h + term);
    }
    exponential_.apply(work_.z, work_.w, from, to, work_.error, first_, last_);
    double bound = 0;
    for (int n = first_; n < last_; ++n) {
        const double value = to[size_t(n)];
        if (!std::isfinite(value)) return std::numeric_limits<double>::quiet_NaN();
        if (std::abs(value) > NoActivity)
            bound = std::max(bound, work_.error[size_t(n)] / std::abs(value));
    }
    return bound;
}

// The largest difference of two solutions relative to the larger.
double ChainFlight::difference(std::span<const double> a, std::span<const double> b) const {
    double most = 0;
    for (int n = first_; n < last_; ++n) {
        const double larger = std::max(std::abs(a[size_t(n)]), std::abs(b[size_t(n)]));
        if (larger > NoActivity)
            most = std::max(most, std::abs(a[size_t(n)] - b[size_t(n)]) / larger);
    }
    return most;
}

void ChainFlight::fail(const QString& reason) const {
    throw UnsolvedFlight(x_, reason);
}

} // namespace models
