/*
 * Gathers the result files a program writes, each paired with the extension it is written under,
 * in the order the caller gets them. Files the input may leave out are added only where its flags
 * ask for them.
 */
#include "models/Reports.h"

#include "models/PreparedInput.h"

namespace models {

std::vector<NamedResult> plumexResults(const PreparedInput& prepared, const ReleaseOrigins& origins,
                                       const DispersionTables& tables) {
    std::vector<NamedResult> results;
    if (prepared.input.chiTable)
        results.push_back({QStringLiteral(".CHI"), chiReport(prepared, origins, tables)});
    return results;
}

std::vector<NamedResult> summexResults(const PreparedInput& prepared, const Exposure& exposure) {
    std::vector<NamedResult> results;
    if (prepared.input.concentrationTable)
        results.push_back({QStringLiteral(".CON"), concentrationReport(prepared, exposure)});
    if (prepared.input.doseFactors)
        results.push_back({QStringLiteral(".FAC"), factorsReport(prepared, exposure)});
    // The summary and synopsis are added on every run, so Summex's list is never empty, while
    // Plumex's is empty when no ".CHI" is asked for.
    results.push_back({QStringLiteral(".SUM"), summaryReport(prepared, exposure)});
    results.push_back({QStringLiteral(".SYN"), synopsisReport(prepared, exposure)});
    return results;
}

} // namespace models
