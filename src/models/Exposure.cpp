#include "models/Exposure.h"

#include "models/DispersionComputation.h"
#include "models/Doses.h"
#include "models/FoodChain.h"
#include "models/GroundBuildUp.h"
#include "models/PreparedInput.h"
#include "models/ReleaseOrigins.h"
#include "models/Units.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <functional>
#include <stdexcept>

namespace models {

namespace {

using Values = std::vector<double>; // by cell, as SectorTable holds them
using Doses = std::array<std::optional<Values>, PathwayCount>;

void add(Values& sum, const Values& values, double scale = 1) {
    for (size_t c = 0; c < sum.size(); ++c)
        sum[c] += scale * values[c];
}

// Adds the doses that were computed; a pathway computed for neither stays absent.
void add(Doses& sum, const Doses& doses, size_t cells) {
    for (size_t k = 0; k < doses.size(); ++k) {
        if (!doses[k]) continue;
        if (!sum[k]) sum[k] = Values(cells);
        add(*sum[k], *doses[k]);
    }
}

// The weight of each cell in the area's mean: its share of the annuli's area.
Values areaWeights(const QList<double>& bounds) {
    const int distances = int(bounds.size()) - 1;
    Values weights(size_t(SectorCount * distances));
    double total = 0;
    for (int k = 0; k < distances; ++k)
        total += SectorCount * (bounds[k + 1] * bounds[k + 1] - bounds[k] * bounds[k]);
    for (int s = 0; s < SectorCount; ++s)
        for (int k = 0; k < distances; ++k)
            weights[size_t(s * distances + k)] =
                (bounds[k + 1] * bounds[k + 1] - bounds[k] * bounds[k]) / total;
    return weights;
}

double weightedMean(const Values& values, const Values& weights) {
    double mean = 0;
    for (size_t c = 0; c < values.size(); ++c)
        mean += weights[c] * values[c];
    return mean;
}

// One node's concentrations from one source, or from all.
struct Concentrations {
    explicit Concentrations(size_t cells = 0) : air(cells), deposition(cells), ground(cells) {}

    Values air, deposition, ground; // Bq/m3, Bq/(m2 s), Bq/m2
    // The air whose inhalation the node's dose counts, where it is less than all of it: that of
    // radon's short-lived progeny apart from what a radon-222 node forms.
    std::optional<Values> breathed;
    // Of a radon-222 node: the equilibrium equivalent concentration its dose takes, Bq/m3.
    std::optional<Values> equilibriumEquivalent;
};

struct Foods {
    std::array<std::optional<Values>, FoodCount> local;
    std::array<double, FoodCount> mean{};
};

// What the computation of every node shares.
class Computation {
public:
    Computation(const PreparedInput& p, const DispersionTables& t, const ReleaseOrigins& origins)
        : p_(p), cells_(size_t(SectorCount * p.distances.size())),
          weights_(areaWeights(p.annulusBounds)), ground_(groundBuildUp(p, origins.released())) {
        const QList<Node>& nodes = p.nodes.nodes;
        for (int j = 0; j < nodes.size(); ++j) {
            radonInRun_ = radonInRun_ || isRadon222(nodes[j].name);
            inhalationInRadon_ << origins.inhalationInRadon(j);
            progenyNotFollowed_ << origins.radonProgenyNotFollowed(j);
            if (equilibriumEquivalentWeight(nodes[j].name) > 0) weighed_ << j;
            QHash<int, const DepletedTables*>& tables = tables_.emplace_back();
            for (int transit : origins.transitsOf(j)) {
                const DepletedTables* found = t.of(depletionOf(p, j, origins.transits()[transit]));
                if (!found)
                    throw std::logic_error("the dispersion tables lack a transit of a node");
                tables.insert(transit, found);
            }
        }
    }

    bool radonInRun() const { return radonInRun_; }
    bool inhalationInRadon(int j) const { return inhalationInRadon_[j]; }
    const QStringList& progenyNotFollowed(int j) const { return progenyNotFollowed_[j]; }

