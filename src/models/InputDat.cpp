#include "models/InputDat.h"

#include "models/InputChecks.h"
#include "models/InputLines.h"
#include "models/Sectors.h"
#include "runtime/Numbers.h"
#include "runtime/RuntimeError.h"
#include "runtime/Text.h"
#include "runtime/TextFile.h"

#include <QRegularExpression>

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

const QLatin1String TagStart("--");

// The mend for a dataset whose nuclide or chain section the programs cannot use.
const QLatin1String SaveAgain(" Open the dataset in the editor and save it: the save writes "
                              "these sections whole.");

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
    int left() const { return int(lines_.size() - at_); }
    // The lines from here up to the first tag line or the end.
    int beforeTags() const {
        qsizetype i = at_;
        while (i < lines_.size() && !lines_[i].startsWith(TagStart))
            ++i;
        return int(i - at_);
    }

private:
    QStringList lines_;
    qsizetype at_ = 0;
};

// Field k (from 1) of a line of 10-column fields.
QString field(const QString& line, int k) {
    return Mid(line, 10 * (k - 1) + 1, 10);
}

// A flag column holding "1".
bool flag(const QString& line, int column) {
    return Mid(line, column, 1) == QLatin1String("1");
}

class Reader {
public:
    Reader(QStringList lines, InputDat& d, QStringList& problems)
        : in_(std::move(lines)), d_(d), problems_(problems) {}

    void read() {
        runSection();
        nuclideSections();
    }

private:
    QString at(int line) const {
        return d_.datasetFile() + QStringLiteral(" line ") + QString::number(line);
    }

    void problem(int line, const QString& what) {
        problems_ << at(line) + QStringLiteral(": ") + what;
    }

    // A number of the file, of which `where` names the line and `what` the field: none when
    // blank, a problem when the text is no number (a typo, "nan", "inf", one too large for a
    // double), as the run would otherwise go on without the value.
    Value number(const QString& text, const QString& where, const QString& what) {
        const QString trimmed = Trim(text);
        if (trimmed.isEmpty()) return std::nullopt;
        const std::optional<double> value = rt::ToNumber(trimmed);
        if (!value) {
            problems_
                << QStringLiteral("%1: the %2 is \"%3\", not a number.").arg(where, what, trimmed);
            return std::nullopt;
        }
        return Value(value, trimmed);
    }
    // A number of the line read last.
    Value number(const QString& text, const QString& what) {
        return number(text, at(in_.number()), what);
    }

    // A whole number from `low` to `high` the layout needs (a count or an index), range-checked
    // before it becomes an int; `low` and a problem when it is none.
    int whole(const QString& text, const QString& what, int line, int low, int high) {
        const QString trimmed = Trim(text);
        const std::optional<int> value =
            wholeNumberOf(trimmed.isEmpty() ? QStringLiteral("0") : trimmed, low, high);
        if (!value)
            problem(line, QStringLiteral("the %1 \"%2\" is not a whole number from %3 to %4.")
                              .arg(what, trimmed)
                              .arg(low)
                              .arg(high));
        return value.value_or(low);
    }

    // The count on the next line (in its first `width` columns, or all of it) that places the
    // lines after it; one that is unusable leaves the rest unreadable.
    int count(const QString& what, int low, int high, int width = -1) {
        const QString& line = in_.next(QStringLiteral("the ") + what + QStringLiteral(" line"));
        const qsizetype before = problems_.size();
        const int value =
            whole(width < 0 ? line : Left(line, width), what, in_.number(), low, high);
        if (problems_.size() > before) throw CountUnusable{};
        problemsAtCount_ = problems_.size();
        return value;
    }

    // The lines of a nuclide block or chain node; a tag line among them or a header without a
    // name means that the count before the section does not match its lines.
    NuclideLines nuclide(const QString& what, bool node, int countLine) {
        NuclideLines n;
        const auto next = [&]() -> const QString& {
            const QString& line = in_.next(what);
            if (line.startsWith(TagStart)) mismatch(what, countLine);
            return line;
        };
        const QString header = next();
        n.line = in_.number();
        n.name = Trim(Left(header, 8));
        if (n.name.isEmpty()) mismatch(what, countLine);
        n.type = Trim(Mid(header, 20, 1));
        n.size = Trim(Mid(header, 21, 10));
        n.chainNumber = Trim(Mid(header, 61, 10));
        QStringList lines{header};
        for (int l = node ? 4 : 3; l > 0; --l)
            lines << next();
        n.chemicalForm = Trim(Left(lines.last(), 20));

        const QString file = d_.datasetFile();
        const auto where = [&](int line) {
            return QStringLiteral("Nuclide %1 (%2 line %3)").arg(n.name, file).arg(n.line + line);
        };
        const auto activities = [&](std::array<Value, MaxSources>& values, int line,
                                    const char* name) {
            for (int i = 0; i < MaxSources; ++i)
                values[size_t(i)] =
                    number(field(lines[line], i + 1), where(line),
                           QStringLiteral("%1 of source %2").arg(QLatin1String(name)).arg(i + 1));
        };
        activities(n.releases, 1, node ? "activity after the short decay time" : "release");
        if (node) activities(n.buildUp, 2, "build-up activity");
        for (const NuclideField& f : nuclideFields()) {
            const int line = f.offset(node);
            n.*f.value = number(field(lines[line], f.field), where(line), QLatin1String(f.name));
        }
        return n;
    }

