#include "models/ChainNodeChecks.h"

#include "decay/BuildUpGrid.h"
#include "models/ExpectedChainSection.h"
#include "models/InputDat.h"
#include "models/InputLines.h"
#include "runtime/Numbers.h"
#include "runtime/RuntimeError.h"
#include "runtime/Text.h"

#include <cmath>

using namespace rt;

namespace models {

namespace {

// Enough to show what is wrong; a section out of step would otherwise give one per value.
constexpr int MostReported = 3;
// The save writes an activity below this as 0.
constexpr double ActivityFloor = 1e-9;
// Without the limit the save expands as far as a chain reaches.
constexpr int UnlimitedLength = 25;

const QLatin1String DoesNotFollow(": the chain section does not follow node by node from the "
                                  "nuclide blocks. Open the dataset in the editor and save it: "
                                  "the save writes the chain section from the nuclide blocks.");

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

// The values of the class row, which the library gives by name and type; the others by name.
bool ofClass(const NuclideField& f) {
    return f.value == &NuclideLines::surfaceRemoval || f.value == &NuclideLines::scavenging ||
           f.value == &NuclideLines::depositionVelocity ||
           f.value == &NuclideLines::gravitationalVelocity;
}

class NodeChecks {
public:
    NodeChecks(const DecayData& decay, const InputDat& input)
        : decay_(decay), d_(input), file_(input.datasetFile()) {}

    QStringList run() {
        const std::optional<ChainLimit> limit = chainLimit();
        if (!limit) return problems_;
        const ExpectedChainSection expected = expectedChainSection(d_, decay_, *limit);
        if (!inOrder(expected)) return problems_;
        for (int k = 0; k < given().size() && problems_.size() < MostReported; ++k)
            libraryValues(k);
        if (problems_.size() < MostReported) activities(expected);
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

    // The length limit as the tag lines give it, as the editor reads them: limited, to 5, where
    // a tag is missing.
    std::optional<ChainLimit> chainLimit() {
        const std::optional<int> limited =
            d_.limitChildren ? wholeNumberOf(Trim(*d_.limitChildren), 0, 1) : 1;
        if (!limited) {
            add(file_ +
                QStringLiteral(": the chain-length switch (after --LimitChildren--) is "
                               "\"%1\", not 1 or 0")
                    .arg(Trim(*d_.limitChildren)) +
                DoesNotFollow);
            return std::nullopt;
        }
        if (*limited == 0) return ChainLimit{UnlimitedLength, false, 0};
        const QString text = d_.chainLength ? Trim(*d_.chainLength) : QStringLiteral("5");
        const std::optional<int> length = wholeNumberOf(text, 1, 32767);
        if (!length) {
            add(file_ +
                QStringLiteral(": the chain-length limit (after --Children--) is \"%1\", "
                               "not a whole number from 1 to 32767")
                    .arg(text) +
                DoesNotFollow);
            return std::nullopt;
        }
        return ChainLimit{*length, true, *length};
    }

    // Where the save writes node k: for its nuclide block, or below its parent.
    QString origin(const ExpectedChainSection& expected, int k) const {
        const ExpectedNode& n = expected.nodes[k];
        if (!n.blocks.isEmpty())
            return QStringLiteral(" for nuclide block ") + block(n.blocks.first());
        const int p = n.firstParent;
        return QStringLiteral(" below chain node %1 (%2, line %3)")
            .arg(p + 1)
            .arg(given()[p].name)
            .arg(given()[p].line);
    }

    // Whether the nodes are the save's, in its order; the first that is not is added.
    bool inOrder(const ExpectedChainSection& expected) {
        const qsizetype count = given().size(), written = expected.nodes.size();
        for (int k = 0; k < std::min(count, written); ++k) {
            if (sameIdentity(expected, given(), k)) continue;
            const std::optional<NodeIdentity> identity = identityOf(given()[k]);
            add(at(given()[k].line) +
                QStringLiteral(": chain node %1 is %2, where the save writes %3%4")
                    .arg(k + 1)
                    .arg(identity ? identity->shown() : given()[k].name,
                         expected.nodes[k].identity.shown(), origin(expected, k)) +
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
                    .arg(expected.nodes[count].identity.shown(), origin(expected, int(count))) +
                DoesNotFollow);
            return false;
        }
        return true;
    }

    // The first nuclide block of node k's name, and of its type where `sameType`.
    int blockOfName(int k, bool sameType) const {
        const NuclideLines& n = given()[k];
        for (int b = 0; b < d_.nuclides.size(); ++b)
            if (d_.nuclides[b].name == n.name && (!sameType || d_.nuclides[b].type == n.type))
                return b;
        return -1;
    }

    // The coefficients and decay constant the library gives a node, as a nuclide block of its
    // name (and type) carries them.
    void libraryValues(int k) {
        const NuclideLines& n = given()[k];
        for (const NuclideField& f : nuclideFields()) {
            const int b = blockOfName(k, ofClass(f));
            if (b < 0) continue;
            const Value& value = n.*f.value;
            const Value& blocks = d_.nuclides[b].*f.value;
            if (static_cast<const std::optional<double>&>(value) ==
                static_cast<const std::optional<double>&>(blocks))
                continue;
            add(at(n.line + f.offset(true)) +
                QStringLiteral(": %1 has the %2 %3, where nuclide block %4 has %5")
                    .arg(node(k), QLatin1String(f.name), shown(value), block(b, f.offset(false)),
                         shown(blocks)) +
                DoesNotFollow);
            return;
        }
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

    void activities(const ExpectedChainSection& expected) {
        const double seconds = d_.shortDecaySeconds.value_or(0);
        BuildUpGrid grid;
        try {
            grid = BuildUpGrid::of(BuildUpGrid::buildUpDays(CStr(d_.buildUpYears.value_or(0))),
                                   BuildUpGrid::stepDays(d_.decayStep));
        } catch (const RuntimeError&) {
            return; // a build-up time beyond its bounds, refused with them
        }
        QList<double> lambdas;
        for (const NuclideLines& n : given())
            lambdas << n.decayConstant.value_or(0);
        const ExpectedActivities e = expectedActivities(expected, lambdas, d_, seconds, grid);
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
                            .arg(Format(value < ActivityFloor ? 0 : value, "0.000E+00"),
                                 releasesOf(e.from[k])) +
                        DoesNotFollow);
                    break; // one a line
                }
        }
    }

    const DecayData& decay_;
    const InputDat& d_;
    const QString file_;
    QStringList problems_;
};

} // namespace

QStringList checkChainNodes(const DecayData& decay, const InputDat& input) {
    if (!input.hasChainSection || input.chainNodes.isEmpty() || input.nuclides.isEmpty()) return {};
    return NodeChecks(decay, input).run();
}

} // namespace models
