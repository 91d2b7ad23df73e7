#include "models/InputDat.h"

#include "runtime/Numbers.h"
#include "runtime/RuntimeError.h"
#include "runtime/Text.h"
#include "runtime/TextFile.h"

#include <algorithm>

using namespace rt;

namespace models {

namespace {

// The file ends before a line the layout needs.
struct EndsEarly {
    int line;
    QString what;
};

// A count that places the lines after it is unusable: the rest cannot be found.
struct CountUnusable {};

class Lines {
public:
    explicit Lines(QStringList lines) : lines_(std::move(lines)) {}
    const QString& next(const QString& what) {
        if (at_ >= lines_.size()) throw EndsEarly{int(at_) + 1, what};
        return lines_[at_++];
    }
    bool atEnd() const { return at_ >= lines_.size(); }
    const QString& peek() const { return lines_[at_]; }
    int number() const { return int(at_); } // of the line read last
    const QString& current() const { return lines_[at_ - 1]; }

private:
    QStringList lines_;
    qsizetype at_ = 0;
};

Value number(const QString& text) {
    const QString trimmed = Trim(text);
    if (!IsNumeric(trimmed)) return std::nullopt;
    try {
        return ToDouble(trimmed);
    } catch (const RuntimeError&) { // too large for a double
        return std::nullopt;
    }
}

// Field k (from 1) of a line of 10-column fields.
Value field(const QString& line, int k) {
    return number(Mid(line, 10 * (k - 1) + 1, 10));
}

// A flag column holding "1".
bool flag(const QString& line, int column) {
    return Mid(line, column, 1) == QLatin1String("1");
}

// A whole number the layout needs (a count or an index); a problem when it is none.
int whole(const QString& text, const QString& what, int line, QStringList& problems) {
    const QString trimmed = Trim(text);
    const Value value = number(trimmed.isEmpty() ? QStringLiteral("0") : trimmed);
    if (!value || *value != double(int(*value))) {
        problems << QStringLiteral("Input.Dat line %1: the %2 \"%3\" is not a whole number.")
                        .arg(line)
                        .arg(what, trimmed);
        return 0;
    }
    return int(*value);
}

// The count on the next line (in its first `width` columns, or all of it) that places the lines
// after it; one that is no whole number of 0 or more leaves the rest unreadable.
int count(Lines& in, const QString& what, QStringList& problems, int width = -1) {
    const QString& line = in.next(QStringLiteral("the ") + what + QStringLiteral(" line"));
    const qsizetype before = problems.size();
    const int value = whole(width < 0 ? line : Left(line, width), what, in.number(), problems);
    if (problems.size() > before || value < 0) throw CountUnusable{};
    return value;
}

NuclideLines readNuclide(Lines& in, const QString& what, bool node) {
    NuclideLines n;
    const QString& header = in.next(what);
    n.line = in.number();
    n.name = Trim(Left(header, 8));
    n.type = Trim(Mid(header, 20, 1));
    n.size = Trim(Mid(header, 21, 10));
    n.inhalationFactor = field(header, 4);
    n.ingestionFactor = field(header, 5);
    n.surfaceRemoval = field(header, 6);
    n.chainNumber = Trim(Mid(header, 61, 10));
    const QString& releases = in.next(what);
    for (int i = 0; i < MaxSources; ++i)
        n.releases[size_t(i)] = field(releases, i + 1);
    if (node) {
        const QString& buildUp = in.next(what);
        for (int i = 0; i < MaxSources; ++i)
            n.buildUp[size_t(i)] = field(buildUp, i + 1);
    }
    const QString& factors = in.next(what);
    n.scavenging = field(factors, 1);
    n.depositionVelocity = field(factors, 2);
    n.gravitationalVelocity = field(factors, 3);
    const QString& form = in.next(what);
    n.chemicalForm = Trim(Left(form, 20));
    n.pastureFactor = field(form, 3);
    n.cropFactor = field(form, 4);
    n.milkFactor = field(form, 5);
    n.meatFactor = field(form, 6);
    n.decayConstant = field(form, 7);
    return n;
}

FoodFractions fractions(const QString& line) {
    return {field(line, 1), field(line, 2), field(line, 3)};
}

void readRunSection(Lines& in, InputDat& d, QStringList& problems) {
    d.firstLine = in.next(QStringLiteral("the date line"));
    d.runDate = Trim(Mid(d.firstLine, 31));
    const QString& titleLine = in.next(QStringLiteral("the title line"));
    d.title = Trim(Left(titleLine, 16));
    d.prefix = Trim(Mid(titleLine, 31).section(QLatin1Char('.'), 0, 0));
    d.windPath = Trim(in.next(QStringLiteral("the wind file line")));
    d.populationPath = Trim(in.next(QStringLiteral("the population file line")));
    d.facility = Trim(in.next(QStringLiteral("the facility line")));
    d.address1 = Trim(in.next(QStringLiteral("the address lines")));
    d.address2 = Trim(in.next(QStringLiteral("the address lines")));
    const QString& city = in.next(QStringLiteral("the city line"));
    d.city = Trim(Left(city, 25));
    d.state = Trim(Mid(city, 29, 2));
    d.zip = Trim(Mid(city, 41, 10));
    const QString& category = in.next(QStringLiteral("the source category line"));
    d.sourceCategory = Trim(Left(category, 40));
    d.emissionYear = Trim(Mid(category, 47, 4));
    d.comment1 = Trim(in.next(QStringLiteral("the comment lines")));
    d.comment2 = Trim(in.next(QStringLiteral("the comment lines")));
    const QStringList times = in.next(QStringLiteral("the times line")).split(QLatin1Char(','));
    d.buildUpYears = number(times.value(0));
    d.shortDecaySeconds = number(times.value(1));

    const QString& options = in.next(QStringLiteral("the run options line"));
    d.populationRun = flag(options, 10);
    d.areaSources = flag(options, 20);
    d.plumeCode = whole(Mid(options, 30, 1), QStringLiteral("plume code"), 13, problems);
    // Columns 40 and 50 repeat two output choices; the output-choice line decides them.
    d.distanceCount = whole(Mid(options, 59, 2), QStringLiteral("distance count"), 13, problems);
    if (d.distanceCount < 0 || d.distanceCount > MaxDistances) {
        problems << QStringLiteral("Input.Dat line 13: the distance count %1 lies outside 0 to 20.")
                        .arg(d.distanceCount);
        d.distanceCount = 0;
    }
    QList<Value> fields;
    for (int line = 0; line < 3; ++line) {
        const QString& distances = in.next(QStringLiteral("the distance lines"));
        for (int k = 1; k <= (line < 2 ? 8 : 4); ++k)
            fields << number(Mid(distances, 10 * k - 5, 6));
    }
    d.distances = fields.mid(0, d.distanceCount);

    const QString& weather = in.next(QStringLiteral("the weather line"));
    d.lidHeight = number(Mid(weather, 6, 5));
    d.temperature = field(weather, 2);
    d.precipitation = field(weather, 3);
    d.humidity = field(weather, 4);
    const QString& location = in.next(QStringLiteral("the location line"));
    d.locationSector =
        whole(Left(location, 10), QStringLiteral("location's sector"), in.number(), problems);
    d.locationDistance =
        whole(Mid(location, 11, 10), QStringLiteral("location's distance"), in.number(), problems);

    const int sourceCount = count(in, QStringLiteral("source count"), problems);
    if (sourceCount < 1 || sourceCount > MaxSources) {
        problems << QStringLiteral("Input.Dat line %1: the source count %2 lies outside 1 to 6.")
                        .arg(in.number())
                        .arg(sourceCount);
        throw CountUnusable{};
    }
    for (int i = 0; i < sourceCount; ++i) {
        const QString& line = in.next(QStringLiteral("the source lines"));
        d.sources << SourceLine{field(line, 1), field(line, 2), field(line, 3), field(line, 4)};
    }
    const QString& grid = in.next(QStringLiteral("the plume-grid line"));
    for (int k = 0; k < 7; ++k)
        d.plumeGrid[size_t(k)] = field(grid, k + 1);
}

void readNuclideSections(Lines& in, InputDat& d, QStringList& problems) {
    const int nuclides = count(in, QStringLiteral("nuclide count"), problems, 10);
    d.radonFlag = flag(in.current(), 20);
    d.chainFlag = flag(in.current(), 30);
    for (int i = 1; i <= nuclides; ++i)
        d.nuclides << readNuclide(in, QStringLiteral("nuclide block %1").arg(i), false);

    const QString agriculture = QStringLiteral("the agriculture lines");
    const QString& vegetables = in.next(agriculture);
    d.vegetables = fractions(vegetables);
    d.foodScenario = Trim(Mid(vegetables, 31, 10));
    d.milk = fractions(in.next(agriculture));
    d.meat = fractions(in.next(agriculture));
    const QString& choices = in.next(QStringLiteral("the output-choice line"));
    const auto yes = [&](int column) { return Mid(choices, column, 1) != QLatin1String("F"); };
    d.organDoses = yes(1);
    d.doseFactors = yes(11);
    d.concentrationTable = yes(21);
    d.chiTable = yes(31);
    const QString& densities = in.next(QStringLiteral("the density line"));
    d.beefDensity = field(densities, 1);
    d.milkDensity = field(densities, 2);
    d.vegetableDensity = field(densities, 3);
    for (int i = 1; i <= nuclides; ++i)
        for (int line = 0; line < 3; ++line)
            in.next(QStringLiteral("element block %1").arg(i));

    // The save writes a chain section unless every nuclide is radon-222 alone; the tags follow.
    if (!in.atEnd() && !in.peek().startsWith(QLatin1String("--"))) {
        d.hasChainSection = true;
        const int nodes = count(in, QStringLiteral("node count"), problems);
        for (int i = 1; i <= nodes; ++i)
            d.chainNodes << readNuclide(in, QStringLiteral("chain node %1").arg(i), true);
    }
    const QLatin1String stepTag("--DecayStep--");
    while (!in.atEnd()) {
        const QString& line = in.next({});
        if (line.startsWith(stepTag)) {
            d.decayStep = line.mid(stepTag.size());
            break;
        }
    }
}

} // namespace

std::optional<PlumeType> InputDat::plumeType() const {
    if (plumeCode < 0 || plumeCode > 3) return std::nullopt;
    return PlumeType(plumeCode);
}

InputDat readInputDat(const QString& path, QStringList& problems) {
    InputDat d;
    QStringList lines;
    try {
        lines = readLines(path);
    } catch (const RuntimeError& e) {
        problems << QStringLiteral("The model input Input.Dat cannot be read: ") + e.description() +
                        QLatin1Char('.');
        return d;
    }
    Lines in(lines);
    try {
        readRunSection(in, d, problems);
        readNuclideSections(in, d, problems);
    } catch (const EndsEarly& e) {
        problems << QStringLiteral("Input.Dat ends before line %1 (%2).").arg(e.line).arg(e.what);
    } catch (const CountUnusable&) { // its problem is noted
    }
    return d;
}

QString stampOf(const QString& inputDatPath) {
    try {
        LineReader in(inputDatPath);
        return in.atEnd() ? QString() : in.readLine();
    } catch (const RuntimeError&) {
        return {};
    }
}

} // namespace models
