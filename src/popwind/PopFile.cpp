#include "popwind/PopFile.h"

#include "frame/ErrorLog.h"
#include "popwind/EditPopFunctions.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"
#include "runtime/TextFile.h"

#include <cmath>
#include <limits>

namespace {

constexpr int PopulationLines = 40;
constexpr int FooterLines = 10;
constexpr int LineWidth = 80;

// The count of columns 68-69 when it is a whole number 1 to 20.
std::optional<int> distanceCount(const QString& header) {
    const QString count = rt::Trim(rt::Mid(header, 68, 2));
    if (!rt::IsNumeric(count)) return std::nullopt;
    const double value = rt::ToDouble(count);
    if (value != std::floor(value) || value < 1 || value > MaxDistances) return std::nullopt;
    return int(value);
}

} // namespace

std::optional<PopFileRead> readPopFile(const QString& path) {
    try {
        rt::LineReader reader(path);
        PopFileRead read;
        while (!reader.atEnd()) {
            const QString line = reader.readLine();
            if (read.lineCount < int(read.lines.size())) read.lines[read.lineCount] = line;
            if (++read.lineCount > std::numeric_limits<qint16>::max()) return std::nullopt;
        }
        const QString& header = read.lines[0];
        const std::optional<int> count = distanceCount(header);
        if (!count) return std::nullopt;
        read.distCount = *count;
        read.firstPopLine = 1 + distanceLineCount(read.distCount);
        if (read.lineCount < read.firstPopLine + PopulationLines) return std::nullopt;

        PopFileFields& fields = read.fields;
        fields.location = rt::Trim(rt::Left(header, 26));
        fields.latitude = rt::Trim(rt::Mid(header, 32, 8));
        fields.longitude = rt::Trim(rt::Mid(header, 45, 8));
        fields.countLabel = rt::Mid(header, 68, 2);
        QString distanceText;
        for (int line = 1; line < read.firstPopLine; ++line)
            distanceText += read.lines[line];
        for (int i = 0; i < read.distCount; ++i)
            fields.distances << QLatin1Char(' ') +
                                    rt::CStr(rt::Val(rt::Mid(distanceText, 10 * i + 1, 10)) * 1000);

        for (int pair = 0; pair < DirectionCount / 2; ++pair) {
            const QString* l = &read.lines[read.firstPopLine + 5 * pair];
            read.rows[2 * pair] = l[0] + l[1] + rt::Left(l[2], 40);
            read.rows[2 * pair + 1] = rt::Mid(l[2], 41, 40) + l[3] + l[4];
        }
        for (QString& row : read.rows)
            row = rt::Left(row, PopRowWidth).leftJustified(PopRowWidth);
        return read;
    } catch (const RuntimeError&) {
        return std::nullopt;
    }
}

void takePopFile(const PopFileRead& read) {
    EditPop.PopLines = read.lines;
    EditPop.PopLineCount = qint16(read.lineCount);
    EditPop.DistCount = qint16(read.distCount);
    EditPop.FirstPopLine = qint16(read.firstPopLine);
    for (int r = 0; r < DirectionCount; ++r)
        EditPop.PopRows[r] = read.rows[r];
}

bool WritePopFile(const QString& path, const PopFileFields& fields) {
    return handled("WritePopFile", "EditPopFunctions", [&] {
        auto& lines = EditPop.PopLines;
        lines[0] = RPad(fields.location, 26) + QStringLiteral(" LAT=") + LPad(fields.latitude, 8) +
                   QStringLiteral(" LON=") + LPad(fields.longitude, 8) +
                   QStringLiteral(" NSEC=16 NRADS=") + LPad(fields.countLabel, 2);
        lines[1].clear();
        lines[2].clear();
        lines[3].clear();
        if (fields.distances.size() < EditPop.DistCount)
            throw RuntimeError(ErrNo::SubscriptOutOfRange,
                               QStringLiteral("Subscript out of range"));
        for (int i = 1; i <= EditPop.DistCount; ++i)
            lines[distanceLineCount(i)] +=
                LPad(rt::Format(rt::Val(fields.distances[i - 1]) / 1000, QStringLiteral("0.0")),
                     PopFieldWidth);

        const int first = 1 + distanceLineCount(EditPop.DistCount);
        for (int pair = 0; pair < DirectionCount / 2; ++pair) {
            const QString& even = EditPop.PopRows[2 * pair];
            const QString& odd = EditPop.PopRows[2 * pair + 1];
            QString* l = &lines[first + 5 * pair];
            l[0] = rt::Mid(even, 1, 80);
            l[1] = rt::Mid(even, 81, 80);
            l[2] = rt::Mid(even, 161, 40) + rt::Left(odd, 40);
            l[3] = rt::Mid(odd, 41, 80);
            l[4] = rt::Mid(odd, 121, 80);
        }

        EditPop.PopLineCount = qint16(first + PopulationLines);
        rt::LineWriter out(path, rt::LineWriter::Output, rt::ReplacingFile::Link::Followed);
        for (int i = 0; i < EditPop.PopLineCount; ++i)
            out.writeLine(lines[i]);
        for (int i = 0; i < FooterLines; ++i)
            out.writeLine(ZeroField.repeated(LineWidth / PopFieldWidth));
        out.commit();
        return true;
    });
}
