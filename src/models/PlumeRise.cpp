#include "models/PlumeRise.h"

#include "models/Sectors.h"

#include <algorithm>
#include <cmath>

namespace models {

double potentialTemperatureGradient(int stabilityClass) {
    return stabilityClass == 4 ? 0.02 : 0.035;
}

double buoyancyFlux(double heatRelease) {
    return 3.7e-5 * heatRelease;
}

double momentumFlux(double exitVelocity, double diameter) {
    return exitVelocity * exitVelocity * diameter * diameter / 4;
}

double stabilityParameter(int stabilityClass, double airTemperature) {
    return StandardGravity / airTemperature * potentialTemperatureGradient(stabilityClass);
}

double PlumeRise::height(double x) const {
    const double rise =
        x < finalDistance ? std::min(transitional * std::cbrt(x * x), finalRise) : finalRise;
    return std::min(stackHeight + rise, ceiling);
}

double PlumeRise::finalHeight() const {
    return std::min(stackHeight + finalRise, ceiling);
}

namespace {

void buoyantRise(PlumeRise& p, double F, int k, double u, double airTemperature) {
    if (F <= 0) return;
    if (!isUnstableOrNeutral(k)) {
        p.finalRise = 2.6 * std::cbrt(F / (u * stabilityParameter(k, airTemperature)));
        return;
    }
    const bool small = F < 55;
    p.finalRise = (small ? 21.425 * std::pow(F, 0.75) : 38.71 * std::pow(F, 0.6)) / u;
    p.finalDistance = small ? 49 * std::pow(F, 0.625) : 119 * std::pow(F, 0.4);
    p.transitional = 1.6 * std::cbrt(F) / u;
}

double momentumRise(const PlumeSource& s, int k, double u, double airTemperature) {
    const double jet = 3 * s.diameter * s.exitVelocity / u;
    if (isUnstableOrNeutral(k)) return jet;
    const double stable = 1.5 * std::cbrt(momentumFlux(s.exitVelocity, s.diameter) /
                                          (u * std::sqrt(stabilityParameter(k, airTemperature))));
    return std::min(jet, stable);
}

} // namespace

PlumeRise plumeRise(PlumeType type, const PlumeSource& source, int k, double u, double lid,
                    double airTemperature, double fixedRise) {
    PlumeRise p;
    p.stackHeight = source.height;
    if (isUnstableOrNeutral(k)) p.ceiling = lid;
    switch (type) {
    case PlumeType::Buoyant:
        buoyantRise(p, buoyancyFlux(source.heatRelease), k, u, airTemperature);
        break;
    case PlumeType::Momentum:
        p.finalRise = momentumRise(source, k, u, airTemperature);
        break;
    case PlumeType::Fixed:
        p.finalRise = fixedRise;
        break;
    case PlumeType::None:
        break;
    }
    return p;
}

} // namespace models
