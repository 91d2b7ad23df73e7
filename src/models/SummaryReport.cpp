#include "models/Doses.h"
#include "models/NodeNames.h"
#include "models/PreparedInput.h"
#include "models/ReportedDoses.h"
#include "models/Reports.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"

using namespace rt;

namespace models {

namespace {

// What the totals leave out, as lines that go with them.
QStringList leftOutNote(const PreparedInput& p, const Exposure& e) {
    const QString leftOut = totalsLeaveOut(p, e);
    return leftOut.isEmpty() ? QStringList()
                             : wrapped(QStringLiteral("  ") + leftOut, ResultFile::Width, 2);
}

void byNuclide(ResultFile& f, const PreparedInput& p, const Exposure& e, const ReportedDoses& r) {
    QList<QStringList> rows;
    for (int j = 0; j < p.nodes.nodes.size(); ++j) {
        QString row = rowLabel(p.nodes.nodes[j].name);
        for (Pathway pathway : Pathways)
            row += r.field(j, pathway);
        rows << (QStringList{row + sci(r.ofNode(j)) + sci(riskOf(r.ofNode(j)))}
                 << identityLines(p.nodes.nodes, j));
    }
    QString total = rowLabel(QStringLiteral("Total"));
    for (Pathway pathway : Pathways)
        total += sci(r.ofPathway(pathway));
    // The notes go with the total.
    rows << (QStringList{total + sci(r.total()) + sci(riskOf(r.total()))}
             << wrapped(QStringLiteral("  Air: air submersion; Ground: the ground surface; in "
                                       "mrem/y the dose times %1. ")
                                .arg(CStr(MremPerSievert)) +
                            r.fieldNotes(),
                        ResultFile::Width, 2)
             << leftOutNote(p, e) << QString());
    f.table({r.collective() ? QStringLiteral("COLLECTIVE DOSE BY NUCLIDE AND PATHWAY (person-Sv/y)")
                            : QStringLiteral("DOSE BY NUCLIDE AND PATHWAY AT THE PLACE (Sv/y)"),
             {},
             {pathwayHeads(QStringLiteral("Node"))}},
            rows);
}

void bySource(ResultFile& f, const PreparedInput& p, const Exposure& e, const ReportedDoses& r) {
    QStringList block{r.collective()
                          ? QStringLiteral("COLLECTIVE DOSE BY SOURCE AND PATHWAY (person-Sv/y)")
                          : QStringLiteral("DOSE BY SOURCE AND PATHWAY AT THE PLACE (Sv/y)"),
                      pathwayHeads(QStringLiteral("Source"))};
    for (int i = 0; i < p.sourceCount(); ++i) {
        QString row = rowLabel(QString::number(i + 1));
        double sum = 0;
        for (Pathway pathway : Pathways) {
            const double dose = r.of(e.bySource[i][size_t(pathway)]);
            sum += dose;
            row += sci(dose);
        }
        block << row + sci(sum) + sci(riskOf(sum));
    }
    block << leftOutNote(p, e) << QString();
    f.keepTogether(block);
}

void radon(ResultFile& f, const PreparedInput& p, const Exposure& e, const ReportedDoses& r) {
    for (int j = 0; j < p.nodes.nodes.size(); ++j) {
        if (!isRadon222(p.nodes.nodes[j].name)) continue;
        const QString name = nodeName(p.nodes.nodes, j);
        const NodeExposure& radon = e.nodes[j];
        if (!radon.inAir()) {
            f.paragraph(QStringLiteral("RADON-222 (%1): none is released or formed in the air in "
                                       "this run, so it has no working level and no dose.")
                            .arg(name),
                        2);
            f.line();
            continue;
        }
        SectorTable levels = *radon.equilibriumEquivalent;
        for (double& v : levels.values)
            v = workingLevel(v);
        const Cell& at = e.place;
        const double air = radon.air.at(at.sector, at.distance);
        const double eec = radon.equilibriumEquivalent->at(at.sector, at.distance);
        const QString rule =
            !radon.progenyNotFollowed.isEmpty()
                ? QStringLiteral("The chain-length limit leaves out %1 below this radon-222 "
                                 "(see the warnings): outdoors, its concentration counts at the "
                                 "equilibrium factor %2 (UNSCEAR 2000 Report, annex B).")
                      .arg(listed(radon.progenyNotFollowed), CStr(defaults::RadonEquilibriumFactor))
                : QStringLiteral("Outdoors, the working level and the dose are those of the "
                                 "short-lived progeny this radon-222 forms, in the stack and in "
                                 "flight, by their equilibrium equivalent concentration in this "
                                 "run's air, EEC = 0.105 C(Po-218) + 0.516 C(Pb-214) + 0.379 "
                                 "C(Bi-214) (UNSCEAR 2000 Report, annex B).");
        QStringList lead{QStringLiteral("RADON-222 (%1)").arg(name)};
        lead << wrapped(
            QStringLiteral("  %1 One working level is an EEC of %2 Bq/m3. At the place (%3): "
                           "radon-222 in air %4 Bq/m3 = %5 pCi/L, EEC %6 Bq/m3, equilibrium "
                           "factor EEC / C %7, working level %8 WL, dose %9 Sv/y (held in the "
                           "inhalation column, with the short-lived progeny's).")
                .arg(rule, CStr(defaults::EquilibriumEquivalentPerWorkingLevel), r.placeText(),
                     Format(air, "0.000E+00"),
                     Format(air / BqPerCubicMetrePerPicocuriePerLitre, "0.000E+00"),
                     Format(eec, "0.000E+00"),
                     air > 0 ? Format(eec / air, "0.000") : QStringLiteral("-"),
                     Format(workingLevel(eec), "0.000E+00"), Format(radonDose(eec), "0.000E+00")),
            ResultFile::Width, 2);
        lead << QString();
        f.sectorDistanceTable(
            valuesOf(QStringLiteral("Working level of %1 (WL)").arg(nodeTag(p.nodes.nodes, j)),
                     p.distances, levels),
            lead);
    }
}

void cellTables(ResultFile& f, const PreparedInput& p, const Exposure& e) {
    f.sectorDistanceTable(valuesOf(QStringLiteral("Total dose (Sv/y)"), p.distances, e.total),
                          QStringList{QStringLiteral("TOTAL DOSE BY SECTOR AND DISTANCE")}
                              << leftOutNote(p, e) << QString());
    if (!p.population) return;
    SectorTable people = e.total;
    for (int s = 0; s < SectorCount; ++s)
        for (int k = 0; k < people.distances; ++k)
            people.at(s, k) = p.population->people[size_t(s)].value(k) * e.total.at(s, k);
    f.sectorDistanceTable(
        valuesOf(QStringLiteral("Collective dose (person-Sv/y)"), p.distances, people),
        QStringList{QStringLiteral("COLLECTIVE DOSE BY SECTOR AND DISTANCE")} << leftOutNote(p, e)
                                                                              << QString());
}

} // namespace

ResultFile summaryReport(const PreparedInput& p, const Exposure& e) {
    ResultFile f(ReportHeading::of(p.input), QStringLiteral("DOSE AND RISK SUMMARIES"));
    const ReportedDoses r(p, e);
    f.paragraph(
        QStringLiteral("The adult's annual effective dose (committed 50-year dose for intakes) "
                       "per year of release at the end of the build-up time of %1 years. %2")
            .arg(CStr(p.input.buildUpYears.value_or(0)),
                 r.collective() ? QStringLiteral("Collective dose: the sum over the cells of the "
                                                 "population file's people times the dose there.")
                                : QStringLiteral("The place: %1, %2.")
                                      .arg(r.placeText(), r.placeChoiceText())));
    if (p.input.organDoses)
        f.paragraph(QStringLiteral("Organ dose summaries were asked for: the model computes the "
                                   "effective dose only, so no organ dose is given."));
    f.line();
    byNuclide(f, p, e, r);
    bySource(f, p, e, r);
    radon(f, p, e, r);
    cellTables(f, p, e);
    f.keepTogether(QStringList{QStringLiteral("RISK")}
                   << wrapped(QStringLiteral("  ") + riskStatement(), ResultFile::Width, 2)
                   << QString());
    const QStringList missing = r.notComputed();
    f.heading({QStringLiteral("NOT COMPUTED")});
    if (missing.isEmpty())
        f.line(QStringLiteral("  Every pathway of every node was computed."));
    else
        f.paragraph(QStringLiteral("  For want of a value in the nuclide library or the program "
                                   "folder's tables, these doses were not computed and are not "
                                   "in the totals: ") +
                        missing.join(QStringLiteral("; ")) + QLatin1Char('.'),
                    2);
    return f;
}

} // namespace models
