#pragma once

#include "models/Depletion.h"
#include "models/StampedFile.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>
#include <vector>

// What Plumex computes from the prepared input, per source, by receptor sector and distance:
// chi/Q in s/m3 and D/Q in 1/m2, summed over the wind directions that reach the sector and the
// stability classes.
namespace models {

// Values by receptor sector and distance.
struct SectorTable {
    int distances = 0;
    std::vector<double> values; // sector * distances + distance

    static SectorTable zero(int distanceCount);
    double at(int sector, int distance) const {
        return values[size_t(sector * distances + distance)];
    }
    double& at(int sector, int distance) { return values[size_t(sector * distances + distance)]; }
};

// chi/Q depleted by dry and wet deposition and decay in transit, and D/Q (dry plus wet), of one
// depletion, by source.
struct DepletedTables {
    Depletion depletion;
    QList<SectorTable> chi;        // by source
    QList<SectorTable> deposition; // by source
};

struct DispersionTables {
    QList<double> distances;       // m
    QList<SectorTable> undepleted; // chi/Q without depletion, by source
    // Every depletion the run needs, each once (requiredDepletions, DispersionComputation.h):
    // that of each part of every node's release with its transit (ReleaseOrigins.h), and that of
    // every deposition group without decay, which the chi/Q file shows.
    QList<DepletedTables> depleted;

    int sourceCount() const { return int(undepleted.size()); }
    // The tables of a depletion; none where the run did not need it.
    const DepletedTables* of(const Depletion& depletion) const;
};

// The file in the program folder.
constexpr const char* DispersionTablesFile = "Dispersion.bin";

// Stamped as the prepared input they were computed from (StampedFile.h).
void writeDispersionTables(const QString& path, const RunStamp& stamp,
                           const DispersionTables& tables);
std::optional<DispersionTables> readDispersionTables(const QString& path, const QString& firstLine,
                                                     QStringList& problems);

} // namespace models
