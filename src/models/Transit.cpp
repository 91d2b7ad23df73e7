#include "models/Transit.h"

#include "decay/DecayFactors.h"

#include <algorithm>
#include <cmath>
#include <span>

namespace models {

namespace {

// Each path's fraction and decay constants, for many calls of chainDecayFactor.
struct PathConstants {
    double fraction;
    std::vector<double> lambdas;
};

std::vector<PathConstants> constantsOf(const QList<Transit::Path>& paths) {
    std::vector<PathConstants> constants;
    for (const Transit::Path& path : paths) {
        PathConstants& c = constants.emplace_back(PathConstants{path.fraction(), {}});
        for (const Transit::Member& m : path.members)
            c.lambdas.push_back(m.decayConstant);
    }
    return constants;
}

double activityAfter(const std::vector<PathConstants>& paths, double seconds) {
    double activity = 0;
    for (const PathConstants& path : paths)
        activity +=
            path.fraction * chainDecayFactor(std::span<const double>(path.lambdas), seconds);
    return activity;
}

} // namespace

double Transit::Path::fraction() const {
    double product = 1;
    for (const Member& m : members)
        product *= m.fraction;
    return product;
}

Transit Transit::decay(double decayConstant) {
    return {{Path{{Member{1, decayConstant}}}}, 0};
}

bool Transit::removedAs(double depositionVelocity, double scavenging) const {
    return plain() || std::all_of(paths.begin(), paths.end(), [&](const Path& path) {
               return std::all_of(path.members.begin(), path.members.end(), [&](const Member& m) {
                   return m.depositionVelocity == depositionVelocity && m.scavenging == scavenging;
               });
           });
}

double Transit::activityAfter(double seconds) const {
    return models::activityAfter(constantsOf(paths), seconds);
}

double Transit::largestGrowth() const {
    if (plain()) return 1;
    double fractions = 0;
    for (const Path& path : paths)
        fractions += path.fraction();
    return std::max(1.0, fractions / activityAfter(startSeconds));
}

std::vector<double> Transit::mostGrowths(const std::vector<double>& taus) const {
    const double leaving = activityAfter(startSeconds);
    std::vector<double> growths;
    for (double tau : taus) {
        const double seconds = startSeconds + tau;
        double most = 0;
        for (const Path& path : paths) {
            double product = 1;
            for (qsizetype m = 1; m < path.members.size(); ++m)
                product *= path.members[m].fraction *
                           std::min(1.0, path.members[m].decayConstant * seconds);
            most += product;
        }
        growths.push_back(most / leaving);
    }
    return growths;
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
    const std::vector<PathConstants> constants = constantsOf(paths);
    const double leaving = models::activityAfter(constants, startSeconds);
    for (size_t k = 0; k < taus.size(); ++k)
        result[k] = models::activityAfter(constants, startSeconds + taus[k]) / leaving;
    return result;
}

} // namespace models
