#pragma once

#include "runtime/ReplacingFile.h"

#include <QByteArray>
#include <QFileDevice>
#include <QString>
#include <QStringList>

#include <memory>

// Data files are single-byte text (Latin-1: one byte is one column). Lines are read whatever
// their end (CR LF, CR or LF) and written with CR LF. Paths are resolved without regard to the
// letter case of their names. Only regular files are read (ReadingFile).
namespace rt {

// Reads a text file line by line. The whole file is read when it is opened.
class LineReader {
public:
    // Opens the file or throws FileNotFound, PathNotFound or PermissionDenied, or PathFileAccess
    // naming the file and what it is when it is no regular file (a fifo is never waited on).
    explicit LineReader(const QString& path);

    bool atEnd() const;
    // The next line without its end; a last line without an end is a line too. Reading past
    // the last line throws InputPastEnd.
    QString readLine();
    // The number of the line readLine gave last, from 1; 0 before the first.
    int lineNumber() const { return lineNumber_; }

private:
    QByteArray content_;
    qsizetype position_ = 0;
    int lineNumber_ = 0;
};

// Every line of a file (errors as LineReader).
QStringList readLines(const QString& path);

// The whole file as one text, line ends included (errors as readLines).
QString readText(const QString& path);

// Writes a text file. Output goes through a ReplacingFile and replaces the file only when
// commit() (or close()) succeeds, so a writer destroyed or killed before that leaves the old
// file as it was; a file that is a link is itself replaced unless the writer asks for the file
// it names (a user's document, Link::Followed). Append adds to the file at its own name, as an
// InPlaceFile, creating it when missing. Failures throw PathNotFound (missing folder) or
// PathFileAccess, naming the file and why. Characters outside Latin-1 are written as "?". A writer
// made without a file keeps what it is given in memory.
class LineWriter {
public:
    enum Mode { Output, Append };

    LineWriter(const QString& path, Mode mode,
               ReplacingFile::Link link = ReplacingFile::Link::Replaced);
    // Keeps the text in memory, for a file made whole before the one it goes into is locked.
    LineWriter();
    ~LineWriter();
    LineWriter(const LineWriter&) = delete;
    LineWriter& operator=(const LineWriter&) = delete;

    void write(const QString& text);
    void writeLine(const QString& text = QString());
    // Hands what was written so far to the file system; throws PathFileAccess when that, or any
    // earlier write, failed. An Output file is still not replaced before commit().
    void flush();
    void commit();
    // Commits an Output file under `held`, the lock its caller took on the file replaced before
    // it read it (ReplacingFile::commit).
    void commit(const DocumentLock& held);
    void close() { commit(); }

    // What a writer without a file has been given.
    const QByteArray& written() const { return written_; }

private:
    [[noreturn]] void fail() const;
    void commitWith(const DocumentLock* held);

    Mode mode_;
    QString path_;
    std::unique_ptr<QFileDevice> file_;
    QByteArray written_;
};

} // namespace rt
