#include "frame/PrintSink.h"
#include "frame/Fonts.h"
#include "frame/PageModel.h"
#include "support/RecordingPrinter.h"

#include <QFontInfo>
#include <QPainter>
#include <QPrinter>
#include <QTemporaryDir>
#include <gtest/gtest.h>

namespace {

struct PdfCase {
    const char* what;
    std::function<void(PrintSink&)> print;
    int pages;
};

TEST(PrintSinkTest, SheetsBeginOnlyWhenSomethingFollowsTheirEnd) {
    const PdfCase cases[] = {
        {"nothing", [](PrintSink&) {}, 0},
        {"one line", [](PrintSink& s) { s.line("a"); }, 1},
        {"a sheet end before anything and after the last line",
         [](PrintSink& s) {
             s.page();
             s.line("a");
             s.page();
         },
         1},
        {"two sheets",
         [](PrintSink& s) {
             s.line("a");
             s.page();
             s.line("b");
         },
         2},
        {"two sheet ends in a row leave a blank sheet",
         [](PrintSink& s) {
             s.line("a");
             s.page();
             s.page();
             s.line("b");
         },
         3},
        {"150 lines run over onto further sheets",
         [](PrintSink& s) {
             for (int i = 0; i < 150; ++i)
                 s.line(QString::number(i));
         },
         3},
        // Six lines and twelve characters an inch, whatever the fixed-width font.
        {"63 lines fill one sheet",
         [](PrintSink& s) {
             for (int i = 0; i < 63; ++i)
                 s.line(QString::number(i));
         },
         1},
        {"a 64th line begins a second sheet",
         [](PrintSink& s) {
             for (int i = 0; i < 64; ++i)
                 s.line(QString::number(i));
         },
         2},
        {"63 lines of 96 characters fill one sheet",
         [](PrintSink& s) {
             for (int i = 0; i < 63; ++i)
                 s.line(QString(96, QLatin1Char('m')));
         },
         1},
        {"32 lines of 97 characters take two printed lines each",
         [](PrintSink& s) {
             for (int i = 0; i < 32; ++i)
                 s.line(QString(97, QLatin1Char('m')));
         },
         2},
        {"50 lines too wide for the sheet go on below themselves",
         [](PrintSink& s) {
             for (int i = 0; i < 50; ++i)
                 s.line(QString(200, QLatin1Char('x')));
         },
         3},
        {"text placed in twips",
         [](PrintSink& s) {
             s.setFont("MS Sans Serif", 12, true);
             s.textAt(1440, 720, "Title");
             QPainter* painter = s.painter();
             ASSERT_NE(painter, nullptr);
             painter->drawRect(0, 0, s.dotsPerInch(), s.dotsPerInch());
         },
         1},
        {"drawn pages take a sheet each, and a line after them another",
         [](PrintSink& s) {
             PageModel page;
             page.frames << QRect(1440, 1440, 2880, 285);
             page.texts << PageText{QRect(1440, 1440, 2880, 285),
                                    "Boxed",
                                    {"Arial", 9.75, true, true},
                                    Qt::AlignHCenter};
             s.drawPage(page);
             s.drawPage(page);
             s.line("after");
         },
         3},
    };
    QTemporaryDir dir;
    for (const PdfCase& c : cases) {
        SCOPED_TRACE(c.what);
        const QString path = dir.filePath("job.pdf");
        QFile::remove(path);
        auto printer = pdfPrinter(path);
        {
            auto sink = newPrinterSink(*printer);
            c.print(*sink);
            EXPECT_TRUE(sink->end());
        }
        if (c.pages == 0)
            EXPECT_FALSE(QFile::exists(path));
        else
            EXPECT_EQ(pdfPageCount(path), c.pages);
    }
}

// ctest runs the printing tests once per fixed-width font, naming it in TORIX_FIXED_FONT; this
// makes sure such a run has that font and did not fall back to another.
TEST(PrintSinkTest, TheFixedWidthFontIsTheOneTheRunNames) {
    const QString named = qEnvironmentVariable("TORIX_FIXED_FONT");
    if (named.isEmpty()) GTEST_SKIP() << "a run under the system's own fonts";
    EXPECT_EQ(QFontInfo(classicFont("Courier New", 10)).family(), named);
}

// A printer without a destination is never begun on: beginning would leave it active for good,
// refusing every later setting. It stays idle and prints once it is given a file.
TEST(PrintSinkTest, AJobWithoutDestinationFailsAndLeavesThePrinterIdle) {
    QTemporaryDir dir;
    const QString path = dir.filePath("later.pdf");
    auto printer = pdfPrinter(path);
    removeDestination(*printer);
    EXPECT_FALSE(hasDestination(*printer));
    {
        auto sink = newPrinterSink(*printer);
        EXPECT_FALSE(sink->line("a"));
        sink->abort();
    }
    EXPECT_EQ(printer->printerState(), QPrinter::Idle);
    printer->setOutputFileName(path);
    EXPECT_EQ(printer->outputFileName(), path);
    auto sink = newPrinterSink(*printer);
    EXPECT_TRUE(sink->line("a"));
    EXPECT_TRUE(sink->end());
    EXPECT_EQ(pdfPageCount(path), 1);
}

TEST(PrintSinkTest, TheFactoryHandsJobsToTheRecorderWhileItLives) {
    QPrinter printer;
    {
        RecordingPrinter recorder;
        recorder.failAtCall = 2;
        auto job = newPrintJob(printer);
        EXPECT_TRUE(job->line("one"));
        EXPECT_FALSE(job->page());
        EXPECT_TRUE(job->line("two"));
        job->abort();
        ASSERT_EQ(recorder.jobs.size(), 1u);
        EXPECT_EQ(recorder.jobs[0]->calls, QStringList({"line one", "page", "line two", "abort"}));
        EXPECT_EQ(recorder.jobs[0]->sheets, QList<QStringList>({{"one"}, {"two"}}));
        EXPECT_TRUE(recorder.jobs[0]->aborted);
    }
    QTemporaryDir dir;
    auto pdf = pdfPrinter(dir.filePath("after.pdf"));
    auto job = newPrintJob(*pdf); // the recorder is gone: a real job again
    job->line("x");
    EXPECT_TRUE(job->end());
    EXPECT_EQ(pdfPageCount(dir.filePath("after.pdf")), 1);
}

} // namespace