    // The node's concentrations from source i for the releases `r`: in the air and of the
    // deposition each part of its release depleted with its own decay in transit; on the
    // ground its own and each depositing ancestor's deposition grown into it (Ci/y x 1/m2 x y).
    Concentrations fromSource(int j, int i, const NodeReleases& r) const {
        const QList<ReleasePart>& parts = r[j][size_t(i)];
        Concentrations c(cells_);
        const bool partlyInRadon = isShortLivedRadonProgeny(p_.nodes.nodes[j].name) &&
                                   std::any_of(parts.begin(), parts.end(),
                                               [](const ReleasePart& x) { return x.radon >= 0; });
        if (partlyInRadon) c.breathed.emplace(cells_);
        for (const ReleasePart& part : parts) {
            const DepletedTables& tables = *tables_[j].value(part.transit);
            const double rate = part.release * BqPerCi / SecondsPerYear; // Bq/s
            add(c.air, tables.chi[i].values, rate);
            add(c.deposition, tables.deposition[i].values, rate);
            if (partlyInRadon && part.radon < 0) add(*c.breathed, tables.chi[i].values, rate);
        }
        if (isRadon222(p_.nodes.nodes[j].name))
            c.equilibriumEquivalent = equilibriumEquivalent(j, i, r, c.air);
        for (const GroundTerm& term : ground_[j])
            for (const ReleasePart& part : r[term.ancestor][size_t(i)]) {
                const double scale = part.release * BqPerCi * term.factor;
                if (scale == 0) continue;
                const Values& perRelease =
                    tables_[term.ancestor].value(part.transit)->deposition[i].values;
                for (size_t cell = 0; cell < cells_; ++cell)
                    c.ground[cell] += scale * perRelease[cell];
            }
        return c;
    }

    // Radon-222 node j's equilibrium equivalent concentration from source i for the releases
    // `r`: of the parts of its short-lived progeny formed through it, each as the air takes it;
    // where the run does not follow them, its own air `air` at the outdoor equilibrium factor.
    Values equilibriumEquivalent(int j, int i, const NodeReleases& r, const Values& air) const {
        Values eec(cells_);
        if (!progenyNotFollowed_[j].isEmpty()) {
            add(eec, air, defaults::RadonEquilibriumFactor);
            return eec;
        }
        for (int k : weighed_)
            for (const ReleasePart& part : r[k][size_t(i)])
                if (part.radon == j)
                    add(eec, tables_[k].value(part.transit)->chi[i].values,
                        equilibriumEquivalentWeight(p_.nodes.nodes[k].name) * part.release *
                            BqPerCi / SecondsPerYear);
        return eec;
    }

    // The share c when the releases `r` that reach the node, in the air and on the ground, are
    // all c times the run's own `whole`, part by part: its doses are then c times the run's.
    std::optional<double> uniformShare(int j, const NodeReleases& r,
                                       const NodeReleases& whole) const {
        std::optional<double> share;
        bool uniform = true;
        const auto compare = [&](double part, double wholePart) {
            if (!(wholePart > 0) || !uniform) return;
            const double c = part / wholePart;
            if (!share) share = c;
            uniform = std::abs(c - *share) <= 1e-12 * *share;
        };
        const auto compareNode = [&](int node) {
            for (size_t i = 0; i < MaxSources; ++i)
                for (const ReleasePart& w : whole[node][i]) {
                    const auto part = std::find_if(
                        r[node][i].begin(), r[node][i].end(), [&](const ReleasePart& x) {
                            return x.transit == w.transit && x.radon == w.radon;
                        });
                    compare(part != r[node][i].end() ? part->release : 0, w.release);
                }
        };
        compareNode(j);
        for (const GroundTerm& term : ground_[j])
            compareNode(term.ancestor);
        // Radon's dose takes the air of the progeny it forms.
        if (isRadon222(p_.nodes.nodes[j].name))
            for (int k : weighed_)
                compareNode(k);
        return uniform ? share : std::nullopt;
    }

    // Whether the releases `r` bring the node anything, in the air or on the ground.
    bool reaches(int j, const NodeReleases& r) const {
        const auto releases = [&](int node) {
            return std::any_of(r[node].begin(), r[node].end(), [](const QList<ReleasePart>& x) {
                return std::any_of(x.begin(), x.end(),
                                   [](const ReleasePart& part) { return part.release > 0; });
            });
        };
        return releases(j) ||
               std::any_of(ground_[j].begin(), ground_[j].end(),
                           [&](const GroundTerm& t) { return releases(t.ancestor); });
    }