    [[noreturn]] void mismatch(const QString& what, int countLine) {
        // What was read after the count stands in the wrong place: its fields mean nothing.
        problems_.resize(problemsAtCount_);
        problem(in_.number(), QStringLiteral("%1 is not where the count of line %2 places it: the "
                                             "count does not match the lines after it.")
                                      .arg(what)
                                      .arg(countLine) +
                                  SaveAgain);
        throw CountUnusable{};
    }

    // The next line's home-grown, area and imported fractions of `food`.
    FoodFractions fractions(const char* food) {
        const QString& line = in_.next(QStringLiteral("the agriculture lines"));
        const auto fraction = [&](int k, const char* share) {
            return number(
                field(line, k),
                QStringLiteral("%1 fraction of %2").arg(QLatin1String(share), QLatin1String(food)));
        };
        return {fraction(1, "home-grown"), fraction(2, "area"), fraction(3, "imported")};
    }

    void runSection() {
        d_.firstLine = in_.next(QStringLiteral("the date line"));
        d_.runDate = Trim(Mid(d_.firstLine, 31));
        const QString& titleLine = in_.next(QStringLiteral("the title line"));
        d_.title = Trim(Left(titleLine, 16));
        d_.prefix = Trim(Mid(titleLine, 31).section(QLatin1Char('.'), 0, 0));
        d_.windPath = Trim(in_.next(QStringLiteral("the wind file line")));
        d_.populationPath = Trim(in_.next(QStringLiteral("the population file line")));
        d_.facility = Trim(in_.next(QStringLiteral("the facility line")));
        d_.address1 = Trim(in_.next(QStringLiteral("the address lines")));
        d_.address2 = Trim(in_.next(QStringLiteral("the address lines")));
        const QString& city = in_.next(QStringLiteral("the city line"));
        d_.city = Trim(Left(city, 25));
        d_.state = Trim(Mid(city, 29, 2));
        d_.zip = Trim(Mid(city, 41, 10));
        const QString& category = in_.next(QStringLiteral("the source category line"));
        d_.sourceCategory = Trim(Left(category, 40));
        d_.emissionYear = Trim(Mid(category, 47, 4));
        d_.comment1 = Trim(in_.next(QStringLiteral("the comment lines")));
        d_.comment2 = Trim(in_.next(QStringLiteral("the comment lines")));
        const QStringList times =
            in_.next(QStringLiteral("the times line")).split(QLatin1Char(','));
        d_.buildUpYears = number(times.value(0), QStringLiteral("build-up time"));
        d_.shortDecaySeconds = number(times.value(1), QStringLiteral("short decay time"));

        const QString& options = in_.next(QStringLiteral("the run options line"));
        d_.populationRun = flag(options, 10);
        d_.areaSources = flag(options, 20);
        d_.plumeCode = whole(Mid(options, 30, 1), QStringLiteral("plume code"), 13, 0, 9);
        // Columns 40 and 50 repeat two output choices; the output-choice line decides them.
        d_.distanceCount =
            whole(Mid(options, 59, 2), QStringLiteral("distance count"), 13, 0, MaxDistances);
        // Fields beyond the count are not the run's: the editor writes whatever its boxes hold.
        for (int line = 0; line < 3; ++line) {
            const QString& distances = in_.next(QStringLiteral("the distance lines"));
            for (int k = 1; k <= (line < 2 ? 8 : 4); ++k)
                if (d_.distances.size() < d_.distanceCount)
                    d_.distances << number(
                        Mid(distances, 10 * k - 5, 6),
                        QStringLiteral("distance %1").arg(d_.distances.size() + 1));
        }

        const QString& weather = in_.next(QStringLiteral("the weather line"));
        d_.lidHeight = number(Mid(weather, 6, 5), QStringLiteral("lid height"));
        d_.temperature = number(field(weather, 2), QStringLiteral("air temperature"));
        d_.precipitation = number(field(weather, 3), QStringLiteral("precipitation"));
        d_.humidity = number(field(weather, 4), QStringLiteral("absolute humidity"));
        const QString& location = in_.next(QStringLiteral("the location line"));
        // Beyond the grid the run takes the cell of highest dose, with a warning.
        d_.locationSector =
            whole(Left(location, 10), QStringLiteral("location's sector"), in_.number(), 0, 99);
        d_.locationDistance = whole(Mid(location, 11, 10), QStringLiteral("location's distance"),
                                    in_.number(), 0, 99);

        const int sourceCount = count(QStringLiteral("source count"), 1, MaxSources);
        for (int i = 1; i <= sourceCount; ++i) {
            const QString& line = in_.next(QStringLiteral("the source lines"));
            const auto value = [&](int k, const char* what) {
                return number(field(line, k),
                              QStringLiteral("%1 of source %2").arg(QLatin1String(what)).arg(i));
            };
            d_.sources << SourceLine{value(1, "height"),
                                     value(2, d_.areaSources ? "area" : "diameter"),
                                     value(3, "exit velocity"), value(4, "heat release")};
        }
        const QString& grid = in_.next(QStringLiteral("the plume-grid line"));
        // Without plume rise the grid is no part of the run.
        if (d_.plumeCode != int(PlumeType::None))
            for (int k = 0; k < 7; ++k)
                d_.plumeGrid[size_t(k)] = number(
                    field(grid, k + 1), QStringLiteral("field %1 of the plume grid").arg(k + 1));
    }

