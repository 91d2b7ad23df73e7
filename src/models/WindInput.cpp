#include "models/WindInput.h"

#include "models/Sectors.h"
#include "runtime/Numbers.h"
#include "runtime/RuntimeError.h"
#include "runtime/Text.h"
#include "runtime/TextFile.h"

#include <cmath>
#include <numeric>

using namespace rt;

namespace models {

namespace {

constexpr double ShareTolerance = 0.005;

class WindReader {
public:
    WindReader(QStringList lines, QStringList& problems)
        : lines_(std::move(lines)), problems_(problems) {}

    // Field k (from 1) of a line of fields `width` wide; a problem, and 0, when it is missing
    // or not a number, or negative.
    double field(int line, int width, int k, const char* what) {
        const QString text = Trim(Mid(lines_.value(line - 1), width * (k - 1) + 1, width));
        if (text.isEmpty() || !IsNumeric(text)) {
            problem(line, QStringLiteral("%1 %2 is %3")
                              .arg(QLatin1String(what))
                              .arg(k)
                              .arg(text.isEmpty() ? QStringLiteral("missing")
                                                  : QLatin1Char('"') + text +
                                                        QStringLiteral("\" and not a number")));
            return 0;
        }
        const double value = ToDouble(text);
        if (value < 0)
            problem(
                line,
                QStringLiteral("%1 %2 is negative (%3)").arg(QLatin1String(what)).arg(k).arg(text));
        return value;
    }

    template <size_t N> void sharesTotalOne(int line, const std::array<double, N>& shares) {
        const double total = std::accumulate(shares.begin(), shares.end(), 0.0);
        if (std::abs(total - 1) >= ShareTolerance)
            problem(line,
                    QStringLiteral("the shares total %1, not 1").arg(Format(total, "0.0000")));
    }

    void problem(int line, const QString& what) {
        problems_ << QStringLiteral("INPUT.WND line %1: %2.").arg(line).arg(what);
    }

    const QStringList& lines() const { return lines_; }

private:
    QStringList lines_;
    QStringList& problems_;
};

} // namespace

WindInput readWindInput(const QString& path, QStringList& problems) {
    WindInput wind;
    QStringList lines;
    try {
        lines = readLines(path);
    } catch (const RuntimeError& e) {
        problems << QStringLiteral("The wind file INPUT.WND cannot be read: ") + e.description() +
                        QLatin1Char('.');
        return wind;
    }
    if (lines.size() < 33) {
        problems << QStringLiteral("INPUT.WND holds %1 lines, not the 33 of a wind file.")
                        .arg(lines.size());
        return wind;
    }
    WindReader in(lines, problems);
    wind.heading = Trim(lines[0]);
    const QString average = Trim(lines[1]);
    if (IsNumeric(average))
        wind.averageSpeed = ToDouble(average);
    else
        in.problem(2, QStringLiteral("the average speed \"%1\" is not a number").arg(average));
    for (int c = 0; c < SectorCount; ++c)
        wind.directionShares[size_t(c)] = in.field(3, 6, c + 1, "direction frequency");
    in.sharesTotalOne(3, wind.directionShares);
    for (int s = 0; s < 14; ++s)
        for (int c = 0; c < SectorCount; ++c)
            wind.speeds[size_t(s)][size_t(c)] = in.field(4 + s, 5, c + 1, "speed");
    for (int c = 0; c < SectorCount; ++c) {
        for (int k = 0; k < ClassCount; ++k)
            wind.classShares[size_t(c)][size_t(k)] = in.field(18 + c, 10, k + 1, "class share");
        in.sharesTotalOne(18 + c, wind.classShares[size_t(c)]);
    }
    return wind;
}

} // namespace models
