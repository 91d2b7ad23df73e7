#include "models/InputChecks.h"

#include "decay/BuildUpGrid.h"
#include "models/InputDat.h"
#include "models/PopulationInput.h"
#include "models/Sectors.h"
#include "models/WindInput.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"

#include <cmath>

using namespace rt;

namespace models {

namespace {

// Distances of the dataset and of the population file agree to the metre the dataset writes.
constexpr double DistanceTolerance = 0.5; // m

constexpr int WeatherLine = 17;
constexpr int FirstSourceLine = 20;

bool atLeastZero(const Value& v) {
    return v && *v >= 0;
}

QString shown(const Value& v) {
    return v ? Format(*v, "0.000E+00") : QStringLiteral("blank");
}

class Checks {
public:
    Checks(const InputDat& input, const WindInput* wind, const PopulationInput* population)
        : d_(input), wind_(wind), population_(population) {}

    QStringList run() {
        if (d_.prefix.isEmpty())
            add(QStringLiteral("Input.Dat line 2 names no file prefix for the results."));
        plume();
        distances();
        if (population_) populationRings();
        sources();
        weather();
        foods();
        nuclides();
        return problems_;
    }

private:
    void add(const QString& problem) { problems_ << problem; }

    // Whether the wind file holds weather of the classes from `first` to `last` (0 to 6).
    bool windHas(int first, int last) const {
        if (!wind_) return false;
        for (int c = 0; c < SectorCount; ++c)
            for (int k = first; k <= last; ++k)
                if (wind_->directionShares[size_t(c)] * wind_->classShares[size_t(c)][size_t(k)] >
                    0)
                    return true;
        return false;
    }

    void plume() {
        if (!d_.plumeType())
            add(QStringLiteral("Input.Dat line 13: the plume code %1 is none of 0 (buoyant), 1 "
                               "(momentum), 2 (fixed) and 3 (no rise).")
                    .arg(d_.plumeCode));
    }

    void distances() {
        if (d_.distances.isEmpty()) {
            add(QStringLiteral("Input.Dat line 13: the dataset gives no receptor distance (its "
                               "distance count is 0)."));
            return;
        }
        for (int k = 0; k < d_.distances.size(); ++k) {
            const Value& x = d_.distances[k];
            if (!x || *x <= 0)
                add(QStringLiteral("Input.Dat: distance %1 is %2, not a positive number of "
                                   "metres.")
                        .arg(k + 1)
                        .arg(shown(x)));
            else if (k > 0 && d_.distances[k - 1] && *x <= *d_.distances[k - 1])
                add(QStringLiteral("Input.Dat: distance %1 (%2 m) does not exceed distance %3 "
                                   "(%4 m); the distances must increase.")
                        .arg(k + 1)
                        .arg(CStr(*x))
                        .arg(k)
                        .arg(CStr(*d_.distances[k - 1])));
        }
    }

    // The dataset's distances of a population run are the midpoints of the file's rings.
    void populationRings() {
        const QList<double>& radii = population_->ringRadii;
        if (radii.isEmpty()) return; // its problems are reported already
        if (radii.size() != d_.distances.size()) {
            add(QStringLiteral("INPUT.POP has %1 rings, the dataset %2 distances: the dataset was "
                               "not saved with this population file.")
                    .arg(radii.size())
                    .arg(d_.distances.size()));
            return;
        }
        for (int k = 0; k < radii.size(); ++k) {
            const double midpoint = (k == 0 ? radii[0] : radii[k - 1] + radii[k]) / 2;
            const Value& x = d_.distances[k];
            if (x && std::abs(*x - midpoint) > DistanceTolerance) {
                add(QStringLiteral("INPUT.POP: distance %1 of the dataset (%2 m) is not the "
                                   "midpoint of ring %1 (%3 m): the dataset was not saved with "
                                   "this population file.")
                        .arg(k + 1)
                        .arg(CStr(*x), CStr(midpoint)));
                return;
            }
        }
    }

