// The ingrowth computation at save on a dataset of 120 library nuclides (the uranium, actinium
// and thorium series heads among them) with distinct rates on six sources, the chain length not
// limited, a build-up time of 100 years. Measures the closed form at steps of 1 and 0.01 day and
// the per-step walk over its first 1,000 passes, then prints how they compare:
//   - the closed form against the whole per-step walk (1,000 passes scaled by 36.525);
//   - the closed form at 0.01 day against 1 day;
//   - the largest relative difference between their activities and whether the activity lines
//     of the chain section they give are identical.
#include "database/DE.h"
#include "datasets/ChainLookup.h"
#include "datasets/ChainProgress.h"
#include "datasets/DatasetValues.h"
#include "datasets/Ingrowth.h"
#include "datasets/NuclideLines.h"
#include "frame/Global.h"
#include "frame/Misc.h"
#include "frame/ProgramFolder.h"
#include "runtime/Numbers.h"
#include "runtime/TextFile.h"
#include "support/PerStepWalk.h"

#include <QCoreApplication>
#include <QTemporaryDir>
#include <benchmark/benchmark.h>

#include <cmath>
#include <cstdio>
#include <functional>
#include <map>
#include <memory>

namespace {

constexpr qint32 BuildUpDays = 36525; // 100 years
constexpr qint64 TimedPasses = 1000;
constexpr double ShortSeconds = 500;

// 120 rows of the shipped library in name order, every row with the library defaults.
DatasetValues benchDataset(DE& de) {
    de.POINTER();
    Recordset& library = de.rsPOINTER;
    const QStringList heads = {"U-238", "U-235", "Th-232"};
    QList<NuclideRow> rows;
    for (int r = 0; r < library.recordCount(); ++r) {
        library.moveTo(r);
        const auto text = [&](const char* field) { return nullAsBlank(library.value(field)); };
        NuclideRow row{text("NUCLIDE"),  {}, text("DEF_SIZE"), "0", text("def_fms"),
                       text("def_cform")};
        for (int s = 0; s < 6; ++s)
            row.REL[s] = rt::CStr((rows.size() + 1 + 0.1 * (s + 1)) * 1e-3);
        const int left = library.recordCount() - r;
        if (rows.size() + left > 120 && !heads.contains(row.NUCLIDE)) continue;
        rows << row;
    }
    DatasetValues values;
    values.SrcCntCombo = "6";
    values.chkLimitNuclides = false;
    values.txtDecayTime = "100";
    values.Nuclides = rows;
    return values;
}

struct Bench {
    QTemporaryDir folder;
    std::unique_ptr<DE> de;
    DatasetValues values;

    Bench() {
        ProgramFolder::assemble(folder.path());
        formFolderPaths(folder.path());
        de = std::make_unique<DE>(DataDir);
        values = benchDataset(*de);
    }

    std::unique_ptr<ChainCollections> builtChains() {
        auto chains = std::make_unique<ChainCollections>();
        DecayChainLookup lookup;
        buildChains(*chains, values, lookup, *de);
        lookUpDecayConstants(*chains, *de);
        return chains;
    }
};

Bench& bench() {
    static Bench b;
    return b;
}

void closedForm(benchmark::State& state, const char* step) {
    DatasetValues values = bench().values;
    values.txtDataStep = step;
    for (auto _ : state) {
        state.PauseTiming();
        std::unique_ptr<ChainCollections> chains = bench().builtChains();
        state.ResumeTiming();
        ChainProgress quiet;
        computeIngrowth(*chains, values, quiet);
        state.PauseTiming();
        chains.reset();
        state.ResumeTiming();
    }
}
BENCHMARK_CAPTURE(closedForm, step_1_day, "1")->Unit(benchmark::kMillisecond);
BENCHMARK_CAPTURE(closedForm, step_0_01_day, "0.01")->Unit(benchmark::kMillisecond);

void perStepWalk1000(benchmark::State& state) {
    const std::unique_ptr<ChainCollections> chains = bench().builtChains();
    for (auto _ : state)
        for (const colNuclideChains& source : *chains)
            benchmark::DoNotOptimize(
                perStepWalk(source, ShortSeconds, BuildUpDays, 1, TimedPasses));
}
BENCHMARK(perStepWalk1000)->Unit(benchmark::kMillisecond);

// Keeps the real time per iteration of every benchmark run.
class Recorder : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        ConsoleReporter::ReportRuns(runs);
        for (const Run& run : runs)
            seconds[run.benchmark_name()] = run.GetAdjustedRealTime() / 1000;
    }
    std::map<std::string, double> seconds;
};

