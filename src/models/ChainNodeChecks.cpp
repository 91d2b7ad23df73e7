#include "models/ChainNodeChecks.h"

#include "decay/BuildUpGrid.h"
#include "models/ExpectedChainSection.h"
#include "models/InputDat.h"
#include "models/InputLines.h"
#include "models/NuclideLibrary.h"
#include "runtime/Numbers.h"
#include "runtime/RuntimeError.h"
#include "runtime/Text.h"

#include <cmath>

using namespace rt;

namespace models {

namespace {

// Enough to show what is wrong; a section out of step would otherwise give one per value.
constexpr int MostReported = 3;
// Without the limit the save expands as far as a chain reaches.
constexpr int UnlimitedLength = 25;

const QLatin1String DoesNotFollow(": the chain section does not follow node by node from the "
                                  "nuclide blocks. Open the dataset in the editor and save it: "
                                  "the save writes the chain section from the nuclide blocks.");

const QLatin1String NotTheLibrarys(": the chain section's members do not carry the library's "
                                   "values. Open the dataset in the editor and save it: the save "
                                   "writes each member's values from the library.");

// The dataset prints the precipitation with two decimals; the save multiplied the typed one.
constexpr double PrecipitationHalfUnit = 0.005; // cm/y

QString shown(const Value& v) {
    return v ? Format(*v, "0.000E+00") : QStringLiteral("blank");
}

// Half a unit in the last of the four digits a value is printed with.
double halfUnit(double printed) {
    return 0.5 * std::pow(10.0, std::floor(std::log10(std::abs(printed)) + 1e-9) - 3);
}

// Whether a printed activity is the save's: within half its last digit and the tolerance of the
// recomputation; a 0 where the save's value may lie below the floor.
bool agrees(const Value& printed, const ExpectedActivity& e) {
    const double p = printed.value_or(0);
    if (p == 0) return e.value - e.tolerance < ActivityFloor;
    return std::abs(e.value - p) <= halfUnit(p) + e.tolerance;
}

class NodeChecks {
public:
    NodeChecks(const InputDat& input, const ExpectedChainSection& expected,
               const NuclideLibrary& library)
        : d_(input), expected_(expected), library_(library), file_(input.datasetFile()) {}

    QStringList run() {
        blocksWithoutNode();
        noTimeToForm();
        if (!d_.hasChainSection || given().isEmpty() || !problems_.isEmpty()) return problems_;
        if (!inOrder()) return problems_;
        for (int k = 0; k < given().size() && problems_.size() < MostReported; ++k)
            values(k);
        if (problems_.size() < MostReported) activities();
        return problems_;
    }

private:
    const QList<NuclideLines>& given() const { return d_.chainNodes; }
    void add(const QString& problem) {
        if (problems_.size() < MostReported) problems_ << problem;
    }
    QString at(int line) const { return file_ + QStringLiteral(" line ") + CStr(line); }
    QString node(int k) const {
        return QStringLiteral("chain node %1 (%2)").arg(k + 1).arg(given()[k].name);
    }
    QString block(int b, int offset = 0) const {
        return QStringLiteral("%1 (line %2)")
            .arg(d_.nuclides[b].name)
            .arg(d_.nuclides[b].line + offset);
    }

    // A member formed in the air leaves the stack as its line after the short decay time and
    // grows on in flight from there: with no time (0 or blank) its line is 0 and it never grows.
    void noTimeToForm() {
        const Value& time = d_.shortDecaySeconds;
        if (time.value_or(0) != 0 || expected_.links.isEmpty()) return;
        add(at(12) +
            QStringLiteral(": the short decay time is %1, so the chain members that the releases "
                           "form in the air would leave the stack without activity and never "
                           "grow in flight. %2 after the comma on this line of the dataset file "
                           "(a new dataset has 500), then open the dataset in the editor and save "
                           "it, which computes the chain section anew.")
                .arg(time ? QStringLiteral("0 s") : QStringLiteral("blank"),
                     time ? QStringLiteral("Mend the number")
                          : QStringLiteral("Write the number of seconds")));
    }

    // Where the save writes node k: for its nuclide block, or below its parent.
    QString origin(int k) const {
        const ExpectedNode& n = expected_.nodes[k];
        if (!n.blocks.isEmpty())
            return QStringLiteral(" for nuclide block ") + block(n.blocks.first());
        const int p = n.firstParent;
        return QStringLiteral(" below chain node %1 (%2, line %3)")
            .arg(p + 1)
            .arg(given()[p].name)
            .arg(given()[p].line);
    }

