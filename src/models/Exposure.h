#pragma once

#include "models/DispersionTables.h"
#include "models/Pathways.h"

#include <QList>
#include <QStringList>

#include <array>
#include <optional>

// Summex's computation: from the prepared input and the dispersion tables, per node and
// receptor cell, the concentrations in air, of the deposition, on the ground and in food, and the
// adult's annual effective dose by pathway; the dose by source; the total; and the place the
// result files report on.
namespace models {

struct PreparedInput;
struct PopulationInput;

// A receptor cell: the sector from the source toward it (0 north, 1 north-north-west, ...) and
// the distance's index.
struct Cell {
    int sector = 0, distance = 0;
    bool operator==(const Cell&) const = default;
};

// The foods of the model: crops (leafy vegetables and produce, Bq/kg fresh), pasture (Bq/kg
// dry), milk (Bq/L) and meat (Bq/kg).
enum class Food { Crops, Pasture, Milk, Meat };
constexpr int FoodCount = 4;

struct NodeExposure {
    SectorTable air;        // Bq/m3
    SectorTable deposition; // Bq/(m2 s)
    SectorTable ground;     // Bq/m2 at the end of the build-up time
    // By food, where its values are given: the concentration by cell and its mean over the area,
    // weighted by the annuli's areas.
    std::array<std::optional<SectorTable>, FoodCount> food;
    std::array<double, FoodCount> areaMean{};
    // Sv/y by pathway, where computed.
    std::array<std::optional<SectorTable>, PathwayCount> dose;
    // The node's inhalation dose is held in radon-222's.
    bool inhalationInRadon = false;
    // Of a radon-222 node: the equilibrium equivalent concentration (Bq/m3) of the short-lived
    // progeny it forms, which its working level and dose take; and those of Po-218, Pb-214 and
    // Bi-214 that the run does not follow below it, where it is its own concentration at the
    // outdoor equilibrium factor.
    std::optional<SectorTable> equilibriumEquivalent;
    QStringList progenyNotFollowed;

    // Whether any of the node is in the air of some cell.
    bool inAir() const;
};

// How the place the result files report on was found.
enum class PlaceChoice {
    Dataset,          // the individual's location of the dataset
    HighestDose,      // the cell of highest total dose (location 0 0 or outside the grid)
    HighestInhabited, // a population run: the inhabited cell of highest total dose
    NobodyLives,      // a population run without people: the cell of highest total dose
};

// What one nuclide's own release gives: its nuclide blocks' release (before the short decay
// time) and the dose of every node it grows into, in the air and on the ground, itself included.
struct ReleasedDose {
    double released = 0; // Ci/y over the sources
    // Sv/y by pathway, summed over the nodes it reaches where computed for them; none where no
    // node computed it.
    std::array<std::optional<SectorTable>, PathwayCount> dose;
    QList<int> nodes; // the nodes it reaches
};

struct Exposure {
    QList<NodeExposure> nodes;
    // By node: what a node with a release of its own in the nuclide list gives, none for the
    // others; only when the dataset asks for the factors.
    QList<std::optional<ReleasedDose>> released;
    // Sv/y by source and pathway, summed over the nodes whose dose was computed.
    QList<std::array<SectorTable, PathwayCount>> bySource;
    SectorTable total; // Sv/y, every node and pathway computed
    bool radonInRun = false;
    Cell place;
    PlaceChoice choice = PlaceChoice::HighestDose;
};

Exposure computeExposure(const PreparedInput& prepared, const DispersionTables& tables);

// The collective dose of a table of doses: the sum over cells of people x dose.
double collective(const SectorTable& dose, const PopulationInput& population);

} // namespace models
