#include "models/Pathways.h"

#include "models/Defaults.h"
#include "models/FoodChain.h"
#include "models/GroundBuildUp.h"
#include "models/NodeNames.h"
#include "models/NodeTable.h"
#include "models/Units.h"
#include "runtime/Numbers.h"

namespace models {

namespace {

bool named(const QString& nuclide, const char* name) {
    return nuclide.compare(QLatin1String(name), Qt::CaseInsensitive) == 0;
}

} // namespace

QString pathwayName(Pathway p) {
    switch (p) {
    case Pathway::Inhalation:
        return QStringLiteral("inhalation");
    case Pathway::AirSubmersion:
        return QStringLiteral("air submersion");
    case Pathway::GroundSurface:
        return QStringLiteral("ground surface");
    case Pathway::Vegetables:
        return QStringLiteral("vegetables");
    case Pathway::Milk:
        return QStringLiteral("milk");
    case Pathway::Meat:
        break;
    }
    return QStringLiteral("meat");
}

bool isTritium(const QString& nuclide) {
    return named(nuclide, "H-3");
}

bool isCarbon14(const QString& nuclide) {
    return named(nuclide, "C-14");
}

bool bySpecificActivity(const Node& n) {
    return isTritium(n.name) || isCarbon14(n.name);
}

bool isRadon222(const QString& nuclide) {
    return named(nuclide, "Rn-222");
}

bool isShortLivedRadonProgeny(const QString& nuclide) {
    return named(nuclide, "Po-218") || named(nuclide, "Pb-214") || named(nuclide, "At-218") ||
           named(nuclide, "Bi-214") || named(nuclide, "Po-214");
}

double equilibriumEquivalentWeight(const QString& nuclide) {
    if (named(nuclide, "Po-218")) return defaults::Po218Weight;
    if (named(nuclide, "Pb-214")) return defaults::Pb214Weight;
    if (named(nuclide, "Bi-214")) return defaults::Bi214Weight;
    return 0;
}

bool isRadon220(const QString& nuclide) {
    return named(nuclide, "Rn-220");
}

bool breathedWithoutDose(const Node& n) {
    return (named(n.name, "Po-216") || named(n.name, "Po-212")) && !n.coefficients.inhalation;
}

bool foodsErrHigh(const Node& n) {
    const auto form = [&](const char* name) { return named(n.chemicalForm, name); };
    return (isTritium(n.name) && !form("HTO")) || (isCarbon14(n.name) && !form("CO2"));
}

bool emptyWhenEaten(const Node& n, Pathway p) {
    const double lambda = n.decayConstant * SecondsPerDay;
    switch (p) {
    case Pathway::Vegetables:
        // The specific activity models take the crops as the air's, without the hold-up.
        return !bySpecificActivity(n) && afterHoldup(Crops, lambda) == 0;
    case Pathway::Milk:
        return afterMilkDelay(lambda) == 0;
    case Pathway::Meat:
        return afterSlaughterDelay(lambda) == 0;
    default:
        return false;
    }
}

QStringList missingFor(const Node& n, Pathway p, bool inhalationInRadon) {
    QStringList missing;
    if (emptyWhenEaten(n, p)) return missing;
    const auto need = [&](const std::optional<double>& value, const char* name) {
        if (!value) missing << QLatin1String(name);
    };
    switch (p) {
    case Pathway::Inhalation:
        if (!isRadon222(n.name) && !inhalationInRadon && !breathedWithoutDose(n))
            need(n.coefficients.inhalation, "inhalation coefficient");
        break;
    case Pathway::AirSubmersion:
        need(n.coefficients.airSubmersion, "air submersion coefficient");
        break;
    case Pathway::GroundSurface:
        need(n.coefficients.groundSurface, "ground surface coefficient");
        break;
    case Pathway::Vegetables:
        need(n.ingestionFactor, "ingestion coefficient");
        break;
    case Pathway::Milk:
        need(n.ingestionFactor, "ingestion coefficient");
        if (!bySpecificActivity(n)) need(n.milkFactor, "F_m");
        break;
    case Pathway::Meat:
        need(n.ingestionFactor, "ingestion coefficient");
        if (!bySpecificActivity(n)) need(n.meatFactor, "F_f");
        break;
    }
    return missing;
}

QStringList rootUptakeLeftOut(const Node& n) {
    QStringList plants;
    if (bySpecificActivity(n) || !deposits(n)) return plants;
    // A food that holds nothing when eaten takes up nothing worth naming.
    const auto computed = [&](Pathway p) {
        return missingFor(n, p, false).isEmpty() && !emptyWhenEaten(n, p);
    };
    if (!n.cropFactor && computed(Pathway::Vegetables)) plants << QStringLiteral("crops");
    if (!n.pastureFactor && (computed(Pathway::Milk) || computed(Pathway::Meat)))
        plants << QStringLiteral("pasture");
    return plants;
}

QStringList pathwayWarnings(const NodeTable& table) {
    const QList<Node>& nodes = table.nodes;
    QStringList warnings, leftOut, notUsed;
    for (int j = 0; j < nodes.size(); ++j) {
        const Node& n = nodes[j];
        const QString name = nodeName(nodes, j);
        const QStringList plants = rootUptakeLeftOut(n);
        if (!plants.isEmpty())
            leftOut << QStringLiteral("%1 (%2)").arg(name, plants.join(QStringLiteral(", ")));
        if (!bySpecificActivity(n)) continue;
        QStringList factors;
        if (n.milkFactor.value_or(0) != 0)
            factors << QStringLiteral("F_m %1 d/L").arg(rt::CStr(*n.milkFactor));
        if (n.meatFactor.value_or(0) != 0)
            factors << QStringLiteral("F_f %1 d/kg").arg(rt::CStr(*n.meatFactor));
        if (!factors.isEmpty())
            notUsed << QStringLiteral("%1 (%2)").arg(name, factors.join(QStringLiteral(", ")));
    }
    if (!leftOut.isEmpty())
        warnings << QStringLiteral("The nuclide library gives no soil-to-plant factor (B_vas, "
                                   "B_vs) of these nuclides, so their root uptake into the plants "
                                   "named is left out; their deposition on the plants is "
                                   "computed: %1.")
                        .arg(leftOut.join(QStringLiteral("; ")));
    if (!notUsed.isEmpty())
        warnings << QStringLiteral("The dataset's milk and meat transfer factors of these "
                                   "nuclides are not used: their milk and meat follow the "
                                   "specific activity of the animals' feed: %1.")
                        .arg(notUsed.join(QStringLiteral("; ")));
    for (int j = 0; j < nodes.size(); ++j)
        if (const Node& n = nodes[j];
            isRadon222(n.name) && n.coefficients.inhalation.value_or(0) != 0)
            warnings << QStringLiteral("%1's inhalation coefficient, %2 Sv/Bq, is not used: "
                                       "radon-222's dose is that of its working level, which "
                                       "holds its short-lived progeny's.")
                            .arg(nodeName(nodes, j), rt::CStr(*n.coefficients.inhalation));
    return warnings;
}

} // namespace models
