#pragma once

#include "models/InputDat.h"
#include "models/NodeTable.h"
#include "models/PlumeRise.h"
#include "models/PopulationInput.h"
#include "models/StampedFile.h"
#include "models/Weather.h"
#include "models/WindInput.h"

#include <QList>
#include <QString>
#include <QStringList>

#include <optional>

// What Prestep hands on to Plumex and Summex: the checked input, the weather, the geometry, the
// node table and the effective heights, stamped with line 1 of the Input.Dat it came from and the
// digests of its input files.
namespace models {

struct PreparedInput {
    RunStamp stamp;
    InputDat input;
    WindInput wind;
    Weather weather;
    std::optional<PopulationInput> population; // a population run's
    QList<double> distances;                   // m, increasing
    QList<double> annulusBounds;               // m, one more than the distances
    NodeTable nodes;
    QList<ByColumnAndClass<PlumeRise>> plumes; // by source
    // What the result files must tell the reader besides the numbers: defaults taken, data
    // outside a fit, values of the dataset used for want of a table's.
    QStringList warnings;

    int sourceCount() const { return int(input.sources.size()); }
};

// The file in the program folder.
constexpr const char* PreparedInputFile = "Prepared.bin";

// Writes the file through a temporary renamed into place; throws RuntimeError when it cannot.
void writePreparedInput(const QString& path, const PreparedInput& prepared);

// Every text the file holds, in the order it holds them.
QStringList textsOf(const PreparedInput& prepared);

// Reads the file; nothing, with the reason in `problems`, when it is missing, damaged, stamped
// for another run than `firstLine` (line 1 of Input.Dat) or made from other input than the files
// beside it (readStamped).
std::optional<PreparedInput> readPreparedInput(const QString& path, const QString& firstLine,
                                               QStringList& problems);

} // namespace models