    // Whether the nodes are the save's, in its order; the first that is not is added.
    bool inOrder() {
        const qsizetype count = given().size(), written = expected_.nodes.size();
        for (int k = 0; k < std::min(count, written); ++k) {
            if (sameIdentity(expected_, given(), k)) continue;
            const std::optional<NodeIdentity> identity = identityOf(given()[k]);
            add(at(given()[k].line) +
                QStringLiteral(": chain node %1 is %2, where the save writes %3%4")
                    .arg(k + 1)
                    .arg(identity ? identity->shown() : given()[k].name,
                         expected_.nodes[k].identity.shown(), origin(k)) +
                DoesNotFollow);
            return false;
        }
        if (count > written) {
            add(at(given()[written].line) +
                QStringLiteral(": %1 is one node more than the %2 the save writes")
                    .arg(node(int(written)))
                    .arg(written) +
                DoesNotFollow);
            return false;
        }
        if (count < written) {
            add(at(given().last().line) +
                QStringLiteral(": the chain section ends with %1, where the save writes %2 nodes, "
                               "the next %3%4")
                    .arg(node(int(count) - 1))
                    .arg(written)
                    .arg(expected_.nodes[count].identity.shown(), origin(int(count))) +
                DoesNotFollow);
            return false;
        }
        return true;
    }

    // A nuclide block the save cannot make a node of, its size being no number: the release
    // would be left out.
    void blocksWithoutNode() {
        QList<int> made;
        for (const ExpectedNode& n : expected_.nodes)
            made << n.blocks;
        for (int b = 0; b < d_.nuclides.size(); ++b) {
            if (made.contains(b)) continue;
            const NuclideLines& n = d_.nuclides[b];
            add(QStringLiteral("Nuclide %1 (%2 line %3): the size is %4, not a number, so the "
                               "save makes no chain node of it and its release would be left "
                               "out. Mend it in the editor: Nuclide Data tab, Edit Nuclide, "
                               "which gives the size of the chemical form.")
                    .arg(n.name, file_)
                    .arg(n.line)
                    .arg(n.size.isEmpty() ? QStringLiteral("blank")
                                          : QLatin1Char('"') + n.size + QLatin1Char('"')));
        }
    }

    // The coefficients and decay constant of node k: those of the nuclide block it stands for,
    // or for a member those the program folder's library gives, as the save prints them.
    void values(int k) {
        const NuclideLines& n = given()[k];
        const QList<int>& blocks = expected_.nodes[k].blocks;
        if (!blocks.isEmpty()) {
            const int b = blocks.first();
            for (const NuclideField& f : nuclideFields()) {
                const Value& value = n.*f.value;
                const Value& own = d_.nuclides[b].*f.value;
                if (sameNumber(value, own)) continue;
                add(at(n.line + f.offset(true)) +
                    QStringLiteral(": %1 has the %2 %3, where nuclide block %4 has %5")
                        .arg(node(k), QLatin1String(f.name), shown(value),
                             block(b, f.offset(false)), shown(own)) +
                    DoesNotFollow);
                return;
            }
            return;
        }
        const NodeIdentity& identity = expected_.nodes[k].identity;
        const double precipitation = d_.precipitation.value_or(0);
        const NuclideLines library = library_.nodeLines(identity.name, identity.type, identity.size,
                                                        identity.chemicalForm, precipitation);
        for (const NuclideField& f : nuclideFields()) {
            const Value& value = n.*f.value;
            const Value& libraries = library.*f.value;
            if (f.value == &NuclideLines::scavenging
                    ? sameScavenging(value, libraries, precipitation)
                    : sameNumber(value, libraries))
                continue;
            add(at(n.line + f.offset(true)) +
                QStringLiteral(": %1 has the %2 %3, where the program folder's nuclide library "
                               "gives %4")
                    .arg(node(k), QLatin1String(f.name), shown(value), shown(libraries)) +
                NotTheLibrarys);
            return;
        }
    }

    static bool sameNumber(const Value& a, const Value& b) {
        return static_cast<const std::optional<double>&>(a) ==
               static_cast<const std::optional<double>&>(b);
    }

