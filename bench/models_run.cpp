// The whole run of the computation programs on the benchmark cases: the case of 120 nuclides
// (ModelsBenchCase.h), each program as a library call in this process (files read and written
// included), the three in turn, and the three run as the executables of the build's program
// folder, as the execute step starts them; and the chain-heavy cases (ChainHeavyCase.h), with
// chains of 5 and whole, and uranium-238 alone with its whole chain, each program and the three
// in turn in this process. Prints the cases and the result files the runs write.
#include "ChainHeavyCase.h"
#include "ModelsBenchCase.h"
#include "models/Programs.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QProcess>
#include <benchmark/benchmark.h>

#include <cstdio>
#include <string>

using namespace models_bench;

namespace {

BenchFolder& folder() {
    static BenchFolder f;
    return f;
}

ChainHeavyFolder& chainHeavy(bool wholeChains) {
    static ChainHeavyFolder limited(ChainHeavyNuclides, false);
    if (!wholeChains) return limited;
    static ChainHeavyFolder whole(ChainHeavyNuclides, true);
    return whole;
}

ChainHeavyFolder& uranium() {
    static ChainHeavyFolder alone(UraniumAlone, true);
    return alone;
}

// The folder of each case.
using Case = QString (*)();
QString manyNuclides() {
    return folder().path();
}
QString chains() {
    return chainHeavy(false).path();
}
QString wholeChains() {
    return chainHeavy(true).path();
}
QString uraniumAlone() {
    return uranium().path();
}

void check(int exitCode, const char* program, const QString& path, benchmark::State& state) {
    if (exitCode == 0) return;
    state.SkipWithError((QString::fromLatin1(program) + " failed: " + readText(path + "Error.Fil"))
                            .toLocal8Bit()
                            .constData());
}

using Program = int (*)(const QString&);

// One program, the ones before it run once beforehand.
template <Case Folder, int Index> void Alone(benchmark::State& state) {
    constexpr Program programs[] = {models::runPrestep, models::runPlumex, models::runSummex};
    constexpr const char* names[] = {"Prestep", "Plumex", "Summex"};
    const QString path = Folder();
    for (int i = 0; i < Index; ++i)
        check(programs[i](path), names[i], path, state);
    for (auto _ : state)
        check(programs[Index](path), names[Index], path, state);
}

template <Case Folder> void ThreeInProcess(benchmark::State& state) {
    const QString path = Folder();
    for (auto _ : state) {
        check(models::runPrestep(path), "Prestep", path, state);
        check(models::runPlumex(path), "Plumex", path, state);
        check(models::runSummex(path), "Summex", path, state);
    }
}

// The executables the execute step runs, started as processes in the case's folder.
void ThreeExecutables(benchmark::State& state) {
    for (auto _ : state)
        for (const char* program : {"Prestep", "Plumex", "Summex"}) {
            QProcess p;
            p.setWorkingDirectory(folder().path());
            p.start(QStringLiteral(TORIX_PROGRAMS_DIR "/") + program, {});
            p.waitForFinished(-1);
            check(p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, program,
                  folder().path(), state);
        }
}

BENCHMARK(Alone<manyNuclides, 0>)->Name("Prestep")->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(Alone<manyNuclides, 1>)->Name("Plumex")->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(Alone<manyNuclides, 2>)->Name("Summex")->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(ThreeInProcess<manyNuclides>)
    ->Name("ThreeInProcess")
    ->Unit(benchmark::kMillisecond)
    ->MinTime(1);
BENCHMARK(ThreeExecutables)->Unit(benchmark::kMillisecond)->MinTime(1);
// Each program alone and the three in turn, of a case in this process.
template <Case Folder> void registerCase(const std::string& name) {
    const auto timed = [](benchmark::internal::Benchmark* b) {
        b->Unit(benchmark::kMillisecond)->MinTime(1);
    };
    timed(benchmark::RegisterBenchmark((name + "/Prestep").c_str(), Alone<Folder, 0>));
    timed(benchmark::RegisterBenchmark((name + "/Plumex").c_str(), Alone<Folder, 1>));
    timed(benchmark::RegisterBenchmark((name + "/Summex").c_str(), Alone<Folder, 2>));
    timed(benchmark::RegisterBenchmark((name + "/ThreeInProcess").c_str(), ThreeInProcess<Folder>));
}

} // namespace

int main(int argc, char** argv) {
    // The chain-heavy case is saved through the program's database.
    QCoreApplication app(argc, argv);
    registerCase<chains>("Chains");
    registerCase<wholeChains>("WholeChains");
    registerCase<uraniumAlone>("UraniumWholeChain");
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("Case: %d nuclides x %d sources x 16 sectors x %d distances.\n", Nuclides, Sources,
                Rings);
    std::printf("Chain-heavy case: radon-222, Kr-88, Xe-138, I-135, Te-132 and U-238 with their "
                "chains (length 5, and whole) x %d sources x 16 sectors x %d distances.\n",
                Sources, Rings);
    std::printf("Uranium case: U-238 with its whole chain x %d sources x 16 sectors x %d "
                "distances.\n",
                Sources, Rings);
    for (const QString& path : {folder().path(), chains(), wholeChains(), uraniumAlone()})
        for (const QFileInfo& file : QDir(path + "Output").entryInfoList(QDir::Files))
            std::printf("  %s: %lld lines, %lld bytes\n", qPrintable(file.fileName()),
                        static_cast<long long>(readLines(file.filePath()).size()),
                        static_cast<long long>(file.size()));
    return 0;
}