    // How a node reaches the foods: its plants' uptake (the deposition on them and, where the
    // library gives a soil-to-plant factor, the root uptake) and the animals' transfer from
    // pasture; or, for tritium and carbon-14, every food's concentration per Bq/m3 of air by the
    // specific activity models.
    struct FoodModel {
        std::optional<std::array<double, FoodCount>> perAir;
        Uptake crops, pasture;
        std::optional<double> milk, meat; // per Bq/kg dry pasture
    };

    FoodModel foodModelOf(const Node& n) const {
        FoodModel m;
        const double lambda = n.decayConstant * SecondsPerDay;
        if (isTritium(n.name)) {
            const double humidity = p_.input.humidity.value_or(0);
            const double crops = tritiumInVegetation(1, humidity);
            m.perAir = {crops, dryPasture(crops), tritiumInMilk(1, humidity, lambda),
                        tritiumInMeat(1, humidity, lambda)};
            return m;
        }
        if (isCarbon14(n.name)) {
            const double crops = carbon14InVegetation(1);
            m.perAir = {crops, dryPasture(crops), carbon14InMilk(1, lambda),
                        carbon14InMeat(1, lambda)};
            return m;
        }
        // A gas on the ground takes no root uptake, whatever factor its element has.
        const bool roots = deposits(n);
        m.crops = uptake(Crops, lambda, roots ? n.cropFactor : std::nullopt);
        m.pasture = uptake(Pasture, lambda, roots ? n.pastureFactor : std::nullopt);
        // Milk and meat that hold nothing when eaten are 0 whatever their transfer factor.
        if (n.milkFactor || emptyWhenEaten(n, Pathway::Milk))
            m.milk = milkPerPasture(n.milkFactor.value_or(0), lambda);
        if (n.meatFactor || emptyWhenEaten(n, Pathway::Meat))
            m.meat = meatPerPasture(n.meatFactor.value_or(0), lambda);
        return m;
    }

    Foods foodsOf(const FoodModel& m, const Concentrations& c) const {
        Foods f;
        if (m.perAir) {
            for (size_t k = 0; k < FoodCount; ++k) {
                Values& v = f.local[k].emplace(cells_);
                for (size_t cell = 0; cell < cells_; ++cell)
                    v[cell] = (*m.perAir)[k] * c.air[cell];
            }
        } else {
            const auto plant = [&](const Uptake& model) {
                Values v(cells_);
                for (size_t cell = 0; cell < cells_; ++cell)
                    v[cell] = model.of(c.deposition[cell] * SecondsPerDay, c.ground[cell]);
                return v;
            };
            f.local[size_t(Food::Crops)] = plant(m.crops);
            const Values& pasture = *(f.local[size_t(Food::Pasture)] = plant(m.pasture));
            const auto animal = [&](const std::optional<double>& perPasture, Food food) {
                if (!perPasture) return;
                Values v(cells_);
                for (size_t cell = 0; cell < cells_; ++cell)
                    v[cell] = *perPasture * pasture[cell];
                f.local[size_t(food)] = std::move(v);
            };
            animal(m.milk, Food::Milk);
            animal(m.meat, Food::Meat);
        }
        for (int k = 0; k < FoodCount; ++k)
            if (f.local[size_t(k)]) f.mean[size_t(k)] = weightedMean(*f.local[size_t(k)], weights_);
        return f;
    }

