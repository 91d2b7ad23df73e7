#include "models/Sectors.h"

namespace models {

QString sectorName(int sector) {
    static const char* const names[SectorCount] = {"N",  "NNW", "NW", "WNW", "W",  "WSW",
                                                   "SW", "SSW", "S",  "SSE", "SE", "ESE",
                                                   "E",  "ENE", "NE", "NNE"};
    return QLatin1String(names[sector]);
}

QString className(int stabilityClass) {
    return QString(QLatin1Char(char('A' + stabilityClass)));
}

} // namespace models
