#pragma once

#include "models/PreparedInput.h"

namespace models {

class CoefficientTables;
struct ExpectedChainSection;

// Sigma_z is fitted to observations from 100 m to 10 km (Briggs' open-country fit).
constexpr double SigmaZFittedFrom = 100, SigmaZFittedTo = 10000; // m

// Prestep's preparation of a checked input with its chain section, the save's expansion
// `expected` node by node: the weather, the distances and annuli, the node table, the effective
// heights per source, wind direction and class, and the warnings.
PreparedInput prepareInput(const InputDat& input, const WindInput& wind,
                           const std::optional<PopulationInput>& population,
                           const ExpectedChainSection& expected,
                           const CoefficientTables& coefficients);

} // namespace models
