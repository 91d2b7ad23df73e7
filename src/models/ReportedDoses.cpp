/*
 * Reduces a computed exposure to the numbers the reports print. For a run with a population that
 * is not asked for the place, that is the collective dose over the population grid; otherwise it
 * is the dose at the exposure's chosen cell. The constructor makes this choice once and reduces
 * each node's pathway doses then, so later sums read stored values. The free functions lay out the
 * shared text: the ten-character columns, the place wording, the percentage shares and the risk
 * statement.
 */
#include "models/ReportedDoses.h"

#include "models/Defaults.h"
#include "models/NodeNames.h"
#include "models/PreparedInput.h"
#include "models/ResultFile.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"

#include <algorithm>
#include <numeric>

using namespace rt;

namespace models {

ReportedDoses::ReportedDoses(const PreparedInput& prepared, const Exposure& exposure,
                             bool atThePlace)
    : p_(prepared), e_(exposure), collective_(prepared.population && !atThePlace) {
    for (const NodeExposure& n : e_.nodes) {
        // One entry per exposure node, in the same order; a pathway with no dose table stays an
        // empty optional.
        auto& doses = byNode_.emplace_back();
        for (Pathway p : Pathways)
            if (const std::optional<SectorTable>& dose = n.dose[size_t(p)])
                doses[size_t(p)] = of(*dose);
    }
}

QString ReportedDoses::unit() const {
    return collective_ ? QStringLiteral("person-Sv/y") : QStringLiteral("Sv/y");
}

double ReportedDoses::of(const SectorTable& dose) const {
    // The collective branch dereferences the population, which collective_ is only true with.
    return collective_ ? models::collective(dose, *p_.population)
                       : dose.at(e_.place.sector, e_.place.distance);
}

std::optional<double> ReportedDoses::of(int node, Pathway p) const {
    return byNode_[node][size_t(p)];
}

double ReportedDoses::ofNode(int node) const {
    double sum = 0;
    // Pathways not computed count as 0 in the node's sum.
    for (Pathway p : Pathways)
        sum += of(node, p).value_or(0);
    return sum;
}

double ReportedDoses::ofPathway(Pathway p) const {
    double sum = 0;
    for (int j = 0; j < e_.nodes.size(); ++j)
        sum += of(j, p).value_or(0);
    return sum;
}

double ReportedDoses::ofIngestion() const {
    // Ingestion is the sum of the vegetable, milk and meat pathways over all nodes.
    return ofPathway(Pathway::Vegetables) + ofPathway(Pathway::Milk) + ofPathway(Pathway::Meat);
}

double ReportedDoses::total() const {
    // Reduced from the exposure's own total table by the same rule, not summed from the node
    // values.
    return of(e_.total);
}

QString ReportedDoses::field(int node, Pathway p) const {
    // Inhalation held in radon's dose prints as a marker, padded to the ten-character column.
    if (p == Pathway::Inhalation && e_.nodes[node].inhalationInRadon)
        return padLeft(QStringLiteral("in Rn-222"), 10);
    // An empty optional prints as "n/a".
    return sci(of(node, p), QStringLiteral("n/a"));
}

QString cellText(const PreparedInput& p, const Cell& c) {
    // The distance is printed to whole metres and its index from 1, called a ring with a
    // population grid; e.g. the first distance of 500 m reads "500 m (ring 1)".
    return QStringLiteral("sector %1, %2 m (%3 %4)")
        .arg(sectorName(c.sector), Format(p.distances[c.distance], "0"),
             p.population ? QStringLiteral("ring") : QStringLiteral("distance"))
        .arg(c.distance + 1);
}

QString ReportedDoses::placeText() const {
    const Cell& c = e_.place;
    QString text = cellText(p_, c);
    if (p_.population)
        text += QStringLiteral(", %1 people")
                    .arg(Format(p_.population->people[size_t(c.sector)].value(c.distance), "0"));
    return text;
}

QString ReportedDoses::placeChoiceText() const {
    switch (e_.choice) {
    case PlaceChoice::Dataset:
        return QStringLiteral("the individual's location of the dataset");
    case PlaceChoice::HighestDose:
        // The highest-dose cell is chosen for one of two reasons: the dataset left its location as
        // 0 0, or its location lies outside the grid.
        return p_.input.locationLeftToRun()
                   ? QStringLiteral("the cell of highest dose (the dataset's location is 0 0)")
                   : QStringLiteral("the cell of highest dose (the dataset's location lies "
                                    "outside the grid)");
    case PlaceChoice::HighestInhabited:
        return QStringLiteral("the inhabited cell of highest dose");
    case PlaceChoice::NobodyLives:
        // NobodyLives leaves the switch to the return below it.
        break;
    }
    return QStringLiteral("the cell of highest dose (nobody lives in the grid)");
}

// Orders the nodes by summed dose, highest first (the stable sort keeps node order among ties),
// and lists them until 90 % of the total is reached. The test comes before each addition, so the
// node that crosses the mark is listed: with total 10 and nodes 6, 3, 1, it lists 6 (6 < 9), then
// 3, and stops at 9. A total that is zero, negative or NaN gives an empty list.
QStringList ReportedDoses::ninetyPercent() const {
    const double sum = total();
    QList<double> byNode;
    for (int j = 0; j < e_.nodes.size(); ++j)
        byNode << ofNode(j);
    QList<int> order(e_.nodes.size());
    std::iota(order.begin(), order.end(), 0);
    std::stable_sort(order.begin(), order.end(),
                     [&](int a, int b) { return byNode[a] > byNode[b]; });
    QStringList result;
    double reached = 0;
    for (int j : order) {
        if (!(sum > 0) || reached >= 0.9 * sum) break;
        reached += byNode[j];
        result << nodeName(p_.nodes.nodes, j) + QLatin1Char(' ') + shareText(byNode[j], sum);
    }
    return result;
}

QStringList ReportedDoses::notComputed() const {
    QStringList result;
    for (int j = 0; j < e_.nodes.size(); ++j) {
        QStringList pathways;
        for (Pathway p : Pathways)
            if (!e_.nodes[j].dose[size_t(p)]) pathways << pathwayName(p);
        if (!pathways.isEmpty())
            result << nodeName(p_.nodes.nodes, j) + QStringLiteral(": ") +
                          pathways.join(QStringLiteral(", "));
    }
    return result;
}

QString ReportedDoses::fieldNotes() const {
    QStringList notes;
    // Each note appears only when its marker or case occurs in the table.
    if (!notComputed().isEmpty())
        notes << QStringLiteral("\"n/a\": not computed, the nuclide has no value the pathway "
                                "needs.");
    if (std::any_of(e_.nodes.begin(), e_.nodes.end(),
                    [](const NodeExposure& n) { return n.inhalationInRadon; }))
        notes << QStringLiteral("\"in Rn-222\": held in radon-222's dose by its working level.");
    QStringList shortLived;
    for (int j = 0; j < e_.nodes.size(); ++j)
        if (breathedWithoutDose(p_.nodes.nodes[j])) shortLived << nodeName(p_.nodes.nodes, j);
    if (!shortLived.isEmpty())
        notes << QStringLiteral("Inhaled %1: 0, as %2 below a second (see the general data).")
                     .arg(listed(shortLived), agreeing(shortLived, "it lives", "they live"));
    return notes.join(QLatin1Char(' '));
}

QString shareText(double part, double total) {
    // One decimal place, e.g. 1 of 4 gives "25.0 %"; a total that is not positive gives "-".
    return total > 0 ? Format(100 * part / total, "0.0") + QStringLiteral(" %")
                     : QStringLiteral("-");
}

QString rowLabel(const QString& text) {
    // Labels are indented two spaces and padded to ten characters, the width of every column.
    return padRight(QStringLiteral("  ") + text, 10);
}

QString columnHeads(const QString& label, const QStringList& columns) {
    QString heads = rowLabel(label);
    for (const QString& column : columns)
        heads += padLeft(column, 10);
    return heads;
}

QString pathwayHeads(const QString& label) {
    return columnHeads(label,
                       {QStringLiteral("Inhaled"), QStringLiteral("Air"), QStringLiteral("Ground"),
                        QStringLiteral("Vegetable"), QStringLiteral("Milk"), QStringLiteral("Meat"),
                        QStringLiteral("Total"), QStringLiteral("Risk")});
}

QString riskStatement() {
    // The risk coefficient is written in scientific notation with a two-digit exponent.
    return QStringLiteral("Risk is the lifetime detriment of the dose, %1 per Sv (ICRP Publication "
                          "103: cancer 5.5E-02 and heritable effects 0.2E-02, for the whole "
                          "population). Risk coefficients describe populations, not one person: "
                          "the risk of a dose is the expected number of cases among many people "
                          "who each receive it, not a prediction for any one of them.")
        .arg(Format(defaults::RiskPerSievert, "0.0E+00"));
}

} // namespace models
