#include "models/Pathways.h"

#include "models/NodeTable.h"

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

bool isRadon222(const QString& nuclide) {
    return named(nuclide, "Rn-222");
}

bool isShortLivedRadonProgeny(const QString& nuclide) {
    return named(nuclide, "Po-218") || named(nuclide, "Pb-214") || named(nuclide, "Bi-214") ||
           named(nuclide, "Po-214");
}

QStringList missingFor(const Node& n, Pathway p, bool radonInRun) {
    QStringList missing;
    const auto need = [&](const std::optional<double>& value, const char* name) {
        if (!value) missing << QLatin1String(name);
    };
    const bool specificActivity = isTritium(n.name) || isCarbon14(n.name);
    switch (p) {
    case Pathway::Inhalation:
        if (!isRadon222(n.name) && !(radonInRun && isShortLivedRadonProgeny(n.name)))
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
        if (!specificActivity) need(n.cropFactor, "B_vas");
        break;
    case Pathway::Milk:
    case Pathway::Meat:
        need(n.ingestionFactor, "ingestion coefficient");
        if (!specificActivity) need(n.pastureFactor, "B_vs");
        if (p == Pathway::Milk) need(n.milkFactor, "F_m");
        if (p == Pathway::Meat) need(n.meatFactor, "F_f");
        break;
    }
    return missing;
}

} // namespace models
