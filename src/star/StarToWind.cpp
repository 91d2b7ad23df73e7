#include "star/StarToWind.h"

#include "runtime/RuntimeError.h"
#include "runtime/TextFile.h"
#include "star/core/StarFile.h"

#include <QFileInfo>

#include <algorithm>
#include <cmath>
#include <numeric>

namespace {

constexpr std::array<double, 6> ClassKnots{1.5, 5, 8.5, 13.5, 19, 24};
constexpr double KnotsPerMs = 1.944;

// The STAR sector shown in wind-file column c (1 to 16): N, NNW, NW, ... NNE.
size_t sectorOfColumn(int c) {
    return size_t((17 - c) % 16 + 1);
}

// Frequencies of a set of hours with their class speeds in m/s.
struct SpeedSums {
    double f = 0;
    double fOverV = 0;
    double fTimesV = 0;

    void add(double frequency, size_t speedClass) {
        const double v = ClassKnots[speedClass - 1] / KnotsPerMs;
        f += frequency;
        fOverV += frequency / v;
        fTimesV += frequency * v;
    }
    bool empty() const { return f == 0; }
    double reciprocalAverage() const { return f / fOverV; }
    double mean() const { return fTimesV / f; }
};

// The shares of the values in their total, rounded to `decimals` so that they total 1: each
// share is cut down, and the units left over go to the largest remainders, ties to the first.
template <size_t N>
std::array<double, N> roundedShares(const std::array<double, N>& values, int decimals) {
    const double units = std::pow(10.0, decimals);
    const double total = std::accumulate(values.begin(), values.end(), 0.0);
    std::array<double, N> whole{};
    std::array<double, N> remainder{};
    double given = 0;
    for (size_t i = 0; i < N; ++i) {
        const double scaled = values[i] / total * units;
        whole[i] = std::floor(scaled);
        remainder[i] = scaled - whole[i];
        given += whole[i];
    }
    std::array<size_t, N> order{};
    std::iota(order.begin(), order.end(), size_t(0));
    std::stable_sort(order.begin(), order.end(),
                     [&](size_t a, size_t b) { return remainder[a] > remainder[b]; });
    for (size_t i = 0; i < N && given < units; ++i, ++given)
        whole[order[i]] += 1;
    for (double& w : whole)
        w /= units;
    return whole;
}

} // namespace

std::optional<WindFileValues> starToWind(const StarFreqArray& freq, const QString& starName) {
    std::array<std::array<SpeedSums, 17>, 7> cell{}; // by stability class and sector
    std::array<SpeedSums, 7> byClass{};
    SpeedSums overall;
    std::array<double, 16> sectorTotals{};
    for (size_t k = 1; k <= 6; ++k)
        for (size_t j = 1; j <= 16; ++j)
            for (size_t i = 1; i <= 6; ++i) {
                const double f = freq[i][j][k];
                cell[k][j].add(f, i);
                byClass[k].add(f, i);
                overall.add(f, i);
                sectorTotals[j - 1] += f;
            }
    if (overall.empty()) return std::nullopt;

    WindFileValues wind;
    wind.heading = QStringLiteral("From STAR file ") + starName;
    wind.averageSpeed = overall.mean();

    std::array<double, 16> byColumn{};
    for (int c = 1; c <= 16; ++c)
        byColumn[size_t(c - 1)] = sectorTotals[sectorOfColumn(c) - 1];
    wind.directionFrequencies = roundedShares(byColumn, 3);

    for (size_t k = 1; k <= 7; ++k) {
        const size_t stab = std::min<size_t>(k, 6); // G repeats F
        for (int c = 1; c <= 16; ++c) {
            const SpeedSums& own = cell[stab][sectorOfColumn(c)];
            const SpeedSums& sums = !own.empty()             ? own
                                    : !byClass[stab].empty() ? byClass[stab]
                                                             : overall;
            wind.speeds[k - 1][size_t(c - 1)] = sums.reciprocalAverage();
            wind.speeds[k + 6][size_t(c - 1)] = sums.mean();
        }
    }

    std::array<double, 6> allSectors{};
    for (size_t k = 1; k <= 6; ++k)
        allSectors[k - 1] = byClass[k].f;
    for (int c = 1; c <= 16; ++c) {
        std::array<double, 6> classes{};
        for (size_t k = 1; k <= 6; ++k)
            classes[k - 1] = cell[k][sectorOfColumn(c)].f;
        const auto shares =
            roundedShares(sectorTotals[sectorOfColumn(c) - 1] == 0 ? allSectors : classes, 4);
        std::copy(shares.begin(), shares.end(), wind.pasquill[size_t(c - 1)].begin());
    }
    return wind;
}

QString convertStarFile(const QString& starPath, const QString& windPath) {
    std::optional<StarFreqArray> freq;
    try {
        freq = parseStarLines(rt::readLines(starPath));
    } catch (const RuntimeError& e) {
        return QStringLiteral("STAR file ") + starPath + QStringLiteral(" could not be read: ") +
               e.description();
    }
    if (!freq)
        return QStringLiteral("STAR file ") + starPath +
               QStringLiteral(" does not hold a whole stability array (96 lines of frequencies)");
    const auto wind = starToWind(*freq, QFileInfo(starPath).fileName());
    if (!wind)
        return QStringLiteral("The frequencies of STAR file ") + starPath +
               QStringLiteral(" total 0: there are no winds to describe");
    try {
        rt::LineWriter out(windPath, rt::LineWriter::Output, rt::ReplacingFile::Link::Followed);
        for (const QString& line : formatWindFile(*wind))
            out.writeLine(line);
        out.commit();
    } catch (const RuntimeError& e) {
        return QStringLiteral("Wind file ") + e.description();
    }
    return {};
}
