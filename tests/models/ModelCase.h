#pragma once

#include "models/DispersionTables.h"
#include "models/PreparedInput.h"

#include <QList>

// A prepared input built in memory for the dispersion tests: one source, a lid of 500 m,
// the weather and the nodes set by the test.
struct ModelCase {
    // `count` distances spaced evenly on a log scale from `from` to `to` m.
    static QList<double> logSpaced(double from, double to, int count);

    // A buoyant 30 m stack of 2e5 cal/s at 290 K, with the plume of every wind direction and
    // class worked out for the weather; an individual run's annuli.
    static models::PreparedInput prepared(const models::Weather& weather,
                                          const QList<double>& distances,
                                          const QList<models::Node>& nodes);

    // A node with its deposition velocity, scavenging and decay constant, released at 1 Ci/y.
    static models::Node node(const QString& name, double depositionVelocity, double scavenging,
                             double decayConstant = 0);

    // Plumex's tables of the case.
    static models::DispersionTables dispersion(const models::PreparedInput& p);
    // The tables of node j's own release, which decays at its own constant in transit.
    static const models::DepletedTables& own(const models::DispersionTables& t,
                                             const models::PreparedInput& p, int j);

    // Every direction and class equally often, speeds from 1 to 4 m/s.
    static models::Weather evenWeather();

    static constexpr double Lid = 500;
};
