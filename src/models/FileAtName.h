#pragma once

#include <QString>

// What stands at the name of a file or folder a computation program needs: a fifo, a device, a
// file where a folder is wanted or a link that leads to nothing there is named for what it is,
// never taken for a name at which nothing stands.
namespace models {

struct FileAtName {
    enum class Found { Wanted, Nothing, Other };
    Found found;
    // For Other, why it is not what is wanted: "it is a named pipe (fifo)", "it links to /x, which
    // does not exist", ..., or the system's reason where the name cannot be looked at.
    QString why;

    bool isWanted() const { return found == Found::Wanted; }
    bool isMissing() const { return found == Found::Nothing; }
};

// What is at `path`, links followed: a regular file is wanted.
FileAtName fileAtName(const QString& path);
// What is at `path`, links followed: a folder is wanted.
FileAtName folderAtName(const QString& path);

// The problem of the program folder's file at `path` that a program must read, as problems name
// it (`named`: "The model input Input.Dat"): "<named> is missing from the program folder." or
// "<named> cannot be read: it is a named pipe (fifo)."; empty when a file is there.
QString programFolderFileProblem(const QString& path, const QString& named);

} // namespace models
