#include "popwind/WindFile.h"

#include "runtime/Numbers.h"
#include "runtime/RuntimeError.h"
#include "runtime/Text.h"

#include <cmath>
#include <limits>

namespace {

template <std::size_t N>
QString formatRow(const std::array<double, N>& values, int width, const QString& pattern) {
    QString line;
    for (double value : values)
        line += rt::padLeft(rt::Format(value, pattern), width);
    return line;
}

template <std::size_t N>
void readRow(const QString& line, WindFieldRow row, std::array<double, N>& values) {
    for (int k = 1; k <= row.count; ++k)
        values[k - 1] = rt::Val(windField(line, row, k));
}

} // namespace

QString windField(const QString& line, WindFieldRow row, int k) {
    return rt::Trim(rt::Mid(line, row.width * (k - 1) + 1, row.width));
}

bool sumsToOne(const QList<double>& values) {
    float sum = 0;
    for (double value : values) {
        const double total = double(sum) + value;
        if (std::fabs(total) > std::numeric_limits<float>::max())
            throw RuntimeError(ErrNo::Overflow, QStringLiteral("Overflow"));
        sum = float(total);
    }
    return sum == 1.0f || (sum > 0.995f && sum < 1.005f);
}

QStringList formatWindFile(const WindFileValues& values) {
    QStringList lines{
        values.heading, rt::padLeft(rt::Format(values.averageSpeed, QStringLiteral("0.00")), 7),
        formatRow(values.directionFrequencies, DirectionRow.width, QStringLiteral("0.000"))};
    for (const auto& speeds : values.speeds)
        lines << formatRow(speeds, SpeedRow.width, QStringLiteral("0.00"));
    for (const auto& frequencies : values.pasquill)
        lines << formatRow(frequencies, PasquillRow.width, QStringLiteral("0.0000"));
    return lines;
}

WindFileValues readWindFile(const QStringList& lines) {
    WindFileValues values;
    values.heading = lines.value(0);
    values.averageSpeed = rt::Val(lines.value(1));
    readRow(lines.value(2), DirectionRow, values.directionFrequencies);
    for (int i = 0; i < SpeedLines; ++i)
        readRow(lines.value(3 + i), SpeedRow, values.speeds[i]);
    for (int i = 0; i < PasquillLines; ++i)
        readRow(lines.value(3 + SpeedLines + i), PasquillRow, values.pasquill[i]);
    return values;
}
