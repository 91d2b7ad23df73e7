#include "models/PartsAddUp.h"

#include "models/ReleaseOrigins.h"

#include <cmath>

QStringList linesNotAddedUp(const QList<models::Node>& nodes, double shortSeconds) {
    const models::ReleaseOrigins origins(nodes, shortSeconds);
    QStringList wrong;
    for (int j = 0; j < nodes.size(); ++j)
        for (size_t i = 0; i < models::MaxSources; ++i) {
            double sum = 0;
            for (const models::ReleasePart& part : origins.whole()[j][i])
                sum += part.release;
            const double line = nodes[j].release[i];
            if (!(std::abs(sum - line) <= 1e-12 * line))
                wrong << QStringLiteral("%1, source %2: line %3, parts %4")
                             .arg(nodes[j].name)
                             .arg(i + 1)
                             .arg(line, 0, 'g', 17)
                             .arg(sum, 0, 'g', 17);
        }
    return wrong;
}
