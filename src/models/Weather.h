#pragma once

#include "models/Sectors.h"

#include <array>

// The annual weather the dispersion needs, by wind direction column (the direction the wind
// blows from) and stability class.
namespace models {

struct WindInput;

// Wind speeds below this are taken at it: the Gaussian plume does not hold in calms.
constexpr double MinimumWindSpeed = 0.5; // m/s

template <class T> using ByColumnAndClass = std::array<std::array<T, ClassCount>, SectorCount>;

struct Weather {
    // f(c, k): the share of the year with the wind from column c in class k.
    ByColumnAndClass<double> frequency{};
    // u(c, k) in m/s: the class's reciprocal-average speed of the direction, the right mean
    // where chi/Q goes as 1/u, taken at release height without a profile, never below
    // MinimumWindSpeed.
    ByColumnAndClass<double> speed{};
    // Where a speed of the file was below the minimum.
    ByColumnAndClass<bool> raisedToMinimum{};
};

// f(c, k) = the direction's share x the class's share within the direction.
Weather weatherOf(const WindInput& wind);

} // namespace models
