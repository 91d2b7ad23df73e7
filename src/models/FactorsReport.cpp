/*
 * Writes the D/R conversion factors result file: a table of the coefficients and transfer factors
 * each node's dose uses, then a table of dose and risk per curie released for each nuclide with a
 * release of its own. factorsReport builds one ReportedDoses and passes it, with the prepared
 * input and the exposure, to the two table writers in that order, since the file is written top to
 * bottom. The per-curie table returns whether any pathway lacked a computed dose, so the closing
 * note explains "n/a" only when it appears. Each node has the same index j in the prepared node
 * list, the exposure's nodes and its released list.
 */
#include "models/Doses.h"
#include "models/NodeNames.h"
#include "models/PreparedInput.h"
#include "models/ReportedDoses.h"
#include "models/Reports.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"

#include <algorithm>

using namespace rt;

namespace models {

namespace {

// A value of the node that a food's dose would take, where it has none: "not used" where the
// food holds nothing of the node when eaten, so that its dose is a computed 0 without it.
QString foodValue(const std::optional<double>& value, const Node& n,
                  std::initializer_list<Pathway> foods, bool& notUsed) {
    // A present value is always printed. A missing one prints "no value" unless every listed food
    // is empty of the node when eaten. For example, a missing pasture factor shows "not used" only
    // if the node is empty in both milk and meat, since either food alone would still need the
    // factor.
    if (value || !std::all_of(foods.begin(), foods.end(),
                              [&](Pathway food) { return emptyWhenEaten(n, food); }))
        return sci(value, QStringLiteral("no value"));
    // The flag is shared by every cell of the table, so the note explaining "not used" is added
    // once if any cell shows it.
    notUsed = true;
    return padLeft(QStringLiteral("not used"), 10);
}

// Writes one row per node, in node order, with its identity lines after it. The notes below the
// table cover only the markers that some row or the run actually uses.
void coefficients(ResultFile& f, const PreparedInput& p, const Exposure& e) {
    const QString none = QStringLiteral("no value");
    const ResultFile::TableHead head{
        QStringLiteral("COEFFICIENTS AND TRANSFER FACTORS USED"),
        wrapped(QStringLiteral("  Inhaled and ingested in Sv/Bq, air submersion (Air) in "
                               "Sv m3/(Bq s), ground surface (Ground) in Sv m2/(Bq s); B_vs per "
                               "kg dry pasture and B_vas per kg fresh crop (per Bq/kg dry soil); "
                               "F_m in d/L, F_f in d/kg."),
                ResultFile::Width, 2),
        {columnHeads(QStringLiteral("Node"),
                     {QStringLiteral("Inhaled"), QStringLiteral("Air"), QStringLiteral("Ground"),
                      QStringLiteral("Ingested"), QStringLiteral("B_vs"), QStringLiteral("B_vas"),
                      QStringLiteral("F_m"), QStringLiteral("F_f")})}};
    const QString specific = padLeft(QStringLiteral("sp. act."), 10);
    QList<QStringList> rows;
    const QList<Node>& nodes = p.nodes.nodes;
    bool notUsed = false;
    for (int j = 0; j < nodes.size(); ++j) {
        const Node& n = nodes[j];
        // A radon-222 node, or one whose inhalation dose is counted in radon-222's, shows "radon"
        // in place of an inhalation coefficient, because its dose comes from the working level
        // rather than from that coefficient.
        const bool byRadon = isRadon222(n.name) || e.nodes[j].inhalationInRadon;
        const NodeCoefficients& c = n.coefficients;
        const auto food = [&](const std::optional<double>& value,
                              std::initializer_list<Pathway> foods) {
            return foodValue(value, n, foods, notUsed);
        };
        // The ingestion coefficient matters to all three eaten foods, the pasture factor only
        // through milk and meat, and the crop factor only through vegetables. Specific-activity
        // nodes fill all four transfer columns with "sp. act.", so they never set the not-used
        // flag for those columns.
        rows << (QStringList{
                     rowLabel(n.name) +
                     (byRadon ? padLeft(QStringLiteral("radon"), 10) : sci(c.inhalation, none)) +
                     sci(c.airSubmersion, none) + sci(c.groundSurface, none) +
                     food(n.ingestionFactor, {Pathway::Vegetables, Pathway::Milk, Pathway::Meat}) +
                     (bySpecificActivity(n)
                          ? specific.repeated(4)
                          : food(n.pastureFactor, {Pathway::Milk, Pathway::Meat}) +
                                food(n.cropFactor, {Pathway::Vegetables}) +
                                food(n.milkFactor, {Pathway::Milk}) +
                                food(n.meatFactor, {Pathway::Meat}))}
                 << identityLines(nodes, j));
    }
    f.table(head, rows);
    QStringList notes;
    // The constant is scaled by 1e9 so that the note prints nanosieverts.
    if (e.radonInRun)
        notes << QStringLiteral("radon: radon-222 and the short-lived progeny it forms take the "
                                "dose of radon-222's working level, %1 nSv per (Bq h/m3) of the "
                                "equilibrium equivalent concentration of the progeny it forms.")
                     .arg(CStr(defaults::RadonDosePerExposure * 1e9));
    if (notUsed)
        notes << QStringLiteral("not used: nothing of the member is left in the food when it is "
                                "eaten, so its dose by that food is 0 without the value.");
    if (std::any_of(p.nodes.nodes.begin(), p.nodes.nodes.end(), bySpecificActivity))
        notes << QStringLiteral("sp. act.: H-3 and C-14 reach vegetation, milk and meat by the "
                                "specific activity of tritiated water and carbon dioxide in the "
                                "air, whatever their form, in place of B_vs, B_vas, F_m and F_f; "
                                "their inhalation coefficient is that of their own form and "
                                "type.");
    // The notes form one paragraph, indented two columns and kept together as one block.
    if (!notes.isEmpty())
        f.keepTogether(wrapped(QStringLiteral("  ") + notes.join(' '), ResultFile::Width, 2));
    f.line();
}

// Per nuclide released: the dose of its own release, with what it grows into, per curie of it.
// Returns whether a factor was not computed ("n/a").
bool perCurie(ResultFile& f, const PreparedInput& p, const Exposure& e, const ReportedDoses& r) {
    const QString title = r.collective() ? QStringLiteral("COLLECTIVE DOSE AND RISK PER CURIE "
                                                          "RELEASED (person-Sv/y per Ci/y)")
                                         : QStringLiteral("DOSE AND RISK PER CURIE RELEASED, AT "
                                                          "THE PLACE (Sv/y per Ci/y)");
    const QString heads = pathwayHeads(QStringLiteral("Nuclide"));
    const QList<Node>& nodes = p.nodes.nodes;
    bool notComputed = false;
    QList<QStringList> rows;
    for (int j = 0; j < nodes.size(); ++j) {
        QString row = rowLabel(nodes[j].name);
        // QList::value gives an empty optional for an index past the list's end, as when the list
        // is empty, so such a node takes the no-release text.
        const std::optional<ReleasedDose>& released = e.released.value(j);
        if (!released) {
            // Collects every other nuclide whose own release reaches this node, pointing the
            // reader to the factors that hold its dose.
            QStringList from;
            for (int a = 0; a < e.released.size(); ++a)
                if (a != j && e.released[a] && e.released[a]->nodes.contains(j))
                    from << nodeName(nodes, a);
            // What the save's floor prints as 0 after the short decay time is formed in flight.
            const bool inFlight = std::none_of(nodes[j].release.begin(), nodes[j].release.end(),
                                               [](double line) { return line > 0; });
            // The wrap width is reduced by 12 and continuation lines are indented 12 columns to
            // match, so the text keeps to the table's width.
            QStringList text =
                wrapped(from.isEmpty()
                            ? QStringLiteral("no release reaches this member")
                            : QStringLiteral("no release of its own; %1in the %2 of %3")
                                  .arg(inFlight ? QStringLiteral("formed in flight, ") : QString(),
                                       agreeing(from, "factor", "factors"),
                                       from.join(QStringLiteral(", "))),
                        ResultFile::Width - 12);
            for (int k = 0; k < text.size(); ++k)
                text[k].prepend(k == 0 ? row + QStringLiteral("  ")
                                       : QString(12, QLatin1Char(' ')));
            rows << (text << identityLines(nodes, j));
            continue;
        }
        // The total sums only the pathways with a computed dose, so in a row with "n/a" cells the
        // total leaves those pathways out.
        double total = 0;
        for (Pathway pathway : Pathways) {
            const std::optional<SectorTable>& dose = released->dose[size_t(pathway)];
            if (!dose) {
                row += padLeft(QStringLiteral("n/a"), 10);
                notComputed = true;
                continue;
            }
            // ReportedDoses first reduces the table to one number, the value at the place or the
            // collective dose, and then divides by the node's release over the sources. For
            // example, 2e-6 Sv/y at the place from 4 Ci/y gives 5e-7 Sv/y per Ci/y.
            const double perCurie = r.of(*dose) / released->released;
            total += perCurie;
            row += sci(perCurie);
        }
        // The risk is taken from the row total, not from each pathway.
        rows << (QStringList{row + sci(total) + sci(riskOf(total))} << identityLines(nodes, j));
    }
    f.table({title, {}, {heads}}, rows);
    f.line();
    return notComputed;
}

} // namespace

ResultFile factorsReport(const PreparedInput& p, const Exposure& e) {
    ResultFile f(ReportHeading::of(p.input), QStringLiteral("D/R CONVERSION FACTORS"));
    // Building one ReportedDoses here makes the heading paragraph and the per-curie table report
    // on the same place, or both collectively.
    const ReportedDoses r(p, e);
    f.paragraph(
        QStringLiteral("The coefficients each node's dose uses, and for each nuclide released "
                       "its dose and risk per curie released a year, %1: the dose by each "
                       "pathway of the nuclide and of every member it grows into, in the air and "
                       "on the ground, divided by its release in the nuclide list over all "
                       "sources (before the short decay time). A member without a release of "
                       "its own has no factor of its own: its dose is in the factors of the "
                       "nuclides it grows from.")
            .arg(r.collective() ? QStringLiteral("collective")
                                : QStringLiteral("at the place (%1)").arg(r.placeText())));
    f.line();
    coefficients(f, p, e);
    // perCurie has to run before the closing note, because whether the note's "n/a" sentence
    // appears depends on its result.
    const bool notComputed = perCurie(f, p, e, r);
    f.keepTogether(wrapped((notComputed ? QStringLiteral("\"n/a\": not computed, no member the "
                                                         "nuclide reaches has a value the "
                                                         "pathway needs. ")
                                        : QString()) +
                               riskStatement(),
                           ResultFile::Width));
    return f;
}

} // namespace models
