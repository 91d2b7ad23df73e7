#include "frame/ResultPrinting.h"

#include "frame/PrintSink.h"
#include "runtime/RuntimeError.h"
#include "runtime/Text.h"
#include "runtime/TextFile.h"

#include <QCursor>
#include <QGuiApplication>
#include <QScopeGuard>

namespace {

const QChar FormFeed(12);

void printed(bool ok) {
    if (!ok) throw RuntimeError(ErrNo::PrinterError, QStringLiteral("Printer error"));
}

void printLines(const QStringList& lines, PrintSink& job) {
    printed(SetPrinterFont(job));
    for (const QString& line : lines) {
        const QString trimmed = rt::Trim(line);
        if (trimmed == FormFeed) {
            printed(job.page());
        } else if (!trimmed.startsWith(FormFeed)) {
            printed(job.line(line));
        } else {
            printed(job.page());
            printed(job.line(trimmed.mid(1)));
        }
    }
    printed(job.end());
}

} // namespace

bool SetPrinterFont(PrintSink& sink) {
    return sink.setFont(QStringLiteral("Courier New"), 10, false);
}

bool printResultFile(const QString& path, QPrinter& printer) {
    const QStringList lines = rt::readLines(path);
    // Before the hourglass: without a printer the user is told so.
    const auto job = newPrintJob(printer);
    if (!job) return false;
    QGuiApplication::setOverrideCursor(QCursor(Qt::WaitCursor));
    const auto normalCursor = qScopeGuard([] { QGuiApplication::restoreOverrideCursor(); });
    try {
        printLines(lines, *job);
    } catch (...) {
        job->abort();
        throw;
    }
    return true;
}
