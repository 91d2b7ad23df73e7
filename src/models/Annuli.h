#pragma once

#include <QList>

// The annuli around the receptor distances over which food production and deposition are
// averaged: n + 1 bounds in metres for n distances, annulus k from bound k to bound k + 1.
namespace models {

// A population run: the population file's rings, each from the previous radius (or 0) to its
// own.
QList<double> ringBounds(const QList<double>& ringRadii);

// An individual run: half-way between neighbouring distances, the first from 0, the last as far
// beyond its distance as its inner bound lies before it.
QList<double> midpointBounds(const QList<double>& distances);

} // namespace models
