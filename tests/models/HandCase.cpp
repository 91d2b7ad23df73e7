/*
 * Builds a prepared input and dispersion tables by hand for tests of the exposure computation. The
 * constructor copies the given nodes, gives each a chain line, and fills one chi/Q and one D/Q
 * table from shape(s, k). Every depletion the nodes require gets those same tables, which tablesOf
 * then finds by depletion.
 */
#include "models/HandCase.h"

#include "models/Annuli.h"
#include "models/DispersionComputation.h"
#include "models/ReleaseOrigins.h"

#include <cmath>
#include <stdexcept>

using namespace models;

Node HandCase::caesium() {
    Node n;
    n.name = "Cs-137";
    n.release[0] = n.listedRelease[0] = 1;
    n.decayConstant = std::log(2) / (30.08 * SecondsPerYear);
    n.depositionVelocity = 0.01;
    n.coefficients.inhalation = 4.6e-9;
    n.coefficients.airSubmersion = 3.89e-16;
    n.coefficients.groundSurface = 7.85e-18;
    n.ingestionFactor = 1.3e-8;
    n.pastureFactor = 1;
    n.cropFactor = 0.04;
    n.milkFactor = 0.01;
    n.meatFactor = 0.05;
    return n;
}

// The 500 s matches the constructor's shortDecaySeconds; for Cs-137, lambda x 500 is about
// 3.7E-07, so the factor is nearly 1.
double HandCase::leaving(const Node& n) {
    return std::exp(-n.decayConstant * 500);
}

HandCase::HandCase(const QList<Node>& nodes) {
    p.input.sources << SourceLine{};
    p.input.buildUpYears = 10;
    p.input.shortDecaySeconds = 500;
    p.input.humidity = 8;
    p.input.vegetables = p.input.milk = p.input.meat = FoodFractions{1, 0, 0};
    p.distances = {500, 1500};
    p.annulusBounds = midpointBounds(p.distances);
    p.input.hasChainSection = p.nodes.fromChainSection = true;
    p.nodes.nodes = nodes;
    for (const Node& n : nodes) { // the chain nodes: the soil's removal of 2 % a year
        NuclideLines& lines = p.input.chainNodes.emplace_back();
        lines.name = n.name;
        lines.surfaceRemoval = 0.02 / DaysPerYear;
    }
    t.distances = p.distances;
    // Two columns, one per distance. For example, sector 2 at k = 1 gets chi/Q 1E-06 x 3 / 2 =
    // 1.5E-06.
    SectorTable chi = SectorTable::zero(2), deposition = SectorTable::zero(2);
    for (int s = 0; s < SectorCount; ++s)
        for (int k = 0; k < 2; ++k) {
            chi.at(s, k) = ChiOverQ * shape(s, k);
            deposition.at(s, k) = DOverQ * shape(s, k);
        }
    t.undepleted << chi;
    // Each depletion gets the undepleted chi table, so no part decays, grows or depletes in
    // transit.
    for (const Depletion& depletion : requiredDepletions(p, releaseOriginsOf(p)))
        t.depleted << DepletedTables{depletion, {chi}, {deposition}};
}

// This is a linear search by the depletion the node's part takes. It throws std::logic_error if no
// table matches, for example after a test removes one.
DepletedTables& HandCase::tablesOf(int j, const Transit& transit) {
    for (DepletedTables& tables : t.depleted)
        if (tables.depletion == depletionOf(p, j, transit)) return tables;
    throw std::logic_error("no such tables");
}
