#include "support/RecordingPrinter.h"

#include <QFile>
#include <QPrinter>
#include <QRegularExpression>

namespace {

class RecordingSink : public PrintSink {
public:
    RecordingSink(std::shared_ptr<RecordedJob> job, int failAtCall)
        : job_(std::move(job)), failAtCall_(failAtCall) {}

    bool setFont(const QString& name, double points, bool bold) override {
        return call(QStringLiteral("font %1 %2 %3").arg(name).arg(points).arg(int(bold)));
    }
    bool line(const QString& text) override { return print(QStringLiteral("line ") + text, text); }
    bool textAt(int xTwips, int yTwips, const QString& text) override {
        return print(QStringLiteral("at %1 %2 %3").arg(xTwips).arg(yTwips).arg(text), text);
    }
    QPainter* painter() override {
        call(QStringLiteral("painter"));
        return nullptr;
    }
    int dotsPerInch() const override { return 1440; }
    bool drawPage(const PageModel& page) override {
        job_->drawnPages.append(page);
        return call(QStringLiteral("drawPage"));
    }
    bool page() override {
        sheetPending_ = !job_->sheets.isEmpty();
        return call(QStringLiteral("page"));
    }
    bool end() override {
        job_->ended = true;
        return call(QStringLiteral("end"));
    }
    void abort() override {
        job_->aborted = true;
        call(QStringLiteral("abort"));
    }

private:
    bool call(const QString& what) {
        job_->calls << what;
        return job_->calls.size() != failAtCall_;
    }
    bool print(const QString& what, const QString& text) {
        if (job_->sheets.isEmpty() || sheetPending_) job_->sheets.append(QStringList());
        sheetPending_ = false;
        job_->sheets.last() << text;
        return call(what);
    }

    std::shared_ptr<RecordedJob> job_;
    int failAtCall_;
    bool sheetPending_ = false;
};

} // namespace

RecordingPrinter::RecordingPrinter() {
    setPrintSinkFactory([this](QPrinter&) -> std::unique_ptr<PrintSink> {
        jobs.push_back(std::make_shared<RecordedJob>());
        return std::make_unique<RecordingSink>(jobs.back(), failAtCall);
    });
}

RecordingPrinter::~RecordingPrinter() {
    setPrintSinkFactory({});
}

std::unique_ptr<QPrinter> pdfPrinter(const QString& path) {
    auto printer = std::make_unique<QPrinter>(QPrinter::HighResolution);
    printer->setOutputFormat(QPrinter::PdfFormat);
    printer->setOutputFileName(path);
    printer->setPageSize(QPageSize(QPageSize::Letter));
    printer->setPageMargins(QMarginsF(18, 18, 18, 18), QPageLayout::Point);
    return printer;
}

void removeDestination(QPrinter& printer) {
    printer.setOutputFormat(QPrinter::PdfFormat);
    printer.setOutputFileName(QString());
}

int pdfPageCount(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) return -1;
    const QString text = QString::fromLatin1(file.readAll());
    return int(text.count(QRegularExpression(QStringLiteral("/Type\\s*/Page[^s]"))));
}
