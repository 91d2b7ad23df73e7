#include "models/HandCase.h"

#include "models/Annuli.h"

#include <cmath>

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
    DepletedTables& d = t.depleted.emplace_back();
    d.chi << SectorTable::zero(2);
    d.deposition << SectorTable::zero(2);
    for (int s = 0; s < SectorCount; ++s)
        for (int k = 0; k < 2; ++k) {
            d.chi[0].at(s, k) = ChiOverQ * shape(s, k);
            d.deposition[0].at(s, k) = DOverQ * shape(s, k);
        }
    t.undepleted = d.chi;
    for (int j = 0; j < nodes.size(); ++j)
        t.nodeTables << 0;
}
