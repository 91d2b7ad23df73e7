#include "models/ResultFile.h"

#include "models/InputDat.h"
#include "models/Sectors.h"
#include "runtime/Numbers.h"
#include "runtime/RuntimeError.h"
#include "runtime/Text.h"
#include "runtime/TextFile.h"

using namespace rt;

namespace models {

namespace {

const QChar FormFeed(12);
constexpr const char* ProgramCaption = "TORIX-PC Version 3.0";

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
    const QString caption = QLatin1String(ProgramCaption);
    const QString run =
        QStringLiteral("Run ") + (runDate.isEmpty() ? QStringLiteral("-") : runDate);
    // 80 wide: a form feed stands before it on every page but the first.
    return {caption + padLeft(run, 80 - caption.size()),
            Left(QStringLiteral("Dataset ") + title + QStringLiteral(" (") + prefix +
                     QStringLiteral(")   Facility ") + facility,
                 ResultFile::Width),
            Left(runType, ResultFile::Width)};
}

ResultFile::ResultFile(const ReportHeading& heading, const QString& title)
    : heading_(heading.lines() << QString() << title << QString()) {
    startPage();
}

void ResultFile::startPage() {
    for (int i = 0; i < heading_.size(); ++i)
        lines_ << (i == 0 && !lines_.isEmpty() ? FormFeed + heading_[i] : heading_[i]);
    onPage_ = int(heading_.size());
}

void ResultFile::line(const QString& text) {
    if (text.size() > Width)
        throw RuntimeError(ErrNo::InvalidCall,
                           QStringLiteral("A result line is longer than 90 characters: ") + text);
    if (onPage_ >= PageLines) {
        startPage();
        if (text.isEmpty()) return; // no blank line at the top of a page
    }
    lines_ << RTrim(text);
    ++onPage_;
}

void ResultFile::lines(const QStringList& texts) {
    for (const QString& t : texts)
        line(t);
}

void ResultFile::paragraph(const QString& text, int indent) {
    keepTogether(wrapped(text, Width, indent));
}

void ResultFile::keepTogether(const QStringList& texts) {
    if (onPage_ + texts.size() > PageLines && onPage_ > heading_.size()) startPage();
    lines(texts);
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
            for (int d = first; d < last; ++d)
                row += sci(table.values[size_t(s)][size_t(d)]);
            block << row;
        }
        block << QString();
        keepTogether(block);
    }
}

void ResultFile::write(const QString& path) const {
    try {
        LineWriter out(path, LineWriter::Output);
        for (const QString& l : lines_)
            out.writeLine(l);
        out.commit();
    } catch (const RuntimeError& e) {
        throw RuntimeError(e.number(),
                           path + QStringLiteral(" cannot be written: ") + e.description());
    }
}

QString sci(double value) {
    return padLeft(Format(value, "0.000E+00"), 10);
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

QStringList wrapped(const QString& text, int width, int indent) {
    QStringList result;
    const QString lead = Space(text.size() - LTrim(text).size()); // the first line's own indent
    const auto prefix = [&] { return result.isEmpty() ? lead : Space(indent); };
    const auto room = [&] { return width - int(prefix().size()); };
    QString current;
    for (QString word : text.split(QLatin1Char(' '), Qt::SkipEmptyParts)) {
        if (!current.isEmpty() && current.size() + 1 + word.size() > room()) {
            result << prefix() + current;
            current.clear();
        }
        while (current.isEmpty() && word.size() > room()) { // a word longer than a line
            const int cut = room();
            result << prefix() + word.left(cut);
            word = word.mid(cut);
        }
        current = current.isEmpty() ? word : current + QLatin1Char(' ') + word;
    }
    if (!current.isEmpty() || result.isEmpty()) result << prefix() + current;
    return result;
}

} // namespace models
