#pragma once

#include <QList>

// The activity on the ground at the end of the build-up time T, in continuous time. A node's
// ground activity comes from its own deposition and from the deposition of each depositing
// ancestor that a release reaches (the parts of its release, so members formed in the air
// count, however small),
// grown into it on the ground with decay, ingrowth by the branching fractions and each member's
// own removal from the surface (the dataset's LAMSUR), by the closed form of src/decay summed
// over the distinct paths. A gas formed on the ground from a deposited ancestor (radon from
// radium) stays where it forms and decays there, its loss from the surface its own LAMSUR, as
// the chain section's build-up and ground-deposit coefficients with their progeny take it: the
// part that escapes from the soil is not followed. A gas's own release puts nothing on the
// ground. The time step of the chain section's build-up lines plays no part.
namespace models {

struct Node;
struct PreparedInput;

// What a continuous release of `ancestor` deposited over the build-up time leaves on the ground
// as the node: its activity (Ci) per Ci/y deposited, in years.
struct GroundTerm {
    int ancestor = 0;
    double factor = 0;
};

// Whether the node deposits at all: a deposition velocity or a scavenging coefficient.
bool deposits(const Node& node);

// Each node's removal constant from the ground surface, per day: the LAMSUR of its lines, 0
// where it is blank.
QList<double> surfaceRemovalsPerDay(const PreparedInput& prepared);

// The build-up time T in days: the dataset's years as they are, not rounded to whole days.
double buildUpDays(const PreparedInput& prepared);

// The terms of every node, by node: its own and those of each depositing ancestor that a part of
// some release reaches (`released`, by node: whatever its printed line, as a line the save's
// floor prints as 0 keeps its parts), summed over the distinct paths, through gases as through
// any other member; none of its own for a node that does not deposit.
QList<QList<GroundTerm>> groundBuildUp(const PreparedInput& prepared, const QList<bool>& released);

} // namespace models
