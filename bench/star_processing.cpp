// The processing run of hourly files against a bare parse of the same bytes (the lines cut at the
// file's own line end, the same fields cut and converted with std::from_chars, then summed), for
// 1, 5 and 20 years, both layouts, CR LF and CR-only line ends, and all three methods; a
// processing run is what Process does once the file is chosen, the examination and the run. The
// STAR file write that follows it is measured on its own: its real time is mostly the disk's, as
// the file is synced before it replaces the old one. The targets, printed after the table:
// processing within 1.25x of the bare parse, a CR-only file within 1.1x of its CR LF twin, and 20
// years within 22x of one year. With --benchmark_repetitions the ratios are taken between medians.

#include "HourlyFileGenerator.h"

#include "star/core/ProcessingRun.h"
#include "star/core/StarFile.h"

#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <charconv>
#include <cstdio>
#include <map>
#include <string>
#include <string_view>
#include <tuple>
#include <vector>

namespace {

constexpr int Years[] = {1, 5, 20};
const QString Methods[] = {SigmaA, SigmaE, SolarRadiation};
constexpr int Columns[8][2] = {{1, 2},   {4, 5},   {7, 8},   {10, 11},
                               {13, 16}, {18, 21}, {23, 28}, {30, 33}};

struct FileKind {
    int years;
    bool delimited;
    bool crOnly;
    std::string name() const {
        return std::to_string(years) + "y/" + (delimited ? "delimited" : "columns") +
               (crOnly ? "/cr" : "/crlf");
    }
    auto key() const { return std::tuple(years, delimited, crOnly); }
};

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

void bareParse(benchmark::State& bench, const HourlyFile& file, bool delimited, bool crOnly) {
    const char lineEnd = crOnly ? '\r' : '\n';
    for (auto _ : bench) {
        // The file is mapped, as the processing run maps it.
        QFile in(file.path);
        in.open(QIODevice::ReadOnly);
        std::string_view rest(reinterpret_cast<const char*>(in.map(0, in.size())),
                              size_t(in.size()));
        double sum = 0;
        while (!rest.empty()) {
            const size_t end = rest.find(lineEnd);
            std::string_view line = rest.substr(0, end);
            rest.remove_prefix(end == std::string_view::npos ? rest.size() : end + 1);
            if (!crOnly && !line.empty() && line.back() == '\r') line.remove_suffix(1);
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

void writeStar(benchmark::State& bench, const QString& starPath) {
    StarFreqArray freq{};
    for (size_t i = 1; i <= 6; ++i)
        for (size_t j = 1; j <= 16; ++j)
            for (size_t k = 1; k <= 6; ++k)
                freq[i][j][k] = double((i * 7 + j * 13 + k * 29) % 101) / 977;
    for (auto _ : bench)
        writeStarFile(starPath, freq);
}

// Keeps each benchmark's CPU time per iteration (the median of its repetitions when there are
// several), to print the ratios after the table. CPU time, because other work on the machine
// stretches the real time of one run and not of another.
class RatioReporter : public benchmark::ConsoleReporter {
public:
    void ReportRuns(const std::vector<Run>& runs) override {
        for (const Run& run : runs) {
            if (run.error_occurred) continue;
            const std::string name = run.run_name.str();
            if (run.run_type == Run::RT_Aggregate) {
                if (run.aggregate_name == "median") medians[name] = run.GetAdjustedCPUTime();
            } else {
                samples[name].push_back(run.GetAdjustedCPUTime());
            }
        }
        ConsoleReporter::ReportRuns(runs);
    }
    const double* time(const std::string& name) {
        if (const auto median = medians.find(name); median != medians.end()) return &median->second;
        const auto found = samples.find(name);
        if (found == samples.end()) return nullptr;
        std::vector<double>& times = found->second;
        std::sort(times.begin(), times.end());
        medians[name] = times[times.size() / 2];
        return &medians[name];
    }

private:
    std::map<std::string, double> medians;
    std::map<std::string, std::vector<double>> samples;
};

void printRatio(RatioReporter& reporter, const std::string& label, const std::string& over,
                const std::string& under, const char* target) {
    const double* a = reporter.time(over);
    const double* b = reporter.time(under);
    if (a && b) std::printf("%-58s %6.2fx  <= %s\n", label.c_str(), *a / *b, target);
}

} // namespace

int main(int argc, char** argv) {
    QTemporaryDir folder;
    const QString starPath = folder.filePath(QStringLiteral("bench.str"));
    std::vector<FileKind> kinds;
    for (int years : Years)
        for (bool delimited : {false, true})
            for (bool crOnly : {false, true})
                kinds.push_back({years, delimited, crOnly});

    std::map<std::tuple<int, bool, bool>, HourlyFile> files;
    for (const FileKind& kind : kinds) {
        HourlyFile file;
        file.path = folder.filePath(QString::fromStdString(kind.name()).replace(u'/', u'-') +
                                    QStringLiteral(".y"));
        QByteArray content = bench::hourlyFile(kind.years, kind.delimited);
        file.records = content.count('\n');
        if (kind.crOnly) content.replace("\r\n", "\r");
        QFile out(file.path);
        out.open(QIODevice::WriteOnly);
        out.write(content);
        files[kind.key()] = file;
    }

    for (const FileKind& kind : kinds) {
        const HourlyFile& file = files[kind.key()];
        benchmark::RegisterBenchmark(("BareParse/" + kind.name()).c_str(), bareParse, file,
                                     kind.delimited, kind.crOnly)
            ->Unit(benchmark::kMillisecond);
        for (const QString& method : Methods)
            benchmark::RegisterBenchmark(
                ("Process/" + kind.name() + "/" + method.toStdString()).c_str(), process, file,
                kind.delimited, method)
                ->Unit(benchmark::kMillisecond);
    }
    benchmark::RegisterBenchmark("WriteStarFile", writeStar, starPath)
        ->Unit(benchmark::kMicrosecond);

    benchmark::Initialize(&argc, argv);
    RatioReporter reporter;
    benchmark::RunSpecifiedBenchmarks(&reporter);
    benchmark::Shutdown();

    std::printf("\n%-58s %7s  target\n", "ratio", "value");
    for (const FileKind& kind : kinds)
        for (const QString& method : Methods) {
            const std::string name = "Process/" + kind.name() + "/" + method.toStdString();
            printRatio(reporter, name + " / bare", name, "BareParse/" + kind.name(), "1.25x");
        }
    for (const FileKind& kind : kinds) {
        if (!kind.crOnly) continue;
        const FileKind twin{kind.years, kind.delimited, false};
        for (const QString& method : Methods) {
            const std::string tail = "/" + method.toStdString();
            printRatio(reporter, "cr / crlf " + kind.name() + tail, "Process/" + kind.name() + tail,
                       "Process/" + twin.name() + tail, "1.1x");
        }
    }
    for (const FileKind& kind : kinds) {
        if (kind.years != 20) continue;
        const FileKind one{1, kind.delimited, kind.crOnly};
        for (const QString& method : Methods) {
            const std::string tail = "/" + method.toStdString();
            printRatio(reporter, "20y / 1y " + one.name().substr(3) + tail,
                       "Process/" + kind.name() + tail, "Process/" + one.name() + tail, "22x");
        }
    }
    return 0;
}
