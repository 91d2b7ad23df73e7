#include "models/WindInput.h"

#include "models/InputChecks.h"
#include "models/InputLines.h"
#include "models/Sectors.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"

#include <cmath>
#include <numeric>

using namespace rt;

namespace models {

namespace {

constexpr double ShareTolerance = 0.005;

// The mend of a value out of bounds of the user's wind file, which the STAR tool's conversion
// writes or a hand edits.
const QLatin1String WindMend(" Mend the wind file: make it anew from its STAR file with \"Create "
                             "Wind File For TORIX-PC\" of the Stability Array/Wind File "
                             "Generator, or correct the value in a text editor.");

class WindReader {
public:
    WindReader(QStringList lines, QStringList& problems, QString name)
        : lines_(std::move(lines)), problems_(problems), name_(std::move(name)) {}

    // Field k (from 1) of a line of fields `width` wide; a problem, and 0, when it is missing
    // or not a number.
    double field(int line, int width, int k, const char* what) {
        const QString text = Trim(Mid(lines_.value(line - 1), width * (k - 1) + 1, width));
        const std::optional<double> number = rt::ToNumber(text);
        if (!number) {
            problem(line, QStringLiteral("%1 %2 is %3")
                              .arg(QLatin1String(what))
                              .arg(k)
                              .arg(text.isEmpty() ? QStringLiteral("missing")
                                                  : QLatin1Char('"') + text +
                                                        QStringLiteral("\" and not a number")));
            return 0;
        }
        return *number;
    }

    void problem(int line, const QString& what) {
        problems_ << QStringLiteral("%1 line %2: %3.").arg(name_).arg(line).arg(what);
    }

private:
    QStringList lines_;
    QStringList& problems_;
    QString name_;
};

class WindBounds {
public:
    WindBounds(const QString& name, QStringList& problems) : name_(name), problems_(problems) {}

    void value(int line, double v, const QString& what, double high, const QString& unit = {}) {
        if (const auto out = outOfBounds(v, 0, high, unit))
            problems_ << QStringLiteral("%1 line %2: %3 ").arg(name_).arg(line).arg(what) + *out +
                             QLatin1Char('.');
    }

    template <size_t N> void shares(int line, const std::array<double, N>& shares) {
        for (size_t k = 0; k < N; ++k)
            value(line, shares[k],
                  QLatin1String(N == SectorCount ? "direction frequency " : "class share ") +
                      CStr(int(k + 1)),
                  1);
        const double total = std::accumulate(shares.begin(), shares.end(), 0.0);
        if (!(std::abs(total - 1) < ShareTolerance))
            problems_ << QStringLiteral("%1 line %2: the shares total %3, not 1.")
                             .arg(name_)
                             .arg(line)
                             .arg(std::isfinite(total) ? Format(total, "0.0000")
                                                       : QStringLiteral("no number"));
    }

private:
    const QString& name_;
    QStringList& problems_;
};

} // namespace

QStringList windProblems(const WindInput& wind, const QString& name) {
    QStringList problems;
    WindBounds in(name, problems);
    const QString mps = QStringLiteral("m/s");
    in.value(2, wind.averageSpeed, QStringLiteral("the average speed"), MaxWindSpeed, mps);
    in.shares(3, wind.directionShares);
    for (int s = 0; s < 14; ++s)
        for (int c = 0; c < SectorCount; ++c)
            in.value(4 + s, wind.speeds[size_t(s)][size_t(c)],
                     QStringLiteral("speed ") + CStr(c + 1), MaxWindSpeed, mps);
    for (int c = 0; c < SectorCount; ++c)
        in.shares(18 + c, wind.classShares[size_t(c)]);
    return problems;
}

WindInput readWindInput(const QString& path, QStringList& problems, const QString& name) {
    WindInput wind;
    const auto read = readInputLines(path, QStringLiteral("The wind file ") + name, problems);
    if (!read) return wind;
    const QStringList& lines = *read;
    if (lines.size() < 33) {
        problems << QStringLiteral("%1 holds %2 lines, not the 33 of a wind file.")
                        .arg(name)
                        .arg(lines.size());
        return wind;
    }
    const qsizetype before = problems.size();
    WindReader in(lines, problems, name);
    wind.heading = Trim(lines[0]);
    const QString average = Trim(lines[1]);
    if (const std::optional<double> speed = ToNumber(average))
        wind.averageSpeed = *speed;
    else
        in.problem(2, QStringLiteral("the average speed \"%1\" is not a number").arg(average));
    for (int c = 0; c < SectorCount; ++c)
        wind.directionShares[size_t(c)] = in.field(3, 6, c + 1, "direction frequency");
    for (int s = 0; s < 14; ++s)
        for (int c = 0; c < SectorCount; ++c)
            wind.speeds[size_t(s)][size_t(c)] = in.field(4 + s, 5, c + 1, "speed");
    for (int c = 0; c < SectorCount; ++c)
        for (int k = 0; k < ClassCount; ++k)
            wind.classShares[size_t(c)][size_t(k)] = in.field(18 + c, 10, k + 1, "class share");
    if (problems.size() == before)
        for (const QString& problem : windProblems(wind, name))
            problems << problem + WindMend;
    return wind;
}

} // namespace models
