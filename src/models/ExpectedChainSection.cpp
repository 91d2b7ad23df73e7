#include "models/ExpectedChainSection.h"

#include "decay/BuildUpGrid.h"
#include "decay/ChainPath.h"
#include "decay/DecayData.h"
#include "models/NodeNames.h"
#include "models/NuclideLibrary.h"
#include "runtime/Numbers.h"

#include <QHash>

#include <algorithm>
#include <cmath>
#include <functional>
#include <limits>
#include <vector>

using namespace rt;

namespace models {

namespace {

// The largest relative half unit of a value printed to four digits ("1.000E+00" stands for
// 0.9995 to 1.0005).
constexpr double PrintedHalfUnit = 5e-4;
// The double arithmetic of the save and of this recomputation, which add their terms in other
// orders.
constexpr double Hair = 1e-9;

// The decay-chain expansion of the save (BuildDecayChain and AddProgeny of the datasets layer),
// on identities: every nuclide block is merged into an equal node or becomes a root whose
// members, by the decay data, are linked below it within the length limit; a member equal to a
// node anywhere is linked to it (which stops being a root) and not expanded again.
class Expansion {
public:
    using Defaults = std::function<NodeIdentity(const QString& name)>;

    Expansion(const InputDat& input, const DecayData& decay, const ChainLimit& limit,
              Defaults defaults)
        : input_(input), decay_(decay), limit_(limit), defaults_(std::move(defaults)) {
        for (const NuclideLines& n : input.nuclides)
            listed_.insert(n.name, false);
    }

    ExpectedChainSection run() {
        for (int b = 0; b < input_.nuclides.size(); ++b) {
            build(b);
            for (bool& used : listed_)
                used = false;
        }
        return written();
    }

private:
    struct Node {
        NodeIdentity identity;
        QList<int> blocks;
        QList<int> children, parents;
        QList<double> fractions; // of each parent's decays into this node
    };

    // The first node equal to `identity`, the roots in order, each node before its children.
    int search(const NodeIdentity& identity) const {
        const std::function<int(int)> below = [&](int j) {
            if (nodes_[size_t(j)].identity == identity) return j;
            for (int child : nodes_[size_t(j)].children)
                if (const int found = below(child); found >= 0) return found;
            return -1;
        };
        for (int root : roots_)
            if (const int found = below(root); found >= 0) return found;
        return -1;
    }

    int add(const NodeIdentity& identity) {
        nodes_.push_back({identity, {}, {}, {}, {}});
        return int(nodes_.size()) - 1;
    }

    // Links a child unless it is one of the parent's parents, and the parent unless linked
    // already (the fraction linked first stays).
    void link(int parent, int child, double fraction) {
        Node& p = nodes_[size_t(parent)];
        if (!p.parents.contains(child)) p.children << child;
        Node& c = nodes_[size_t(child)];
        if (!c.parents.contains(parent)) {
            c.parents << parent;
            c.fractions << fraction;
        }
    }

    void build(int block) {
        const NuclideLines& lines = input_.nuclides[block];
        const std::optional<NodeIdentity> identity = identityOf(lines);
        if (!identity) return; // the save fails on such a row and builds nothing
        if (const int equal = search(*identity); equal >= 0) {
            nodes_[size_t(equal)].blocks << block;
            return;
        }
        const int root = add(*identity);
        nodes_[size_t(root)].blocks << block;
        roots_ << root;
        const DecayData::Chain chain = decay_.chainOf(lines.name);
        for (int e = 1; e < chain.members.size(); ++e)
            if (chain.fractions[0][e] > 0)
                addProgeny(chain, e, root, chain.fractions[0][e], 2, limit_.limit);
    }

    void addProgeny(const DecayData::Chain& chain, int i, int parent, double fraction, int depth,
                    int limit) {
        if (depth > limit) return;
        const NodeIdentity identity = defaults_(chain.members[i]);
        const int equal = search(identity);
        const auto name = listed_.find(identity.name);
        if (limit_.extends && name != listed_.end() && !name.value()) {
            limit += limit_.length;
            name.value() = true;
        }
        if (equal >= 0) {
            roots_.removeOne(equal);
            link(parent, equal, fraction);
            return;
        }
        const int member = add(identity);
        link(parent, member, fraction);
        for (int j = i + 1; j < chain.members.size(); ++j)
            if (chain.fractions[i][j] > 0)
                addProgeny(chain, j, member, chain.fractions[i][j], depth + 1, limit);
    }

    // The nodes depth first from each root in order, each at its first visit.
    ExpectedChainSection written() const {
        std::vector<int> place(nodes_.size(), -1);
        ExpectedChainSection section;
        const std::function<void(int, int)> visit = [&](int j, int parent) {
            if (place[size_t(j)] < 0) {
                place[size_t(j)] = int(section.nodes.size());
                section.nodes << ExpectedNode{nodes_[size_t(j)].identity, nodes_[size_t(j)].blocks,
                                              parent < 0 ? -1 : place[size_t(parent)]};
            }
            for (int child : nodes_[size_t(j)].children)
                visit(child, j);
        };
        for (int root : roots_)
            visit(root, -1);
        for (size_t p = 0; p < nodes_.size(); ++p)
            for (int child : nodes_[p].children) {
                // A node left below no root (its parent refused it) is not written.
                if (place[p] < 0 || place[size_t(child)] < 0) continue;
                const Node& c = nodes_[size_t(child)];
                const double fraction = c.fractions[c.parents.indexOf(int(p))];
                section.links << DecayGraph::Link{place[p], place[size_t(child)], fraction};
            }
        return section;
    }

