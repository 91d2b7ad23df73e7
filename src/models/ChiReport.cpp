/*
 * Builds the chi/Q result file. It starts with a heading and a paragraph on the plume model. Then,
 * for each source, it prints the undepleted table and, for each deposition group, the group's
 * depleted chi/Q and D/Q tables. It ends with the release-weighted totals over all sources and
 * nodes. The groups come from depositionGroups, and a group's depleted tables are looked up in the
 * dispersion tables by the group itself. A group with neither dry deposition nor washout gets only
 * a short note.
 */
#include "models/DispersionComputation.h"
#include "models/NodeNames.h"
#include "models/PreparedInput.h"
#include "models/ReleaseOrigins.h"
#include "models/Reports.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"

using namespace rt;

namespace models {

namespace {

// Both values are printed in the 0.000E+00 form, so a deposition velocity of 0.003 appears as
// 3.000E-03.
QString groupWords(const Depletion& g) {
    return QStringLiteral("v_d %1 m/s, scavenging %2 1/s")
        .arg(Format(g.depositionVelocity, "0.000E+00"), Format(g.scavenging, "0.000E+00"));
}

// Membership uses exact equality, so a node joins a group only when both its deposition velocity
// and its scavenging equal the group's. Names come from nodeName in node-table order. A group that
// matches no node gives an empty list.
QStringList membersOf(const PreparedInput& p, const Depletion& g) {
    QStringList names;
    const QList<Node>& nodes = p.nodes.nodes;
    for (int j = 0; j < nodes.size(); ++j)
        if (nodes[j].depositionVelocity == g.depositionVelocity &&
            nodes[j].scavenging == g.scavenging)
            names << nodeName(nodes, j);
    return names;
}

// The source index i is zero-based and is printed as i + 1. The undepleted table comes first,
// headed "SOURCE n", and the groups follow in the order depositionGroups returns them.
void sourceTables(ResultFile& f, const PreparedInput& p, const DispersionTables& t, int i) {
    const QList<Depletion> groups = depositionGroups(p);
    f.sectorDistanceTable(valuesOf(QStringLiteral("Source %1: chi/Q undepleted (s/m3)").arg(i + 1),
                                   t.distances, t.undepleted[i]),
                          {QStringLiteral("SOURCE %1").arg(i + 1), QString()});
    for (int g = 0; g < groups.size(); ++g) {
        const Depletion& group = groups[g];
        QStringList about =
            wrapped(QStringLiteral("Deposition group %1: %2; nodes %3.")
                        .arg(g + 1)
                        .arg(groupWords(group), membersOf(p, group).join(QStringLiteral(", "))),
                    ResultFile::Width, 2);
        // A group with zero velocity and zero scavenging prints no tables. Its note is kept
        // together, and the loop moves on before t.of is called for it.
        if (group.depositionVelocity == 0 && group.scavenging == 0) {
            about << QStringLiteral("  No deposition: its chi/Q is the undepleted one and its D/Q "
                                    "is 0.")
                  << QString();
            f.keepTogether(about);
            continue;
        }
        // Every other group's entry from t.of is dereferenced without a check. The dispersion
        // tables must therefore hold depleted tables for each such group that depositionGroups
        // returns.
        const DepletedTables& tables = *t.of(group);
        // The group's description, with a blank line appended, leads the depleted chi/Q table so
        // that it prints with it. The D/Q table follows with no lead.
        f.sectorDistanceTable(
            valuesOf(
                QStringLiteral("Source %1, group %2: chi/Q depleted (s/m3)").arg(i + 1).arg(g + 1),
                t.distances, tables.chi[i]),
            about << QString());
        f.sectorDistanceTable(
            valuesOf(QStringLiteral("Source %1, group %2: D/Q (1/m2)").arg(i + 1).arg(g + 1),
                     t.distances, tables.deposition[i]));
    }
}

void weightedTotals(ResultFile& f, const PreparedInput& p, const ReleaseOrigins& origins,
                    const DispersionTables& t) {
    const ReleaseWeighted w = releaseWeighted(p, origins, t);
    QStringList lead =
        QStringList{QStringLiteral("RELEASE-WEIGHTED TOTAL OF ALL SOURCES AND NODES")} +
        wrapped(QStringLiteral("chi/Q and D/Q of every node and source, depleted and with decay "
                               "and growth in transit, weighted by the releases (Ci/y) of the node "
                               "from the source, each part of a node's release by its origin with "
                               "its own transit, as the air concentrations take them. A member "
                               "formed in the air goes on growing in flight from what left the "
                               "stack, so where members grow the weighted chi/Q can exceed the "
                               "undepleted one."),
                ResultFile::Width);
    // When the summed release is zero or negative, only the lead and a note are printed, kept
    // together, and no weighted tables follow.
    if (w.releases <= 0) {
        f.keepTogether(lead << QStringLiteral("No node has a release: there is no "
                                              "release-weighted total."));
        return;
    }
    // The total release is printed above the chi/Q table as part of its lead, followed by a blank
    // line.
    lead << labelled(QStringLiteral("Releases in all"),
                     Format(w.releases, "0.000E+00") +
                         QStringLiteral(" Ci/y, every node's parts from every source summed, the "
                                        "members formed in the stack included"))
         << QString();
    f.sectorDistanceTable(
        valuesOf(QStringLiteral("Release-weighted chi/Q (s/m3)"), t.distances, w.chi), lead);
    f.sectorDistanceTable(
        valuesOf(QStringLiteral("Release-weighted D/Q (1/m2)"), t.distances, w.deposition));
}

} // namespace

ResultFile chiReport(const PreparedInput& p, const ReleaseOrigins& origins,
                     const DispersionTables& t) {
    ResultFile f(ReportHeading::of(p.input), QStringLiteral("CHI/Q TABLES"));
    f.paragraph(QStringLiteral(
        "Sector-average Gaussian plume (as in Regulatory Guide 1.111 (1977)) with Briggs' "
        "open-country sigma_z (Gifford 1976), reflected at the ground and, for the classes A to "
        "D, at the lid, mixed uniformly below it once sigma_z exceeds 1.6 lid heights; summed "
        "over the stability classes of the wind that blows toward the receptor sector. Depleted "
        "tables hold dry deposition and washout without decay in transit; D/Q is the dry plus "
        "the wet deposition per unit release."));
    f.line();
    // All per-source tables come before the single weighted total, which covers every source at
    // once.
    for (int i = 0; i < p.sourceCount(); ++i)
        sourceTables(f, p, t, i);
    weightedTotals(f, p, origins, t);
    return f;
}

} // namespace models
