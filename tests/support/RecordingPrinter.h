#pragma once

#include "frame/PageModel.h"
#include "frame/PrintSink.h"

#include <QList>
#include <QStringList>

#include <memory>
#include <vector>

// One print job as a recording sink saw it: every call in order ("font Courier New 10 0",
// "line text", "at 1440 720 text", "drawPage", "page", "end", "abort"), the sheets with what was
// printed on each (a sheet begins when something follows a page()) and the drawn pages.
struct RecordedJob {
    QStringList calls;
    QList<QStringList> sheets;
    QList<PageModel> drawnPages;
    bool ended = false;
    bool aborted = false;
};

// While it lives, every job the program prints is recorded instead of printed. `failAtCall`
// makes the n-th call of every job (counted from 1) report failure; 0 fails none.
class RecordingPrinter {
public:
    RecordingPrinter();
    ~RecordingPrinter();
    RecordingPrinter(const RecordingPrinter&) = delete;
    RecordingPrinter& operator=(const RecordingPrinter&) = delete;

    std::vector<std::shared_ptr<RecordedJob>> jobs;
    int failAtCall = 0;
};

// A printer that writes a PDF file on Letter sheets with quarter-inch margins (63 printed lines
// of 96 characters at 10 points), and the number of pages in such a file.
std::unique_ptr<QPrinter> pdfPrinter(const QString& path);
int pdfPageCount(const QString& path);

// Makes the printer what a system without printers gives: PDF output to no file.
void removeDestination(QPrinter& printer);