using Activities = std::function<WalkActivities(int source, const clsNuclide& node)>;

// The two activity lines of every node block, in the order the chain section writes them.
QString activityLines(const ChainCollections& chains, const Activities& of) {
    const QString path = DataDir + "activity-lines.txt";
    {
        rt::LineWriter out(path, rt::LineWriter::Output);
        QSet<const clsNuclide*> written;
        const std::function<void(const clsNuclide&)> write = [&](const clsNuclide& node) {
            if (!written.contains(&node)) {
                written.insert(&node);
                for (double WalkActivities::*activity :
                     {&WalkActivities::shortTime, &WalkActivities::buildUp}) {
                    for (int s = 0; s < 6; ++s) {
                        const clsNuclide* equal = chains[s].SearchNulcides(node);
                        PrintEField(out, rt::CStr(equal ? of(s, *equal).*activity : 0));
                    }
                    out.writeLine();
                }
            }
            for (const clsNuclide* child : node.collChildren())
                write(*child);
        };
        for (const clsNuclide* root : chains[0])
            write(*root);
        out.commit();
    }
    return rt::readText(path);
}

// The closed form and the whole per-step walk on the same graphs.
void compare() {
    std::unique_ptr<ChainCollections> chains = bench().builtChains();
    ChainProgress quiet;
    computeIngrowth(*chains, bench().values, quiet);
    std::array<WalkResult, 6> walk;
    for (int s = 0; s < 6; ++s)
        walk[s] = perStepWalk((*chains)[s], ShortSeconds, BuildUpDays, 1);

    double largest = 0;
    int nodes = 0;
    for (int s = 0; s < 6; ++s) {
        for (auto it = walk[s].cbegin(); it != walk[s].cend(); ++it) {
            ++nodes;
            const clsNuclide& node = *it.key();
            for (auto [closed, walked] : {std::pair{node.nTime500SecondsActivity(), it->shortTime},
                                          {node.nTimeTActivity(), it->buildUp}}) {
                const double scale = std::max(std::abs(closed), std::abs(walked));
                if (scale > 0) largest = std::max(largest, std::abs(closed - walked) / scale);
            }
        }
    }
    const QString closedLines = activityLines(*chains, [](int, const clsNuclide& node) {
        return WalkActivities{node.nTime500SecondsActivity(), node.nTimeTActivity()};
    });
    const QString walkLines =
        activityLines(*chains, [&](int s, const clsNuclide& node) { return walk[s].value(&node); });
    std::printf("Rows %d, roots of source 1 %d, nodes compared over six sources %d (%d blocks "
                "in the chain section)\n",
                int(bench().values.Nuclides.size()), (*chains)[0].Count(), nodes,
                int(closedLines.count('\n') / 2));
    std::printf("Largest relative difference, closed form against the per-step walk: %.3g\n",
                largest);
    std::printf("Activity lines of the chain section identical: %s\n",
                closedLines == walkLines ? "yes" : "NO");
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    Recorder recorder;
    benchmark::RunSpecifiedBenchmarks(&recorder);

    const auto time = [&](const char* name) { return recorder.seconds[name]; };
    const double closed = time("closedForm/step_1_day");
    const double closedFine = time("closedForm/step_0_01_day");
    const double walk = time("perStepWalk1000") * (BuildUpDays / double(TimedPasses));
    std::printf("\nPer-step walk over %d passes (1,000 timed, scaled by %.3f): %.1f s\n",
                BuildUpDays, BuildUpDays / double(TimedPasses), walk);
    std::printf("Closed form at 1 day: %.3f s, %.0f times faster than the walk\n", closed,
                walk / closed);
    std::printf("Closed form at 0.01 day: %.3f s, %.2f times the 1-day time\n", closedFine,
                closedFine / closed);
    compare();
    benchmark::Shutdown();
    return 0;
}
