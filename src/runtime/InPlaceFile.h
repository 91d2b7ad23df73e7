#pragma once

#include <QFile>
#include <QString>

namespace rt {

// A file of the program's own written at its name rather than replaced whole: a log that is
// appended to, or written line by line so that it keeps what came before a failure. A symbolic
// link at the name is replaced by a new file, never written through, so that no link planted
// there can redirect the write; the file it named stays as it was. A file with other names (hard
// links) is replaced by a new file the same way, its other names keeping what it held: a log
// goes on at its name rather than being refused, and nothing is appended to a file planted
// under it. The new file takes the permissions of a new file. A folder, a device or a fifo at
// the name and a file the user may not write (userMayWrite) are refused.
class InPlaceFile : public QFile {
public:
    explicit InPlaceFile(const QString& path) : QFile(path) {}

    // Opens the file for writing, created when missing: at its end with Append, else emptied.
    // False, with errorString() saying why, when it cannot be.
    bool open(OpenMode mode) override;

private:
    bool refuse(const QString& why);
};

} // namespace rt
