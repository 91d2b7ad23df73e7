#include "models/Weather.h"

#include "models/WindInput.h"

#include <algorithm>

namespace models {

Weather weatherOf(const WindInput& wind) {
    Weather w;
    for (size_t c = 0; c < SectorCount; ++c)
        for (size_t k = 0; k < ClassCount; ++k) {
            w.frequency[c][k] = wind.directionShares[c] * wind.classShares[c][k];
            const double u = wind.speeds[k][c];
            w.raisedToMinimum[c][k] = u < MinimumWindSpeed;
            w.speed[c][k] = std::max(u, MinimumWindSpeed);
        }
    return w;
}

} // namespace models