    void sourceValue(int i, const Value& v, const char* what) {
        if (!atLeastZero(v))
            add(QStringLiteral("Input.Dat line %1: the %2 of source %3 is %4, not a number of "
                               "0 or more.")
                    .arg(FirstSourceLine + i)
                    .arg(QLatin1String(what))
                    .arg(i + 1)
                    .arg(shown(v)));
    }

    void sources() {
        const auto type = d_.plumeType();
        for (int i = 0; i < d_.sources.size(); ++i) {
            const SourceLine& s = d_.sources[i];
            sourceValue(i, s.height, "height");
            if (d_.areaSources) continue;
            if (type == PlumeType::Buoyant) sourceValue(i, s.heatRelease, "heat release");
            if (type == PlumeType::Momentum) {
                sourceValue(i, s.diameter, "diameter");
                sourceValue(i, s.exitVelocity, "exit velocity");
            }
        }
        if (type != PlumeType::Fixed || d_.areaSources) return;
        for (int k = 0; k < ClassCount; ++k)
            if (!atLeastZero(d_.plumeGrid[size_t(k)]))
                add(QStringLiteral("Input.Dat line %1: the fixed plume rise of class %2 is %3, "
                                   "not a number of 0 or more.")
                        .arg(FirstSourceLine + d_.sources.size())
                        .arg(className(k))
                        .arg(shown(d_.plumeGrid[size_t(k)])));
    }

    void weather() {
        const auto positive = [](const Value& v) { return v && *v > 0; };
        if (windHas(0, 3) && !positive(d_.lidHeight))
            add(QStringLiteral("Input.Dat line %1: the lid height is %2; the wind file's classes "
                               "A to D need a positive one.")
                    .arg(WeatherLine)
                    .arg(shown(d_.lidHeight)));
        const auto type = d_.plumeType();
        const bool rises =
            !d_.areaSources && (type == PlumeType::Buoyant || type == PlumeType::Momentum);
        if (rises && windHas(4, 6) && !positive(d_.temperature))
            add(QStringLiteral("Input.Dat line %1: the air temperature is %2; the plume rise in "
                               "the classes E to G needs a positive one in kelvin.")
                    .arg(WeatherLine)
                    .arg(shown(d_.temperature)));
        bool tritium = false;
        for (const NuclideLines& n : nodes())
            tritium = tritium || n.name.compare(QLatin1String("H-3"), Qt::CaseInsensitive) == 0;
        if (tritium && !positive(d_.humidity))
            add(QStringLiteral("Input.Dat line %1: the absolute humidity is %2; the tritium of "
                               "the run needs a positive one.")
                    .arg(WeatherLine)
                    .arg(shown(d_.humidity)));
        if (!atLeastZero(d_.buildUpYears))
            add(QStringLiteral("Input.Dat line 12: the build-up time is %1, not a number of 0 "
                               "or more years.")
                    .arg(shown(d_.buildUpYears)));
        // The ground's build-up follows the grid the chain section was computed on.
        const double step = BuildUpGrid::stepDays(d_.decayStep);
        if (d_.hasChainSection &&
            !(step >= BuildUpGrid::SmallestStep && step <= BuildUpGrid::LargestStep))
            add(QStringLiteral("Input.Dat: the time step of the build-up (after --DecayStep--) is "
                               "\"%1\", not a number of days from %2 to %3.")
                    .arg(Trim(d_.decayStep), CStr(BuildUpGrid::SmallestStep),
                         CStr(BuildUpGrid::LargestStep)));
    }

