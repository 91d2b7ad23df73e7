#include "popwind/ScanFile.h"

#include "frame/ErrorLog.h"
#include "frame/Global.h"
#include "frame/Prompter.h"
#include "popwind/EditPopFunctions.h"
#include "popwind/WindFile.h"
#include "runtime/InPlaceFile.h"
#include "runtime/Numbers.h"
#include "runtime/PathCase.h"
#include "runtime/RuntimeError.h"
#include "runtime/Text.h"
#include "runtime/TextFile.h"

#include <algorithm>

namespace {

constexpr int PopulationLines = 40;
constexpr int FooterLines = 10;
constexpr int BlockLineLength = 80;

// The problems of one scan: each is appended to the summary with a carriage return and written
// at once as a line of the scan log, so the log keeps what was found when the scan fails.
class Problems {
public:
    Problems() : log_(rt::resolveCase(ProgDir + QStringLiteral("Error.Log"))) {
        if (!log_.open(QIODevice::WriteOnly | QIODevice::Truncate))
            throw writeFailure(log_.fileName(), log_.errorString());
    }

    // `logLine` where the log words the problem apart from the summary.
    void add(const QString& text, const QString& logLine = QString()) {
        summary_ += text + QLatin1Char('\r');
        const QByteArray line = (logLine.isNull() ? text : logLine).toLatin1() + "\r\n";
        if (log_.write(line) != line.size() || !log_.flush())
            throw writeFailure(log_.fileName(), log_.errorString());
    }

