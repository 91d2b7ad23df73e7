#include "support/ScriptedChainFinder.h"

#include "runtime/RuntimeError.h"

#include <QStringList>

namespace {

class Finder : public DecayChainFinder {
public:
    explicit Finder(std::function<QString(const QString&, BranchingMatrix&)> answer)
        : answer_(std::move(answer)) {}
    QString findChain(const QString& nuclide, const QString&, int,
                      BranchingMatrix& matrix) override {
        return answer_(nuclide, matrix);
    }

private:
    std::function<QString(const QString&, BranchingMatrix&)> answer_;
};

} // namespace

ScriptedChainFinder::ScriptedChainFinder() {
    setDecayChainFinderFactory([this] {
        return std::make_unique<Finder>([this](const QString& nuclide, BranchingMatrix& matrix) {
            ++lookups;
            if (failing) throw RuntimeError(ErrNo::FileNotFound, QStringLiteral("No decay data"));
            const auto chain = chains_.constFind(nuclide);
            if (chain == chains_.cend()) return nuclide;
            for (const Fraction& f : chain->fractions)
                matrix[f.from][f.to] = f.fraction;
            return chain->members;
        });
    });
}

ScriptedChainFinder::~ScriptedChainFinder() {
    setDecayChainFinderFactory({});
}

void ScriptedChainFinder::script(const QString& nuclide, const QString& members,
                                 const QList<Fraction>& fractions) {
    chains_.insert(nuclide, Chain{members, fractions});
}

void ScriptedChainFinder::scriptLinear(const QStringList& members) {
    QList<Fraction> fractions;
    for (int i = 0; i + 1 < members.size(); ++i)
        fractions.append({i, i + 1, 1.0});
    script(members.first(), members.join(QLatin1Char(',')), fractions);
}
