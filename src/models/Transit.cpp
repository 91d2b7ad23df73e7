#include "models/Transit.h"

#include "decay/DecayFactors.h"

#include <cmath>
#include <span>

namespace models {

namespace {

// The activity of the node `seconds` after a unit activity of the origin, over every path.
double activityAfter(const QList<Transit::Path>& paths, double seconds) {
    double activity = 0;
    for (const Transit::Path& path : paths)
        activity +=
            path.fraction * chainDecayFactor(std::span<const double>(path.decayConstants), seconds);
    return activity;
}

} // namespace

Transit Transit::decay(double decayConstant) {
    return {{Path{1, {decayConstant}}}, 0};
}

double Transit::factor(double tau) const {
    return factors({tau})[0];
}

std::vector<double> Transit::factors(const std::vector<double>& taus) const {
    std::vector<double> result(taus.size());
    if (plain()) {
        for (size_t k = 0; k < taus.size(); ++k)
            result[k] = std::exp(-decayConstant() * taus[k]);
        return result;
    }
    const double leaving = activityAfter(paths, startSeconds);
    for (size_t k = 0; k < taus.size(); ++k)
        result[k] = activityAfter(paths, startSeconds + taus[k]) / leaving;
    return result;
}

} // namespace models
