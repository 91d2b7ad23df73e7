#pragma once

#include "models/DispersionTables.h"
#include "models/Exposure.h"
#include "models/PreparedInput.h"
#include "models/Units.h"

#include <QList>

// Summex's input made by hand: one source, distances 500 and 1500 m (annuli 0-1000 and
// 1000-2000 m, a quarter and three quarters of the area), chi/Q 1E-06 x (1 + s) / (k + 1) s/m3
// and D/Q 1E-08 x the same per m2 in sector s at distance k, humidity 8 g/m3, food all
// home-grown, a build-up time of 10 years, a short decay time of 500 s; the same tables for
// every depletion the nodes need, without decay or growth in transit.
struct HandCase {
    static constexpr double ChiOverQ = 1e-6, DOverQ = 1e-8;
    static constexpr double Rate = models::BqPerCi / models::SecondsPerYear; // Bq/s of 1 Ci/y

    static double shape(int s, int k) { return (1.0 + s) / (k + 1); }

    // A caesium-like node: released at 1 Ci/y, every value given.
    static models::Node caesium();
    // What a node's own release of 1 Ci/y leaves the stack as, after the short decay time.
    static double leaving(const models::Node& n);

    explicit HandCase(const QList<models::Node>& nodes);

    models::Exposure run() const { return models::computeExposure(p, t); }

    // The tables of node j's part that takes `transit`: every part has the same ones until a
    // test changes them.
    models::DepletedTables& tablesOf(int j, const models::Transit& transit);

    models::PreparedInput p;
    models::DispersionTables t;
};
