#include "models/PopulationInput.h"

#include "models/Sectors.h"
#include "runtime/Numbers.h"
#include "runtime/RuntimeError.h"
#include "runtime/Text.h"
#include "runtime/TextFile.h"

using namespace rt;

namespace models {

namespace {

constexpr int FieldWidth = 10;
constexpr int RowFields = 20;

// A number of the file: a problem, and 0, when the field is missing, not a number or negative.
double value(const QString& text, const QString& what, QStringList& problems) {
    const QString trimmed = Trim(text);
    if (!trimmed.isEmpty() && IsNumeric(trimmed) && ToDouble(trimmed) >= 0)
        return ToDouble(trimmed);
    problems << QStringLiteral("INPUT.POP: %1 is %2.")
                    .arg(what, trimmed.isEmpty() ? QStringLiteral("missing")
                                                 : QLatin1Char('"') + trimmed +
                                                       QStringLiteral("\", not a number of 0 or "
                                                                      "more"));
    return 0;
}

} // namespace

PopulationInput readPopulationInput(const QString& path, QStringList& problems) {
    PopulationInput pop;
    QStringList lines;
    try {
        lines = readLines(path);
    } catch (const RuntimeError& e) {
        problems << QStringLiteral("The population file INPUT.POP cannot be read: ") +
                        e.description() + QLatin1Char('.');
        return pop;
    }
    if (lines.isEmpty()) {
        problems << QStringLiteral("The population file INPUT.POP is empty.");
        return pop;
    }
    pop.heading = Trim(lines[0]);
    const QString countText = Trim(Mid(lines[0], 68));
    const int rings = IsNumeric(countText) ? int(ToDouble(countText)) : 0;
    if (rings < 1 || rings > RowFields || double(rings) != Val(countText)) {
        problems << QStringLiteral("INPUT.POP line 1: the ring count \"%1\" is not a whole "
                                   "number from 1 to 20.")
                        .arg(countText);
        return pop;
    }
    const int distanceLines = (rings + 7) / 8;
    const int firstPopulationLine = 1 + distanceLines; // from 0
    if (lines.size() < firstPopulationLine + 40) {
        problems << QStringLiteral("INPUT.POP holds %1 lines, fewer than the %2 of its rings "
                                   "and population block.")
                        .arg(lines.size())
                        .arg(firstPopulationLine + 40);
        return pop;
    }
    for (int i = 0; i < rings; ++i) {
        const QString& line = lines[1 + i / 8];
        const double km = value(Mid(line, FieldWidth * (i % 8) + 1, FieldWidth),
                                QStringLiteral("ring radius %1").arg(i + 1), problems);
        if (!pop.ringRadii.isEmpty() && km * 1000 <= pop.ringRadii.last())
            problems << QStringLiteral("INPUT.POP: ring radius %1 does not exceed the one "
                                       "before it.")
                            .arg(i + 1);
        pop.ringRadii << km * 1000;
    }
    // The rows of two directions take five lines: 8, 8 and 4 + 4, 8, 8 fields.
    for (int pair = 0; pair < SectorCount / 2; ++pair) {
        QString rows;
        for (int l = 0; l < 5; ++l)
            rows += padRight(Left(lines[firstPopulationLine + 5 * pair + l], 80), 80);
        for (int half = 0; half < 2; ++half) {
            const int sector = 2 * pair + half;
            for (int ring = 0; ring < rings; ++ring)
                pop.people[size_t(sector)]
                    << value(Mid(rows, 200 * half + FieldWidth * ring + 1, FieldWidth),
                             QStringLiteral("the population of sector %1, ring %2")
                                 .arg(sectorName(sector))
                                 .arg(ring + 1),
                             problems);
        }
    }
    return pop;
}

} // namespace models
