#pragma once

#include "models/Exposure.h"

#include <QString>
#include <QStringList>

// What the dose and risk files report of an exposure: for an individual run the doses at the
// person's place (Sv/y), for a population run the collective doses (person-Sv/y); with the
// texts that stand where a dose was not computed.
namespace models {

struct PreparedInput;

class ReportedDoses {
public:
    // `atThePlace`: the doses at the place also for a population run.
    ReportedDoses(const PreparedInput& prepared, const Exposure& exposure, bool atThePlace = false);

    bool collective() const { return collective_; }
    // "Sv/y" or "person-Sv/y".
    QString unit() const;
    // The reported value of a table of doses.
    double of(const SectorTable& dose) const;

    // The node's dose by the pathway, absent where it was not computed.
    std::optional<double> of(int node, Pathway p) const;
    // The node's dose by every pathway computed.
    double ofNode(int node) const;
    double ofPathway(Pathway p) const;
    double ofIngestion() const;
    double total() const;

    // The node's dose by the pathway as a 10-column field: the number, "n/a" where it was not
    // computed, "in Rn-222" where radon-222's dose holds it.
    QString field(int node, Pathway p) const;

    // The place the doses of an individual are shown for, in words: "sector NNW, 750 m
    // (distance 2)", with its people for a population run.
    QString placeText() const;
    // How the place was chosen, in words.
    QString placeChoiceText() const;
    // The nodes that give 90 % of the total, largest first, each named as nodeName does with
    // its share: "U-234 45.1 %".
    QStringList ninetyPercent() const;
    // Per node whose dose by some pathway was not computed, named as nodeName does: "Fr-223:
    // vegetables, milk, meat".
    QStringList notComputed() const;
    // What the texts of field() that stand in this run mean.
    QString fieldNotes() const;

private:
    const PreparedInput& p_;
    const Exposure& e_;
    bool collective_;
    QList<std::array<std::optional<double>, PathwayCount>> byNode_; // the reported doses
};

// A cell in words, as the result files name one: "sector NNW, 750 m (distance 2)", "(ring 2)" for
// a population run.
QString cellText(const PreparedInput& prepared, const Cell& cell);

// A share of a total as "45.1 %", or "-" when the total is 0.
QString shareText(double part, double total);

// What the risk is and is not, as the dose and risk files state it.
QString riskStatement();

// The label of a table's row: indented by 2 in 10 columns.
QString rowLabel(const QString& text);
// A table's head: `label` in 10 columns, then each column's name right-aligned in 10.
QString columnHeads(const QString& label, const QStringList& columns);
// The heads of a table by pathway, then total and risk: "Inhaled", "Air" (air submersion),
// "Ground" (ground surface), "Vegetable", "Milk", "Meat", "Total", "Risk".
QString pathwayHeads(const QString& label);

} // namespace models