    // The node's doses by pathway, none where the node lacks what a pathway needs.
    std::array<std::optional<Values>, PathwayCount> dosesOf(int j, const Concentrations& c,
                                                            const Foods& f) const {
        const Node& n = p_.nodes.nodes[j];
        std::array<std::optional<Values>, PathwayCount> dose;
        const auto per = [&](Pathway p, auto value) {
            if (!missingFor(n, p, inhalationInRadon_[j]).isEmpty()) return;
            Values v(cells_);
            for (size_t cell = 0; cell < cells_; ++cell)
                v[cell] = value(cell);
            dose[size_t(p)] = std::move(v);
        };
        const bool byRadon = isRadon222(n.name);
        // Held in radon-222's, or of Po-216 and Po-212, which live below a second: none.
        const bool noneOfItsOwn = inhalationInRadon_[j] || breathedWithoutDose(n);
        const Values& breathed = c.breathed ? *c.breathed : c.air;
        per(Pathway::Inhalation, [&](size_t cell) {
            return byRadon        ? radonDose((*c.equilibriumEquivalent)[cell])
                   : noneOfItsOwn ? 0.0
                                  : inhalationDose(breathed[cell], *n.coefficients.inhalation);
        });
        per(Pathway::AirSubmersion,
            [&](size_t cell) { return externalDose(c.air[cell], *n.coefficients.airSubmersion); });
        per(Pathway::GroundSurface, [&](size_t cell) {
            return externalDose(c.ground[cell], *n.coefficients.groundSurface);
        });
        const InputDat& d = p_.input;
        const auto eaten = [&](Food food, const FoodFractions& fractions, double perYear) {
            return [&, food, perYear](size_t cell) {
                const double concentration =
                    fractions.home.value_or(0) * (*f.local[size_t(food)])[cell] +
                    fractions.area.value_or(0) * f.mean[size_t(food)];
                // No coefficient only where the food holds nothing when eaten (emptyWhenEaten).
                return perYear * concentration * n.ingestionFactor.value_or(0);
            };
        };
        per(Pathway::Vegetables, eaten(Food::Crops, d.vegetables, defaults::VegetablesPerYear));
        per(Pathway::Milk, eaten(Food::Milk, d.milk, defaults::MilkPerYear));
        per(Pathway::Meat, eaten(Food::Meat, d.meat, defaults::MeatPerYear));
        return dose;
    }

    // The node's doses from every source for the releases `r`, summed over the sources; each
    // source's doses go to `perSource` and the concentrations, summed, to `all`.
    Doses overSources(int j, const NodeReleases& r, Concentrations& all,
                      const std::function<void(int, const Doses&)>& perSource) const {
        const FoodModel model = foodModelOf(p_.nodes.nodes[j]);
        all = Concentrations(cells_);
        Doses dose;
        for (int i = 0; i < p_.sourceCount(); ++i) {
            const Concentrations c = fromSource(j, i, r);
            add(all.air, c.air);
            add(all.deposition, c.deposition);
            add(all.ground, c.ground);
            if (c.equilibriumEquivalent) {
                if (!all.equilibriumEquivalent) all.equilibriumEquivalent.emplace(cells_);
                add(*all.equilibriumEquivalent, *c.equilibriumEquivalent);
            }
            const Doses fromSource = dosesOf(j, c, foodsOf(model, c));
            if (perSource) perSource(i, fromSource);
            add(dose, fromSource, cells_);
        }
        return dose;
    }

