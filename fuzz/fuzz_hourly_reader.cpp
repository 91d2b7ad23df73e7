// The processing run on arbitrary hourly files. The first byte chooses the method, the layout and
// the wind speed units; the rest is the file. Oracles: the hours add up in the counters, the
// counts agree with them, the frequencies are finite fractions.

#include "FuzzCheck.h"
#include "star/core/CalcInfoValues.h"
#include "star/core/HourlyLayout.h"
#include "star/core/NewStarGlobal.h"
#include "star/core/ProcessingRun.h"

#include <cmath>
#include <cstdint>
#include <string_view>

namespace {

// Year 1-2, month 4-5, day 7-8, hour 10-11, direction 13-15, speed 17-20, method value 22-27,
// Delta T 29-32; or the same order of fields cut at commas.
void describe(CalcInfoValues& values, NewStarGlobal& state, std::uint8_t choice) {
    static const QString methods[] = {SigmaA, SigmaE, SolarRadiation};
    state.MetMethod = methods[choice % 3];
    const bool byColumn = (choice / 3) % 2 == 0;
    if (byColumn)
        applyColumnLayout(values, state);
    else
        applyDelimitedLayout(values, state);
    values.SiteText = QStringLiteral("Fuzz");
    values.LatText = QStringLiteral("40");
    values.LongText = QStringLiteral("105");
    values.TzCombo = QStringLiteral("07");
    values.Ztext = QStringLiteral("30");
    values.Heighttext = QStringLiteral("20");
    values.CalmText = QStringLiteral("1");
    const int units = (choice / 6) % 3;
    values.MphOPt = units == 0;
    values.MsecOpt = units == 1;
    values.KnotsOPt = units == 2;
    static const int columns[8][2] = {{1, 2},   {4, 5},   {7, 8},   {10, 11},
                                      {13, 15}, {17, 20}, {22, 27}, {29, 32}};
    for (Param p : AllParams) {
        const int i = int(p);
        startBox(values, p) = QString::number(byColumn ? columns[i][0] : i + 1);
        endBox(values, p) = byColumn ? QString::number(columns[i][1]) : QString();
    }
    values.Delimittext = QStringLiteral(",");
    values.FieldsText = QStringLiteral("8");
}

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
    NewStarGlobal state;
    CalcInfoValues values;
    describe(values, state, data[0]);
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
