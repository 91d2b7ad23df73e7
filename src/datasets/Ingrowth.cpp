#include "datasets/Ingrowth.h"

#include "datasets/ChainProgress.h"
#include "datasets/DatasetValues.h"
#include "datasets/DecayChainExpansion.h"
#include "datasets/PassOver.h"
#include "decay/BuildUpGrid.h"
#include "decay/ChainPath.h"
#include "runtime/Numbers.h"
#include "runtime/TextFile.h"

#include <QScopeGuard>

#include <cmath>
#include <limits>

using namespace rt;

namespace {

// One source: the short-time walk of every root, then the build-up walk of every root, the
// visited flags cleared in between, so that a node below several roots gets its own term once
// in each; then the floor.
void computeSource(colNuclideChains& chains, const BuildUpGrid& grid, double& stepTotal,
                   ChainProgress& progress) {
    for (clsNuclide* root : chains)
        passOverFailure([&] {
            ChainPath path;
            root->CalculateShortBateman(path, nullptr);
        });
    for (clsNuclide* root : chains)
        root->ResetCalculatedFlag();
    if (grid.passes > 0) {
        for (clsNuclide* root : chains) {
            passOverFailure([&] {
                ChainPath path(grid);
                root->CalculateBateman(path, nullptr, progress);
            });
            // The days the root's passes stand for, as the total counts them; the display stops
            // at the largest total it holds.
            stepTotal = std::nearbyint(stepTotal + grid.passes * grid.step);
            progress.stepTotal(stepTotal < 0x1p63 ? qint64(stepTotal)
                                                  : std::numeric_limits<qint64>::max());
        }
    }
    chains.applyFloor();
}

void writeChainSection(LineWriter& out, ChainCollections& chains, const DatasetValues& values,
                       DE& de, ChainProgress& progress) {
    passOverFailure([&] {
        out.writeLine(QStringLiteral(" ") + CStr(chains[0].CountNuclides(0)) + QStringLiteral(" "));
    });
    lookUpDecayConstants(chains, de);
    passOverFailure([&] { computeIngrowth(chains, values, progress); });
    passOverFailure([&] {
        chains[0].PrintAllChains(de, values.AnnPrecText, out,
                                 {&chains[1], &chains[2], &chains[3], &chains[4], &chains[5]});
    });
}

} // namespace

ChainSectionWriter chainSectionWriter(const DatasetValues& values, DE& de, ChainLookup& lookup,
                                      ChainProgress& progress) {
    return [&values, &de, &lookup, &progress](LineWriter& out) {
        ChainCollections chains;
        buildChains(chains, values, lookup, de);
        writeChainSection(out, chains, values, de, progress);
    };
}

void buildChains(ChainCollections& chains, const DatasetValues& values, ChainLookup& lookup,
                 DE& de) {
    const int limit = chainLengthLimit(values);
    ListedNuclides listed = listedNuclides(values.Nuclides);
    const ExpansionContext context{values, lookup, de};
    for (const NuclideRow& row : values.Nuclides) {
        for (int source = 1; source <= 6; ++source) {
            passOverFailure([&] {
                BuildDecayChain(row, chains[source - 1], source, context, listed, 1, limit);
            });
            ClearDictionary(listed);
        }
    }
}

void lookUpDecayConstants(ChainCollections& chains, DE& de) {
    for (colNuclideChains& source : chains)
        for (clsNuclide* root : source)
            passOverFailure([&] { root->SetLambda(de); });
}

void computeIngrowth(ChainCollections& chains, const DatasetValues& values,
                     ChainProgress& progress) {
    qint32 nT = 0;
    passOverFailure([&] { nT = BuildUpGrid::buildUpDays(values.txtDecayTime); });
    const int sources = sourceCount(values);

    const auto end = qScopeGuard([&] { progress.finished(); });
    progress.started(qint64(nT) * chains[0].Count() * sources);
    double stepTotal = 0;
    for (int k = 1; k <= 6; ++k) {
        progress.source(k);
        // Source 1 is computed whatever the count says.
        if (k == 1 || sources >= k) {
            const BuildUpGrid grid = BuildUpGrid::of(nT, BuildUpGrid::stepDays(values.txtDataStep));
            computeSource(chains[k - 1], grid, stepTotal, progress);
        }
    }
}

QString timeStepProblem(const QString& txtDataStep) {
    const double step = BuildUpGrid::stepDays(txtDataStep);
    if (!(step > 0)) return TimeStepMessage;
    if (step < BuildUpGrid::SmallestStep || step > BuildUpGrid::LargestStep)
        return QStringLiteral("Please enter a number of days from ") +
               CStr(BuildUpGrid::SmallestStep) + QStringLiteral(" to ") +
               CStr(BuildUpGrid::LargestStep) + QStringLiteral(" for the time step.");
    return {};
}
