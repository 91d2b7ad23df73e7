#include "frame/PrintSink.h"

#include "frame/Fonts.h"
#include "frame/PageModel.h"

#include <QFontMetrics>
#include <QPainter>
#include <QPrinter>

namespace {

// Prints on a QPrinter through a QPainter. The painter begins with the first thing printed, so
// a job that prints nothing sends nothing; a sheet ended by page() is followed by a new one
// only when something more is printed, and page() before anything was printed does nothing.
class PrinterSink : public PrintSink {
public:
    explicit PrinterSink(QPrinter& printer)
        : printer_(printer), font_(classicFont(QStringLiteral("Courier New"), 10)) {}
    ~PrinterSink() override {
        if (painter_.isActive()) painter_.end();
    }

    bool setFont(const QString& name, double points, bool bold) override {
        font_ = classicFont(name, points, bold);
        if (painter_.isActive()) painter_.setFont(QFont(font_, painter_.device()));
        return !failed_;
    }

    bool line(const QString& text) override {
        if (!onSheet()) return false;
        const QFontMetrics metrics(painter_.font(), painter_.device());
        const int width = painter_.viewport().width();
        QString rest = text;
        do {
            const qsizetype fits = fitting(metrics, rest, width);
            if (y_ > 0 && y_ + metrics.height() > painter_.viewport().height() && !nextSheet())
                return false;
            painter_.drawText(0, y_ + metrics.ascent(), rest.left(fits));
            y_ += metrics.lineSpacing();
            rest = rest.mid(fits);
        } while (!rest.isEmpty());
        return true;
    }

    bool textAt(int xTwips, int yTwips, const QString& text) override {
        if (!onSheet()) return false;
        const QFontMetrics metrics(painter_.font(), painter_.device());
        const int x = toDots(xTwips);
        const int y = toDots(yTwips);
        painter_.drawText(x, y + metrics.ascent(), text);
        y_ = std::max(y_, y + metrics.lineSpacing());
        return true;
    }

    QPainter* painter() override { return onSheet() ? &painter_ : nullptr; }

    int dotsPerInch() const override { return printer_.resolution(); }

    bool drawPage(const PageModel& page) override {
        if (!onSheet()) return false;
        // The painter's origin is the printable corner; the model counts from the paper's.
        const QPageLayout layout = printer_.pageLayout();
        const int resolution = printer_.resolution();
        painter_.save();
        painter_.translate(layout.fullRectPixels(resolution).topLeft() -
                           layout.paintRectPixels(resolution).topLeft());
        paintPage(painter_, page, resolution / 1440.0);
        painter_.restore();
        sheetPending_ = true;
        return true;
    }

    bool page() override {
        if (failed_) return false;
        // Before anything is printed the job already stands on a fresh sheet.
        if (!painter_.isActive()) return true;
        // Two sheet ends in a row leave a blank sheet between them.
        if (sheetPending_ && !nextSheet()) return false;
        sheetPending_ = true;
        return true;
    }

    bool end() override {
        if (failed_) return false;
        if (!painter_.isActive()) return true;
        return painter_.end();
    }

    void abort() override {
        failed_ = true;
        if (painter_.isActive()) {
            printer_.abort();
            painter_.end();
        }
    }

private:
    int toDots(int twips) const { return int(qint64(twips) * printer_.resolution() / 1440); }

    // The longest start of `text` that fits in `width` (at least one character).
    static qsizetype fitting(const QFontMetrics& metrics, const QString& text, int width) {
        if (metrics.horizontalAdvance(text) <= width) return text.size();
        qsizetype low = 1;
        qsizetype high = text.size();
        while (low < high) {
            const qsizetype middle = (low + high + 1) / 2;
            if (metrics.horizontalAdvance(text.left(middle)) <= width)
                low = middle;
            else
                high = middle - 1;
        }
        return low;
    }

    // Begins the job or the pending sheet as needed; false once the printer has failed.
    bool onSheet() {
        if (failed_) return false;
        if (!painter_.isActive()) {
            if (!painter_.begin(&printer_)) return fail();
            painter_.setFont(QFont(font_, painter_.device()));
            y_ = 0;
        }
        if (sheetPending_) {
            sheetPending_ = false;
            return nextSheet();
        }
        return true;
    }

    bool nextSheet() {
        if (!printer_.newPage()) return fail();
        y_ = 0;
        return true;
    }

    bool fail() {
        failed_ = true;
        return false;
    }

    QPrinter& printer_;
    QPainter painter_;
    QFont font_;
    int y_ = 0;
    bool sheetPending_ = false;
    bool failed_ = false;
};

PrintSinkFactory& factory() {
    static PrintSinkFactory installed;
    return installed;
}

} // namespace

std::unique_ptr<PrintSink> newPrinterSink(QPrinter& printer) {
    return std::make_unique<PrinterSink>(printer);
}

std::unique_ptr<PrintSink> newPrintJob(QPrinter& printer) {
    return factory() ? factory()(printer) : newPrinterSink(printer);
}

void setPrintSinkFactory(PrintSinkFactory replacement) {
    factory() = std::move(replacement);
}
