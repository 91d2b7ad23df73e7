// The processing run on arbitrary hourly files in the layout of the benchmark's generated files.
// The first byte chooses the method, the layout and the wind speed units; the rest is the file.
// Oracles: the hours add up in the counters, the counts agree with them, the frequencies are finite
// fractions.

#include "FuzzCheck.h"
#include "HourlyFileGenerator.h"
#include "star/core/ProcessingRun.h"

#include <cmath>
#include <cstdint>
#include <string_view>

namespace {

template <typename Array> qint64 sumOf(const Array& cells) {
    qint64 sum = 0;
    for (size_t i = 1; i <= 6; ++i)
        for (size_t j = 1; j <= 16; ++j)
            for (size_t k = 1; k <= 6; ++k)
                sum += cells[i][j][k];
    return sum;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    if (size == 0) return 0;
    static const QString methods[] = {SigmaA, SigmaE, SolarRadiation};
    NewStarGlobal state;
    CalcInfoValues values =
        bench::describeHourlyFile(state, methods[data[0] % 3], (data[0] / 3) % 2 != 0);
    const int units = (data[0] / 6) % 3;
    values.MphOPt = units == 0;
    values.MsecOpt = units == 1;
    values.KnotsOPt = units == 2;
    const std::string_view content(reinterpret_cast<const char*>(data) + 1, size - 1);
    if (!examineCalcInfo(values, state, content).isEmpty()) return 0;

    const ProcessingOutcome outcome = runProcessing(state, content);
    if (outcome.kind == ProcessingOutcome::Kind::Failed) return 0;
    const qint64 counted = state.MissingCount + state.CalmCount + state.ValidCount;
    const bool recordStopped = outcome.kind == ProcessingOutcome::Kind::Stopped &&
                               !outcome.message.startsWith(QStringLiteral("Process Data"));
    FUZZ_CHECK(counted == state.LinesRead - (recordStopped ? 1 : 0));
    FUZZ_CHECK(sumOf(state.StarCounts) == state.ValidCount);
    qint64 calms = 0;
    for (size_t k = 1; k <= 6; ++k)
        calms += state.CalmsByStab[k];
    FUZZ_CHECK(calms == state.CalmCount);
    if (outcome.kind == ProcessingOutcome::Kind::Completed) {
        double total = 0;
        for (size_t i = 1; i <= 6; ++i)
            for (size_t j = 1; j <= 16; ++j)
                for (size_t k = 1; k <= 6; ++k) {
                    const double f = state.StarFreq[i][j][k];
                    FUZZ_CHECK(std::isfinite(f) && f >= 0 && f <= 1);
                    total += f;
                }
        FUZZ_CHECK(total <= 1 + 1e-9);
    }
    return 0;
}
