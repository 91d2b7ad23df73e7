#include "models/InputChecks.h"

#include "decay/BuildUpGrid.h"
#include "decay/DecayData.h"
#include "models/CoefficientTables.h"
#include "models/InputDat.h"
#include "models/Pathways.h"
#include "models/PopulationInput.h"
#include "models/Sectors.h"
#include "models/WindInput.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"

#include <QSet>

#include <algorithm>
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

// A flag for each source.
using Sources = std::array<bool, MaxSources>;

// A particle of an absorption type (F, M or S), which the library gives a soil loss; gases (G)
// and vapours (V) may have none.
bool isParticulate(const NuclideLines& n) {
    return n.type.size() == 1 && QStringLiteral("FMS").contains(n.type, Qt::CaseInsensitive);
}

// A field as the file holds it; a value of no field (handed on, computed) as a person reads it.
QString shown(const Value& v) {
    if (!v) return QStringLiteral("blank");
    return v.text.isEmpty() ? readable(*v) : v.text;
}

// The sentence that ends a problem of a field the editor shows: where to mend it.
QString inEditor(const char* tab, const QString& box) {
    return QStringLiteral(" Mend it in the editor: %1 tab, %2.").arg(QLatin1String(tab), box);
}

// The nuclide blocks' and chain nodes' values besides the releases are the nuclide library's,
// which the save writes.
const QLatin1String LibraryMend(" Open the dataset in the editor and save it, which writes the "
                                "library's value.");

class Checks {
public:
    Checks(const InputDat& input, const WindInput* wind, const PopulationInput* population)
        : d_(input), wind_(wind), population_(population) {}

    QStringList run() {
        if (d_.prefix.isEmpty())
            add(at(2) + QStringLiteral(" names no file prefix for the results."));
        else if (!d_.hasPlainPrefix())
            add(at(2) + QStringLiteral(": the prefix \"%1\" is not 1 to 8 letters, digits or "
                                       "underscores, so it cannot name the result files.")
                            .arg(d_.prefix));
        if (!d_.hasChainSection && !d_.radonOnly() && !d_.nuclides.isEmpty())
            add(file() + QStringLiteral(" holds no chain section after its element blocks (the "
                                        "nodes of the decay chains with their releases): it was "
                                        "cut short or not written by the save, and without it "
                                        "the progeny's doses would be left out. Open the dataset "
                                        "in the editor and save it."));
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
    QString file() const { return d_.datasetFile(); }
    QString at(int line) const { return file() + QStringLiteral(" line ") + CStr(line); }

    // A value of line `line` that must lie from `low` to `high` in `unit`, with its `mend`.
    void bounded(int line, const QString& what, const Value& v, double low, double high,
                 const char* unit, const QString& mend) {
        if (const auto out = outOfBounds(v, low, high, QLatin1String(unit)))
            add(at(line) + QStringLiteral(": the ") + what + QLatin1Char(' ') + *out +
                QLatin1Char('.') + mend);
    }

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
            add(at(13) + QStringLiteral(": the plume code %1 is none of 0 (buoyant), 1 "
                                        "(momentum), 2 (fixed) and 3 (no rise).")
                             .arg(d_.plumeCode));
    }

    void distances() {
        if (d_.distances.isEmpty()) {
            add(at(13) + QStringLiteral(": the dataset gives no receptor distance (its "
                                        "distance count is 0)."));
            return;
        }
        for (int k = 0; k < d_.distances.size(); ++k) {
            const Value& x = d_.distances[k];
            const int line = 14 + k / 8;
            // A population run's are the save's, from the population file's rings.
            const QString mend =
                d_.populationRun
                    ? QStringLiteral(" The save writes it as the midpoint of ring %1 of the "
                                     "population file chosen on the editor's Run Options tab.")
                          .arg(k + 1)
                    : inEditor("Run Options",
                               QStringLiteral("box %1 of \"Midpoint Distances\"").arg(k + 1));
            if (const auto out = outOfBounds(x, MinDistance, MaxDistance, QStringLiteral("m")))
                add(at(line) + QStringLiteral(": distance %1 ").arg(k + 1) + *out +
                    QLatin1Char('.') + mend);
            else if (k > 0 && d_.distances[k - 1] && *x <= *d_.distances[k - 1])
                add(at(line) +
                    QStringLiteral(": distance %1 (%2 m) does not exceed distance %3 "
                                   "(%4 m); the distances must increase.")
                        .arg(k + 1)
                        .arg(shown(x))
                        .arg(k)
                        .arg(shown(d_.distances[k - 1])) +
                    mend);
        }
    }

