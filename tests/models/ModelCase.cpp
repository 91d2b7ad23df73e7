/*
 * Builds the in-memory cases that the dispersion tests share: log-spaced distances, a prepared
 * input with one buoyant source and its plume rise for every sector and class, simple nodes and
 * even weather. It also gives shortcuts that compute the dispersion tables and pick out one node's
 * own tables. The plume rises are worked out from the speeds of the weather handed to prepared.
 */
#include "models/ModelCase.h"

#include "models/Annuli.h"
#include "models/DispersionComputation.h"
#include "models/ReleaseOrigins.h"

#include <cmath>

using namespace models;

QList<double> ModelCase::logSpaced(double from, double to, int count) {
    QList<double> x;
    for (int i = 0; i < count; ++i)
        x << from * std::pow(to / from, double(i) / (count - 1));
    return x;
}

PreparedInput ModelCase::prepared(const Weather& weather, const QList<double>& distances,
                                  const QList<Node>& nodes) {
    PreparedInput p;
    p.input.lidHeight = Lid;
    p.input.temperature = 290;
    // The fields are height 30 m, diameter 2 m, exit velocity 0 and heat release 2e5. plumeRise
    // below gets the same four values, so the two must be changed together.
    p.input.sources << SourceLine{30, 2, 0, 2e5};
    p.weather = weather;
    p.distances = distances;
    p.annulusBounds = midpointBounds(distances);
    p.nodes.nodes = nodes;
    ByColumnAndClass<PlumeRise>& rises = p.plumes.emplace_back();
    for (size_t c = 0; c < SectorCount; ++c)
        for (size_t k = 0; k < ClassCount; ++k)
            rises[c][k] = plumeRise(PlumeType::Buoyant, {30, 2, 0, 2e5}, int(k),
                                    weather.speed[c][k], Lid, 290, 0);
    return p;
}

Node ModelCase::node(const QString& name, double depositionVelocity, double scavenging,
                     double decayConstant) {
    Node n;
    n.name = name;
    n.release[0] = 1;
    n.depositionVelocity = depositionVelocity;
    n.scavenging = scavenging;
    n.decayConstant = decayConstant;
    return n;
}

DispersionTables ModelCase::dispersion(const PreparedInput& p) {
    return computeDispersion(p, releaseOriginsOf(p));
}

const DepletedTables& ModelCase::own(const DispersionTables& t, const PreparedInput& p, int j) {
    // Selects the tables by node j's depletion, with transit decay at the node's own decay
    // constant.
    return *t.of(depletionOf(p, j, Transit::decay(p.nodes.nodes[j].decayConstant)));
}

Weather ModelCase::evenWeather() {
    Weather w;
    for (size_t c = 0; c < SectorCount; ++c)
        for (size_t k = 0; k < ClassCount; ++k) {
            // Every sector and class cell gets the same share, so the frequencies add up to 1.
            w.frequency[c][k] = 1.0 / (SectorCount * ClassCount);
            // Sector 0, class 0 gets 1 m/s. Each class step adds 0.5 m/s, and the sector, taken
            // modulo 3, adds 0, 0.1 or 0.2 m/s.
            w.speed[c][k] = 1 + 0.5 * double(k) + 0.1 * double(c % 3);
        }
    return w;
}