    int distances() const { return int(p_.distances.size()); }

private:
    const PreparedInput& p_;
    const size_t cells_;
    const Values weights_;
    const QList<QList<GroundTerm>> ground_;
    bool radonInRun_ = false;
    QList<bool> inhalationInRadon_;
    QList<QStringList> progenyNotFollowed_; // by node: ReleaseOrigins::radonProgenyNotFollowed
    QList<int> weighed_; // the nodes whose air gives radon's equilibrium equivalent concentration
    // By node: the tables of each transit of its parts (ReleaseOrigins::transits()).
    QList<QHash<int, const DepletedTables*>> tables_;
};

SectorTable tableOf(Values values, int distances) {
    return {distances, std::move(values)};
}

// The cell of highest total dose, among the inhabited ones when `population` is given; the
// first of equal ones.
Cell highest(const SectorTable& total, const PopulationInput* population) {
    Cell best;
    double most = -1;
    for (int s = 0; s < SectorCount; ++s)
        for (int k = 0; k < total.distances; ++k) {
            if (population && !(population->people[size_t(s)].value(k) > 0)) continue;
            if (total.at(s, k) > most) {
                most = total.at(s, k);
                best = {s, k};
            }
        }
    return best;
}

bool anyoneLives(const PopulationInput& population) {
    return std::any_of(
        population.people.begin(), population.people.end(), [](const QList<double>& ring) {
            return std::any_of(ring.begin(), ring.end(), [](double people) { return people > 0; });
        });
}

void choosePlace(Exposure& e, const PreparedInput& p) {
    const InputDat& d = p.input;
    if (p.population) {
        const bool anyone = anyoneLives(*p.population);
        e.choice = anyone ? PlaceChoice::HighestInhabited : PlaceChoice::NobodyLives;
        e.place = highest(e.total, anyone ? &*p.population : nullptr);
        return;
    }
    if (d.locationInGrid(e.total.distances)) {
        e.choice = PlaceChoice::Dataset;
        e.place = {d.locationSector - 1, d.locationDistance - 1};
        return;
    }
    e.choice = PlaceChoice::HighestDose;
    e.place = highest(e.total, nullptr);
}

// What each nuclide of the nuclide list gives through its own release: the parts of every
// node's line that come from it, through the air, the ground and the foods as the run's.
void computeReleased(Exposure& e, const Computation& computation, const PreparedInput& p,
                     const ReleaseOrigins& shares) {
    const NodeReleases& whole = shares.whole();
    const int distances = computation.distances();
    const size_t cells = size_t(SectorCount * distances);
    e.released.resize(p.nodes.nodes.size());
    for (int a = 0; a < p.nodes.nodes.size(); ++a) {
        if (!shares.releasing(a)) continue;
        const NodeReleases r = shares.of(a);
        ReleasedDose& d = e.released[a].emplace();
        for (double rate : p.nodes.nodes[a].listedRelease)
            d.released += rate;
        Doses dose;
        for (int j = 0; j < p.nodes.nodes.size(); ++j) {
            if (!computation.reaches(j, r)) continue;
            d.nodes << j;
            if (const std::optional<double> c = computation.uniformShare(j, r, whole)) {
                Doses scaled;
                for (size_t k = 0; k < scaled.size(); ++k)
                    if (const std::optional<SectorTable>& own = e.nodes[j].dose[k]) {
                        scaled[k] = own->values;
                        for (double& v : *scaled[k])
                            v *= *c;
                    }
                add(dose, scaled, cells);
                continue;
            }
            Concentrations all;
            add(dose, computation.overSources(j, r, all, {}), cells);
        }
        for (size_t k = 0; k < dose.size(); ++k)
            if (dose[k]) d.dose[k] = tableOf(std::move(*dose[k]), distances);
    }
}

} // namespace

bool NodeExposure::inAir() const {
    return std::any_of(air.values.begin(), air.values.end(), [](double v) { return v != 0; });
}

Exposure computeExposure(const PreparedInput& p, const DispersionTables& t) {
    const ReleaseOrigins origins = releaseOriginsOf(p);
    const Computation computation(p, t, origins);
    const int distances = computation.distances();
    Exposure e;
    e.radonInRun = computation.radonInRun();
    e.total = SectorTable::zero(distances);
    for (int i = 0; i < p.sourceCount(); ++i) {
        auto& bySource = e.bySource.emplace_back();
        for (SectorTable& table : bySource)
            table = SectorTable::zero(distances);
    }
    const NodeReleases& releases = origins.whole();
    for (int j = 0; j < p.nodes.nodes.size(); ++j) {
        const Node& node = p.nodes.nodes[j];
        Concentrations all;
        Doses dose = computation.overSources(j, releases, all, [&](int i, const Doses& doses) {
            for (size_t k = 0; k < doses.size(); ++k)
                if (doses[k]) add(e.bySource[i][k].values, *doses[k]);
        });
        NodeExposure& n = e.nodes.emplace_back();
        const Foods foods = computation.foodsOf(computation.foodModelOf(node), all);
        for (int k = 0; k < FoodCount; ++k)
            if (foods.local[size_t(k)])
                n.food[size_t(k)] = tableOf(*foods.local[size_t(k)], distances);
        n.areaMean = foods.mean;
        for (int k = 0; k < PathwayCount; ++k)
            if (dose[size_t(k)]) {
                add(e.total.values, *dose[size_t(k)]);
                n.dose[size_t(k)] = tableOf(std::move(*dose[size_t(k)]), distances);
            }
        n.air = tableOf(std::move(all.air), distances);
        n.deposition = tableOf(std::move(all.deposition), distances);
        n.ground = tableOf(std::move(all.ground), distances);
        n.inhalationInRadon = computation.inhalationInRadon(j);
        n.progenyNotFollowed = computation.progenyNotFollowed(j);
        if (all.equilibriumEquivalent)
            n.equilibriumEquivalent = tableOf(std::move(*all.equilibriumEquivalent), distances);
    }
    choosePlace(e, p);
    if (p.input.doseFactors) computeReleased(e, computation, p, origins);
    return e;
}

double collective(const SectorTable& dose, const PopulationInput& population) {
    double sum = 0;
    for (int s = 0; s < SectorCount; ++s)
        for (int k = 0; k < dose.distances; ++k)
            sum += population.people[size_t(s)].value(k) * dose.at(s, k);
    return sum;
}

} // namespace models
