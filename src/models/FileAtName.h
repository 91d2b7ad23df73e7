#pragma once

#include <QString>

// What stands at the name of a file a computation program reads: a fifo, a folder or a device
// there is named for what it is, never taken for a file that is missing.
namespace models {

struct FileAtName {
    enum class Found { RegularFile, Nothing, Other };
    Found found;
    // For Other, why it is no file to read: "it is a fifo", "it is a folder", ..., or the
    // system's reason where the name cannot be looked at.
    QString why;

    bool isFile() const { return found == Found::RegularFile; }
    bool isMissing() const { return found == Found::Nothing; }
};

// What is at `path`, links followed (a link that leads nowhere is nothing).
FileAtName fileAtName(const QString& path);

// The problem of the program folder's file at `path` that a program must read, as problems name
// it (`named`: "The model input Input.Dat"): "<named> is missing from the program folder." or
// "<named> cannot be read: it is a fifo."; empty when a file is there.
QString programFolderFileProblem(const QString& path, const QString& named);

} // namespace models
