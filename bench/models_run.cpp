// The whole run of the computation programs on the benchmark case (ModelsBenchCase.h): each
// program as a library call in this process (files read and written included), the three in
// turn, and the three run as the executables of the build's program folder, as the execute step
// starts them. Prints the case and the result files the run writes.
#include "ModelsBenchCase.h"
#include "models/Programs.h"

#include <QFileInfo>
#include <QProcess>
#include <benchmark/benchmark.h>

#include <cstdio>

using namespace models_bench;

namespace {

BenchFolder& folder() {
    static BenchFolder f;
    return f;
}

void check(int exitCode, const char* program, benchmark::State& state) {
    if (exitCode == 0) return;
    state.SkipWithError(
        (QString::fromLatin1(program) + " failed: " + readText(folder().path() + "Error.Fil"))
            .toLocal8Bit()
            .constData());
}

using Program = int (*)(const QString&);

// One program, the ones before it run once beforehand.
template <int Index> void Alone(benchmark::State& state) {
    constexpr Program programs[] = {models::runPrestep, models::runPlumex, models::runSummex};
    constexpr const char* names[] = {"Prestep", "Plumex", "Summex"};
    for (int i = 0; i < Index; ++i)
        check(programs[i](folder().path()), names[i], state);
    for (auto _ : state)
        check(programs[Index](folder().path()), names[Index], state);
}

void ThreeInProcess(benchmark::State& state) {
    for (auto _ : state) {
        check(models::runPrestep(folder().path()), "Prestep", state);
        check(models::runPlumex(folder().path()), "Plumex", state);
        check(models::runSummex(folder().path()), "Summex", state);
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
            check(p.exitStatus() == QProcess::NormalExit ? p.exitCode() : -1, program, state);
        }
}

BENCHMARK(Alone<0>)->Name("Prestep")->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(Alone<1>)->Name("Plumex")->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(Alone<2>)->Name("Summex")->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(ThreeInProcess)->Unit(benchmark::kMillisecond)->MinTime(1);
BENCHMARK(ThreeExecutables)->Unit(benchmark::kMillisecond)->MinTime(1);

} // namespace

int main(int argc, char** argv) {
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    std::printf("Case: %d nuclides x %d sources x 16 sectors x %d distances.\n", Nuclides, Sources,
                Rings);
    for (const QFileInfo& file : QDir(folder().path() + "Output").entryInfoList(QDir::Files))
        std::printf("  %s: %lld lines, %lld bytes\n", qPrintable(file.fileName()),
                    static_cast<long long>(readLines(file.filePath()).size()),
                    static_cast<long long>(file.size()));
    return 0;
}
