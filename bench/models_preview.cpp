// The preview window loading the results of the benchmark case's run (ModelsBenchCase.h),
// offscreen: the window created and loaded (every result file read into its tab) and its
// concentration tables tab shown and painted. The run itself is made once beforehand.
#include "ModelsBenchCase.h"
#include "app/MainForm.h"
#include "frame/Global.h"
#include "frame/PreviewForm.h"
#include "frame/ProgramFolder.h"
#include "models/Programs.h"

#include <QApplication>
#include <QFileInfo>
#include <QPlainTextEdit>
#include <QTabWidget>
#include <benchmark/benchmark.h>

#include <cstdio>

using namespace models_bench;

namespace {

BenchFolder& folder() {
    static BenchFolder f;
    return f;
}

// The preview as Print Preview opens it: created anew by the main window of the case's folder,
// made a whole program folder for it.
void PreviewShowsTheConcentrationTables(benchmark::State& state) {
    ProgramFolder::assemble(folder().path());
    QFile::remove(folder().path() + "Config.Me"); // no first-run sample
    MainForm main(folder().path());
    main.MDIForm_Load();
    DatasetName = "Bench";
    DatasetPrefix = "BENCH";
    for (auto _ : state) {
        PreviewForm* preview = main.LoadPreviewForm();
        preview->PreviewTab->setCurrentIndex(5);
        preview->grab();
        benchmark::DoNotOptimize(preview->previewTxt[5]->document()->blockCount());
    }
}

BENCHMARK(PreviewShowsTheConcentrationTables)->Unit(benchmark::kMillisecond)->MinTime(1);

} // namespace

int main(int argc, char** argv) {
    qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    for (auto program : {models::runPrestep, models::runPlumex, models::runSummex})
        if (program(folder().path()) != 0) {
            std::printf("The run failed: %s\n",
                        qPrintable(readText(folder().path() + "Error.Fil")));
            return 1;
        }
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    const QFileInfo con(folder().path() + "Output/BENCH.CON");
    std::printf("BENCH.CON: %lld lines, %lld bytes.\n",
                static_cast<long long>(readLines(con.filePath()).size()),
                static_cast<long long>(con.size()));
    return 0;
}