    // The library's scavenging is the dataset's precipitation times SC: the save multiplied the
    // precipitation as typed, which the dataset prints with two decimals.
    static bool sameScavenging(const Value& printed, const Value& library, double precipitation) {
        if (!printed || !library) return !printed && !library;
        const double washout = precipitation > 0 ? *library / precipitation : 0;
        return std::abs(*printed - *library) <=
               halfUnit(*printed) + PrecipitationHalfUnit * washout + 1e-12 * *library;
    }

    // The nuclide blocks whose releases reach a node, by their release lines.
    QString releasesOf(const QList<int>& blocks) const {
        QStringList named;
        for (int b : blocks)
            named << block(b, 1);
        if (named.size() < 2) return QStringLiteral("nuclide block ") + named.value(0);
        return QStringLiteral("nuclide blocks ") +
               named.mid(0, named.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") +
               named.last();
    }

    void activities() {
        const double seconds = d_.shortDecaySeconds.value_or(0);
        BuildUpGrid grid;
        try {
            grid = buildUpGridOf(d_);
        } catch (const RuntimeError&) {
            return; // a build-up time beyond its bounds, refused with them
        }
        const ExpectedActivities e = expectedActivities(
            expected_, savedDecayConstants(expected_, library_), d_, seconds, grid);
        for (int k = 0; k < given().size() && problems_.size() < MostReported; ++k) {
            const NuclideLines& n = given()[k];
            const struct {
                const std::array<Value, MaxSources>& printed;
                const std::array<ExpectedActivity, MaxSources>& expected;
                int line;
                const char* what;
            } lines[] = {{n.releases, e.shortTime[k], 1, "activity after the short decay time"},
                         {n.buildUp, e.buildUp[k], 2, "build-up activity"}};
            for (const auto& l : lines)
                for (size_t i = 0; i < MaxSources; ++i) {
                    if (agrees(l.printed[i], l.expected[i])) continue;
                    const double value = l.expected[i].value;
                    add(at(n.line + l.line) +
                        QStringLiteral(": %1 has %2 as its %3 from source %4, where the save "
                                       "computes %5 from the releases of %6")
                            .arg(node(k), shown(l.printed[i]), QLatin1String(l.what))
                            .arg(i + 1)
                            .arg(Format(flooredActivity(value), "0.000E+00"),
                                 releasesOf(e.from[k])) +
                        DoesNotFollow);
                    break; // one a line
                }
        }
    }

    const InputDat& d_;
    const ExpectedChainSection& expected_;
    const NuclideLibrary& library_;
    const QString file_;
    QStringList problems_;
};

} // namespace

std::optional<ChainLimit> chainLimitOf(const InputDat& d, QStringList& problems) {
    const QString file = d.datasetFile();
    const std::optional<int> limited =
        d.limitChildren ? wholeNumberOf(Trim(*d.limitChildren), 0, 1) : 1;
    if (!limited) {
        problems << file +
                        QStringLiteral(": the chain-length switch (after --LimitChildren--) is "
                                       "\"%1\", not 1 or 0")
                            .arg(Trim(*d.limitChildren)) +
                        DoesNotFollow;
        return std::nullopt;
    }
    if (*limited == 0) return ChainLimit{UnlimitedLength, false, 0};
    const QString text = d.chainLength ? Trim(*d.chainLength) : QStringLiteral("5");
    const std::optional<int> length = wholeNumberOf(text, 1, 32767);
    if (!length) {
        problems << file +
                        QStringLiteral(": the chain-length limit (after --Children--) is \"%1\", "
                                       "not a whole number from 1 to 32767")
                            .arg(text) +
                        DoesNotFollow;
        return std::nullopt;
    }
    return ChainLimit{*length, true, *length};
}

std::optional<ExpectedChainSection> expectedChainSectionOf(const InputDat& input,
                                                           const DecayData& decay,
                                                           const NuclideLibrary& library,
                                                           QStringList& problems) {
    const std::optional<ChainLimit> limit = chainLimitOf(input, problems);
    if (!limit) return std::nullopt;
    ExpectedChainSection section = expectedChainSection(input, decay, *limit, library);
    section.cut = cutChains(section, expectedChainSection(input, decay, wholeChains(), library));
    return section;
}

QStringList checkChainNodes(const InputDat& input, const ExpectedChainSection& expected,
                            const NuclideLibrary& library) {
    return NodeChecks(input, expected, library).run();
}

} // namespace models
