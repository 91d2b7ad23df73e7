/*
 * Each dose is a plain product of a concentration and factors, with breathing, seconds per year
 * and occupancy defaulting to values from Defaults.h.
 */
#include "models/Doses.h"

namespace models {

double inhalationDose(double air, double coefficient, double breathing) {
    return air * breathing * coefficient;
}

double externalDose(double concentration, double coefficient, double secondsPerYear,
                    double occupancy) {
    return concentration * coefficient * secondsPerYear * occupancy;
}

double radonDose(double equilibriumEquivalent) {
    // Takes no occupancy or hours argument; both always come from the defaults.
    return equilibriumEquivalent * defaults::RadonDosePerExposure * defaults::HoursPerYear *
           defaults::Occupancy;
}

double workingLevel(double equilibriumEquivalent) {
    return equilibriumEquivalent / defaults::EquilibriumEquivalentPerWorkingLevel;
}

} // namespace models
