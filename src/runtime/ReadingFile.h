#pragma once

#include <QFile>
#include <QString>

namespace rt {

// A file opened for reading only when it is a regular file. Anyone who can write a folder can put
// a fifo, a device, a socket or a folder at a file's name: opening a fifo for reading waits for a
// writer that may never come, and a device may never end. Such a name is refused at once, named
// for what it is, and never waited on, also when a fifo takes the name between a check and the
// open. Links are followed to the file they name, and a link to no regular file is named with
// the file it leads to ("it links to /tmp/x, which is a named pipe (fifo)"); Qt resources (":/...")
// are read as QFile reads them.
class ReadingFile : public QFile {
public:
    explicit ReadingFile(const QString& path) : QFile(path), path_(path) {}

    // The name it was made with, also once open: a QFile opened on a descriptor forgets it.
    QString fileName() const override { return path_; }

    // Opens the file for reading; false, with errorString() saying why, when it is missing,
    // cannot be read or is no regular file ("it is a named pipe (fifo)").
    bool open(OpenMode mode = ReadOnly) override;

    // Why open() would refuse `path` for what lies at its name, told without opening it, in the
    // words of open(); empty when a regular file or nothing is there.
    static QString refusal(const QString& path);

    // True when the last open() found something other than a regular file at the name.
    bool isNoRegularFile() const { return noRegularFile_; }

private:
    bool refuse(const QString& why);

    QString path_;
    bool noRegularFile_ = false;
};

} // namespace rt
