#include "models/PopulationInput.h"

#include "models/InputChecks.h"
#include "models/InputLines.h"
#include "models/Sectors.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"

using namespace rt;

namespace models {

namespace {

constexpr int FieldWidth = 10;
constexpr int RowFields = 20;

// A number of the file: a problem, and 0, when the field is missing or not a number.
double value(const QString& text, const QString& where, QStringList& problems) {
    const QString trimmed = Trim(text);
    if (const std::optional<double> number = rt::ToNumber(trimmed)) return *number;
    problems << where + (trimmed.isEmpty() ? QStringLiteral(" is missing.")
                                           : QStringLiteral(" is \"") + trimmed +
                                                 QStringLiteral("\", not a number."));
    return 0;
}

// Where the people of `sector` in `ring` (from 0) stand in a file of `rings` rings, line and
// column from 1: after the heading and the radii, the rows of two directions take five lines
// of 8, 8 and 4 + 4, 8, 8 fields.
struct Field {
    int line, column;
};
Field peopleField(int sector, int ring, qsizetype rings) {
    const int first = 2 + int(rings + 7) / 8;
    const int k = RowFields * (sector % 2) + ring; // among the pair's fields
    return {first + 5 * (sector / 2) + k / 8, FieldWidth * (k % 8) + 1};
}

QString peopleAt(const QString& name, int sector, int ring, qsizetype rings) {
    return QStringLiteral("%1 line %2: the population of sector %3, ring %4")
        .arg(name)
        .arg(peopleField(sector, ring, rings).line)
        .arg(sectorName(sector))
        .arg(ring + 1);
}

} // namespace

QStringList populationProblems(const PopulationInput& pop, const QString& name) {
    QStringList problems;
    const auto rings = pop.ringRadii.size();
    if (rings < 1 || rings > RowFields)
        problems << QStringLiteral("%1 holds %2 rings, not 1 to 20.").arg(name).arg(rings);
    for (qsizetype i = 0; i < rings; ++i) {
        const double r = pop.ringRadii[i];
        if (const auto out = outOfBounds(r, 0, Unbounded, QStringLiteral("m")))
            problems << QStringLiteral("%1 line %2: ring radius %3 ")
                                .arg(name)
                                .arg(2 + i / 8)
                                .arg(i + 1) +
                            *out + QLatin1Char('.');
        else if (i > 0 && !(r > pop.ringRadii[i - 1]))
            problems << QStringLiteral("%1 line %2: ring radius %3 does not exceed the one before "
                                       "it.")
                            .arg(name)
                            .arg(2 + i / 8)
                            .arg(i + 1);
    }
    for (int s = 0; s < SectorCount; ++s) {
        const QList<double>& people = pop.people[size_t(s)];
        if (people.size() != rings) {
            problems << QStringLiteral("%1: sector %2 holds %3 rings, not %4.")
                            .arg(name, sectorName(s))
                            .arg(people.size())
                            .arg(rings);
            continue;
        }
        for (int ring = 0; ring < rings; ++ring)
            if (const auto out = outOfBounds(people[ring], 0, MaxPeople))
                problems << peopleAt(name, s, ring, rings) + QLatin1Char(' ') + *out +
                                QLatin1Char('.');
    }
    return problems;
}

PopulationInput readPopulationInput(const QString& path, QStringList& problems,
                                    const QString& name) {
    PopulationInput pop;
    const auto read = readInputLines(path, QStringLiteral("The population file ") + name, problems);
    if (!read) return pop;
    const QStringList& lines = *read;
    if (lines.isEmpty()) {
        problems << QStringLiteral("The population file %1 is empty.").arg(name);
        return pop;
    }
    pop.heading = Trim(lines[0]);
    const QString countText = Trim(Mid(lines[0], 68));
    const std::optional<int> count = wholeNumberOf(countText, 1, RowFields);
    if (!count) {
        problems << QStringLiteral("%1 line 1: the ring count \"%2\" is not a whole number from 1 "
                                   "to 20.")
                        .arg(name, countText);
        return pop;
    }
    const int rings = *count;
    const int distanceLines = (rings + 7) / 8;
    const int firstPopulationLine = 1 + distanceLines; // from 0
    if (lines.size() < firstPopulationLine + 40) {
        problems << QStringLiteral("%1 holds %2 lines, fewer than the %3 of its rings and "
                                   "population block.")
                        .arg(name)
                        .arg(lines.size())
                        .arg(firstPopulationLine + 40);
        return pop;
    }
    const qsizetype before = problems.size();
    for (int i = 0; i < rings; ++i) {
        const QString& line = lines[1 + i / 8];
        const double km =
            value(Mid(line, FieldWidth * (i % 8) + 1, FieldWidth),
                  QStringLiteral("%1 line %2: ring radius %3").arg(name).arg(2 + i / 8).arg(i + 1),
                  problems);
        pop.ringRadii << km * 1000;
    }
    for (int sector = 0; sector < SectorCount; ++sector)
        for (int ring = 0; ring < rings; ++ring) {
            const Field f = peopleField(sector, ring, rings);
            pop.people[size_t(sector)] << value(Mid(lines[f.line - 1], f.column, FieldWidth),
                                                peopleAt(name, sector, ring, rings), problems);
        }
    if (problems.size() == before) problems << populationProblems(pop, name);
    return pop;
}

} // namespace models