    void nuclideSections() {
        // Four lines a nuclide block, five lines after them, three an element block.
        const int nuclides = count(QStringLiteral("nuclide count"), 0, 100000, 10);
        const int countLine = in_.number();
        d_.radonFlag = flag(in_.current(), 20);
        d_.chainFlag = flag(in_.current(), 30);
        if (7 * nuclides + 5 > in_.left()) {
            problem(countLine,
                    QStringLiteral("the nuclide count %1 needs %2 lines of nuclide and element "
                                   "blocks; the file holds %3 more lines.")
                            .arg(nuclides)
                            .arg(7 * nuclides + 5)
                            .arg(in_.left()) +
                        SaveAgain);
            throw CountUnusable{};
        }
        for (int i = 1; i <= nuclides; ++i)
            d_.nuclides << nuclide(QStringLiteral("nuclide block %1").arg(i), false, countLine);

        d_.vegetables = fractions("vegetables");
        d_.foodScenario = Trim(Mid(in_.current(), 31, 10));
        d_.milk = fractions("milk");
        d_.meat = fractions("meat");
        const QString& choices = in_.next(QStringLiteral("the output-choice line"));
        const auto yes = [&](int column) { return Mid(choices, column, 1) != QLatin1String("F"); };
        d_.organDoses = yes(1);
        d_.doseFactors = yes(11);
        d_.concentrationTable = yes(21);
        d_.chiTable = yes(31);
        const QString& densities = in_.next(QStringLiteral("the density line"));
        d_.beefDensity = number(field(densities, 1), QStringLiteral("beef cattle density"));
        d_.milkDensity = number(field(densities, 2), QStringLiteral("milk cattle density"));
        d_.vegetableDensity =
            number(field(densities, 3), QStringLiteral("land fraction in vegetables"));
        for (int i = 1; i <= nuclides; ++i) {
            const QString what = QStringLiteral("element block %1").arg(i);
            // Each names its nuclide: blocks out of step show a count that does not match.
            if (Trim(Left(in_.next(what), 8)) != d_.nuclides[i - 1].name) mismatch(what, countLine);
            in_.next(what);
            in_.next(what);
        }

        // The save writes a chain section unless every nuclide is radon-222; the tags follow.
        if (!in_.atEnd() && !in_.peek().startsWith(TagStart)) {
            d_.hasChainSection = true;
            const int nodes = count(QStringLiteral("node count"), 0, 1000000);
            const int nodeCountLine = in_.number();
            if (in_.beforeTags() != 5 * nodes) {
                problem(nodeCountLine,
                        QStringLiteral("the node count %1 needs %2 lines of chain nodes; the "
                                       "chain section holds %3: it is cut short or damaged.")
                                .arg(nodes)
                                .arg(5 * nodes)
                                .arg(in_.beforeTags()) +
                            SaveAgain);
                throw CountUnusable{};
            }
            for (int i = 1; i <= nodes; ++i)
                d_.chainNodes << nuclide(QStringLiteral("chain node %1").arg(i), true,
                                         nodeCountLine);
        }
        // The first line of each tag; the chain settings the save computed the section with.
        const QLatin1String stepTag("--DecayStep--"), limitTag("--LimitChildren--"),
            lengthTag("--Children--");
        bool step = false;
        while (!in_.atEnd()) {
            const QString& line = in_.next({});
            if (!step && line.startsWith(stepTag)) {
                d_.decayStep = line.mid(stepTag.size());
                step = true;
            } else if (!d_.limitChildren && line.startsWith(limitTag)) {
                d_.limitChildren = line.mid(limitTag.size());
            } else if (!d_.chainLength && line.startsWith(lengthTag)) {
                d_.chainLength = line.mid(lengthTag.size());
            }
        }
    }