    // The dataset's distances of a population run are the midpoints of the file's rings.
    void populationRings() {
        const QList<double>& radii = population_->ringRadii;
        if (radii.isEmpty()) return; // its problems are reported already
        if (radii.size() != d_.distances.size()) {
            add(QStringLiteral("%1 has %2 rings, the dataset %3 distances: the dataset was not "
                               "saved with this population file.")
                    .arg(d_.populationFile())
                    .arg(radii.size())
                    .arg(d_.distances.size()));
            return;
        }
        for (int k = 0; k < radii.size(); ++k) {
            const double midpoint = (k == 0 ? radii[0] : radii[k - 1] + radii[k]) / 2;
            const Value& x = d_.distances[k];
            if (x && std::abs(*x - midpoint) > DistanceTolerance) {
                add(QStringLiteral("%1: distance %2 of the dataset (%3 m) is not the midpoint of "
                                   "ring %2 (%4 m): the dataset was not saved with this "
                                   "population file.")
                        .arg(d_.populationFile())
                        .arg(k + 1)
                        .arg(CStr(*x), CStr(midpoint)));
                return;
            }
        }
    }

    // A value of source i's line within its bounds; blank only where the run does not `need`
    // it. The general data prints every one given, so each is held to its bounds. `box` names
    // where the editor's Source Data tab shows it.
    void sourceValue(int i, const Value& v, bool need, const char* what, double high,
                     const char* unit, const QString& box) {
        if (v || need)
            bounded(FirstSourceLine + i,
                    QStringLiteral("%1 of source %2").arg(QLatin1String(what)).arg(i + 1), v, 0,
                    high, unit, inEditor("Source Data", box.arg(i + 1)));
    }

    void sources() {
        const auto type = d_.plumeType();
        const bool momentum = type == PlumeType::Momentum;
        for (int i = 0; i < d_.sources.size(); ++i) {
            const SourceLine& s = d_.sources[i];
            sourceValue(i, s.height, true, "height", MaxStackHeight, "m",
                        QStringLiteral("box \"Height (m)\" of source %1"));
            if (d_.areaSources) {
                sourceValue(i, s.diameter, false, "area", MaxSourceArea, "m2",
                            QStringLiteral("box \"Area (m2)\" of source %1"));
                continue;
            }
            sourceValue(i, s.diameter, momentum, "diameter", MaxStackDiameter, "m",
                        QStringLiteral("box \"Diameter (m)\" of source %1"));
            // The plume boxes hold the exit velocities or heat releases by the plume chosen.
            sourceValue(i, s.exitVelocity, momentum, "exit velocity", MaxExitVelocity, "m/s",
                        QStringLiteral("plume box of source %1 with the plume Momentum"));
            sourceValue(i, s.heatRelease, type == PlumeType::Buoyant, "heat release",
                        MaxHeatRelease, "cal/s",
                        QStringLiteral("plume box of source %1 with the plume Buoyant"));
        }
        if (type != PlumeType::Fixed || d_.areaSources) return;
        for (int k = 0; k < ClassCount; ++k)
            bounded(FirstSourceLine + int(d_.sources.size()),
                    QStringLiteral("fixed plume rise of class %1").arg(className(k)),
                    d_.plumeGrid[size_t(k)], 0, MaxFixedRise, "m",
                    inEditor(
                        "Source Data",
                        QStringLiteral("plume box \"%1\" with the plume Fixed").arg(className(k))));
    }

