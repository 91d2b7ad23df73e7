#include "models/ResultFile.h"

#include "models/DispersionTables.h"
#include "models/InputDat.h"
#include "models/Sectors.h"
#include "runtime/Numbers.h"
#include "runtime/ResultHeading.h"
#include "runtime/RuntimeError.h"
#include "runtime/Text.h"
#include "runtime/TextFile.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <cstdlib>

using namespace rt;

namespace models {

namespace {

const QChar FormFeed(12);
constexpr double SmallestShown = 1e-99;

QString plumeWords(const InputDat& input) {
    if (input.areaSources) return QStringLiteral("area sources, no plume rise");
    switch (input.plumeType().value_or(PlumeType::None)) {
    case PlumeType::Buoyant:
        return QStringLiteral("stacks, buoyant plume rise");
    case PlumeType::Momentum:
        return QStringLiteral("stacks, momentum plume rise");
    case PlumeType::Fixed:
        return QStringLiteral("stacks, fixed plume rise");
    case PlumeType::None:
        break;
    }
    return QStringLiteral("stacks, no plume rise");
}

// The first 1 + `decimals` significant digits of `magnitude` (not 0, finite) rounded half up on
// its 15 significant digits, as the runtime's Format rounds, and the power of ten of the first.
// The digits are read off the value scaled to 1 + `decimals` whole digits; a value whose scaled
// fraction lies near a half, where the 15-digit rounding could decide otherwise, or near the
// ends of the range, where the power may be off by one, takes the exact decimal expansion.
int roundedDigits(double magnitude, int decimals, int& exponent) {
    const double low = std::pow(10.0, decimals), high = 10 * low;
    exponent = int(std::floor(std::log10(magnitude)));
    const double scaled = magnitude * std::pow(10.0, decimals - exponent);
    if (scaled > low * (1 + 1e-9) && scaled < high * (1 - 1e-9)) {
        const double whole = std::floor(scaled), fraction = scaled - whole;
        if (std::abs(fraction - 0.5) > 1e-6) return int(whole) + (fraction > 0.5 ? 1 : 0);
    }
    char digits[32];
    const auto end =
        std::to_chars(digits, digits + sizeof digits, magnitude, std::chars_format::scientific, 14)
            .ptr;
    // "d.ddddddddddddddde+XX": the mantissa's digits are digits[0] and digits[2..15].
    // The exponent ends where to_chars stopped: the buffer holds no terminating zero.
    const char* e = std::find(digits, end, 'e') + 1;
    if (*e == '+') ++e; // from_chars reads a minus sign only
    std::from_chars(e, end, exponent);
    int kept = digits[0] - '0';
    for (int i = 1; i <= decimals; ++i)
        kept = 10 * kept + (digits[i + 1] - '0');
    return kept + (digits[decimals + 2] >= '5' ? 1 : 0);
}

// `value` as Format(value, "0.000E+00") writes it (with `decimals` decimals), into `text`,
// without parsing a pattern: the result files hold tens of thousands of such numbers. Returns
// the length.
int scientific(double value, int decimals, char* text) {
    double magnitude = std::abs(value);
    if (!std::isfinite(magnitude))
        throw RuntimeError(ErrNo::Overflow,
                           QStringLiteral("A result is not a finite number and cannot be printed"));
    // Below the smallest power the columns hold: 0, as no dose or concentration that small
    // means anything.
    if (magnitude < SmallestShown) magnitude = value = 0;
    int exponent = 0;
    int kept = magnitude == 0 ? 0 : roundedDigits(magnitude, decimals, exponent);
    int high = 10;
    for (int i = 0; i < decimals; ++i)
        high *= 10;
    if (kept == high) { // 9.9996 became 10.000
        kept /= 10;
        ++exponent;
    }
    int n = 0;
    if (value < 0) text[n++] = '-';
    char digits[8];
    for (int i = decimals; i >= 0; --i) {
        digits[i] = char('0' + kept % 10);
        kept /= 10;
    }
    text[n++] = digits[0];
    text[n++] = '.';
    for (int i = 1; i <= decimals; ++i)
        text[n++] = digits[i];
    text[n++] = 'E';
    text[n++] = exponent < 0 ? '-' : '+';
    const int power = std::abs(exponent);
    if (power >= 100) text[n++] = char('0' + power / 100);
    text[n++] = char('0' + power / 10 % 10);
    text[n++] = char('0' + power % 10);
    return n;
}

// sci(value) appended to `text`.
void appendSci(QString& text, double value) {
    // A three-digit exponent gives up a decimal, so that a blank still parts the columns.
    char number[16];
    int length = scientific(value, 3, number);
    if (length >= 10) length = scientific(value, 2, number);
    text.append(QLatin1String("          ", 10 - std::min(length, 10)));
    text.append(QLatin1String(number, length));
}

} // namespace

ReportHeading ReportHeading::of(const InputDat& input) {
    const int sources = int(input.sources.size());
    return {input.title, input.prefix, input.facility, input.runDate,
            (input.populationRun ? QStringLiteral("Population run, ")
                                 : QStringLiteral("Individual run, ")) +
                QStringLiteral("%1 source%2, ").arg(sources).arg(sources == 1 ? "" : "s") +
                plumeWords(input)};
}

QStringList ReportHeading::lines() const {
    return {resultRunLine(runDate),
            Left(QStringLiteral("Dataset ") + title + QStringLiteral(" (") + prefix +
                     QStringLiteral(")   Facility ") + facility,
                 ResultFile::Width),
            Left(runType, ResultFile::Width)};
}

SectorDistanceValues valuesOf(const QString& caption, const QList<double>& distances,
                              const SectorTable& table) {
    SectorDistanceValues v{caption, distances, {}};
    for (int s = 0; s < SectorCount; ++s) {
        std::vector<double>& row = v.values.emplace_back();
        for (int d = 0; d < table.distances; ++d)
            row.push_back(table.at(s, d));
    }
    return v;
}

ResultFile::ResultFile(const ReportHeading& heading, const QString& title)
    : pageHeading_(heading.lines() << QString() << title << QString()) {
    startPage();
}

void ResultFile::startPage() {
    // The open heading goes along unless it already begins the page: then nothing can help it.
    QByteArray moved;
    int movedLines = 0;
    if (open_ && open_->onPage > pageTop_) {
        moved = text_.mid(open_->at);
        text_.truncate(open_->at);
        movedLines = onPage_ - open_->onPage;
    }
    open_.reset();
    for (int i = 0; i < pageHeading_.size(); ++i)
        append(i == 0 && !text_.isEmpty() ? FormFeed + pageHeading_[i] : pageHeading_[i]);
    for (const QString& head : continued_)
        append(head);
    onPage_ = pageTop_ = int(pageHeading_.size() + continued_.size());
    if (movedLines > 0) {
        open_ = OpenHeading{text_.size(), onPage_};
        text_ += moved;
        onPage_ += movedLines;
    }
}

void ResultFile::makeRoom(qsizetype count) {
    const int below = open_ ? open_->onPage : onPage_; // an open heading goes with the lines
    if (onPage_ + count > PageLines && below > pageTop_) startPage();
}

void ResultFile::line(const QString& text) {
    if (text.size() > Width)
        throw RuntimeError(ErrNo::InvalidCall,
                           QStringLiteral("A result line is longer than 90 characters: ") + text);
    if (onPage_ >= PageLines) {
        startPage();
        if (text.isEmpty() && onPage_ == pageTop_) return; // no blank line at the top of a page
    }
    const QString kept = text.endsWith(QLatin1Char(' ')) ? RTrim(text) : text;
    append(kept);
    ++onPage_;
    if (!kept.isEmpty()) open_.reset();
}

void ResultFile::lines(const QStringList& texts) {
    for (const QString& t : texts)
        line(t);
}

void ResultFile::paragraph(const QString& text, int indent) {
    keepTogether(wrapped(text, Width, indent));
}

void ResultFile::keepTogether(const QStringList& texts) {
    makeRoom(texts.size());
    lines(texts);
}

void ResultFile::heading(const QStringList& texts) {
    makeRoom(texts.size() + 1); // the heading and the line under it
    // A heading right above this one, with nothing between, stays open and takes this one along.
    const OpenHeading start = open_.value_or(OpenHeading{text_.size(), onPage_});
    lines(texts);
    // Unless it is longer than a page and ran onto the next already.
    if (onPage_ - start.onPage >= texts.size()) open_ = start;
}

void ResultFile::table(const TableHead& head, const QList<QStringList>& rows) {
    heading(QStringList{head.title} + head.notes + head.columns);
    keepTogether(rows.value(0));
    continued_ = QStringList{head.title + QStringLiteral(" (continued)")} + head.columns;
    for (qsizetype r = 1; r < rows.size(); ++r)
        keepTogether(rows[r]);
    continued_.clear();
}

void ResultFile::sectorDistanceTable(const SectorDistanceValues& table, const QStringList& lead) {
    const int count = int(table.distances.size());
    for (int first = 0; first < count; first += DistancesPerBlock) {
        const int last = std::min(first + DistancesPerBlock, count);
        QStringList block = first == 0 ? lead : QStringList();
        block << (table.caption +
                  (count > DistancesPerBlock
                       ? QStringLiteral(", distances %1 to %2").arg(first + 1).arg(last)
                       : QString()))
              << QStringLiteral("Sector  Distance (m)");
        QString distances = Space(6);
        for (int d = first; d < last; ++d)
            distances += padLeft(Format(table.distances[d], "0"), 10);
        block << distances;
        for (int s = 0; s < SectorCount; ++s) {
            QString row = padRight(sectorName(s), 6);
            row.reserve(6 + 10 * (last - first));
            for (int d = first; d < last; ++d) {
                const double value = table.values[size_t(s)][size_t(d)];
                if (!std::isfinite(value))
                    throw RuntimeError(
                        ErrNo::Overflow,
                        QStringLiteral("%1 at sector %2, distance %3 m is too "
                                       "large to print (not a finite number)")
                            .arg(table.caption, sectorName(s), Format(table.distances[d], "0")));
                appendSci(row, value);
            }
            block << row;
        }
        block << QString();
        keepTogether(block);
    }
}

void ResultFile::append(const QString& line) {
    const qsizetype at = text_.size();
    text_.resize(at + line.size() + 2); // grows by a share of its size: amortised
    char* out = text_.data() + at;
    for (const QChar c : line)
        *out++ = c.unicode() < 256 ? char(c.unicode()) : '?'; // as toLatin1()
    *out++ = '\r';
    *out = '\n';
}

void ResultFile::write(const QString& path) const {
    // In parts, so that the text is never held twice whole.
    constexpr qsizetype Part = 1 << 16;
    LineWriter out(path, LineWriter::Output);
    for (qsizetype at = 0; at < text_.size(); at += Part)
        out.write(QString::fromLatin1(text_.mid(at, Part)));
    out.commit();
}

QString sci(double value) {
    QString field;
    appendSci(field, value);
    return field;
}

QString sci(const std::optional<double>& value, const QString& absent) {
    return value ? sci(*value) : padLeft(absent, 10);
}

QString fixed(double value, int decimals, int width) {
    return padLeft(Format(value, decimals == 0
                                     ? QStringLiteral("0")
                                     : QStringLiteral("0.") + QString(decimals, QLatin1Char('0'))),
                   width);
}

QStringList labelled(const QString& label, const QString& value) {
    constexpr int ValueColumn = 26;
    QStringList result = wrapped(value, ResultFile::Width - ValueColumn);
    for (QString& line : result)
        line = Space(ValueColumn) + line;
    result[0].replace(0, ValueColumn, padRight(QStringLiteral("  ") + label, ValueColumn));
    return result;
}

QString listed(const QStringList& items) {
    if (items.size() < 2) return items.join(QString());
    return items.mid(0, items.size() - 1).join(QStringLiteral(", ")) + QStringLiteral(" and ") +
           items.last();
}

QString agreeing(const QStringList& items, const char* one, const char* many) {
    return QLatin1String(items.size() == 1 ? one : many);
}

QStringList wrapped(const QString& text, int width, int indent) {
    QStringList result;
    const QString lead = Space(text.size() - LTrim(text).size()); // the first line's own indent
    const QString rest = Space(indent);
    const auto prefix = [&]() -> const QString& { return result.isEmpty() ? lead : rest; };
    const auto room = [&] { return std::max(1, width - int(prefix().size())); };
    // Words are views into the text and each piece is copied once: linear in the text's length.
    QString current;
    for (QStringView word : QStringView(text).split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!current.isEmpty() && current.size() + 1 + word.size() > room()) {
            result << prefix() + current;
            current.clear();
        }
        while (current.isEmpty() && word.size() > room()) { // a word longer than a line
            const int cut = room();
            result << prefix() + word.left(cut).toString();
            word = word.mid(cut);
        }
        if (!current.isEmpty()) current += QLatin1Char(' ');
        current += word;
    }
    if (!current.isEmpty() || result.isEmpty()) result << prefix() + current;
    return result;
}

} // namespace models
