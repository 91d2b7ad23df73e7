/*
 * Checks the prepared input and the dispersion tables that later programs read, and gathers every
 * disagreement as a phrase about the file. checkPreparedInput first takes Prestep's own dataset,
 * wind and population checks, then checks the texts, the geometry and the nodes.
 * checkDispersionTables compares the tables' distances and depletions with the prepared input,
 * then bounds every table value. Problems turns the phrases into sentences naming the file and
 * caps them at ten.
 */
#include "models/HandOnChecks.h"

#include "models/DispersionComputation.h"
#include "models/DispersionTables.h"
#include "models/InputChecks.h"
#include "models/PreparedInput.h"
#include "models/ReleaseOrigins.h"
#include "models/Units.h"
#include "runtime/Numbers.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <tuple>

using namespace rt;

namespace models {

namespace {

// Beyond what the bounded input gives: chi/Q some twenty times a unit release's at 1 m in a
// wind of 0.5 m/s (about 500 s/m3), D/Q alike, a plume rise above that of the largest heat
// release in the slowest wind (3E+06 m).
constexpr double MaxChiOverQ = 1e4;  // s/m3
// Bound of every D/Q value, scaled by a depletion's growth for the depleted tables.
constexpr double MaxDOverQ = 1e5;    // 1/m2
constexpr double MaxPlumeRise = 1e7; // m
// Annuli reach at most half a step beyond the last distance, rings at most twice its midpoint.
constexpr double MaxAnnulusBound = 2 * MaxDistance; // m

// Collects phrases that each begin with "its" or name a whole part, so that take can set them into
// one sentence per problem naming the file.
class Problems {
public:
    // A value that must lie from `low` to `high`.
    void value(const QString& field, double v, double low = 0, double high = Unbounded,
               const QString& unit = {}) {
        // outOfBounds gives nothing for a value within the bounds, and a NaN always fails it, so a
        // non-finite value is always reported.
        if (const auto out = outOfBounds(v, low, high, unit))
            add(QStringLiteral("its ") + field + QLatin1Char(' ') + *out);
    }
    // A blank optional value passes; a given one is held to 0 through `high`.
    void value(const QString& field, const std::optional<double>& v, double high = Unbounded) {
        if (v) value(field, *v, 0, high);
    }
    void size(const QString& field, qsizetype actual, qsizetype expected) {
        if (actual != expected)
            add(QStringLiteral("its %1 hold %2 entries, not %3")
                    .arg(field)
                    .arg(actual)
                    .arg(expected));
    }
    // An index into a list of `count` entries.
    void index(const QString& field, int i, qsizetype count) {
        // The index is shown counted from 1, so an index of -1 reads as 0 and one past the end as
        // the count plus 1.
        if (i < 0 || i >= count)
            add(QStringLiteral("its %1 is %2, not one of the %3 entries")
                    .arg(field)
                    .arg(i + 1)
                    .arg(count));
    }
    void add(const QString& problem) { problems_ << problem; }
    void addAll(const QStringList& problems) { problems_ << problems; }
    // The first problems, each in a sentence that names the file; a damaged table could
    // otherwise give one for each of its values.
    QStringList take(const char* what, const char* writer) const {
        // At most ten sentences are shown. For example, 25 problems give ten sentences followed by
        // "... and 15 problems more."; ten or fewer give no closing line.
        constexpr int Shown = 10;
        QStringList result;
        // A phrase that already ends in a full stop gets none added.
        for (const QString& p : problems_.mid(0, Shown))
            result << QStringLiteral("%1 cannot be used, as its content does not match what %2 "
                                     "wrote (run the programs again from Prestep): %3%4")
                          .arg(QLatin1String(what), QLatin1String(writer), p,
                               p.endsWith(QLatin1Char('.')) ? QString() : QStringLiteral("."));
        if (problems_.size() > Shown)
            result << QStringLiteral("... and %1 problems more.").arg(problems_.size() - Shown);
        return result;
    }

private:
    QStringList problems_;
};

// A decay constant, held per second, within the dataset's bounds per day.
void perDay(const QString& field, double perSecond, Problems& out) {
    // The bound is per day, so the value is converted first. For example, 1e-5 per second becomes
    // 0.864 per day.
    out.value(field, perSecond * SecondsPerDay, 0, MaxDecayConstant, QStringLiteral("1/d"));
}

// The texts are those Prestep read from the lines of its input files: Latin-1, no line end.
void texts(const PreparedInput& p, Problems& out) {
    // No character above U+00FF can come from a Latin-1 line, and a line is read without its line
    // end. Only the first bad character of each text is reported, through the break.
    for (const QString& text : textsOf(p))
        for (QChar c : text)
            if (c.unicode() > 0xFF || c == QLatin1Char('\r') || c == QLatin1Char('\n')) {
                // The code point is printed in upper-case hexadecimal padded to four digits; for
                // example, é gives U+00E9.
                out.add(QStringLiteral("its text \"%1\" holds the character U+%2, which no line "
                                       "of the input holds")
                            .arg(text)
                            .arg(QString::number(c.unicode(), 16)
                                     .toUpper()
                                     .rightJustified(4, QLatin1Char('0'))));
                break;
            }
    // The stamp's first line must be the dataset's own first line.
    if (p.input.firstLine != p.stamp.firstLine)
        out.add(QStringLiteral("the first line of its dataset differs from its stamp"));
    // A population run's population file is one of the files it belongs to.
    if (p.stamp.inputs.size() != (p.population ? 3 : 2))
        out.add(QStringLiteral("its stamp holds the digests of %1 input files, not the %2 of its "
                               "run")
                    .arg(p.stamp.inputs.size())
                    .arg(p.population ? 3 : 2));
}

// Node j stands for line j's node of the input, by the texts the result files show.
void nodeTexts(const QList<Node>& nodes, const QList<NuclideLines>& lines, Problems& out) {
    // A count that differs is reported, and the texts are still compared over the shorter of the
    // two lists.
    out.size(QStringLiteral("nodes"), nodes.size(), lines.size());
    for (int j = 0; j < std::min(nodes.size(), lines.size()); ++j)
        for (const auto& [node, line, name] :
             {std::tuple{&nodes[j].name, &lines[j].name, "name"},
              std::tuple{&nodes[j].type, &lines[j].type, "type"},
              std::tuple{&nodes[j].size, &lines[j].size, "size"},
              std::tuple{&nodes[j].chemicalForm, &lines[j].chemicalForm, "chemical form"}})
            if (*node != *line)
                out.add(QStringLiteral("its %1 of node %2 (%3) is \"%4\", not its input's \"%5\"")
                            .arg(QLatin1String(name))
                            .arg(j + 1)
                            .arg(nodes[j].name, *node, *line));
}

void nodes(const PreparedInput& p, Problems& out) {
    const QList<Node>& nodes = p.nodes.nodes;
    // An empty table is reported here and gives no node problems below.
    if (nodes.isEmpty()) out.add(QStringLiteral("its node table is empty"));
    nodeTexts(nodes, p.input.chainNodes, out);
    // The rows of the nuclide list a node stands for add up.
    const double listedMax = MaxRelease * double(std::max<qsizetype>(1, p.input.nuclides.size()));
    for (int j = 0; j < nodes.size(); ++j) {
        const Node& n = nodes[j];
        const QString of = QStringLiteral(" of node %1 (%2)").arg(j + 1).arg(n.name);
        // Every source slot is checked, up to MaxSources and not only the run's sources.
        for (int i = 0; i < MaxSources; ++i) {
            const QString source = of + QStringLiteral(", source %1").arg(i + 1);
            out.value(QStringLiteral("release") + source, n.release[size_t(i)], 0, MaxRelease,
                      QStringLiteral("Ci/y"));
            out.value(QStringLiteral("build-up activity") + source, n.buildUp[size_t(i)], 0,
                      MaxBuildUpActivity, QStringLiteral("Ci"));
            out.value(QStringLiteral("listed release") + source, n.listedRelease[size_t(i)], 0,
                      listedMax, QStringLiteral("Ci/y"));
        }
        perDay(QStringLiteral("decay constant") + of, n.decayConstant, out);
        out.value(QStringLiteral("deposition velocity") + of, n.depositionVelocity, 0,
                  2 * MaxDepositionVelocity);
        out.value(QStringLiteral("scavenging coefficient") + of, n.scavenging, 0, MaxScavenging,
                  QStringLiteral("1/s"));
        // Each parent must index a node of this table, with a branching fraction from 0 to 1.
        for (const NodeParent& parent : n.parents) {
            out.index(QStringLiteral("parent") + of, parent.node, nodes.size());
            out.value(QStringLiteral("branching fraction") + of, parent.fraction, 0, 1);
        }
        out.value(QStringLiteral("inhalation dose coefficient") + of, n.inhalationFactor,
                  MaxDoseCoefficient);
        out.value(QStringLiteral("ingestion dose coefficient") + of, n.ingestionFactor,
                  MaxDoseCoefficient);
        out.value(QStringLiteral("inhalation coefficient used") + of, n.coefficients.inhalation,
                  MaxDoseCoefficient);
        for (const auto& [value, name] : {std::pair{&n.pastureFactor, "pasture factor"},
                                          std::pair{&n.cropFactor, "crop factor"},
                                          std::pair{&n.milkFactor, "milk transfer factor"},
                                          std::pair{&n.meatFactor, "meat transfer factor"}})
            out.value(QLatin1String(name) + of, *value, MaxTransferFactor);
        out.value(QStringLiteral("air submersion coefficient") + of, n.coefficients.airSubmersion,
                  MaxAirSubmersion);
        out.value(QStringLiteral("ground surface coefficient") + of, n.coefficients.groundSurface,
                  MaxGroundSurface);
    }
}

void geometry(const PreparedInput& p, Problems& out) {
    // There must be one prepared distance per distance of the dataset, each within the dataset's
    // distance bounds.
    out.size(QStringLiteral("distances"), p.distances.size(), p.input.distances.size());
    for (int k = 0; k < p.distances.size(); ++k)
        out.value(QStringLiteral("distance %1").arg(k + 1), p.distances[k], MinDistance,
                  MaxDistance, QStringLiteral("m"));
    // The annuli have one bound more than there are distances, since n rings need n + 1 edges.
    out.size(QStringLiteral("annulus bounds"), p.annulusBounds.size(), p.distances.size() + 1);
    for (int k = 0; k < p.annulusBounds.size(); ++k)
        out.value(QStringLiteral("annulus bound %1").arg(k + 1), p.annulusBounds[k], 0,
                  MaxAnnulusBound, QStringLiteral("m"));
    // Every sector and stability class is checked: a frequency from 0 to 1, and a wind speed from
    // the minimum the model uses up to the largest allowed.
    for (int c = 0; c < SectorCount; ++c)
        for (int k = 0; k < ClassCount; ++k) {
            const QString of =
                QStringLiteral(" of wind column %1, class %2").arg(sectorName(c)).arg(className(k));
            out.value(QStringLiteral("frequency") + of, p.weather.frequency[size_t(c)][size_t(k)],
                      0, 1);
            out.value(QStringLiteral("wind speed") + of, p.weather.speed[size_t(c)][size_t(k)],
                      MinimumWindSpeed, MaxWindSpeed, QStringLiteral("m/s"));
        }
    // There must be one plume-rise table per source, with a cell for each sector and class.
    out.size(QStringLiteral("effective heights"), p.plumes.size(), p.sourceCount());
    for (int i = 0; i < p.plumes.size(); ++i)
        for (int c = 0; c < SectorCount; ++c)
            for (int k = 0; k < ClassCount; ++k) {
                const PlumeRise& r = p.plumes[i][size_t(c)][size_t(k)];
                const QString of = QStringLiteral(" of source %1, wind column %2, class %3")
                                       .arg(i + 1)
                                       .arg(sectorName(c))
                                       .arg(className(k));
                out.value(QStringLiteral("stack height") + of, r.stackHeight, 0, MaxStackHeight);
                out.value(QStringLiteral("plume rise") + of, r.finalRise, 0, MaxPlumeRise);
                out.value(QStringLiteral("transitional rise") + of, r.transitional, 0,
                          MaxPlumeRise);
                out.value(QStringLiteral("distance of the final rise") + of, r.finalDistance, 0,
                          MaxPlumeRise);
                // No lid: no ceiling.
                if (r.ceiling != std::numeric_limits<double>::infinity())
                    out.value(QStringLiteral("ceiling") + of, r.ceiling, 0, MaxLidHeight);
            }
}

void table(const QString& field, const SectorTable& t, int distances, double high,
           const QString& unit, Problems& out) {
    // The shape is checked first: after a mismatch, at() is never reached, because the early
    // return keeps it from indexing a table of the wrong size.
    if (t.distances != distances || t.values.size() != size_t(SectorCount) * size_t(distances)) {
        out.add(QStringLiteral("its %1 holds %2 values of %3 distances, not %4 of %5")
                    .arg(field)
                    .arg(t.values.size())
                    .arg(t.distances)
                    .arg(SectorCount * distances)
                    .arg(distances));
        return;
    }
    // The tables are large: a name only for a value out of bounds.
    for (int s = 0; s < SectorCount; ++s)
        for (int d = 0; d < distances; ++d)
            if (!(t.at(s, d) >= 0 && t.at(s, d) <= high && std::isfinite(t.at(s, d))))
                out.value(QStringLiteral("%1 at sector %2, distance %3")
                              .arg(field, sectorName(s))
                              .arg(d + 1),
                          t.at(s, d), 0, high, unit);
}

// chi/Q in s/m3 or D/Q in 1/m2 by source, of a part that grows at most `growth` times in flight.
void tables(const QString& field, const QList<SectorTable>& bySource, bool deposition,
            const PreparedInput& p, Problems& out, double growth = 1) {
    // There must be one table per source. Each table's bound is the chi/Q or D/Q limit times
    // `growth`, so a depleted part that may grow in flight is allowed proportionally larger
    // values.
    out.size(field, bySource.size(), p.sourceCount());
    for (int i = 0; i < bySource.size(); ++i)
        table(field + QStringLiteral(" of source %1").arg(i + 1), bySource[i],
              int(p.distances.size()), growth * (deposition ? MaxDOverQ : MaxChiOverQ),
              deposition ? QStringLiteral("1/m2") : QStringLiteral("s/m3"), out);
}

} // namespace

// Prestep's own input checks run first, so their sentences lead the list.
QStringList checkPreparedInput(const PreparedInput& p) {
    Problems out;
    // The dataset, wind and population file as Prestep checked them.
    out.addAll(checkInput(p.input, &p.wind, p.population ? &*p.population : nullptr));
    out.addAll(windProblems(p.wind, p.input.windFile()));
    if (p.population) out.addAll(populationProblems(*p.population, p.input.populationFile()));
    // The run type and the presence of a population file must agree in both directions.
    if (p.input.populationRun != p.population.has_value())
        out.add(QStringLiteral("its population file does not match the run type"));
    texts(p, out);
    geometry(p, out);
    nodes(p, out);
    return out.take("The prepared input of Prestep (Prepared.bin)", "Prestep");
}

QStringList checkDispersionTables(const DispersionTables& t, const PreparedInput& p) {
    Problems out;
    // The distances must be exactly those of the prepared input, not merely close to them.
    if (t.distances != p.distances)
        out.add(QStringLiteral("its distances differ from those of the prepared input"));
    tables(QStringLiteral("chi/Q"), t.undepleted, false, p, out);
    // Summex finds each part's tables by its depletion: they must be those the prepared input
    // gives, every one and no other.
    QList<Depletion> depletions;
    // The list comparison is ordered, so the depletions must be the required ones in the same
    // order, with none missing and none added.
    for (const DepletedTables& d : t.depleted)
        depletions << d.depletion;
    if (depletions != requiredDepletions(p, releaseOriginsOf(p)))
        out.add(QStringLiteral("its depletions (deposition, scavenging and transit) are not those "
                               "that the nodes of the prepared input and their origins need"));
    for (int g = 0; g < t.depleted.size(); ++g) {
        const DepletedTables& d = t.depleted[g];
        const QString of = QStringLiteral(" of depletion %1").arg(g + 1);
        // The largest growth of this depletion's transit widens the bounds of both its depleted
        // chi/Q and its D/Q tables.
        const double growth = d.depletion.transit.largestGrowth();
        tables(QStringLiteral("depleted chi/Q") + of, d.chi, false, p, out, growth);
        tables(QStringLiteral("D/Q") + of, d.deposition, true, p, out, growth);
    }
    return out.take("The dispersion tables of Plumex (Dispersion.bin)", "Plumex");
}

} // namespace models
