#pragma once

#include "models/ResultFile.h"

#include <vector>

// The result files of the three programs.
namespace models {

struct PreparedInput;
struct DispersionTables;
struct Exposure;
class ReleaseOrigins;

// ".GEN": every input the run used, the node table, the dose coefficients found, the defaults
// with their sources, the scope and the warnings.
ResultFile generalReport(const PreparedInput& prepared);

// ".WEA": the site's weather, the wind rose from and toward, class shares, speeds, and the
// effective heights per source, receptor sector and class.
ResultFile weatherReport(const PreparedInput& prepared);

// ".CHI": per source chi/Q undepleted, and depleted with D/Q per deposition group; then the
// totals weighted by the parts of the releases (`origins`, the prepared input's), each with its
// decay and growth in transit.
ResultFile chiReport(const PreparedInput& prepared, const ReleaseOrigins& origins,
                     const DispersionTables& tables);

// ".SYN": one page: the person's place, total dose and risk, or the collective dose and the
// highest-dose inhabited cell; the dose by pathway; the nuclides that give 90 % of it; the risk
// statement; the warnings.
ResultFile synopsisReport(const PreparedInput& prepared, const Exposure& exposure);

// What the dose totals leave out for want of a row of the program folder's tables, to stand
// right at them: a table without the row of a nuclide of the run lowers the totals, which the
// warnings alone did not make plain. Empty where the tables lack no row of the run.
QString totalsLeaveOut(const PreparedInput& prepared, const Exposure& exposure);

// ".SUM": dose and risk by nuclide and pathway, by source, radon-222's working level, the total
// dose by sector and distance, what was not computed.
ResultFile summaryReport(const PreparedInput& prepared, const Exposure& exposure);

// ".FAC": per node the coefficients and transfer factors used and the dose and risk per curie
// released, by pathway.
ResultFile factorsReport(const PreparedInput& prepared, const Exposure& exposure);

// The run's warnings under their heading, "None." when there are none: the input's own and
// those of the pathways, as the general data file and the synopsis end.
void warningsSection(ResultFile& file, const PreparedInput& prepared);

// ".CON": per node the air, deposition and ground concentrations by sector and distance; the
// food concentrations at the place and the area means.
ResultFile concentrationReport(const PreparedInput& prepared, const Exposure& exposure);

// A result file with the extension it is written under.
struct NamedResult {
    QString extension;
    ResultFile file;
};

// The result files Plumex writes from the tables: ".CHI" where the input asks for it.
std::vector<NamedResult> plumexResults(const PreparedInput& prepared, const ReleaseOrigins& origins,
                                       const DispersionTables& tables);

// The result files Summex writes from the exposure, in its order: ".CON" and ".FAC" where the
// input asks for them, ".SUM" and ".SYN".
std::vector<NamedResult> summexResults(const PreparedInput& prepared, const Exposure& exposure);

} // namespace models