    const InputDat& input_;
    const DecayData& decay_;
    const ChainLimit limit_;
    const Defaults defaults_;
    QHash<QString, bool> listed_; // whether a listed name has extended the limit in this build
    std::vector<Node> nodes_;
    QList<int> roots_;
};

// The activities of every node from unit releases of each node that stands for nuclide blocks,
// and the sum over each path's terms of (members - 1) times the term, for the tolerance.
struct Walked {
    QList<std::array<double, MaxSources>> shortTime, buildUp, shortLinks, buildUpLinks;
    QList<QList<int>> from;
};

Walked walk(const ExpectedChainSection& section, const QList<double>& lambdasPerDay,
            const InputDat& input, double shortSeconds, const BuildUpGrid& grid) {
    const qsizetype count = section.nodes.size();
    const int sources = int(std::min<qsizetype>(input.sources.size(), MaxSources));
    Walked w{QList<std::array<double, MaxSources>>(count), {}, {}, {}, QList<QList<int>>(count)};
    w.buildUp = w.shortLinks = w.buildUpLinks = w.shortTime;
    const DecayGraph graph(lambdasPerDay, section.links);
    const bool buildsUp = grid.passes > 0;
    for (int a = 0; a < count; ++a) {
        const QList<int>& blocks = section.nodes[a].blocks;
        if (blocks.isEmpty()) continue;
        std::array<double, MaxSources> releases{};
        for (int b : blocks)
            for (int i = 0; i < sources; ++i)
                releases[size_t(i)] += input.nuclides[b].releases[size_t(i)].value_or(0);
        graph.walkDown(
            a,
            [&](int j, const ChainPath& path) {
                for (int b : blocks)
                    if (!w.from[j].contains(b)) w.from[j] << b;
                const double shortTime = path.shortTimeActivity(shortSeconds);
                const double buildUp = buildsUp ? path.buildUpActivity() : 0;
                const int links = path.size() - 1;
                for (int i = 0; i < sources; ++i) {
                    const double r = releases[size_t(i)];
                    w.shortTime[j][size_t(i)] += r * shortTime;
                    w.buildUp[j][size_t(i)] += r * buildUp;
                    w.shortLinks[j][size_t(i)] += links * r * shortTime;
                    w.buildUpLinks[j][size_t(i)] += links * r * buildUp;
                }
            },
            buildsUp ? &grid : nullptr);
    }
    return w;
}

QList<double> scaled(QList<double> lambdas, double factor) {
    for (double& lambda : lambdas)
        lambda *= factor;
    return lambdas;
}

} // namespace

QString NodeIdentity::shown() const {
    if (!known) return name + QStringLiteral(" (which the library lacks)");
    return name + QLatin1Char(' ') + identityText(type, CStr(size), chemicalForm);
}

std::optional<NodeIdentity> identityOf(const NuclideLines& lines) {
    const std::optional<double> size = ToNumber(lines.size);
    if (!size) return std::nullopt;
    return NodeIdentity{lines.name, lines.chemicalForm, lines.type, *size};
}

bool sameIdentity(const ExpectedChainSection& expected, const QList<NuclideLines>& given, int k) {
    return k < expected.nodes.size() && k < given.size() &&
           identityOf(given[k]) == expected.nodes[k].identity;
}

ExpectedChainSection expectedChainSection(const InputDat& input, const DecayData& decay,
                                          const ChainLimit& limit, const NuclideLibrary& library) {
    // The save gives a member the library's defaults by its name in the decay data.
    const auto defaults = [&](const QString& name) {
        const LibraryNuclide* row = library.nuclide(name);
        if (!row) return NodeIdentity{name, {}, {}, 0, false};
        return NodeIdentity{name, row->defaultForm, row->defaultType, row->defaultSize};
    };
    ExpectedChainSection section = Expansion(input, decay, limit, defaults).run();
    section.limit = limit;
    return section;
}

QString nodesText(int count) {
    return count == 1 ? QStringLiteral("1 node") : QStringLiteral("%1 nodes").arg(count);
}

ChainLimit wholeChains() {
    return ChainLimit{std::numeric_limits<int>::max(), false, 0};
}

QList<CutChain> cutChains(const ExpectedChainSection& limited, const ExpectedChainSection& whole) {
    QList<NodeIdentity> held;
    for (const ExpectedNode& n : limited.nodes)
        held << n.identity;
    QList<QList<int>> children(whole.nodes.size());
    for (const DecayGraph::Link& link : whole.links)
        children[link.parent] << link.child;
    QList<CutChain> cut;
    for (int root = 0; root < limited.nodes.size(); ++root) {
        if (limited.nodes[root].firstParent >= 0) continue;
        const NodeIdentity& identity = limited.nodes[root].identity;
        const auto at = std::find_if(whole.nodes.begin(), whole.nodes.end(),
                                     [&](const ExpectedNode& n) { return n.identity == identity; });
        if (at == whole.nodes.end()) continue;
        std::vector<bool> below(size_t(whole.nodes.size()), false);
        const std::function<void(int)> mark = [&](int j) {
            for (int child : children[j])
                if (!below[size_t(child)]) {
                    below[size_t(child)] = true;
                    mark(child);
                }
        };
        mark(int(at - whole.nodes.begin()));
        CutChain chain{root, {}};
        for (int j = 0; j < whole.nodes.size(); ++j)
            if (below[size_t(j)] && !held.contains(whole.nodes[j].identity))
                chain.leftOut << whole.nodes[j].identity;
        if (!chain.leftOut.isEmpty()) cut << chain;
    }
    return cut;
}

QString cutChainsWarning(const ExpectedChainSection& section) {
    if (section.cut.isEmpty()) return {};
    QList<NodeIdentity> named;
    for (const ExpectedNode& n : section.nodes)
        named << n.identity;
    for (const CutChain& chain : section.cut)
        for (const NodeIdentity& member : chain.leftOut)
            if (!named.contains(member)) named << member;
    const auto name = [&](const NodeIdentity& identity) {
        const auto same = std::count_if(named.begin(), named.end(), [&](const NodeIdentity& n) {
            return n.name == identity.name;
        });
        return same > 1 ? identity.shown() : identity.name;
    };
    QStringList chains;
    for (const CutChain& chain : section.cut) {
        QStringList members;
        for (const NodeIdentity& member : chain.leftOut)
            members << name(member);
        chains << name(section.nodes[chain.root].identity) + QStringLiteral(": ") +
                      members.join(QStringLiteral(", "));
    }
    return QStringLiteral("The chain-length limit of %1 leaves out these members of the decay "
                          "chains, so the run holds none of their doses: %2.%3")
        .arg(nodesText(section.limit.limit), chains.join(QStringLiteral("; ")),
             section.limit.extends
                 ? QStringLiteral(" To follow the chains whole, untick \"Set Length\" on the "
                                  "editor's Nuclide Data tab, or raise the length, and save "
                                  "the dataset.")
                 : QString());
}

ExpectedActivities expectedActivities(const ExpectedChainSection& section,
                                      const QList<double>& lambdasPerDay, const InputDat& input,
                                      double shortSeconds, const BuildUpGrid& grid) {
    // The tolerance of a value A: the releases' printed half unit, h A, plus what decay
    // constants each off by at most h (relative) can move it. A path term T of n members is the
    // product of the later members' constants times t^(n-1) and the integral over the simplex
    // of exp(-t sum u_k lambda_k); its derivative in each ln lambda_k lies between
    // -t lambda_k E[u_k] and 1, and its derivative in ln c, c a factor on every constant, is
    // (n - 1) - t E[sum u_k lambda_k]. So T moves by at most h (2 (n - 1) T + |dT / d ln c|),
    // and so does the build-up, a sum of such terms over the passes; |dA / d ln c| h is taken
    // from a second walk with every constant scaled by 1 + h.
    const Walked nominal = walk(section, lambdasPerDay, input, shortSeconds, grid);
    const Walked scaledUp =
        walk(section, scaled(lambdasPerDay, 1 + PrintedHalfUnit), input, shortSeconds, grid);
    ExpectedActivities e;
    e.from = nominal.from;
    const auto expected = [&](const QList<std::array<double, MaxSources>> Walked::*values,
                              const QList<std::array<double, MaxSources>> Walked::*links) {
        QList<std::array<ExpectedActivity, MaxSources>> result(section.nodes.size());
        for (int j = 0; j < section.nodes.size(); ++j)
            for (size_t i = 0; i < MaxSources; ++i) {
                const double value = (nominal.*values)[j][i];
                const double scaling = std::abs((scaledUp.*values)[j][i] - value);
                result[j][i] = {value, (PrintedHalfUnit + Hair) * value +
                                           2 * PrintedHalfUnit * (nominal.*links)[j][i] + scaling};
            }
        return result;
    };
    e.shortTime = expected(&Walked::shortTime, &Walked::shortLinks);
    e.buildUp = expected(&Walked::buildUp, &Walked::buildUpLinks);
    return e;
}

QList<double> savedDecayConstants(const ExpectedChainSection& section,
                                  const NuclideLibrary& library) {
    QList<double> lambdas;
    for (const ExpectedNode& n : section.nodes) {
        const LibraryNuclide* row = library.nuclide(n.identity.name);
        lambdas << (row ? row->decayConstant.value_or(0) : 0);
    }
    return lambdas;
}

BuildUpGrid buildUpGridOf(const InputDat& input) {
    return BuildUpGrid::of(BuildUpGrid::buildUpDays(CStr(input.buildUpYears.value_or(0))),
                           BuildUpGrid::stepDays(input.decayStep));
}

} // namespace models
