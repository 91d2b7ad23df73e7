// The processing run of hourly files against a bare parse of the same bytes (the same fields cut
// and converted with std::from_chars, then summed), for 1, 5 and 20 years, both layouts and all
// three methods. The targets: processing within 2x of the bare parse, and 20 years within 22x of
// one year; the ratios are printed after the table.

#include "HourlyFileGenerator.h"

#include "star/core/ProcessingRun.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <charconv>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>

namespace {

constexpr int Years[] = {1, 5, 20};
const QString Methods[] = {SigmaA, SigmaE, SolarRadiation};
constexpr int Columns[8][2] = {{1, 2},   {4, 5},   {7, 8},   {10, 11},
                               {13, 16}, {18, 21}, {23, 28}, {30, 33}};

struct HourlyFile {
    QString path;
    qint64 records = 0;
};

void process(benchmark::State& bench, const HourlyFile& file, bool delimited,
             const QString& method) {
    NewStarGlobal state;
    const CalcInfoValues values = bench::describeHourlyFile(state, method, delimited);
    state.MetFileName = file.path;
    for (auto _ : bench) {
        const ProcessingOutcome outcome = processHourlyFile(values, state);
        if (outcome.kind != ProcessingOutcome::Kind::Completed) {
            bench.SkipWithError(outcome.message.toStdString().c_str());
            return;
        }
        benchmark::DoNotOptimize(state.StarFreq);
    }
    bench.SetItemsProcessed(bench.iterations() * file.records);
}

double number(std::string_view field) {
    while (!field.empty() && field.front() == ' ')
        field.remove_prefix(1);
    double value = 0;
    std::from_chars(field.data(), field.data() + field.size(), value);
    return value;
}

void bareParse(benchmark::State& bench, const HourlyFile& file, bool delimited) {
    for (auto _ : bench) {
        // The file is mapped, as the processing run maps it.
        QFile in(file.path);
        in.open(QIODevice::ReadOnly);
        std::string_view rest(reinterpret_cast<const char*>(in.map(0, in.size())),
                              size_t(in.size()));
        double sum = 0;
        while (!rest.empty()) {
            const size_t end = rest.find('\n');
            std::string_view line = rest.substr(0, end);
            rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
            if (!line.empty() && line.back() == '\r') line.remove_suffix(1);
            if (line.empty()) continue;
            if (delimited) {
                for (size_t start = 0, at;; start = at + 1) {
                    at = line.find(',', start);
                    sum += number(line.substr(start, at - start));
                    if (at == std::string_view::npos) break;
                }
            } else {
                for (const auto& c : Columns)
                    if (size_t(c[0] - 1) < line.size())
                        sum += number(line.substr(size_t(c[0] - 1), size_t(c[1] - c[0] + 1)));
            }
        }
        benchmark::DoNotOptimize(sum);
    }
    bench.SetItemsProcessed(bench.iterations() * file.records);
}

// Keeps each run's real time per iteration, to print the ratios after the table.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs)
            if (!run.error_occurred) times[run.benchmark_name()] = run.GetAdjustedRealTime();
        ConsoleReporter::ReportRuns(runs);
    }
    std::map<std::string, double> times;
};

std::string layoutName(bool delimited) {
    return delimited ? "delimited" : "columns";
}

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir folder;
    std::map<std::pair<int, bool>, HourlyFile> files;
    for (int years : Years)
        for (bool delimited : {false, true}) {
            HourlyFile file;
            file.path = folder.filePath(QStringLiteral("met%1%2.y").arg(years).arg(delimited));
            const QByteArray content = bench::hourlyFile(years, delimited);
            QFile out(file.path);
            out.open(QIODevice::WriteOnly);
            out.write(content);
            file.records = content.count('\n');
            files[{years, delimited}] = file;
        }

    for (int years : Years)
        for (bool delimited : {false, true}) {
            const HourlyFile& file = files[{years, delimited}];
            const std::string suffix = "/" + std::to_string(years) + "y/" + layoutName(delimited);
            benchmark::RegisterBenchmark(("BareParse" + suffix).c_str(), bareParse, file, delimited)
                ->Unit(benchmark::kMillisecond);
            for (const QString& method : Methods)
                benchmark::RegisterBenchmark(
                    ("Process" + suffix + "/" + method.toStdString()).c_str(), process, file,
                    delimited, method)
                    ->Unit(benchmark::kMillisecond);
        }

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\nratio                                          value  target\n");
    for (int years : Years)
        for (bool delimited : {false, true}) {
            const std::string suffix = "/" + std::to_string(years) + "y/" + layoutName(delimited);
            const auto bare = reporter.times.find("BareParse" + suffix);
            for (const QString& method : Methods) {
                const std::string name = "Process" + suffix + "/" + method.toStdString();
                const auto run = reporter.times.find(name);
                if (run != reporter.times.end() && bare != reporter.times.end())
                    std::printf("%-44s %6.2fx  <= 2x\n", (name + " / bare").c_str(),
                                run->second / bare->second);
            }
        }
    for (bool delimited : {false, true})
        for (const QString& method : Methods) {
            const std::string tail = layoutName(delimited) + "/" + method.toStdString();
            const auto one = reporter.times.find("Process/1y/" + tail);
            const auto twenty = reporter.times.find("Process/20y/" + tail);
            if (one != reporter.times.end() && twenty != reporter.times.end())
                std::printf("%-44s %6.2fx  <= 22x\n", ("20y / 1y " + tail).c_str(),
                            twenty->second / one->second);
        }
    return 0;
}