    // A value of the weather line that the results print, within its bounds where given.
    void weatherValue(const char* what, const Value& v, double low, double high, const char* unit,
                      const QString& mend) {
        if (v) bounded(WeatherLine, QLatin1String(what), v, low, high, unit, mend);
    }

    void weather() {
        const auto positive = [](const Value& v) { return v && *v > 0; };
        const auto metData = [](const char* box) {
            return inEditor("Met Data", QStringLiteral("box \"%1\"").arg(QLatin1String(box)));
        };
        const QString lidMend = metData("Height of Lid");
        if (windHas(0, 3) && !(d_.lidHeight && *d_.lidHeight >= MinLidHeight))
            add(at(WeatherLine) +
                QStringLiteral(": the lid height is %1; the wind file's classes "
                               "A to D need one of %2 m or more.")
                    .arg(shown(d_.lidHeight))
                    .arg(readable(MinLidHeight)) +
                lidMend);
        else
            weatherValue("lid height", d_.lidHeight, 0, MaxLidHeight, "m", lidMend);
        const auto type = d_.plumeType();
        const bool rises =
            !d_.areaSources && (type == PlumeType::Buoyant || type == PlumeType::Momentum);
        // The editor takes a temperature of 200 or less as Celsius and saves it in kelvin.
        const QString temperatureMend =
            inEditor("Met Data", QStringLiteral("box \"Annual Ambient\" (200 or less is taken as "
                                                "Celsius)"));
        if (rises && windHas(4, 6) && !d_.temperature)
            add(at(WeatherLine) +
                QStringLiteral(": the air temperature is blank; the plume rise "
                               "in the classes E to G needs one in kelvin.") +
                temperatureMend);
        else
            weatherValue("air temperature", d_.temperature, MinAirTemperature, MaxAirTemperature,
                         "K", temperatureMend);
        weatherValue("precipitation", d_.precipitation, 0, MaxPrecipitation, "cm/y",
                     metData("Annual Precipitation"));
        const bool tritium = std::any_of(nodes().begin(), nodes().end(),
                                         [](const NuclideLines& n) { return isTritium(n.name); });
        const QString humidityMend = metData("Absolute Humidity");
        if (tritium && !positive(d_.humidity))
            add(at(WeatherLine) +
                QStringLiteral(": the absolute humidity is %1; the tritium of "
                               "the run needs a positive one.")
                    .arg(shown(d_.humidity)) +
                humidityMend);
        else
            weatherValue("absolute humidity", d_.humidity, 0, MaxHumidity, "g/m3", humidityMend);
        bounded(12, QStringLiteral("build-up time"), d_.buildUpYears, 0, MaxBuildUpYears, "years",
                inEditor("Run Options", QStringLiteral("box \"Build up Time in Years\"")));
        // The editor keeps the short decay time in no box it shows: it writes what it read, and
        // the save computes the chain section's activities after it.
        const Value& shortDecay = d_.shortDecaySeconds;
        if (shortDecay && !(*shortDecay >= 0 && *shortDecay <= MaxShortDecay))
            add(at(12) + QStringLiteral(": the short decay time is %1 s, not a number of seconds "
                                        "from 0 to one year (%2 s). The editor shows no box for "
                                        "it: mend the number after the comma on this line of "
                                        "the dataset file (a new dataset has 500), then open the "
                                        "dataset in the editor and save it, which computes the "
                                        "chain section anew.")
                             .arg(shown(shortDecay), CStr(MaxShortDecay)));
        // The save computes the chain section on a grid of this step (Prestep the one of
        // radon-222 alone); the programs' ground build-up is in continuous time and does not use
        // it, but a step the save cannot have written marks a dataset that is damaged or was not
        // written by the save.
        const double step = BuildUpGrid::stepDays(d_.decayStep);
        if ((d_.hasChainSection || d_.radonOnly()) &&
            !(step >= BuildUpGrid::SmallestStep && step <= BuildUpGrid::LargestStep))
            add(file() +
                QStringLiteral(": the time step of the build-up (after --DecayStep--) is \"%1\", "
                               "not a number of days from %2 to %3.")
                    .arg(Trim(d_.decayStep), CStr(BuildUpGrid::SmallestStep),
                         CStr(BuildUpGrid::LargestStep)) +
                inEditor("Nuclide Data", QStringLiteral("box \"Time Step Days\"")));
    }

