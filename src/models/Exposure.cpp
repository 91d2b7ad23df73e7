#include "models/Exposure.h"

#include "decay/ChainPath.h"
#include "models/DecayGraph.h"
#include "models/Doses.h"
#include "models/FoodChain.h"
#include "models/GroundBuildUp.h"
#include "models/PreparedInput.h"
#include "models/Units.h"

#include <algorithm>
#include <cmath>
#include <functional>

namespace models {

namespace {

using Values = std::vector<double>;                     // by cell, as SectorTable holds them
using Releases = QList<std::array<double, MaxSources>>; // Ci/y by node and source
using Doses = std::array<std::optional<Values>, PathwayCount>;

void add(Values& sum, const Values& values) {
    for (size_t c = 0; c < sum.size(); ++c)
        sum[c] += values[c];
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
    Values air, deposition, ground; // Bq/m3, Bq/(m2 s), Bq/m2
};

struct Foods {
    std::array<std::optional<Values>, FoodCount> local;
    std::array<double, FoodCount> mean{};
};

// What the computation of every node shares.
class Computation {
public:
    Computation(const PreparedInput& p, const DispersionTables& t)
        : p_(p), t_(t), cells_(size_t(SectorCount * p.distances.size())),
          weights_(areaWeights(p.annulusBounds)), ground_(groundBuildUp(p)) {
        for (const Node& n : p.nodes.nodes)
            radonInRun_ = radonInRun_ || isRadon222(n.name);
    }

    bool radonInRun() const { return radonInRun_; }

    // The node's concentrations from source i for the releases `r`: its own in the air and of
    // the deposition; on the ground its own and each depositing ancestor's deposition grown
    // into it (Ci/y x 1/m2 x y).
    Concentrations fromSource(int j, int i, const Releases& r) const {
        const DepletedTables& own = t_.ofNode(j);
        const double rate = r[j][size_t(i)] * BqPerCi / SecondsPerYear; // Bq/s
        Concentrations c{Values(cells_), Values(cells_), Values(cells_)};
        for (size_t cell = 0; cell < cells_; ++cell) {
            c.air[cell] = rate * own.chi[i].values[cell];
            c.deposition[cell] = rate * own.deposition[i].values[cell];
        }
        for (const GroundTerm& term : ground_[j]) {
            const double scale = r[term.ancestor][size_t(i)] * BqPerCi * term.factor;
            if (scale == 0) continue;
            const Values& perRelease = t_.ofNode(term.ancestor).deposition[i].values;
            for (size_t cell = 0; cell < cells_; ++cell)
                c.ground[cell] += scale * perRelease[cell];
        }
        return c;
    }

    // The share c when the releases `r` that reach the node, in the air and on the ground, are
    // all c times the run's own `whole`: its doses are then c times the run's.
    std::optional<double> uniformShare(int j, const Releases& r, const Releases& whole) const {
        std::optional<double> share;
        bool uniform = true;
        const auto compare = [&](int node) {
            for (size_t i = 0; i < MaxSources && uniform; ++i) {
                if (!(whole[node][i] > 0)) continue;
                const double c = r[node][i] / whole[node][i];
                if (!share) share = c;
                uniform = std::abs(c - *share) <= 1e-12 * *share;
            }
        };
        compare(j);
        for (const GroundTerm& term : ground_[j])
            compare(term.ancestor);
        return uniform ? share : std::nullopt;
    }

