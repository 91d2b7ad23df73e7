#include "star/core/Stability.h"

#include "star/core/NewStarGlobal.h"
#include "star/core/SunTimes.h"

#include <cmath>

std::array<double, 5> sigmaBounds(Method method, int roughnessCm, int windHeight) {
    struct Bound {
        double base;
        double heightExponent;
    };
    static constexpr std::array<Bound, 5> SigmaA{
        {{22.5, -0.06}, {17.5, -0.15}, {12.5, -0.17}, {7.5, -0.23}, {3.8, -0.38}}};
    static constexpr std::array<Bound, 5> SigmaE{
        {{11.5, 0.02}, {10.0, 0.04}, {7.8, 0.01}, {5.0, -0.14}, {2.4, -0.31}}};
    const auto& table = method == Method::SigmaE ? SigmaE : SigmaA;
    std::array<double, 5> bounds{};
    for (size_t k = 0; k < bounds.size(); ++k) {
        bounds[k] = table[k].base;
        if (roughnessCm != 15) bounds[k] *= std::pow(roughnessCm / 15.0, 0.2);
        if (windHeight != 10) bounds[k] *= std::pow(windHeight / 10.0, table[k].heightExponent);
    }
    return bounds;
}

int sigmaClassOf(const std::array<double, 5>& bounds, double value) {
    for (size_t k = 0; k < bounds.size(); ++k)
        if (value >= bounds[k]) return int(k) + 1;
    return 6;
}

int adjustedSigmaClass(Method method, int sigmaClass, double u, bool day) {
    if (day) {
        switch (sigmaClass) {
        case 1:
            return u < 3 ? 1 : u < 4 ? 2 : u < 6 ? 3 : 4;
        case 2:
            return u < 4 ? 2 : u < 6 ? 3 : 4;
        case 3:
            return u < 6 ? 3 : 4;
        default:
            return 4;
        }
    }
    switch (sigmaClass) {
    case 1:
        return method == Method::SigmaE ? 4 : u < 2.9 ? 6 : u < 3.6 ? 5 : 4;
    case 2:
        return method == Method::SigmaE ? 4 : u < 2.4 ? 6 : u < 3 ? 5 : 4;
    case 3:
        return method == Method::SigmaE ? 4 : u < 2.4 ? 5 : 4;
    case 5:
        return u < 5 ? 5 : 4;
    case 6:
        return u < 3 ? 6 : u < 5 ? 5 : 4;
    default:
        return 4;
    }
}

int solarClassOf(double radiation, double u, int deltaT, bool day) {
    if (!day) {
        if (u < 2) return deltaT < 0 ? 5 : 6;
        if (u < 2.5) return deltaT < 0 ? 4 : 5;
        return 4;
    }
    if (radiation >= 925) return u < 3 ? 1 : u < 5 ? 2 : 3;
    if (radiation >= 675) return u < 2 ? 1 : u < 5 ? 2 : u < 6 ? 3 : 4;
    if (radiation >= 175) return u < 2 ? 2 : u < 5 ? 3 : 4;
    return 4;
}

namespace {

double windMetresPerSecond(const NewStarGlobal& state, const RunPlan& plan) {
    return state.RecWindSpeed * plan.msecFactor;
}

void sigmaCalc(NewStarGlobal& state, const RunPlan& plan, Method method) {
    const auto& bounds = method == Method::SigmaE ? plan.sigmaEBounds : plan.sigmaABounds;
    state.HourStabClass = adjustedSigmaClass(method, sigmaClassOf(bounds, state.RecMethValue),
                                             windMetresPerSecond(state, plan),
                                             isDayHour(state.SunTimes, state.RecHour));
}

} // namespace

void Sigma_A_Calc(NewStarGlobal& state, const RunPlan& plan) {
    sigmaCalc(state, plan, Method::SigmaA);
}

void Sigma_E_Calc(NewStarGlobal& state, const RunPlan& plan) {
    sigmaCalc(state, plan, Method::SigmaE);
}

void Solar_Rad_Calc(NewStarGlobal& state, const RunPlan& plan) {
    state.HourStabClass = solarClassOf(state.RecMethValue, windMetresPerSecond(state, plan),
                                       state.RecDeltaT, isDayHour(state.SunTimes, state.RecHour));
}

void classifyHour(NewStarGlobal& state, const RunPlan& plan) {
    switch (plan.method) {
    case Method::SigmaA:
        Sigma_A_Calc(state, plan);
        break;
    case Method::SigmaE:
        Sigma_E_Calc(state, plan);
        break;
    case Method::SolarRadiation:
        Solar_Rad_Calc(state, plan);
        break;
    case Method::Unknown:
        break;
    }
}
