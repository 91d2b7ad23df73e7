#include "popwind/PopReport.h"

#include "frame/Clock.h"
#include "frame/ErrorLog.h"
#include "frame/PrintSink.h"
#include "frame/Prompter.h"
#include "popwind/EditPopFunctions.h"
#include "runtime/Dates.h"
#include "runtime/PathCase.h"
#include "runtime/Text.h"

#include <QFileInfo>

#include <algorithm>

namespace {

constexpr const char* Module = "EditPopFunctions";
constexpr int ReportWidth = 80;
constexpr int ColumnWidth = 9;
constexpr int ColumnsPerBlock = 7;
const QString FormFeed = QStringLiteral("\f");

// The name of the open file as the file system spells it; empty when there is no such file.
QString existingFileName(const QString& path) {
    const QFileInfo file(rt::resolveCase(path));
    return file.isFile() ? file.fileName() : QString();
}

class ReportBuilder {
public:
    QStringList build() {
        const int n = EditPop.DistCount;
        const QString date = rt::ReportDateTime(Clock::now()) + rt::Space(40) +
                             LPad(existingFileName(EditPop.CurrentFile), 11);
        if (!sheetBlock(date, 1, std::min(n, ColumnsPerBlock))) return pieces_;
        if (n <= ColumnsPerBlock) {
            pieces_ << FormFeed;
            return pieces_;
        }
        // Block B shares the first sheet.
        line();
        line(Center(QStringLiteral("DISTANCE (meters)"), ReportWidth));
        line(shortRule());
        line();
        columnsOf(ColumnsPerBlock + 1, std::min(n, 2 * ColumnsPerBlock));
        line(longRule());
        pieces_ << FormFeed;
        if (n > 2 * ColumnsPerBlock) {
            sheetBlock(date, 2 * ColumnsPerBlock + 1, n);
            pieces_ << FormFeed;
        }
        return pieces_;
    }

private:
    void line(const QString& text = QString()) { pieces_ << text + QStringLiteral("\r\n"); }

    static QString shortRule() { return rt::Space(15) + QString(65, QLatin1Char('_')); }
    static QString longRule() { return QString(ReportWidth, QLatin1Char('_')); }

    // The head of a sheet and the columns `from` to `to` (1-based); false when there are no
    // distances, which ends the report after the title.
    bool sheetBlock(const QString& date, int from, int to) {
        line();
        line(date);
        for (int i = 0; i < 3; ++i)
            line();
        line(Center(QStringLiteral("POPULATION DATA"), ReportWidth));
        line();
        if (EditPop.DistCount == 0) return false;
        line();
        line(Center(QStringLiteral("DISTANCE (meters)"), ReportWidth));
        line(shortRule());
        line();
        columnsOf(from, to);
        line();
        line(longRule());
        return true;
    }

    // The column heading, the long rule, two empty lines and the 16 direction rows.
    void columnsOf(int from, int to) {
        QString heading = QStringLiteral("    Direction");
        for (int c = from; c <= to; ++c)
            heading += LPad(EditPop.DistLabels[c - 1], ColumnWidth);
        line(heading);
        line(longRule());
        line();
        line();
        const int start = ColumnWidth * (from - 1) + 1;
        for (int r = 0; r < DirectionCount; ++r)
            line(rt::Space(7) + rowName(r) + rt::Space(3) +
                 rt::Mid(EditPop.PrintRows[r], start, ColumnWidth * (to - from + 1)));
    }

    QStringList pieces_;
};

} // namespace

bool reportColumnsHold(const PopGridCells& cells) {
    return cellsFitTheirFields(cells, ColumnWidth, QStringLiteral("the report"),
                               QStringLiteral("The report is not printed."));
}

QStringList popReportPieces() {
    return ReportBuilder().build();
}

void PrintData3(QPrinter& printer) {
    handled("PrintData3", Module, [&] {
        const QStringList pieces = popReportPieces();
        const auto job = newPrintJob(printer);
        if (!job) return;
        bool failed = !job->setFont(QStringLiteral("Courier New"), 10, false);
        for (const QString& piece : pieces)
            failed = PrinttoLPT1(*job, piece) != 0 || failed;
        if (failed)
            job->abort();
        else
            failed = !job->end();
        if (failed)
            prompter().msgBox(QStringLiteral("Please Check Printer Status."), MsgButtons::OKOnly,
                              MsgIcon::Critical, QStringLiteral("Printer Error"));
    });
}

qint16 PrinttoLPT1(PrintSink& job, const QString& piece) {
    qint16 status = 1;
    handled("PrinttoLPT1", Module, [&] {
        const QString lineEnd = QStringLiteral("\r\n");
        const bool printed = piece == FormFeed
                                 ? job.page()
                                 : job.line(piece.endsWith(lineEnd) ? piece.chopped(2) : piece);
        status = printed ? 0 : 1;
    });
    return status;
}