    // Whether the releases `r` bring the node anything, in the air or on the ground.
    bool reaches(int j, const Releases& r) const {
        const auto releases = [&](int node) {
            return std::any_of(r[node].begin(), r[node].end(), [](double x) { return x > 0; });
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
        m.crops = uptake(Crops, lambda, n.cropFactor);
        m.pasture = uptake(Pasture, lambda, n.pastureFactor);
        if (n.milkFactor) m.milk = milkPerPasture(*n.milkFactor, lambda);
        if (n.meatFactor) m.meat = meatPerPasture(*n.meatFactor, lambda);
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

    // The doses by pathway, none where the node lacks what a pathway needs.
    std::array<std::optional<Values>, PathwayCount> dosesOf(const Node& n, const Concentrations& c,
                                                            const Foods& f) const {
        std::array<std::optional<Values>, PathwayCount> dose;
        const auto per = [&](Pathway p, auto value) {
            if (!missingFor(n, p, radonInRun_).isEmpty()) return;
            Values v(cells_);
            for (size_t cell = 0; cell < cells_; ++cell)
                v[cell] = value(cell);
            dose[size_t(p)] = std::move(v);
        };
        const bool byRadon = isRadon222(n.name);
        const bool inRadon = radonInRun_ && isShortLivedRadonProgeny(n.name);
        per(Pathway::Inhalation, [&](size_t cell) {
            return byRadon   ? radonDose(c.air[cell])
                   : inRadon ? 0.0
                             : inhalationDose(c.air[cell], *n.coefficients.inhalation);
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
                return perYear * concentration * *n.ingestionFactor;
            };
        };
        per(Pathway::Vegetables, eaten(Food::Crops, d.vegetables, defaults::VegetablesPerYear));
        per(Pathway::Milk, eaten(Food::Milk, d.milk, defaults::MilkPerYear));
        per(Pathway::Meat, eaten(Food::Meat, d.meat, defaults::MeatPerYear));
        return dose;
    }

    // The node's doses from every source for the releases `r`, summed over the sources; each
    // source's doses go to `perSource` and the concentrations, summed, to `all`.
    Doses overSources(int j, const Releases& r, Concentrations& all,
                      const std::function<void(int, const Doses&)>& perSource) const {
        const Node& node = p_.nodes.nodes[j];
        const FoodModel model = foodModelOf(node);
        all = {Values(cells_), Values(cells_), Values(cells_)};
        Doses dose;
        for (int i = 0; i < p_.sourceCount(); ++i) {
            const Concentrations c = fromSource(j, i, r);
            add(all.air, c.air);
            add(all.deposition, c.deposition);
            add(all.ground, c.ground);
            const Doses fromSource = dosesOf(node, c, foodsOf(model, c));
            if (perSource) perSource(i, fromSource);
            add(dose, fromSource, cells_);
        }
        return dose;
    }

    int distances() const { return int(p_.distances.size()); }

private:
    const PreparedInput& p_;
    const DispersionTables& t_;
    const size_t cells_;
    const Values weights_;
    const QList<QList<GroundTerm>> ground_;
    bool radonInRun_ = false;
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

// The releases of each node that come from the nuclide list's release of node a alone: each
// node's short-time activity line shared among the listed releases in proportion to what each
// grows into it in the air over the short decay time, by the walk of the chain section's
// short-time activities.
class ReleaseShares {
public:
    explicit ReleaseShares(const PreparedInput& p) : nodes_(p.nodes.nodes) {
        const DecayGraph graph(nodes_, QList<double>(nodes_.size()));
        const double seconds = p.input.shortDecaySeconds.value_or(0);
        grown_.resize(nodes_.size());
        total_.resize(nodes_.size());
        for (int a = 0; a < nodes_.size(); ++a) {
            if (!releasing(a)) continue;
            grown_[a] = QList<double>(nodes_.size());
            graph.walkDown(
                a, [](int) { return true; },
                [&](int j, const ChainPath& path) {
                    grown_[a][j] += path.shortTimeActivity(seconds);
                });
            for (int j = 0; j < nodes_.size(); ++j)
                for (size_t i = 0; i < MaxSources; ++i)
                    total_[j][i] += nodes_[a].listedRelease[i] * grown_[a][j];
        }
    }

    bool releasing(int a) const {
        return std::any_of(nodes_[a].listedRelease.begin(), nodes_[a].listedRelease.end(),
                           [](double r) { return r > 0; });
    }

    Releases of(int a) const {
        Releases r(nodes_.size());
        for (int j = 0; j < nodes_.size(); ++j)
            for (size_t i = 0; i < MaxSources; ++i)
                if (total_[j][i] > 0)
                    r[j][i] = nodes_[j].release[i] * nodes_[a].listedRelease[i] * grown_[a][j] /
                              total_[j][i];
        return r;
    }

private:
    const QList<Node>& nodes_;
    QList<QList<double>> grown_; // by releasing node and node: per Ci/y released
    Releases total_;             // by node: the listed releases grown into it
};

void computeReleased(Exposure& e, const Computation& computation, const PreparedInput& p,
                     const Releases& whole) {
    const ReleaseShares shares(p);
    const int distances = computation.distances();
    const size_t cells = size_t(SectorCount * distances);
    e.released.resize(p.nodes.nodes.size());
    for (int a = 0; a < p.nodes.nodes.size(); ++a) {
        if (!shares.releasing(a)) continue;
        const Releases r = shares.of(a);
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

Exposure computeExposure(const PreparedInput& p, const DispersionTables& t) {
    const Computation computation(p, t);
    const int distances = computation.distances();
    Exposure e;
    e.radonInRun = computation.radonInRun();
    e.total = SectorTable::zero(distances);
    for (int i = 0; i < p.sourceCount(); ++i) {
        auto& bySource = e.bySource.emplace_back();
        for (SectorTable& table : bySource)
            table = SectorTable::zero(distances);
    }
    Releases releases;
    for (const Node& node : p.nodes.nodes)
        releases << node.release;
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
        n.inhalationInRadon = e.radonInRun && isShortLivedRadonProgeny(node.name);
    }
    choosePlace(e, p);
    if (p.input.doseFactors) computeReleased(e, computation, p, releases);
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