    // The shares of each food eaten home-grown, from the area and imported, each in the box of
    // its row and column on the editor's Agri. Data tab.
    void foods() {
        const struct {
            const FoodFractions& fractions;
            const char* food;
            const char* column;
        } foods[] = {{d_.vegetables, "vegetables", "Vegetable"},
                     {d_.milk, "milk", "Milk"},
                     {d_.meat, "meat", "Meat"}};
        for (const auto& f : foods)
            for (const auto& [value, what, row] :
                 {std::tuple{&f.fractions.home, "home-grown", "Fraction home produced:"},
                  std::tuple{&f.fractions.area, "area", "Fraction from assessment area:"},
                  std::tuple{&f.fractions.imported, "imported", "Fraction imported:"}})
                if (!*value || **value < 0 || **value > 1)
                    add(file() +
                        QStringLiteral(": the %1 fraction of %2 is %3, not a number "
                                       "from 0 to 1.")
                            .arg(QLatin1String(what), QLatin1String(f.food), shown(*value)) +
                        inEditor("Agri. Data",
                                 QStringLiteral("box \"%1\" under \"%2\" (with the scenario "
                                                "Entered)")
                                     .arg(QLatin1String(row), QLatin1String(f.column))));
    }

    const QList<NuclideLines>& nodes() const {
        return d_.hasChainSection ? d_.chainNodes : d_.nuclides;
    }

    // A value of source `source` (from 0) refused, in a sentence without its full stop, and
    // the sentence that says how to mend it.
    struct Refusal {
        int source;
        QString text, mend;
    };

    // The activities of a node's line by source that lie outside 0 to `high` ("Ci/y", "Ci").
    QList<Refusal> activities(const NuclideLines& n, const std::array<Value, MaxSources>& values,
                              const char* what, int line, double high, const char* unit,
                              bool node) const {
        QList<Refusal> refused;
        for (int i = 0; i < d_.sources.size(); ++i) {
            const Value& v = values[size_t(i)];
            if (atLeastZero(v) && *v <= high) continue;
            refused << Refusal{
                i,
                QStringLiteral("Nuclide %1 (%2 line %3): the %4 of source %5 is %6")
                    .arg(n.name, file())
                    .arg(n.line + line)
                    .arg(QLatin1String(what))
                    .arg(i + 1)
                    .arg(!v       ? QStringLiteral("blank or not a number")
                         : *v < 0 ? QStringLiteral("negative (") + shown(v) + QLatin1Char(')')
                                  : shown(v) + QStringLiteral(", above %1 %2, beyond any real "
                                                              "release")
                                                   .arg(readable(high), QLatin1String(unit))),
                node ? QStringLiteral(" Open the dataset in the editor and save it, which "
                                      "computes the chain section from the nuclide blocks.")
                     : inEditor("Nuclide Data",
                                QStringLiteral("source tab %1, column \"Rel. Rate (Ci/yr)\" of "
                                               "%2")
                                    .arg(i + 1)
                                    .arg(n.name))};
        }
        return refused;
    }

    // The values of a node's lines the model cannot do without: blanks where the library has
    // no row. A dose coefficient or transfer factor may be blank (no public source gives one):
    // the doses that need it are then not computed for the node. A gas's LAMSUR may be blank
    // too (0: it does not stay on the ground); a particulate's is the library's soil loss.
    void nodeValues(const NuclideLines& n) {
        QStringList missing;
        for (const auto& [value, name] :
             {std::pair{&n.depositionVelocity, "VD"}, std::pair{&n.gravitationalVelocity, "VG"},
              std::pair{&n.scavenging, "scavenging"},
              std::pair{&n.decayConstant, "decay constant"}})
            if (!*value) missing << QLatin1String(name);
        const bool noRemoval = !n.surfaceRemoval && isParticulate(n);
        if (noRemoval) missing << QStringLiteral("LAMSUR");
        if (!missing.isEmpty())
            add(QStringLiteral("Nuclide %1 (%2) lacks a value for: %3 (is it in the nuclide "
                               "library?).")
                    .arg(n.name, whereNode(n), missing.join(QStringLiteral(", "))) +
                // Alone, it is the library's value that an older save left out.
                (noRemoval && missing.size() == 1
                     ? QStringLiteral(" A particulate (type %1) needs its surface removal "
                                      "constant LAMSUR: open the dataset in the editor and save "
                                      "it, which writes the library's value.")
                           .arg(n.type)
                     : QString()));
    }