    Lines in_;
    InputDat& d_;
    QStringList& problems_;
    qsizetype problemsAtCount_ = 0; // the problems when the last count was read
};

} // namespace

const std::array<NuclideField, 11>& nuclideFields() {
    static const std::array<NuclideField, 11> fields{{
        {&NuclideLines::inhalationFactor, 0, 4, "inhalation dose coefficient", MaxDoseCoefficient,
         "Sv/Bq"},
        {&NuclideLines::ingestionFactor, 0, 5, "ingestion dose coefficient", MaxDoseCoefficient,
         "Sv/Bq"},
        {&NuclideLines::surfaceRemoval, 0, 6, "surface removal constant LAMSUR", MaxSurfaceRemoval,
         "1/d"},
        {&NuclideLines::scavenging, 2, 1, "scavenging coefficient", MaxScavenging, "1/s"},
        {&NuclideLines::depositionVelocity, 2, 2, "deposition velocity VD", MaxDepositionVelocity,
         "m/s"},
        {&NuclideLines::gravitationalVelocity, 2, 3, "settling velocity VG", MaxDepositionVelocity,
         "m/s"},
        {&NuclideLines::pastureFactor, 3, 3, "pasture factor B_vs", MaxTransferFactor, ""},
        {&NuclideLines::cropFactor, 3, 4, "crop factor B_vas", MaxTransferFactor, ""},
        {&NuclideLines::milkFactor, 3, 5, "milk transfer factor F_m", MaxTransferFactor, "d/L"},
        {&NuclideLines::meatFactor, 3, 6, "meat transfer factor F_f", MaxTransferFactor, "d/kg"},
        {&NuclideLines::decayConstant, 3, 7, "decay constant", MaxDecayConstant, "1/d"},
    }};
    return fields;
}

std::optional<PlumeType> InputDat::plumeType() const {
    if (plumeCode < 0 || plumeCode > 3) return std::nullopt;
    return PlumeType(plumeCode);
}

bool InputDat::radonOnly() const {
    return !nuclides.isEmpty() && std::all_of(nuclides.begin(), nuclides.end(), [](const auto& n) {
        return n.name.compare(QLatin1String("Rn-222"), Qt::CaseInsensitive) == 0;
    });
}

bool InputDat::locationLeftToRun() const {
    return locationSector == 0 && locationDistance == 0;
}

bool InputDat::locationInGrid(qsizetype distances) const {
    return locationSector >= 1 && locationSector <= SectorCount && locationDistance >= 1 &&
           locationDistance <= distances;
}

bool isPlainPrefix(const QString& prefix) {
    static const QRegularExpression plain(QStringLiteral("^[A-Za-z0-9_]{1,8}$"));
    return plain.match(prefix).hasMatch();
}

bool InputDat::hasPlainPrefix() const {
    return isPlainPrefix(prefix);
}

QString InputDat::datasetFile() const {
    if (!fileName.isEmpty()) return fileName;
    return hasPlainPrefix() ? prefix + QStringLiteral(".dat") : QStringLiteral("Input.Dat");
}

QString InputDat::windFile() const {
    return windPath.isEmpty() ? QStringLiteral("INPUT.WND") : windPath;
}

QString InputDat::populationFile() const {
    return populationPath.isEmpty() ? QStringLiteral("INPUT.POP") : populationPath;
}

InputDat readInputDat(const QString& path, QStringList& problems, const QString& fileName) {
    InputDat d;
    d.fileName = fileName;
    const auto lines = readInputLines(path, QStringLiteral("The model input Input.Dat"), problems);
    if (!lines) return d;
    try {
        Reader(*lines, d, problems).read();
    } catch (const EndsEarly& e) {
        problems << QStringLiteral("%1 ends before line %2 (%3).")
                        .arg(d.datasetFile())
                        .arg(e.line)
                        .arg(e.what);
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
