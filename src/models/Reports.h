#pragma once

#include "models/ResultFile.h"

// The result files Prestep and Plumex write.
namespace models {

struct PreparedInput;
struct DispersionTables;

// ".GEN": every input the run used, the node table, the dose coefficients found, the defaults
// with their sources, the scope and the warnings.
ResultFile generalReport(const PreparedInput& prepared);

// ".WEA": the site's weather, the wind rose from and toward, class shares, speeds, and the
// effective heights per source, receptor sector and class.
ResultFile weatherReport(const PreparedInput& prepared);

// ".CHI": per source chi/Q undepleted, and depleted with D/Q per deposition group; then the
// totals weighted by the releases, with decay in transit.
ResultFile chiReport(const PreparedInput& prepared, const DispersionTables& tables);

} // namespace models
