#include "models/PrepareInput.h"

#include "models/Annuli.h"
#include "models/CoefficientTables.h"
#include "models/Defaults.h"
#include "models/ExpectedChainSection.h"
#include "models/NodeNames.h"
#include "models/Pathways.h"
#include "models/ReleaseOrigins.h"
#include "models/ResultFile.h"
#include "runtime/Numbers.h"

#include <limits>

using namespace rt;

namespace models {

namespace {

QList<ByColumnAndClass<PlumeRise>> plumesOf(const InputDat& input, const Weather& weather) {
    const PlumeType type =
        input.areaSources ? PlumeType::None : input.plumeType().value_or(PlumeType::None);
    const double lid = input.lidHeight.value_or(std::numeric_limits<double>::infinity());
    const double temperature = input.temperature.value_or(0);
    QList<ByColumnAndClass<PlumeRise>> plumes;
    for (const SourceLine& line : input.sources) {
        const PlumeSource source{line.height.value_or(0), line.diameter.value_or(0),
                                 line.exitVelocity.value_or(0), line.heatRelease.value_or(0)};
        ByColumnAndClass<PlumeRise>& rises = plumes.emplace_back();
        for (size_t c = 0; c < SectorCount; ++c)
            for (size_t k = 0; k < ClassCount; ++k)
                rises[c][k] = plumeRise(type, source, int(k), weather.speed[c][k], lid, temperature,
                                        input.plumeGrid[k].value_or(0));
    }
    return plumes;
}

// A table of the program folder that has no row for nuclides of the run, with what that leaves
// out and the nuclides. A table with no row at all is refused before.
QString withoutRows(const char* table, const QString& consequence, const QStringList& nuclides) {
    return QStringLiteral("The program folder's table %1 has no row for these nuclides, so %2: %3.")
        .arg(QLatin1String(table), consequence, nuclides.join(QStringLiteral(", ")));
}

// Radon-222 node r counts at the outdoor equilibrium factor, as the run does not follow the
// progeny `missing` below it: for whose release, and the mend.
QString radonByFactorWarning(const QList<Node>& nodes, const ReleaseOrigins& origins, int r,
                             const QStringList& missing) {
    QStringList formers;
    bool own = false;
    for (int a : origins.originsOf(r)) {
        if (a == r)
            own = true;
        else
            formers << nodeName(nodes, a);
    }
    QStringList whose;
    if (own) whose << QStringLiteral("its own release");
    if (!formers.isEmpty())
        whose << QStringLiteral("what %1 %2 of it")
                     .arg(listed(formers), agreeing(formers, "forms", "form"));
    return QStringLiteral("%1's working level and dose take its own air at the outdoor "
                          "equilibrium factor %2 (UNSCEAR 2000) for %3, as the chain-length limit "
                          "leaves out %4 below it: untick \"Set Length\", or raise the length to "
                          "reach Bi-214, and save.")
        .arg(nodeName(nodes, r), CStr(defaults::RadonEquilibriumFactor),
             whose.join(QStringLiteral(" and ")), listed(missing));
}

QStringList warningsOf(const PreparedInput& p, const ExpectedChainSection& expected) {
    QStringList warnings;
    if (const QString cut = cutChainsWarning(expected); !cut.isEmpty()) warnings << cut;
    QStringList outside;
    for (double x : p.distances)
        if (x < SigmaZFittedFrom || x > SigmaZFittedTo) outside << CStr(x);
    if (!outside.isEmpty())
        warnings << QStringLiteral("sigma_z is fitted for 100 m to 10 km; the distances %1 m "
                                   "lie outside, where chi/Q extrapolates the fit.")
                        .arg(outside.join(QStringLiteral(", ")));
    int raised = 0;
    for (const auto& row : p.weather.raisedToMinimum)
        for (bool r : row)
            raised += r;
    if (raised > 0)
        warnings << QStringLiteral("%1 wind speeds of the wind file lie below %2 m/s and are "
                                   "taken at %2 m/s.")
                        .arg(raised)
                        .arg(CStr(MinimumWindSpeed));
    const ReleaseOrigins origins(p.nodes.nodes, p.input.shortDecaySeconds.value_or(0));
    QStringList fromDataset, noExternal, noValue;
    const QList<Node>& nodes = p.nodes.nodes;
    for (int j = 0; j < nodes.size(); ++j) {
        const Node& n = nodes[j];
        // Radon-222 and the short-lived progeny it forms take no inhalation coefficient.
        const bool inRadon = origins.inhalationInRadon(j);
        const bool byRadon = isRadon222(n.name) || inRadon;
        // A noble gas whose dataset value is 0 is dosed by submersion alone, as the table has it.
        const bool inertGas = n.type == QLatin1String("G") && n.coefficients.inhalation == 0.0;
        if (!n.coefficients.inhalationFromTable && n.coefficients.inhalation && !byRadon &&
            !inertGas)
            fromDataset << (nameRepeats(nodes, j)
                                ? nodeName(nodes, j)
                                : QStringLiteral("%1 (type %2)").arg(n.name, n.type));
        // The external coefficients come from their table alone, which its warning names: a
        // nuclide once, however many nodes it has.
        if (!n.coefficients.airSubmersion && !noExternal.contains(n.name)) noExternal << n.name;
        QStringList values, pathways;
        for (Pathway pathway : Pathways) {
            if (pathway == Pathway::AirSubmersion || pathway == Pathway::GroundSurface) continue;
            const QStringList missing = missingFor(n, pathway, inRadon);
            if (missing.isEmpty()) continue;
            pathways << pathwayName(pathway);
            for (const QString& value : missing)
                if (!values.contains(value)) values << value;
        }
        if (!values.isEmpty())
            noValue << QStringLiteral("%1 (%2: %3)")
                           .arg(nodeName(nodes, j), values.join(QStringLiteral(", ")),
                                pathways.join(QStringLiteral(", ")));
    }
    if (!noExternal.isEmpty())
        warnings << withoutRows(CoefficientTables::ExternalFile,
                                QStringLiteral("their air submersion and ground surface doses are "
                                               "not computed and the totals leave them out"),
                                noExternal);
    if (!fromDataset.isEmpty())
        warnings << withoutRows(CoefficientTables::InhalationFile,
                                QStringLiteral("the dataset's inhalation factor is used for them"),
                                fromDataset);
    if (!noValue.isEmpty())
        warnings << QStringLiteral("No value of these nuclides is given by the nuclide library or "
                                   "the program folder's tables, so their doses by the pathways "
                                   "named are not computed: %1.")
                        .arg(noValue.join(QStringLiteral("; ")));
    for (int r = 0; r < nodes.size(); ++r)
        if (const QStringList missing = origins.radonProgenyNotFollowed(r); !missing.isEmpty())
            warnings << radonByFactorWarning(nodes, origins, r, missing);
    const InputDat& d = p.input;
    if (!d.populationRun && !d.locationLeftToRun() && !d.locationInGrid(p.distances.size()))
        warnings << QStringLiteral("The individual's location (sector %1, distance %2) lies "
                                   "outside the grid; the run takes the cell of highest dose.")
                        .arg(d.locationSector)
                        .arg(d.locationDistance);
    return warnings;
}

} // namespace

PreparedInput prepareInput(const InputDat& input, const WindInput& wind,
                           const std::optional<PopulationInput>& population,
                           const ExpectedChainSection& expected,
                           const CoefficientTables& coefficients) {
    PreparedInput p;
    p.stamp.firstLine = input.firstLine;
    p.input = input;
    p.wind = wind;
    p.weather = weatherOf(wind);
    p.population = population;
    for (const Value& x : input.distances)
        p.distances << x.value_or(0);
    p.annulusBounds = population ? ringBounds(population->ringRadii) : midpointBounds(p.distances);
    p.nodes = nodeTableOf(input, expected, coefficients);
    p.plumes = plumesOf(input, p.weather);
    p.warnings = warningsOf(p, expected);
    return p;
}

} // namespace models
