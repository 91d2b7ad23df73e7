#include "star/core/StarFile.h"

#include "runtime/Numbers.h"
#include "runtime/RuntimeError.h"
#include "runtime/Text.h"
#include "runtime/TextFile.h"
#include "star/core/FastNumbers.h"

#include <array>

namespace {

constexpr int LineCount = 96;
const QString CellFormat = QStringLiteral("0.00000");

// Appends a frequency as Format(value, "0.00000") writes it; a value from 0 to below 10 (every
// frequency) without building a text through the runtime.
void appendCell(QString& line, double value) {
    const std::optional<std::int64_t> scaled =
        value >= 0 ? scaledRounded(value, 5) : std::optional<std::int64_t>();
    if (!scaled || *scaled >= 1'000'000) {
        line += rt::Format(value, CellFormat);
        return;
    }
    char cell[7] = {'0', '.', '0', '0', '0', '0', '0'};
    std::int64_t rest = *scaled;
    for (int place = 6; place >= 2; --place, rest /= 10)
        cell[place] = char('0' + rest % 10);
    cell[0] = char('0' + rest);
    line += QLatin1StringView(cell, 7);
}

// Val of the 7 characters of a cell: a Latin-1 cell is read as the processing run reads a field,
// without a text built for it.
double cellValue(QStringView cell) {
    std::array<char, 7> bytes;
    for (qsizetype i = 0; i < cell.size(); ++i) {
        const char16_t c = cell[i].unicode();
        if (c > 0xFF) return rt::Val(cell.toString());
        bytes[size_t(i)] = char(c);
    }
    return readFieldNumber({bytes.data(), size_t(cell.size())}).value;
}

} // namespace

QStringList starFileLines(const StarFreqArray& freq) {
    QStringList lines;
    for (size_t k = 1; k <= 6; ++k)
        for (size_t j = 1; j <= 16; ++j) {
            QString line = rt::padLeft(Compass(int(j)), 4) + u' ' + stabLetter(int(k)) + u' ';
            for (size_t i = 1; i <= 6; ++i)
                appendCell(line, freq[i][j][k]);
            lines << line;
        }
    return lines;
}

void writeStarFile(const QString& path, const StarFreqArray& freq) {
    rt::LineWriter out(path, rt::LineWriter::Output, rt::ReplacingFile::Link::Followed);
    for (const QString& line : starFileLines(freq))
        out.writeLine(line);
    out.commit();
}

std::optional<StarFreqArray> parseStarLines(const QStringList& lines) {
    if (lines.size() < LineCount) return std::nullopt;
    StarFreqArray freq{};
    try {
        for (size_t k = 1; k <= 6; ++k)
            for (size_t j = 1; j <= 16; ++j) {
                const QStringView line = lines[qsizetype((k - 1) * 16 + j - 1)];
                for (size_t i = 1; i <= 6; ++i)
                    freq[i][j][k] = cellValue(line.mid(qsizetype(7 + 7 * (i - 1)), 7));
            }
    } catch (const RuntimeError&) {
        return std::nullopt;
    }
    return freq;
}

std::optional<StarFreqArray> readStarFile(const QString& path) {
    try {
        return parseStarLines(rt::readLines(path));
    } catch (const RuntimeError&) {
        return std::nullopt;
    }
}