    const QString& summary() const { return summary_; }

private:
    rt::InPlaceFile log_;
    QString summary_;
};

// The messages of a block of eight 10-character values to a line.
struct BlockMessages {
    QString shortLine;
    QString longLine;
    QString missing;
    QString notNumeric;
    QString notZero; // empty: any value passes
    // The population block: the rings a run reads (the distance count), whose values must not
    // be negative, and its messages name the sector and ring of a value. 0 for the footer.
    int rings = 0;
};

// Sector and ring of value `field` (from 0) on line `line` (from 0) of the population block: the
// 20 values of each sector's row run on over two and a half lines.
QString populationPlace(int line, int field) {
    const int value = 8 * line + field;
    return QStringLiteral(" (sector %1, ring %2)")
        .arg(rt::Trim(rowName(value / MaxDistances)))
        .arg(value % MaxDistances + 1);
}

// Reads up to `count` lines of the block and checks each; false when the file ended first.
bool checkBlock(rt::LineReader& in, int count, const BlockMessages& m, Problems& problems) {
    int read = 0;
    for (; read < count && !in.atEnd(); ++read) {
        const QString line = in.readLine();
        const qsizetype length = rt::RTrim(line).size();
        if (length < BlockLineLength) {
            problems.add(m.shortLine);
        } else if (length > BlockLineLength) {
            problems.add(m.longLine);
        } else {
            for (int i = 0; i < 8; ++i) {
                const QString field = rt::Trim(rt::Mid(line, 10 * i + 1, 10));
                const QString place = m.rings > 0 ? populationPlace(read, i) : QString();
                if (field.isEmpty())
                    problems.add(m.missing);
                else if (!rt::IsNumeric(field))
                    problems.add(m.notNumeric + place);
                else if (!m.notZero.isEmpty() && rt::Val(field) != 0)
                    problems.add(m.notZero);
                else if ((8 * read + i) % MaxDistances < m.rings && rt::Val(field) < 0)
                    problems.add(QStringLiteral("Population in population file is negative") +
                                 place);
            }
        }
    }
    return read == count;
}

// The distance lines of a file with `count` distances; the last numeric distance, -1 when none.
double checkDistances(rt::LineReader& in, int count, Problems& problems) {
    double previous = -1;
    for (int line = 1; line <= distanceLineCount(count); ++line) {
        const int values = std::min(count - 8 * (line - 1), 8);
        const QString text = in.readLine();
        if (rt::RTrim(text).size() != 10 * values) {
            problems.add(QStringLiteral("Number of Distance values does not equal Nrads value"));
            continue;
        }
        for (int i = 0; i < values; ++i) {
            const QString field = rt::Trim(rt::Mid(text, 10 * i + 1, 10));
            if (line == 3 && field.isEmpty()) {
                problems.add(QStringLiteral("Distance List incomplete - Missing values found"));
            } else if (!rt::IsNumeric(field)) {
                problems.add(
                    QStringLiteral("Distance in population file does not have a numeric value"));
            } else {
                const double distance = rt::Val(field);
                if (distance < previous)
                    problems.add(QStringLiteral("Distance values are not in increasing order"));
                previous = distance;
            }
        }
    }
    return previous;
}

void checkPopulation(rt::LineReader& in, Problems& problems) {
    const QString header = in.readLine();
    if (rt::Left(header, 1) != QLatin1String("$"))
        problems.add(QStringLiteral("$ missing as first character of population file"),
                     QStringLiteral(" missing as first character of population file"));
    if (!rt::IsNumeric(rt::Mid(header, 32, 8)))
        problems.add(QStringLiteral("Latitude in population file does not have a numeric value"));
    if (!rt::IsNumeric(rt::Mid(header, 45, 8)))
        problems.add(QStringLiteral("Longitude in population file does not have a numeric value"));

    double previous = -1;
    int rings = 0;
    const QString count = rt::Mid(header, 68, 2);
    if (!rt::IsNumeric(count)) {
        problems.add(QStringLiteral(
            "Number of distances (Nrads) in population file does not have a numeric value"));
    } else if (rt::Val(count) < 2 || rt::Val(count) > MaxDistances) {
        problems.add(QStringLiteral("Number of distances (Nrads) in population file should be "
                                    "between 2 and 20, inclusive"));
    } else {
        rings = rt::CInt(rt::Val(count));
        previous = checkDistances(in, rings, problems);
    }
    if (previous == -1) {
        problems.add(QStringLiteral("Error checking incomplete due to previously found errors"));
        return;
    }

    if (!checkBlock(in, PopulationLines,
                    {QStringLiteral("Less than 8 population values per line were found"),
                     QStringLiteral("More than 8 population values per line were found"),
                     QStringLiteral("Population List incomplete - Missing values found"),
                     QStringLiteral("Population in population file does not have a numeric value"),
                     QString(), rings},
                    problems))
        problems.add(QStringLiteral("Incorrect number of population lines"));
    if (!checkBlock(in, FooterLines,
                    {QStringLiteral("Less than 8 zero values per line were found"),
                     QStringLiteral("More than 8 zero values per line were found"),
                     QStringLiteral("Zero footer incomplete - Missing values found"),
                     QStringLiteral("Zero footer in population file does not have a numeric value"),
                     QStringLiteral("Zero footer in population file does not equal zero")},
                    problems))
        problems.add(QStringLiteral("Incorrect number of zero footer lines"));
}

void checkWind(rt::LineReader& in, Problems& problems) {
    in.readLine(); // the heading is not examined
    if (!rt::IsNumeric(in.readLine()))
        problems.add(
            QStringLiteral("Average wind speed in wind file does not have a numeric value"));

    const QString directions = in.readLine();
    QList<double> frequencies;
    for (int k = 1; k <= DirectionRow.count; ++k) {
        const QString field = windField(directions, DirectionRow, k);
        if (!rt::IsNumeric(field))
            problems.add(QStringLiteral(
                "Wind direction frequency in wind file does not have a numeric value"));
        frequencies << rt::Val(field);
    }
    if (!sumsToOne(frequencies))
        problems.add(QStringLiteral("Wind direction frequencies do not total 1"));

    int read = 0;
    for (; read < SpeedLines && !in.atEnd(); ++read) {
        const QString line = in.readLine();
        for (int k = 1; k <= SpeedRow.count; ++k) {
            const QString field = windField(line, SpeedRow, k);
            if (field.isEmpty())
                problems.add(
                    QStringLiteral("Average wind speeds list incomplete - Missing values found"),
                    QStringLiteral("Average wind speeds List incomplete - Missing values found"));
            else if (!rt::IsNumeric(field))
                problems.add(QStringLiteral(
                    "Average wind speed in wind file does not have a numeric value"));
        }
    }
    if (read < SpeedLines) problems.add(QStringLiteral("Incorrect number of wind speed lines"));

    int badLines = 0;
    for (read = 0; read < PasquillLines && !in.atEnd(); ++read) {
        const QString line = in.readLine();
        QList<double> values;
        for (int k = 1; k <= PasquillRow.count; ++k) {
            const QString field = windField(line, PasquillRow, k);
            if (field.isEmpty())
                problems.add(QStringLiteral("Frequency for Pasquill categories list incomplete - "
                                            "Missing values found"));
            else if (!rt::IsNumeric(field))
                problems.add(QStringLiteral("Frequency for Pasquill categories in wind file does "
                                            "not have a numeric value"),
                             QStringLiteral("Frequncy for Pasquill categories in wind file does "
                                            "not have a numeric value"));
            values << rt::Val(field);
        }
        if (!sumsToOne(values)) ++badLines;
    }
    if (badLines > 0)
        problems.add(
            QStringLiteral("Frequency for Pasquill categories do not total 1 (x%1)").arg(badLines));
    if (read < PasquillLines)
        problems.add(QStringLiteral("Incorrect number of frequncy for Pasquill categories lines"));
}

} // namespace

void ScanFile(const QString& path, const QString& kind) {
    handled("ScanFile", "GetPopWndForm", [&] {
        Problems problems;
        rt::LineReader in(path);
        const bool population = kind == QLatin1String("Population");
        if (population)
            checkPopulation(in, problems);
        else
            checkWind(in, problems);

        prompter().beep();
        if (problems.summary().isEmpty())
            prompter().msgBox(population ? QStringLiteral("Population File scan is successful")
                                         : QStringLiteral("Wind File scan is successful"),
                              MsgButtons::OKOnly, MsgIcon::Information,
                              QStringLiteral("Scan Successful"));
        else
            prompter().msgBox(
                QStringLiteral("The following errors were found:\r") + problems.summary(),
                MsgButtons::OKOnly, MsgIcon::Exclamation, QStringLiteral("Errors Found"));
    });
}
