/*
 * Sums each node's parts by origin, source by source, and lists every node and source whose
 * release line that sum misses by more than half a printed digit plus 1 %.
 */
#include "models/PartsAddUp.h"

#include "models/ReleaseOrigins.h"

#include <cmath>

namespace {

constexpr double Floor = 1e-9;         // Ci/y: the save prints a line below it as 0
constexpr double ConstantsOpen = 1e-2; // what four printed digits of each constant leave open

double halfUnit(double printed) {
    // Half a unit of the fourth significant digit: 3.21e-4 has log10 of about -3.49, floor -4, so
    // 0.5e-7. The 1e-9 keeps an exact power of ten such as 1000 from flooring to 2.
    return 0.5 * std::pow(10.0, std::floor(std::log10(printed) + 1e-9) - 3);
}

} // namespace

QStringList linesNotAddedUp(const QList<models::Node>& nodes, double shortSeconds) {
    const models::ReleaseOrigins origins(nodes, shortSeconds);
    QStringList wrong;
    for (int j = 0; j < nodes.size(); ++j)
        for (size_t i = 0; i < models::MaxSources; ++i) {
            double sum = 0;
            for (const models::ReleasePart& part : origins.whole()[j][i])
                sum += part.release;
            const double line = nodes[j].release[i];
            // A zero line only requires the sum to stay under the floor, widened by the constants'
            // 1 %.
            const bool agrees = line > 0
                                    ? std::abs(sum - line) <= halfUnit(line) + ConstantsOpen * line
                                    : sum < Floor * (1 + ConstantsOpen);
            if (!agrees)
                wrong << QStringLiteral("%1, source %2: line %3, parts %4")
                             .arg(nodes[j].name)
                             .arg(i + 1)
                             .arg(line, 0, 'g', 17)
                             .arg(sum, 0, 'g', 17);
        }
    return wrong;
}
