/*
 * Builds the concentration result file. For each node, in table order, it prints the node's air
 * concentration summed over the sources. Depending on whether the node deposits and whether
 * anything of it reaches the ground, it then prints deposition and ground tables or a note. A last
 * table gives each node's food concentrations at the reporting place and as area means. e.nodes is
 * indexed like p.nodes.nodes, so both lists must share order and length.
 */
#include "models/GroundBuildUp.h"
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

// j indexes both the node table and the exposure's nodes.
void nodeTables(ResultFile& f, const PreparedInput& p, const Exposure& e, int j) {
    const QList<Node>& nodes = p.nodes.nodes;
    const Node& n = nodes[j];
    const NodeExposure& x = e.nodes[j];
    const QString tag = nodeTag(nodes, j);
    const QStringList lead{QStringLiteral("NODE %1 OF %2: %3 %4")
                               .arg(j + 1)
                               .arg(nodes.size())
                               .arg(n.name, identityText(n)),
                           QString()};
    f.sectorDistanceTable(valuesOf(tag + QStringLiteral(": air (Bq/m3)"), p.distances, x.air),
                          lead);
    // The ground table is printed through a lambda because two branches print it with different
    // lead lines.
    const auto ground = [&](const QStringList& above) {
        f.sectorDistanceTable(
            valuesOf(tag + QStringLiteral(": ground (Bq/m2)"), p.distances, x.ground), above);
    };
    // A depositing node gets its deposition-rate table and then its ground table, with no note.
    if (deposits(n)) {
        f.sectorDistanceTable(
            valuesOf(tag + QStringLiteral(": deposition (Bq/(m2 s))"), p.distances, x.deposition));
        ground({});
        return;
    }
    // A node that does not deposit can still hold ground activity formed by its deposited
    // ancestors. Any positive value anywhere in its grid chooses the longer note and the ground
    // table over the short note alone.
    const bool onTheGround =
        std::any_of(x.ground.values.begin(), x.ground.values.end(), [](double v) { return v > 0; });
    if (!onTheGround) {
        f.keepTogether({QStringLiteral("  %1 does not deposit: its deposition and ground "
                                       "concentration are 0.")
                            .arg(tag),
                        QString()});
        return;
    }
    ground(wrapped(QStringLiteral("  %1 does not deposit: its deposition is 0. On the ground it is "
                                  "what its deposited ancestors form there, where it stays and "
                                  "decays.")
                       .arg(tag),
                   ResultFile::Width, 2)
           << QString());
}

void foods(ResultFile& f, const PreparedInput& p, const Exposure& e, const ReportedDoses& r) {
    const ResultFile::TableHead head{
        QStringLiteral("FOOD CONCENTRATIONS"),
        wrapped(QStringLiteral("  At the place (%1) and the mean over the area, weighted by the "
                               "annuli's areas. Crops: leafy vegetables and produce, Bq/kg fresh; "
                               "pasture Bq/kg dry; milk Bq/L; meat Bq/kg. \"n/a\": the nuclide "
                               "has no value the food needs.")
                    .arg(r.placeText()),
                ResultFile::Width, 2)
            << QString(),
        {QStringLiteral("           ----------- at the place ------------ ------------ area "
                        "mean -------------"),
         columnHeads(QStringLiteral("Node"),
                     {QStringLiteral("Crops"), QStringLiteral("Pasture"), QStringLiteral("Milk"),
                      QStringLiteral("Meat"), QStringLiteral("Crops"), QStringLiteral("Pasture"),
                      QStringLiteral("Milk"), QStringLiteral("Meat")})}};
    // A food that has no value for the nuclide prints "n/a", left-padded to 10 characters, where
    // the number would go.
    const QString none = QStringLiteral("n/a");
    QList<QStringList> rows;
    for (int j = 0; j < p.nodes.nodes.size(); ++j) {
        const NodeExposure& x = e.nodes[j];
        QString row = rowLabel(p.nodes.nodes[j].name);
        // The first loop takes each food's value at the place's sector and distance. The second
        // loop reads the area means by index up to FoodCount, so x.food and x.areaMean are indexed
        // alike.
        for (const auto& food : x.food)
            row += food ? sci(food->at(e.place.sector, e.place.distance)) : padLeft(none, 10);
        for (int k = 0; k < FoodCount; ++k)
            row += x.food[size_t(k)] ? sci(x.areaMean[size_t(k)]) : padLeft(none, 10);
        // The node's identity lines follow its row within the same entry of rows.
        rows << (QStringList{row} << identityLines(p.nodes.nodes, j));
    }
    f.table(head, rows);
}

} // namespace

ResultFile concentrationReport(const PreparedInput& p, const Exposure& e) {
    ResultFile f(ReportHeading::of(p.input), QStringLiteral("CONCENTRATION TABLES"));
    f.paragraph(QStringLiteral("Per node, the sum over the sources: air concentration (Bq/m3), "
                               "deposition rate (Bq/(m2 s)) and ground concentration at the end "
                               "of the build-up time of %1 years (Bq/m2), by receptor sector "
                               "(toward it from the source) and distance.")
                    .arg(CStr(p.input.buildUpYears.value_or(0))));
    f.line();
    for (int j = 0; j < p.nodes.nodes.size(); ++j)
        nodeTables(f, p, e, j);
    foods(f, p, e, ReportedDoses(p, e, true));
    return f;
}

} // namespace models