    // Where a node's lines stand: a chain node's header line and, where it stands for a
    // nuclide block, that block's header, whose value the save writes into the node as well.
    QString whereNode(const NuclideLines& n) const {
        QString where = file() + QStringLiteral(" line ") + CStr(n.line);
        if (!d_.hasChainSection) return where;
        for (const NuclideLines& block : d_.nuclides)
            if (block.name.compare(n.name, Qt::CaseInsensitive) == 0)
                return where + QStringLiteral(" of the chain section; its nuclide block at line ") +
                       CStr(block.line);
        return where + QStringLiteral(" of the chain section");
    }

    // Every value of a nuclide block or node within its bounds, a blank one aside.
    void nodeBounds(const NuclideLines& n, bool node) {
        for (const NuclideField& f : nuclideFields()) {
            const Value& v = n.*f.value;
            if (!v) continue; // blank: see nodeValues
            if (const auto out = outOfBounds(v, 0, f.high, QLatin1String(f.unit)))
                add(QStringLiteral("Nuclide %1 (%2 line %3): the %4 ")
                        .arg(n.name, file())
                        .arg(n.line + f.offset(node))
                        .arg(QLatin1String(f.name)) +
                    *out + QLatin1Char('.') + LibraryMend);
        }
    }

    void nuclides() {
        if (d_.nuclides.isEmpty()) add(file() + QStringLiteral(" holds no nuclide."));
        // The save computes the chain section's activities from the nuclide blocks' releases: a
        // release refused is named once, in the block the user typed it in, and the chain
        // section's activities of its source are left out.
        QList<QList<Refusal>> chain;
        Sources inChain{};
        for (const NuclideLines& n : d_.chainNodes) {
            chain << activities(n, n.releases, "activity after the short decay time", 1, MaxRelease,
                                "Ci/y", true) +
                         activities(n, n.buildUp, "build-up activity", 2, MaxBuildUpActivity, "Ci",
                                    true);
            for (const Refusal& r : chain.last())
                inChain[size_t(r.source)] = true;
        }
        Sources refused{};
        for (const NuclideLines& n : d_.nuclides) {
            for (const Refusal& r :
                 activities(n, n.releases, "release", 1, MaxRelease, "Ci/y", false)) {
                refused[size_t(r.source)] = true;
                add(r.text +
                    (inChain[size_t(r.source)]
                         ? QStringLiteral("; the chain section's activities of source %1 follow "
                                          "from it")
                               .arg(r.source + 1)
                         : QString()) +
                    QLatin1Char('.') + r.mend);
            }
            nodeBounds(n, false);
        }
        if (d_.hasChainSection && d_.chainNodes.isEmpty() && !d_.nuclides.isEmpty())
            add(file() + QStringLiteral(": the chain section holds no node."));
        for (int j = 0; j < d_.chainNodes.size(); ++j) {
            for (const Refusal& r : chain[j])
                if (!refused[size_t(r.source)]) add(r.text + QLatin1Char('.') + r.mend);
            nodeBounds(d_.chainNodes[j], true);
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

std::optional<QString> outOfBounds(const Value& value, double low, double high,
                                   const QString& unit) {
    if (value && *value >= low && *value <= high) return std::nullopt; // NaN fails
    const QString bounds =
        high == Unbounded ? QStringLiteral("%1 or more").arg(readable(low)) +
                                (unit.isEmpty() ? QString() : QLatin1Char(' ') + unit)
                          : QStringLiteral("from %1 to %2").arg(readable(low), readable(high)) +
                                (unit.isEmpty() ? QString() : QLatin1Char(' ') + unit);
    return QStringLiteral("is %1, not a number ").arg(shown(value)) + bounds;
}

QString readable(double value) {
    if (std::isnan(value)) return QStringLiteral("undefined (NaN)");
    if (std::isinf(value)) return QStringLiteral("infinite");
    const double magnitude = std::abs(value);
    if (value == 0 || (magnitude >= 1e-3 && magnitude < 1e6)) return CStr(value);
    // Fifteen significant digits, as CStr gives, without the zeros that follow them.
    const QString text = QString::number(value, 'e', 14);
    const qsizetype e = text.indexOf(QLatin1Char('e'));
    QString mantissa = text.left(e);
    while (mantissa.endsWith(QLatin1Char('0')))
        mantissa.chop(1);
    if (mantissa.endsWith(QLatin1Char('.'))) mantissa.chop(1);
    return mantissa + text.mid(e).toUpper();
}

namespace {

void tableValue(const char* table, int line, const QString& field, const QString& of, double value,
                double high, const QString& unit, QStringList& problems) {
    if (const auto out = outOfBounds(value, 0, high, unit))
        problems << QStringLiteral("The dose coefficient table %1 line %2: the %3 of %4 ")
                            .arg(QLatin1String(table))
                            .arg(line)
                            .arg(field, of) +
                        *out + QLatin1Char('.');
}

} // namespace

QStringList checkChainSection(const DecayData& decay, const InputDat& input) {
    if (!input.hasChainSection) return {};
    const QString file = input.datasetFile();
    const QString mend = QStringLiteral(" Open the dataset in the editor and save it: the save "
                                        "writes the chain section from the nuclide blocks.");
    QSet<QString> listed, nodes;
    for (const NuclideLines& n : input.nuclides)
        listed << n.name.toLower();
    // The save writes each node after the node it descends from, the nuclide blocks' own first.
    QSet<QString> reached = listed;
    for (int j = 0; j < input.chainNodes.size(); ++j) {
        const NuclideLines& n = input.chainNodes[j];
        if (!reached.contains(n.name.toLower()))
            return {QStringLiteral("%1 line %2: chain node %3 (%4) is no nuclide of the nuclide "
                                   "blocks and no daughter, by the decay data, of a node before "
                                   "it: the chain section does not follow from the nuclide "
                                   "blocks.")
                        .arg(file)
                        .arg(n.line)
                        .arg(j + 1)
                        .arg(n.name) +
                    mend};
        nodes << n.name.toLower();
        for (const DecayData::Branch& b : decay.branchesOf(n.name))
            if (b.fraction > 0) reached << b.daughter.toLower();
    }
    for (const NuclideLines& n : input.nuclides)
        if (!nodes.contains(n.name.toLower()))
            return {QStringLiteral("Nuclide %1 (%2 line %3) has no node in the chain section, so "
                                   "its release would be left out of the run.")
                        .arg(n.name, file)
                        .arg(n.line) +
                    mend};
    return {};
}

void checkTableRecord(const char* table, int line, const ExternalCoefficients& record,
                      QStringList& problems) {
    tableValue(table, line, QStringLiteral("air submersion coefficient"), record.nuclide,
               record.airSubmersion, MaxAirSubmersion, QStringLiteral("Sv m3/(Bq s)"), problems);
    tableValue(table, line, QStringLiteral("ground surface coefficient"), record.nuclide,
               record.groundSurface, MaxGroundSurface, QStringLiteral("Sv m2/(Bq s)"), problems);
}

void checkTableRecord(const char* table, int line, const InhalationCoefficient& record,
                      QStringList& problems) {
    const QString of = record.nuclide + QStringLiteral(" type ") + record.type;
    tableValue(table, line, QStringLiteral("inhalation dose coefficient"), of, record.dosePerIntake,
               MaxDoseCoefficient, QStringLiteral("Sv/Bq"), problems);
    tableValue(table, line, QStringLiteral("gut transfer f1"), of, record.f1, 1, {}, problems);
}

} // namespace models
