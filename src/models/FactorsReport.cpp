#include "models/Doses.h"
#include "models/PreparedInput.h"
#include "models/ReportedDoses.h"
#include "models/Reports.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"

#include <algorithm>

using namespace rt;

namespace models {

namespace {

void coefficients(ResultFile& f, const PreparedInput& p, bool radonInRun) {
    const QString none = QStringLiteral("no value");
    QStringList lead{QStringLiteral("COEFFICIENTS AND TRANSFER FACTORS USED")};
    lead << wrapped(QStringLiteral(
                        "  Inhaled and ingested in Sv/Bq, air submersion (Air) in "
                        "Sv m3/(Bq s), ground surface (Ground) in Sv m2/(Bq s); B_vs per kg dry "
                        "pasture and B_vas per kg fresh crop (per Bq/kg dry soil); F_m "
                        "in d/L, F_f in d/kg."),
                    ResultFile::Width, 2)
         << columnHeads(QStringLiteral("Node"),
                        {QStringLiteral("Inhaled"), QStringLiteral("Air"), QStringLiteral("Ground"),
                         QStringLiteral("Ingested"), QStringLiteral("B_vs"),
                         QStringLiteral("B_vas"), QStringLiteral("F_m"), QStringLiteral("F_f")});
    f.keepTogether(lead);
    for (const Node& n : p.nodes.nodes) {
        const bool byRadon = isRadon222(n.name) || (radonInRun && isShortLivedRadonProgeny(n.name));
        const NodeCoefficients& c = n.coefficients;
        f.line(rowLabel(n.name) +
               (byRadon ? padLeft(QStringLiteral("radon"), 10) : sci(c.inhalation, none)) +
               sci(c.airSubmersion, none) + sci(c.groundSurface, none) +
               sci(n.ingestionFactor, none) + sci(n.pastureFactor, none) + sci(n.cropFactor, none) +
               sci(n.milkFactor, none) + sci(n.meatFactor, none));
    }
    QStringList notes;
    if (radonInRun)
        notes << QStringLiteral("radon: radon-222 and, beside it, its short-lived progeny take "
                                "the dose of radon-222's working level, %1 nSv per (Bq h/m3) of "
                                "equilibrium equivalent concentration.")
                     .arg(CStr(defaults::RadonDosePerExposure * 1e9));
    if (std::any_of(p.nodes.nodes.begin(), p.nodes.nodes.end(),
                    [](const Node& n) { return isTritium(n.name) || isCarbon14(n.name); }))
        notes << QStringLiteral("H-3 and C-14 reach vegetation by their specific activity "
                                "models, without B_vs and B_vas.");
    if (!notes.isEmpty())
        f.keepTogether(wrapped(QStringLiteral("  ") + notes.join(' '), ResultFile::Width, 2));
    f.line();
}

void perCurie(ResultFile& f, const PreparedInput& p, const ReportedDoses& r) {
    f.keepTogether(QStringList{r.collective()
                                   ? QStringLiteral("COLLECTIVE DOSE AND RISK PER CURIE RELEASED "
                                                    "(person-Sv/y per Ci/y)")
                                   : QStringLiteral("DOSE AND RISK PER CURIE RELEASED, AT THE "
                                                    "PLACE (Sv/y per Ci/y)"),
                               pathwayHeads(QStringLiteral("Node"))});
    for (int j = 0; j < p.nodes.nodes.size(); ++j) {
        const Node& n = p.nodes.nodes[j];
        double released = 0;
        for (double rate : n.release)
            released += rate;
        QString row = rowLabel(n.name);
        if (!(released > 0)) {
            f.line(row + QStringLiteral("  no release"));
            continue;
        }
        for (Pathway pathway : Pathways) {
            const std::optional<double> dose = r.of(j, pathway);
            row += dose ? sci(*dose / released) : r.field(j, pathway);
        }
        f.line(row + sci(r.ofNode(j) / released) + sci(riskOf(r.ofNode(j)) / released));
    }
    f.line();
}

} // namespace

ResultFile factorsReport(const PreparedInput& p, const Exposure& e) {
    ResultFile f(ReportHeading::of(p.input), QStringLiteral("D/R CONVERSION FACTORS"));
    const ReportedDoses r(p, e);
    f.paragraph(
        QStringLiteral("The coefficients each node's dose uses, and its dose and risk per curie "
                       "released a year, %1: the node's dose by each pathway divided by its "
                       "release over all sources (after the short decay time). A member of a "
                       "chain also gets on the ground what its ancestors' deposition grows into; "
                       "that part counts in its dose per curie too.")
            .arg(r.collective() ? QStringLiteral("collective")
                                : QStringLiteral("at the place (%1)").arg(r.placeText())));
    f.line();
    coefficients(f, p, e.radonInRun);
    perCurie(f, p, r);
    const QString notes = r.fieldNotes();
    f.keepTogether(wrapped(notes.isEmpty() ? riskStatement() : notes + ' ' + riskStatement(),
                           ResultFile::Width));
    return f;
}

} // namespace models
