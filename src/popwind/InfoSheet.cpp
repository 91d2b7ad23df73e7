#include "popwind/InfoSheet.h"

#include "frame/PrintSink.h"
#include "runtime/Text.h"

#include <cmath>

namespace InfoSheet {

namespace {

constexpr int PieceLength = 40;
constexpr int Left = 2880;
constexpr int Top = 1440;
constexpr int LineGap = 440;
const QString FontName = QStringLiteral("Courier");

QString valueOr(const QString& label, const QString& value, const QString& text) {
    return value.isEmpty() ? label + QStringLiteral(" is not available") : text;
}

QString detail(const QStringList& details, int column) {
    return rt::Trim(details.value(column));
}

// A line's own advance in twips: the printed line of its size, whatever font draws it.
int lineAdvance(double points) {
    return int(std::lround(printedLineHeight(points) * 20));
}

// A comment may hold line breaks (the add window's box takes several lines); each prints as a
// blank.
QString printable(QString piece) {
    return piece.replace(QLatin1Char('\r'), QLatin1Char(' '))
        .replace(QLatin1Char('\n'), QLatin1Char(' '));
}

} // namespace

QStringList commentLines(const QString& comment) {
    const QString text = rt::Trim(comment);
    if (text.isEmpty()) return {QStringLiteral("Comments - None")};
    QStringList lines;
    const qsizetype length = text.size();
    for (qsizetype p = 0; p < length;) { // p counts from 0
        qsizetype n = length - p;
        if (n > PieceLength + 1) {
            n = PieceLength;
            while (n > 0 && text[p + n - 1] != QLatin1Char(' '))
                --n;
            if (n == 0) n = PieceLength;
        }
        const QString piece = text.mid(p, n);
        lines << (lines.isEmpty() ? QStringLiteral("Comments  ") : rt::Space(12)) + piece;
        p += n;
    }
    return lines;
}

QStringList populationSheet(const QStringList& details) {
    const QString state = detail(details, 3);
    const QString census = detail(details, 4);
    return QStringList{QStringLiteral("Population File Library Information"),
                       QStringLiteral("Location ") + detail(details, 1),
                       QStringLiteral("City  ") + detail(details, 2),
                       valueOr(QStringLiteral("State"), state, QStringLiteral("State  ") + state),
                       valueOr(QStringLiteral("Census Date"), census,
                               QStringLiteral("Census Date  ") + census),
                       QStringLiteral("Filename  ") + detail(details, 0) + QStringLiteral(".POP")} +
           commentLines(detail(details, 5));
}

QStringList windSheet(const QStringList& details) {
    const auto line = [&](const char* label, int column, const QString& after = QString()) {
        const QString value = detail(details, column);
        const QString name = QLatin1String(label);
        return valueOr(name, value, name + QStringLiteral("  ") + value + after);
    };
    const QString station = detail(details, 0);
    return QStringList{QStringLiteral("Wind File Library Station Information"),
                       QStringLiteral("Station Name ") + detail(details, 1),
                       QStringLiteral("Station ID  ") + station,
                       line("State", 2),
                       line("Longitude", 4),
                       line("Latitude", 3),
                       line("Time Zone", 5),
                       line("Period of Record", 7),
                       line("Average Temperature for Period", 6, QStringLiteral("   (Celsius)")),
                       QStringLiteral("File Name  ") + station + QStringLiteral(".WND")} +
           commentLines(detail(details, 8));
}

bool printSheet(PrintSink& job, const QStringList& sheet) {
    const auto fail = [&] {
        job.abort();
        return false;
    };
    if (!job.setFont(FontName, 14, true) || !job.textAt(Left, Top, sheet.value(0))) return fail();
    int y = Top + lineAdvance(14);
    if (!job.setFont(FontName, 10, false)) return fail();
    const int advance = lineAdvance(10);
    for (qsizetype i = 1; i < sheet.size(); ++i) {
        y += LineGap;
        if (!job.textAt(Left, y, printable(sheet[i]))) return fail();
        y += advance;
    }
    return job.page() && job.end() ? true : fail();
}

} // namespace InfoSheet
