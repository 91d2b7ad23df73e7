/*
 * Writes the "GENERAL DATA" report of a prepared input. generalReport opens one ResultFile and has
 * each section writer append to it in a fixed order: run, site, distances, sources, agriculture,
 * nodes, ground build-up, coefficients, defaults, then the scope paragraph and the warnings. Free
 * text goes through heading, lines and paragraph. Blocks that should not split across pages go
 * through keepTogether, and tables through table, which takes a caption, notes and column heading
 * lines. Dataset values that may be blank pass through orBlank, so an empty field prints "(blank)"
 * rather than a number. warningsSection sits outside the anonymous namespace and so has external
 * linkage.
 */
#include "models/ChainNodeChecks.h"
#include "models/Defaults.h"
#include "models/GroundBuildUp.h"
#include "models/NodeNames.h"
#include "models/Pathways.h"
#include "models/PreparedInput.h"
#include "models/ReleaseOrigins.h"
#include "models/ReportedDoses.h"
#include "models/Reports.h"
#include "models/Units.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"

#include <algorithm>
#include <functional>

using namespace rt;

namespace models {

namespace {

// A Value that holds a number is formatted by the pattern with the unit appended; an empty one
// prints "(blank)" without the unit, so a blank field is never mistaken for 0.
QString orBlank(const Value& v, const QString& pattern, const QString& unit) {
    return v ? Format(*v, pattern) + unit : QStringLiteral("(blank)");
}

QString yesNo(bool yes) {
    return yes ? QStringLiteral("Yes") : QStringLiteral("No");
}

// The settings with which the save expands and builds up the chains, as the dataset's tag lines
// give them.
QString chainSettings(const InputDat& d) {
    QStringList problems; // none: Prestep has refused tags the save cannot write
    // With no limit from the tags, only the time step is reported.
    const std::optional<ChainLimit> limit = chainLimitOf(d, problems);
    // decayStep is kept as the text the dataset holds, so it is trimmed rather than formatted.
    QString text = QStringLiteral("time step %1 d").arg(Trim(d.decayStep));
    if (!limit) return text;
    // Two wordings follow. An extending limit reports both its limit and the further length it
    // goes on for below a listed nuclide. A plain limit reports only the most a chain may hold.
    return text + (limit->extends
                       ? QStringLiteral("; each chain stops after %1, the released nuclide "
                                        "counted, and goes on for %2 more below another nuclide "
                                        "of the list that it passes through")
                             .arg(nodesText(limit->limit), nodesText(limit->length))
                       : QStringLiteral("; chain length not limited (%1 at most)")
                             .arg(nodesText(limit->limit)));
}

void runSection(ResultFile& f, const InputDat& d) {
    f.heading({QStringLiteral("RUN")});
    f.lines(labelled(QStringLiteral("Run type"), d.populationRun
                                                     ? QStringLiteral("Population run")
                                                     : QStringLiteral("Individual run")));
    f.lines(labelled(QStringLiteral("Build-up time"),
                     orBlank(d.buildUpYears, QStringLiteral("0.0###"), QStringLiteral(" years"))));
    f.lines(labelled(QStringLiteral("Short decay time"),
                     orBlank(d.shortDecaySeconds, QStringLiteral("0.0###"), QStringLiteral(" s"))));
    f.lines(labelled(QStringLiteral("Decay chains"), chainSettings(d)));
    // The four output choices share one line, each printed as Yes or No.
    f.lines(labelled(QStringLiteral("Output choices"),
                     QStringLiteral("organ dose summaries %1, dose and risk factors %2, "
                                    "concentration tables %3, chi/Q tables %4")
                         .arg(yesNo(d.organDoses), yesNo(d.doseFactors),
                              yesNo(d.concentrationTable), yesNo(d.chiTable))));
    f.line();
}

void siteSection(ResultFile& f, const PreparedInput& p) {
    const InputDat& d = p.input;
    f.heading({QStringLiteral("SITE")});
    // Empty parts are dropped before joining, so blank fields leave no doubled or trailing
    // separators: the parts {"x", "", "y"} joined with ", " give "x, y".
    const auto joined = [](QStringList parts, const char* separator) {
        parts.removeAll(QString());
        return parts.join(QLatin1String(separator));
    };
    f.lines(labelled(QStringLiteral("Facility"), d.facility));
    f.lines(
        labelled(QStringLiteral("Address"),
                 joined({d.address1, d.address2, joined({d.city, d.state, d.zip}, " ")}, ", ")));
    f.lines(labelled(QStringLiteral("Source category, year"),
                     joined({d.sourceCategory, d.emissionYear}, ", ")));
    f.lines(labelled(QStringLiteral("Comments"), joined({d.comment1, d.comment2}, "; ")));
    f.lines(labelled(QStringLiteral("Wind file"), d.windPath));
    // The heading line read from the wind file follows under its path.
    f.lines(labelled(QString(), QStringLiteral("as INPUT.WND: ") + p.wind.heading));
    // A population file is reported only when the run prepared one.
    if (p.population) {
        f.lines(labelled(QStringLiteral("Population file"), d.populationPath));
        f.lines(labelled(QString(), QStringLiteral("as INPUT.POP: ") + p.population->heading));
    }
    f.lines(
        labelled(QStringLiteral("Weather"),
                 QStringLiteral("lid height %1, air temperature %2, precipitation %3, "
                                "absolute humidity %4")
                     .arg(orBlank(d.lidHeight, QStringLiteral("0"), QStringLiteral(" m")),
                          orBlank(d.temperature, QStringLiteral("0.00"), QStringLiteral(" K")),
                          orBlank(d.precipitation, QStringLiteral("0.00"), QStringLiteral(" cm/y")),
                          orBlank(d.humidity, QStringLiteral("0.00"), QStringLiteral(" g/m3")))));
    f.line();
}

void distanceSection(ResultFile& f, const PreparedInput& p) {
    // The annulus note follows the same test on p.population as the site section, telling whether
    // the rings are the file's or lie half-way between the distances.
    QStringList block{QStringLiteral("RECEPTOR DISTANCES AND THE ANNULI AROUND THEM"),
                      p.population ? QStringLiteral("  (annuli: the population file's rings)")
                                   : QStringLiteral("  (annuli: half-way between the distances)"),
                      QStringLiteral("       k  Distance (m)   Annulus from (m)   to (m)")};
    // annulusBounds holds one entry more than distances: row k prints bounds k and k+1. With three
    // distances, four bounds give three annuli.
    for (int k = 0; k < p.distances.size(); ++k)
        block << padLeft(QString::number(k + 1), 8) + fixed(p.distances[k], 0, 14) +
                     fixed(p.annulusBounds[k], 0, 19) + fixed(p.annulusBounds[k + 1], 0, 9);
    const InputDat& d = p.input;
    // Only an individual run names a place, in one of three ways: left for the run to find, a cell
    // inside the grid, or a cell outside it. The dataset's sector and distance count from 1, so 1
    // is taken off both for cellText.
    if (!d.populationRun)
        block << wrapped(QStringLiteral("  The individual: ") +
                             (d.locationLeftToRun()
                                  ? QStringLiteral("at the place of highest dose, which the run "
                                                   "finds")
                              : d.locationInGrid(p.distances.size())
                                  ? cellText(p, {d.locationSector - 1, d.locationDistance - 1})
                                  : QStringLiteral("sector %1, distance %2, outside the grid: "
                                                   "the run takes the cell of highest dose")
                                        .arg(d.locationSector)
                                        .arg(d.locationDistance)),
                         ResultFile::Width, 4);
    block << QString();
    // The distance table, its notes and the blank line after it are kept on one page.
    f.keepTogether(block);
}

void sourceSection(ResultFile& f, const InputDat& d) {
    const auto type = d.plumeType();
    // Area sources take no plume rise whatever the plume type. Otherwise the type picks the
    // wording, and any other type prints "none".
    const QString rise = d.areaSources                 ? QStringLiteral("none (area sources)")
                         : type == PlumeType::Buoyant  ? QStringLiteral("buoyant (Briggs)")
                         : type == PlumeType::Momentum ? QStringLiteral("momentum (Briggs)")
                         : type == PlumeType::Fixed    ? QStringLiteral("fixed, by class")
                                                       : QStringLiteral("none");
    // labelled yields a list of lines; only its first goes into the block.
    QStringList block{QStringLiteral("SOURCES"), labelled(QStringLiteral("Plume rise"), rise)[0],
                      d.areaSources ? QStringLiteral("  Source  Height (m)   Area (m2)")
                                    : QStringLiteral("  Source  Height (m)  Diameter (m)  Exit "
                                                     "velocity (m/s)  Heat release (cal/s)")};
    for (int i = 0; i < d.sources.size(); ++i) {
        const SourceLine& s = d.sources[i];
        QString row = padLeft(QString::number(i + 1), 8) +
                      padLeft(orBlank(s.height, QStringLiteral("0.00"), {}), 12) +
                      padLeft(orBlank(s.diameter, QStringLiteral("0.00"), {}), 14);
        // The exit velocity and heat release columns exist only for point sources, matching the
        // column heading chosen above.
        if (!d.areaSources)
            row += padLeft(orBlank(s.exitVelocity, QStringLiteral("0.000E+00"), {}), 21) +
                   padLeft(orBlank(s.heatRelease, QStringLiteral("0.000E+00"), {}), 22);
        block << row;
    }
    // The fixed rises print only when the fixed type applies to point sources, one column for each
    // entry of plumeGrid.
    if (type == PlumeType::Fixed && !d.areaSources) {
        QString grid = QStringLiteral("  Fixed rise (m), A to G:");
        for (const Value& v : d.plumeGrid)
            grid += padLeft(orBlank(v, QStringLiteral("0.0"), {}), 8);
        block << grid;
    }
    block << QString();
    f.keepTogether(block);
}

void agricultureSection(ResultFile& f, const InputDat& d) {
    // Each food's row prints its home-grown, area and imported fractions under the column heading
    // written below, blanks shown as "(blank)".
    const auto row = [](const char* food, const FoodFractions& x) {
        return padRight(QStringLiteral("  ") + QLatin1String(food), 14) +
               padLeft(orBlank(x.home, QStringLiteral("0.00"), {}), 12) +
               padLeft(orBlank(x.area, QStringLiteral("0.00"), {}), 10) +
               padLeft(orBlank(x.imported, QStringLiteral("0.00"), {}), 10);
    };
    f.keepTogether(
        {QStringLiteral("AGRICULTURE"),
         labelled(QStringLiteral("Food source scenario"), d.foodScenario)[0],
         QStringLiteral("                Home-grown      Area  Imported"),
         row("Vegetables", d.vegetables), row("Milk", d.milk), row("Meat", d.meat),
         labelled(QStringLiteral("Densities"),
                  QStringLiteral("beef cattle %1, milk cattle %2, land in vegetables %3")
                      .arg(orBlank(d.beefDensity, {}, {}), orBlank(d.milkDensity, {}, {}),
                           orBlank(d.vegetableDensity, {}, {})))[0],
         QString()});
}

// Each node's row of the node table: its identity, decay and removal rates, and its parents.
QList<QStringList> nodeRows(const QList<Node>& nodes) {
    QList<QStringList> rows;
    for (const Node& n : nodes) {
        // The chemical form is cut to 15 characters and padded to 16, so a long form still leaves
        // a space before the decay constant.
        QStringList block{QStringLiteral("  ") + padRight(n.name, 9) + padRight(n.type, 5) +
                          padRight(n.size, 6) + padRight(Left(n.chemicalForm, 15), 16) +
                          sci(n.decayConstant) + QStringLiteral("  ") + sci(n.depositionVelocity) +
                          QStringLiteral("  ") + sci(n.scavenging)};
        if (!n.parents.isEmpty()) {
            QStringList parents;
            // Each parent is named with its branching fraction. The list is wrapped at 78 columns,
            // and every line is then indented by 11 spaces so it sits under the node's row.
            for (const NodeParent& parent : n.parents)
                parents << nodeName(nodes, parent.node) + QStringLiteral(" (") +
                               Format(parent.fraction, "0.000E+00") + QLatin1Char(')');
            for (const QString& line :
                 wrapped(QStringLiteral("parents: ") + parents.join(QStringLiteral(", ")), 78, 9))
                block << Space(11) + line;
        }
        rows << block;
    }
    return rows;
}

// What the node table's notes say of the members in flight, radon-222's dose and where the
// nodes come from.
QStringList aboutTheNodes(const PreparedInput& p) {
    const QList<Node>& nodes = p.nodes.nodes;
    // The short decay time enters the text as a number; a blank one is written as 0.
    QStringList about = wrapped(
        QStringLiteral("  Members formed in the air keep growing on the way; each member is "
                       "removed only while airborne, at its own rates. In flight a node's own "
                       "release decays at its own constant. What a releasing ancestor forms of "
                       "it leaves the stack as its short-time line and goes on as the decay "
                       "equations of the chain carry it over the travel time t = distance / "
                       "wind speed, by a(%1 s + t) / a(%1 s): a is the node's activity per unit "
                       "activity of the ancestor, the Bateman solution over every path from the "
                       "ancestor with the branching fractions, %1 s the short decay time. So a "
                       "member formed in the air goes on growing in flight, and one in "
                       "equilibrium with a long-lived ancestor stays in it. Where every member "
                       "on those paths deposits and washes out as the node does, its dry and "
                       "wet depletion are the node's over the whole path; otherwise each "
                       "member's own dry and wet removal acts from where it forms (a depositing "
                       "member formed from a gas, a gas formed from a depositing parent), the "
                       "members' equations solved along the plume to a part in 10,000. Parents: "
                       "as the save's expansion of the nuclide blocks links the nodes.")
            .arg(CStr(p.input.shortDecaySeconds.value_or(0))),
        ResultFile::Width, 2);
    // The radon-222 note appears only when some node is radon-222.
    if (std::any_of(nodes.begin(), nodes.end(), [](const Node& n) { return isRadon222(n.name); }))
        about << wrapped(
            QStringLiteral("  Radon-222's dose is that of the short-lived progeny it forms, "
                           "breathed: at each place the equilibrium equivalent concentration of "
                           "the Po-218, Pb-214 and Bi-214 that radon-222 forms in the stack and "
                           "in flight, each removed at its own rates, gives its working level "
                           "and dose (the weights and the dose per exposure are among the "
                           "defaults, after the UNSCEAR 2000 Report, annex B). So the dose "
                           "follows how far the progeny have grown at the place. Where a "
                           "chain-length limit leaves them out below a radon-222 node, its own "
                           "concentration counts at the outdoor equilibrium factor instead (see "
                           "the warnings)."),
            ResultFile::Width, 2);
    // The thoron note appears when a node is radon-220, or when breathedWithoutDose holds for one.
    if (std::any_of(nodes.begin(), nodes.end(),
                    [](const Node& n) { return isRadon220(n.name) || breathedWithoutDose(n); }))
        about << wrapped(
            QStringLiteral("  Radon-220 (thoron) has no equilibrium-equivalent rule here: its "
                           "own inhalation coefficient is the dataset's, and the Pb-212 and "
                           "Bi-212 it forms are breathed with their own inhalation "
                           "coefficients. Po-216 and Po-212, which live below a second, have "
                           "none: their inhalation dose is negligible beside their parents' and "
                           "is taken as 0."),
            ResultFile::Width, 2);
    // This note appears when the nodes were not built from a chain section.
    if (!p.nodes.fromChainSection)
        about << wrapped(QStringLiteral("  The dataset holds radon-222 alone, for which the save "
                                        "writes no chain section: the nodes are those the save "
                                        "writes for radon-222 beside other nuclides, the members "
                                        "with the values of the program folder's nuclide library "
                                        "(NuclideLibrary.csv, NuclideClasses.csv)."),
                         ResultFile::Width, 2);
    return about;
}

// A table of an activity of every node by source, `value(node, source)`, with the notes under
// it.
void activityTable(ResultFile& f, const PreparedInput& p, const QString& caption,
                   const std::function<double(const Node&, int)>& value,
                   const QStringList& notes = {}) {
    const QList<Node>& nodes = p.nodes.nodes;
    QString heading = QStringLiteral("  Node     ");
    // Sources are numbered from 1 in the heading, while value receives indices from 0 to
    // sourceCount() - 1.
    for (int i = 1; i <= p.sourceCount(); ++i)
        heading += padLeft(QStringLiteral("Source %1").arg(i), 11);
    QList<QStringList> activities;
    for (int j = 0; j < nodes.size(); ++j) {
        QString row = QStringLiteral("  ") + padRight(nodes[j].name, 9);
        for (int i = 0; i < p.sourceCount(); ++i)
            row += QLatin1Char(' ') + sci(value(nodes[j], i));
        // Each node's row carries its identity lines, so the table keeps them with it.
        activities << (QStringList{row} << identityLines(nodes, j));
    }
    f.table({caption, {}, {heading}}, activities);
    // Notes are printed only when there are some, kept together beneath the table.
    if (!notes.isEmpty()) f.keepTogether(notes);
    f.line();
}

// The note under the releases naming the members whose lines print 0 while a release reaches
// them: the save's floor cuts what leaves the stack, and they form in flight.
QStringList formedInFlight(const PreparedInput& p) {
    const QList<Node>& nodes = p.nodes.nodes;
    // reached[j] marks node j as reached by a release. A node is named only when it is reached yet
    // every source's release line for it is exactly 0.
    const QList<bool> reached = releaseOriginsOf(p).released();
    QStringList members;
    for (int j = 0; j < nodes.size(); ++j)
        if (reached[j] && std::all_of(nodes[j].release.begin(), nodes[j].release.end(),
                                      [](double line) { return line == 0; }))
            members << nodeName(nodes, j);
    // With no such member the note is empty, so activityTable prints nothing under the releases.
    if (members.isEmpty()) return {};
    // agreeing picks the singular or plural form by the count of members. One member gives "prints
    // ... carries ... it forms ... its"; two or more give "print ... carry ... they form ...
    // their".
    return wrapped(QStringLiteral("  %1 %2 0 here, below the save's floor of 1E-09 Ci/y, yet %3 "
                                  "dose: %4 in flight from what %5 ancestors release, which the "
                                  "run follows.")
                       .arg(listed(members), agreeing(members, "prints", "print"),
                            agreeing(members, "carries", "carry"),
                            agreeing(members, "it forms", "they form"),
                            agreeing(members, "its", "their")),
                   ResultFile::Width, 2);
}

void nodeSection(ResultFile& f, const PreparedInput& p) {
    const QList<Node>& nodes = p.nodes.nodes;
    // The node table's notes are the aboutTheNodes paragraphs, set between the caption and the
    // column heading.
    f.table({QStringLiteral("NODES (%1, from the %2)")
                 .arg(nodes.size())
                 .arg(p.nodes.fromChainSection
                          ? QStringLiteral("chain section")
                          : QStringLiteral("nuclide blocks and the library's radon members")),
             aboutTheNodes(p),
             {QStringLiteral("  Node     Type Size  Chemical form    Decay (1/s)  v_d (m/s) Lambda "
                             "(1/s)")}},
            nodeRows(nodes));
    f.line();
    // Each node's release and build-up activity hold one entry per source, indexed by the source
    // number taken as size_t.
    activityTable(
        f, p, QStringLiteral("RELEASES (Ci/y) AFTER THE SHORT DECAY TIME"),
        [](const Node& n, int i) { return n.release[size_t(i)]; }, formedInFlight(p));
    activityTable(f, p,
                  QStringLiteral("THE CHAIN SECTION'S BUILD-UP ACTIVITY (Ci), TIME STEP %1 d")
                      .arg(Trim(p.input.decayStep)),
                  [](const Node& n, int i) { return n.buildUp[size_t(i)]; });
}

// How the ground's activity is built up, with each removal constant used.
void groundSection(ResultFile& f, const PreparedInput& p) {
    const QList<Node>& nodes = p.nodes.nodes;
    // removals[j] is node j's removal constant per day, in the order of the nodes.
    const QList<double> removals = surfaceRemovalsPerDay(p);
    QList<double> constants;
    QList<QStringList> byConstant;
    QStringList gases;
    for (int j = 0; j < nodes.size(); ++j) {
        // Nodes that do not deposit are gathered for the note after the constants.
        if (!deposits(nodes[j])) gases << nodeName(nodes, j);
        // Nodes are grouped by exactly equal removal constants, in order of first appearance:
        // removals {a, b, a} give the constants {a, b} with the nodes {n0, n2} and {n1}. Constants
        // that differ in any digit stay on separate lines.
        const qsizetype k = constants.indexOf(removals[j]);
        if (k < 0) {
            constants << removals[j];
            byConstant << QStringList{nodeName(nodes, j)};
        } else {
            byConstant[k] << nodeName(nodes, j);
        }
    }
    f.heading({QStringLiteral("GROUND BUILD-UP")});
    f.lines(labelled(QStringLiteral("Build-up time T"),
                     QStringLiteral("%1 years (%2 days)")
                         .arg(orBlank(p.input.buildUpYears, QStringLiteral("0.0###"), {}),
                              CStr(buildUpDays(p)))));
    f.paragraph(QStringLiteral("  Computed in continuous time: the ground's activity at the end of "
                               "T from the deposition of each depositing member with a release, "
                               "members formed in the air included, and of its depositing "
                               "ancestors, with decay, ingrowth by the branching fractions and "
                               "each member's own removal from the surface (the dataset's "
                               "LAMSUR). The time step serves only the chain section's build-up "
                               "activities, which the ground does not use."),
                2);
    f.heading({QStringLiteral("  Removal from the surface (1/d, 1/s), by node:")});
    // Each distinct constant prints once, per day and per second, followed by every node that uses
    // it.
    for (int k = 0; k < constants.size(); ++k)
        f.paragraph(QStringLiteral("    ") + Format(constants[k], "0.000E+00") +
                        QStringLiteral(" /d, ") +
                        Format(perDayToPerSecond(constants[k]), "0.000E+00") +
                        QStringLiteral(" /s: ") + byConstant[k].join(QStringLiteral(", ")),
                    6);
    // The gas note appears only when some node does not deposit, its wording matched to one or
    // several gases by agreeing.
    if (!gases.isEmpty())
        f.paragraph(QStringLiteral("  %1 not deposit: %2 own release puts nothing on the ground. "
                                   "What a deposited ancestor forms of %3 there (radon from "
                                   "radium) stays where it forms and decays, as the chain "
                                   "section's build-up takes it, and gives the ground-surface "
                                   "dose by %4; it takes no root uptake. The part that escapes "
                                   "from the soil to the air is not followed.")
                        .arg(listed(gases) + agreeing(gases, " does", " do"),
                             agreeing(gases, "its", "their"), agreeing(gases, "it", "them"),
                             agreeing(gases, "its own coefficient", "their own coefficients")),
                    2);
    f.line();
}

void coefficientSection(ResultFile& f, const PreparedInput& p) {
    const QString none = QStringLiteral("no value");
    const QList<Node>& nodes = p.nodes.nodes;
    QList<QStringList> rows;
    for (int j = 0; j < nodes.size(); ++j) {
        const Node& n = nodes[j];
        const NodeCoefficients& c = n.coefficients;
        // The source of an inhalation coefficient is shown only when there is one; a node without
        // one prints "no value" and no source.
        const QString from = !c.inhalation           ? QString()
                             : c.inhalationFromTable ? QStringLiteral(" table")
                                                     : QStringLiteral(" dataset");
        rows << (QStringList{QStringLiteral("  ") + padRight(n.name, 9) + padRight(n.type, 4) +
                             sci(c.inhalation, none) + padRight(from, 11) + QStringLiteral("   ") +
                             sci(c.airSubmersion, none) + QStringLiteral("       ") +
                             sci(c.groundSurface, none)}
                 << identityLines(nodes, j));
    }
    f.table({QStringLiteral("DOSE COEFFICIENTS (adult; program folder tables, else the dataset)"),
             {},
             {QStringLiteral("  Node     Type  Inhalation (Sv/Bq)   Air submersion   Ground "
                             "surface"),
              QStringLiteral("                                      (Sv m3/(Bq s))   (Sv "
                             "m2/(Bq s))")}},
            rows);
    f.line();
    rows.clear();
    bool specificActivity = false;
    // This second pass builds the food-chain table in the same node order, reusing rows after the
    // clear.
    for (int j = 0; j < nodes.size(); ++j) {
        const Node& n = nodes[j];
        // Tritium's and carbon-14's foods follow the specific activity of the air, whatever the
        // transfer factors.
        const bool bySpecific = bySpecificActivity(n);
        // Records whether any node takes foods by specific activity, which decides the note under
        // the table.
        specificActivity = specificActivity || bySpecific;
        // For tritium and carbon-14 every transfer column prints "sp. act."; other nodes print
        // their own factors or "no value".
        const auto transfer = [&](const std::optional<double>& value) {
            return bySpecific ? padLeft(QStringLiteral("sp. act."), 10) : sci(value, none);
        };
        rows << (QStringList{QStringLiteral("  ") + padRight(n.name, 9) +
                             sci(n.ingestionFactor, none) + Space(8) + transfer(n.pastureFactor) +
                             Space(3) + transfer(n.cropFactor) + Space(2) + transfer(n.milkFactor) +
                             Space(2) + transfer(n.meatFactor)}
                 << identityLines(nodes, j));
    }
    f.table({QStringLiteral("INGESTION AND FOOD-CHAIN VALUES (the dataset's)"),
             {},
             {QStringLiteral("  Node     Ingestion (Sv/Bq)   B_vs (dry)  B_vas (fresh)   F_m "
                             "(d/L)  F_f (d/kg)")}},
            rows);
    // The "sp. act." note is printed only when the table holds that mark.
    if (specificActivity)
        f.paragraph(QStringLiteral("  sp. act.: the vegetables, milk and meat of H-3 and C-14 "
                                   "follow the specific activity of tritiated water and carbon "
                                   "dioxide in the air (see the defaults), whatever the node's "
                                   "form, in place of B_vs, B_vas, F_m and F_f; what is eaten "
                                   "takes the ingestion coefficient above, what is breathed the "
                                   "inhalation coefficient of the node's own form and type."),
                    2);
    f.line();
}

void defaultsSection(ResultFile& f) {
    f.heading({QStringLiteral("DEFAULTS THE DATASET DOES NOT CARRY, WITH THEIR SOURCES")});
    // Every entry of defaults::entries() prints as what, value and source, with continuation lines
    // indented by 4.
    for (const defaults::Entry& e : defaults::entries())
        f.paragraph(QStringLiteral("  ") + e.what + QStringLiteral(": ") + e.value +
                        QStringLiteral(" (") + e.source + QStringLiteral(")"),
                    4);
    f.line();
}

} // namespace

ResultFile generalReport(const PreparedInput& p) {
    // The section calls below set the order in which the sections appear in the file.
    ResultFile f(ReportHeading::of(p.input), QStringLiteral("GENERAL DATA"));
    runSection(f, p.input);
    siteSection(f, p);
    distanceSection(f, p);
    sourceSection(f, p.input);
    agricultureSection(f, p.input);
    nodeSection(f, p);
    groundSection(f, p);
    coefficientSection(f, p);
    defaultsSection(f);
    // The scope heading and its paragraph are kept on one page.
    f.keepTogether(
        QStringList{QStringLiteral("SCOPE")} +
        wrapped(QStringLiteral("Continuous releases, annual averages, flat open terrain, no "
                               "building wake, area sources as points at their centre, one "
                               "particle size (the coefficients' 1 um), adults, effective dose "
                               "(committed 50-year dose for intakes) per year of release at the "
                               "end of the build-up time. The foods of tritium and carbon-14 "
                               "follow the specific activity of tritiated water and carbon "
                               "dioxide in the air whatever the form (HT and particulates as "
                               "well), which errs high; their inhalation takes the coefficient "
                               "of the form and type (HT's, not tritiated water's), their "
                               "external doses the external table's. Organically bound tritium "
                               "is not followed separately. "
                               "Progeny that grow in food between harvest and eating are not "
                               "followed. A gas formed on the ground from a deposited ancestor "
                               "(radon from radium) is taken to stay where it forms: the part "
                               "that escapes from the soil to the air is not followed. The "
                               "results are screening-grade estimates for a health "
                               "physicist, not a regulatory determination."),
                ResultFile::Width));
    f.line();
    // Warnings come last, after the scope.
    warningsSection(f, p);
    return f;
}

void warningsSection(ResultFile& f, const PreparedInput& p) {
    // The prepared input's warnings come first, followed by those pathwayWarnings gives for the
    // nodes.
    const QStringList warnings = p.warnings + pathwayWarnings(p.nodes);
    // The heading stays on the page of the first warning, and a page the list runs onto says
    // that it continues.
    QList<QStringList> items;
    for (const QString& warning : warnings)
        items << wrapped(QStringLiteral("  - ") + warning, ResultFile::Width, 4);
    // With no warnings, one "None." item still gives the heading a line to stand with.
    if (items.isEmpty()) items << QStringList{QStringLiteral("  None.")};
    f.table({QStringLiteral("WARNINGS"), {}, {}}, items);
}

} // namespace models
