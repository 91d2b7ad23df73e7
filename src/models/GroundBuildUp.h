#pragma once

#include <QList>

// The activity on the ground at the end of the build-up time. Each node's ground activity comes
// from its own deposition and from the deposition of each releasing ancestor, grown into it on
// the ground with decay, ingrowth and the soil's removal of 2 % a year, by the closed form with
// which the save writes the chain section's build-up lines (src/decay), path by path. Activity
// grown through a member that does not deposit (a noble gas escapes the ground) stays off it.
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

// The terms of every node, by node: for a chain section its own and those of each releasing
// ancestor (summed over the distinct paths), none for a node that does not deposit; without a
// chain section the node's own, (1 - exp(-(lambda + 0.02/y) T)) / (lambda + 0.02/y).
QList<QList<GroundTerm>> groundBuildUp(const PreparedInput& prepared);

} // namespace models
