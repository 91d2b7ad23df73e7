#pragma once

#include <QString>
#include <QStringList>

#include <array>

// The pathways of the adult's dose and what each needs of a node: a pathway whose value the
// nuclide library or the program folder's tables do not give (no public source gives one) is not
// computed for that node, and the result files say so. A soil-to-plant factor is not needed:
// without one the root uptake is left out and the deposition on the plants still counts.
namespace models {

struct Node;
struct NodeTable;

enum class Pathway { Inhalation, AirSubmersion, GroundSurface, Vegetables, Milk, Meat };
constexpr int PathwayCount = 6;
constexpr std::array<Pathway, PathwayCount> Pathways{Pathway::Inhalation,    Pathway::AirSubmersion,
                                                     Pathway::GroundSurface, Pathway::Vegetables,
                                                     Pathway::Milk,          Pathway::Meat};

// "inhalation", "air submersion", "ground surface", "vegetables", "milk", "meat".
QString pathwayName(Pathway p);

// Tritium and carbon-14 reach vegetation, milk and meat by the specific activity models, not by
// transfer factors.
bool isTritium(const QString& nuclide);
bool isCarbon14(const QString& nuclide);
bool bySpecificActivity(const Node& node);
// Tritium not in the form of tritiated water (HT) and carbon-14 not as carbon dioxide
// (particulates): their foods, which the models take as tritiated water's and carbon dioxide's,
// err high.
bool foodsErrHigh(const Node& node);

bool isRadon222(const QString& nuclide);
// Po-218, Pb-214, At-218, Bi-214 and Po-214: radon-222's dose by its working level holds theirs
// by inhalation where radon-222 forms them.
bool isShortLivedRadonProgeny(const QString& nuclide);
// The short-lived progeny of radon-222 whose concentrations give its equilibrium equivalent
// concentration, and what a becquerel per cubic metre of a nuclide adds to it: 0.105 of Po-218,
// 0.516 of Pb-214, 0.379 of Bi-214, 0 of any other.
constexpr std::array<const char*, 3> WeighedRadonProgeny{"Po-218", "Pb-214", "Bi-214"};
double equilibriumEquivalentWeight(const QString& nuclide);

bool isRadon220(const QString& nuclide);
// Radon-220 has no equilibrium-equivalent rule here: the Pb-212 and Bi-212 it forms are breathed
// with their own inhalation coefficients, and Po-216 and Po-212, which live below a second, have
// none (no source gives one), their dose being negligible beside their parents'. Whether the
// node is one of these two without a coefficient: its inhalation dose is then a computed 0,
// which needs no value.
bool breathedWithoutDose(const Node& node);

// Whether the food of an ingestion pathway holds nothing of the node when it is eaten: crops
// are eaten 14 days after harvest, milk drunk a day after milking, meat eaten 20 days after
// slaughter (pasture is eaten by the animals alone), and of what a member that lives seconds or
// less (Po-214, At-218) took up nothing is left by then; the models follow no progeny that
// grows in a food in between. Its dose by that food is then a computed 0, whatever
// its coefficient and transfer factors. False for every other pathway.
bool emptyWhenEaten(const Node& node, Pathway p);

// The values the node lacks for the pathway's dose, as the dataset and the tables name them;
// empty when the dose can be computed, a food empty when eaten needing none. `inhalationInRadon`:
// radon-222's dose holds the node's by inhalation (ReleaseOrigins.h).
QStringList missingFor(const Node& node, Pathway p, bool inhalationInRadon);

// The plants ("crops", "pasture") whose root uptake of the node is left out for want of a
// soil-to-plant factor while a dose that eats them is computed; none for a gas, which takes no
// root uptake.
QStringList rootUptakeLeftOut(const Node& node);

// What the result files warn of beyond the input's own warnings: root uptake left out, the
// dataset's F_m and F_f of tritium and carbon-14, which their specific activity models do not
// use, and a radon-222 inhalation coefficient that the dose by the working level does not use.
QStringList pathwayWarnings(const NodeTable& table);

} // namespace models
