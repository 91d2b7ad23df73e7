#include "models/Annuli.h"

namespace models {

QList<double> ringBounds(const QList<double>& ringRadii) {
    return QList<double>{0} + ringRadii;
}

QList<double> midpointBounds(const QList<double>& distances) {
    QList<double> bounds{0};
    for (qsizetype k = 1; k < distances.size(); ++k)
        bounds << (distances[k - 1] + distances[k]) / 2;
    if (!distances.isEmpty()) bounds << 2 * distances.last() - bounds.last();
    return bounds;
}

} // namespace models
