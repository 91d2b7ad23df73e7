/*
 * Writes the file to a temporary folder and splits its read-back lines into pages at each form
 * feed.
 */
#include "models/ResultPages.h"

#include "runtime/TextFile.h"

#include <QTemporaryDir>

QList<QStringList> pagesOf(const models::ResultFile& file) {
    QTemporaryDir dir;
    const QString path = dir.filePath("RESULT.TXT");
    file.write(path);
    QList<QStringList> pages{{}};
    for (QString line : rt::readLines(path)) {
        // A form feed opens a new page.
        if (line.startsWith(QChar(12))) {
            pages.append(QStringList());
            line.remove(0, 1);
        }
        pages.last() << line;
    }
    return pages;
}
