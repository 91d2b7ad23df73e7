#include "frame/PrintSink.h"

#include "frame/Fonts.h"
#include "frame/PageModel.h"
#include "frame/Prompter.h"

#include <QFile>
#include <QFontMetricsF>
#include <QPainter>
#include <QPrinter>

#include <algorithm>
#include <cmath>

namespace {

// Prints on a QPrinter through a QPainter. The painter begins with the first thing printed, so
// a job that prints nothing sends nothing; a sheet ended by page() is followed by a new one
// only when something more is printed, and page() before anything was printed does nothing.
class PrinterSink : public PrintSink {
public:
    explicit PrinterSink(QPrinter& printer) : printer_(printer) {
        setFont(QStringLiteral("Courier New"), 10, false);
    }
    ~PrinterSink() override {
        if (painter_.isActive()) painter_.end();
    }

    bool setFont(const QString& name, double points, bool bold) override {
        font_ = classicFont(name, points, bold);
        points_ = points;
        if (painter_.isActive()) fitLines();
        return !failed_;
    }

    bool line(const QString& text) override {
        if (!onSheet()) return false;
        painter_.setFont(lineFont_);
        QString rest = text;
        do {
            if (y_ > 0 && y_ + pitch_ > painter_.viewport().height() && !nextSheet()) return false;
            painter_.drawText(QPointF(0, y_ + lineAscent_), rest.left(columns_));
            y_ += pitch_;
            rest = rest.mid(columns_);
        } while (!rest.isEmpty());
        return true;
    }

    bool textAt(int xTwips, int yTwips, const QString& text) override {
        if (!onSheet()) return false;
        painter_.setFont(textFont_);
        const double y = toDots(yTwips);
        painter_.drawText(QPointF(toDots(xTwips), y + textAscent_), text);
        y_ = std::max(y_, y + pitch_);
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
    double dotsPerPoint() const { return printer_.resolution() / 72.0; }
    double toDots(int twips) const { return twips * dotsPerPoint() / 20; }

    // The pitch of printed lines and characters on the sheet, and the font that draws lines in
    // it: the chosen font, made smaller where the characters a line may hold would reach out of
    // their line or run wider than their pitch, so that lines neither overlap nor run past the
    // sheet. A font that fits is drawn as it is.
    void fitLines() {
        QPaintDevice* device = painter_.device();
        textFont_ = QFont(font_, device);
        pitch_ = printedLineHeight(points_) * dotsPerPoint();
        const double column = printedCharacterWidth(points_) * dotsPerPoint();
        columns_ = std::max<qsizetype>(1, qsizetype(painter_.viewport().width() / column));
        const QFontMetricsF metrics(textFont_, device);
        textAscent_ = metrics.ascent();
        const double scale =
            std::min({1.0, pitch_ / metrics.tightBoundingRect(printable()).height(),
                      column / metrics.horizontalAdvance(QLatin1Char('M'))});
        lineFont_ = textFont_;
        if (scale < 1) lineFont_.setPointSizeF(points_ * scale);
        // The tallest character starts at the top of its line.
        lineAscent_ = -QFontMetricsF(lineFont_, device).tightBoundingRect(printable()).top();
    }

    // Every character a printed line may hold: the files printed are single-byte text.
    static const QString& printable() {
        static const QString characters = [] {
            QString all;
            for (char16_t c = 0x21; c <= 0xFF; ++c)
                if (c < 0x7F || c > 0xA0) all += QChar(c);
            return all;
        }();
        return characters;
    }

    // Begins the job or the pending sheet as needed; false once the printer has failed.
    bool onSheet() {
        if (failed_) return false;
        if (!painter_.isActive()) {
            if (!hasDestination(printer_) || !painter_.begin(&printer_)) return fail();
            fitLines();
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
    double points_ = 10;
    // Set when the job begins and at every change of font, on the printer:
    QFont textFont_;
    double textAscent_ = 0;
    QFont lineFont_;
    double lineAscent_ = 0;
    double pitch_ = 0;
    qsizetype columns_ = 1;
    double y_ = 0;
    bool sheetPending_ = false;
    bool failed_ = false;
};

PrintSinkFactory& factory() {
    static PrintSinkFactory installed;
    return installed;
}

} // namespace

bool hasDestination(const QPrinter& printer) {
    return printer.outputFormat() != QPrinter::PdfFormat || !printer.outputFileName().isEmpty();
}

bool printsToFile(const QPrinter& printer) {
    return !printer.outputFileName().isEmpty();
}

QString destinationOf(const QPrinter& printer) {
    if (printsToFile(printer)) return QStringLiteral("the file ") + printer.outputFileName();
    const QString name = printer.printerName();
    return name.isEmpty() ? QStringLiteral("the default printer")
                          : QStringLiteral("the printer ") + name;
}

QString whyPrintFailed(const QPrinter& printer) {
    if (printsToFile(printer)) {
        // The printer does not say why it could not write; opening the file for appending does,
        // and leaves no file behind where there was none.
        QFile file(printer.outputFileName());
        const bool existed = file.exists();
        if (!file.open(QIODevice::Append)) return file.errorString();
        file.close();
        if (!existed) file.remove();
        return QStringLiteral("the file could not be written");
    }
    return printer.printerState() == QPrinter::Error
               ? QStringLiteral("the printer reports an error")
               : QStringLiteral("the printer did not take the job");
}

std::unique_ptr<PrintSink> newPrinterSink(QPrinter& printer) {
    return std::make_unique<PrinterSink>(printer);
}

std::unique_ptr<PrintSink> newPrintJob(QPrinter& printer) {
    if (factory()) return factory()(printer);
    if (!hasDestination(printer)) {
        // Print Setup is on only while no dataset is open (the preview included): the advice
        // says so, as a window that prints may be open beside a dataset.
        prompter().msgBox(QStringLiteral("No printer is set up.\rChoose Print Setup on the File "
                                         "menu, which is on while no dataset is open, to select a "
                                         "printer or Print to File (PDF), then print again."),
                          MsgButtons::OKOnly, MsgIcon::Exclamation, QStringLiteral("No Printer"));
        return nullptr;
    }
    return newPrinterSink(printer);
}

void setPrintSinkFactory(PrintSinkFactory replacement) {
    factory() = std::move(replacement);
}