    // The shares of each food eaten home-grown, from the area and imported.
    void foods() {
        const struct {
            const FoodFractions& fractions;
            const char* food;
        } foods[] = {{d_.vegetables, "vegetables"}, {d_.milk, "milk"}, {d_.meat, "meat"}};
        for (const auto& f : foods)
            for (const auto& [value, what] :
                 {std::pair{f.fractions.home, "home-grown"}, std::pair{f.fractions.area, "area"},
                  std::pair{f.fractions.imported, "imported"}})
                if (!value || *value < 0 || *value > 1)
                    add(QStringLiteral("Input.Dat: the %1 fraction of %2 is %3, not a number "
                                       "from 0 to 1.")
                            .arg(QLatin1String(what), QLatin1String(f.food), shown(value)));
    }

    const QList<NuclideLines>& nodes() const {
        return d_.hasChainSection ? d_.chainNodes : d_.nuclides;
    }

    void activities(const NuclideLines& n, const std::array<Value, MaxSources>& values,
                    const char* what) {
        for (int i = 0; i < d_.sources.size(); ++i) {
            const Value& v = values[size_t(i)];
            if (atLeastZero(v)) continue;
            add(QStringLiteral("Nuclide %1 (Input.Dat line %2): the %3 of source %4 is %5.")
                    .arg(n.name)
                    .arg(n.line)
                    .arg(QLatin1String(what))
                    .arg(i + 1)
                    .arg(v ? QStringLiteral("negative (") + shown(v) + QLatin1Char(')')
                           : QStringLiteral("blank or not a number")));
        }
    }

    // The values of a node's lines the model cannot do without: blanks where the library has
    // no row. A dose coefficient or transfer factor may be blank (no public source gives one):
    // the doses that need it are then not computed for the node. None may be negative.
    void nodeValues(const NuclideLines& n) {
        const struct {
            const Value& value;
            const char* name;
            bool required;
        } values[] = {{n.depositionVelocity, "VD", true},
                      {n.gravitationalVelocity, "VG", true},
                      {n.scavenging, "scavenging", true},
                      {n.decayConstant, "decay constant", true},
                      {n.inhalationFactor, "inhalation", false},
                      {n.ingestionFactor, "ingestion", false},
                      {n.pastureFactor, "B_vs", false},
                      {n.cropFactor, "B_vas", false},
                      {n.milkFactor, "F_m", false},
                      {n.meatFactor, "F_f", false}};
        QStringList missing, negative;
        for (const auto& v : values) {
            if (v.value && *v.value < 0)
                negative << QLatin1String(v.name);
            else if (v.required && !v.value)
                missing << QLatin1String(v.name);
        }
        if (!missing.isEmpty())
            add(QStringLiteral("Nuclide %1 (Input.Dat line %2) lacks a value for: %3 (is it in "
                               "the nuclide library?).")
                    .arg(n.name)
                    .arg(n.line)
                    .arg(missing.join(QStringLiteral(", "))));
        if (!negative.isEmpty())
            add(QStringLiteral("Nuclide %1 (Input.Dat line %2) has a negative value for: %3.")
                    .arg(n.name)
                    .arg(n.line)
                    .arg(negative.join(QStringLiteral(", "))));
    }

    void nuclides() {
        if (d_.nuclides.isEmpty()) add(QStringLiteral("Input.Dat holds no nuclide."));
        for (const NuclideLines& n : d_.nuclides)
            activities(n, n.releases, "release");
        if (d_.hasChainSection && d_.chainNodes.isEmpty() && !d_.nuclides.isEmpty())
            add(QStringLiteral("Input.Dat: the chain section holds no node."));
        for (const NuclideLines& n : d_.chainNodes) {
            activities(n, n.releases, "activity after the short decay time");
            activities(n, n.buildUp, "build-up activity");
        }
        for (const NuclideLines& n : nodes())
            nodeValues(n);
    }

    const InputDat& d_;
    const WindInput* wind_;
    const PopulationInput* population_;
    QStringList problems_;
};

} // namespace

QStringList checkInput(const InputDat& input, const WindInput* wind,
                       const PopulationInput* population) {
    return Checks(input, wind, population).run();
}

} // namespace models
