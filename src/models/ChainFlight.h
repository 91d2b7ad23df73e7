#pragma once

#include "decay/GraphExponential.h"

#include <QList>
#include <QString>

#include <map>
#include <span>
#include <stdexcept>
#include <utility>
#include <vector>

// One decay graph of members formed in flight solved outward along one plume (AirborneChains.h
// says what the members' activities follow). Over a step from x_a to x_b (t from 0 to h) the
// rates are M(t) = C - g(t) D: C the constant decay, formation and wet removal, D the members'
// deposition velocities and g = sqrt(2/pi) V(x(t)) the dry rate per unit velocity. The step
// takes the exponential of the first two terms of M's Magnus expansion, which the graph
// exponential solves exactly (GraphExponential): the integral of M (each member's loss with the
// integral of V over the step) and half the commutator of M at two times, which as C and D
// share no link but through the formation falls on the links alone: the link from p to c forms
// b lambda_c (h + (d_p - d_c) J / 2), J = integral of (2t - h) g dt, what forming while the dry
// rate runs away from its mean changes of what survives the step. That is the expansion to the
// fourth order where the losses change little over the step; a child that decays within the
// step keeps only what forms near the step's end, where the rate has come to its own, and a
// parent that decays within it forms near its start, so the link's term is taken with the
// weight of each time in what the child holds at the step's end (linkShare), which takes it to
// none for a member far shorter-lived than the step (the Magnus terms beyond would cancel it).
//
// Each step is taken whole and in two halves. As the error of a step goes as the cube of its
// length or faster, the halves leave at most a third of their difference from the whole, less
// what the solutions' bounds of their rounding take; extrapolated, they take the flight on. No
// error grows relative to its member's activity in a flight whose rates form and remove but never
// take from one member for another, so the error at a distance is at most the sum of the steps'
// errors before it: each step may spend, of what is left of the tolerance (1E-04), the share of
// the logarithm of its length in that of the flight still to go. Every distance,
// DryDepletionStart, the uniform mixing distance and the end of the transitional rise end a step;
// where the dry rate does not change or removes less than 1E-13 of any member up to the stop, one
// step is exact. A step whose error is not a finite number, or that would have to be shorter than
// 1E-09 of the distance flown, is refused (UnsolvedFlight).
namespace models {

class VerticalIntegral;

// A step of the members' solution that cannot be taken: its error is not a finite number, or it
// would have to be shorter than the shortest step.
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

// The decay graphs whose members are solved in flight. Members are numbered graph by graph,
// parents before children, and the links by their parents.
struct FlightGraphs {
    struct Member {
        double loss = 0;               // lambda + Lambda (1/s)
        double depositionVelocity = 0; // v_d (m/s)
        double leaving = 0;            // activity at t_s per unit activity of the origin at 0
    };
    struct Link {
        int parent = 0, child = 0;
        double formed = 0; // b lambda of the child (1/s): formed per unit activity of the parent
    };
    std::vector<Member> members;
    std::vector<Link> links;
    // By graph, its first member and its first link; one entry more for the ends.
    std::vector<int> memberStarts{0}, linkStarts{0};

    int graphs() const { return int(memberStarts.size()) - 1; }
};

// One plume's integral of its vertical term: the plume's own up to each distance, and over each
// stretch the flights of its graphs step over, worked out once for all of them; and where each
// of its flights ends a step.
class PlumeIntegrals {
public:
    // `upTo` the integral up to each of `distances` (m, in increasing order).
    PlumeIntegrals(const VerticalIntegral& integral, const std::vector<double>& upTo,
                   const QList<double>& distances);

    const VerticalIntegral& integral() const { return integral_; }
    // Every distance up to the last, DryDepletionStart and where V changes its form (breaks()),
    // in increasing order.
    const std::vector<double>& stops() const { return stops_; }
    // From DryDepletionStart to distance k.
    double upTo(size_t k) const { return upTo_[k]; }
    // From a to b (m, a <= b).
    double between(double a, double b);

private:
    const VerticalIntegral& integral_;
    const std::vector<double>& upTo_;
    std::vector<double> stops_;
    std::map<std::pair<double, double>, double> known_;
};

// The arrays a flight works in, by member and by link of every graph, kept for the next.
struct FlightWork {
    std::vector<double> z, w, start, whole, half, halves, error;
    explicit FlightWork(const FlightGraphs& graphs);
};

class ChainFlight {
public:
    // Graph `graph` of `graphs` (whose exponential is `exponential`) along the plume whose
    // vertical term integrates as `integrals`, at wind speed u (m/s), read at `distances` (m, in
    // increasing order).
    ChainFlight(const FlightGraphs& graphs, int graph, GraphExponential& exponential,
                FlightWork& work, PlumeIntegrals& integrals, double u,
                const QList<double>& distances);

    // The activity of each of the graph's members at each distance into `reached`, by member,
    // then distance. Throws UnsolvedFlight.
    void fly(std::vector<double>& reached);

private:
    // A stretch of the flight: its length (m), the integral of V over it and its moment about
    // the stretch's middle, the integral of (2x - x_a - x_b) V.
    struct Stretch {
        double length = 0, dry = 0, moment = 0;
    };
    // A step tried: the bound of its error relative to each activity, what its length makes
    // and what the rounding of its solutions makes, which no length takes away; the integral of
    // V over it, and V at its end.
    struct Step {
        double truncation = 0, rounding = 0, dry = 0, v = 0;
    };

    void flyTo(double stop);
    bool settled(double stop);
    bool exactTo(double stop);
    double allowed(double to) const;
    double integralTo(double stop);
    Step tryStep(double to, double stop);
    double step(std::span<const double> from, std::span<double> to, const Stretch& s);
    double difference(std::span<const double> a, std::span<const double> b) const;
    [[noreturn]] void fail(const QString& reason) const;

    const FlightGraphs& g_;
    GraphExponential& exponential_;
    FlightWork& work_;
    PlumeIntegrals& integrals_;
    double u_;
    const QList<double>& distances_;
    int first_, last_, firstLink_, lastLink_;
    double fastest_ = 0; // the largest deposition velocity of the members
    // The flight so far: where it is, the integral of V from DryDepletionStart to there and V
    // there, the next step's length relative to x and the error spent; whether a link's term
    // made the step in work too long.
    double x_ = 0, done_ = 0, v_ = 0, relative_, spent_ = 0;
    bool tooLong_ = false;
};

} // namespace models
