#pragma once

#include <QFile>
#include <QString>

namespace rt {

// Writes a file beside its target under a hidden name of its own (".name.<random>.saving") and
// puts it in the target's place, in one rename, only at commit(): a write that fails, a writer
// destroyed before commit and a process killed on the way all leave the target as it was. The
// hidden file is created anew, never opened through a link or over anything already there, so
// nothing planted in the folder can redirect the write. One writer at a time per target: opening
// removes the hidden files a killed writer of the same target left, so they never pile up.
class ReplacingFile : public QFile {
public:
    // What a target that is a symbolic link stands for.
    enum class Link {
        // The file it names, at the end of a chain of links, is replaced (created when missing),
        // the hidden file written beside that file: the link stays a link.
        Followed,
        // The link itself is replaced by the new file; the file it named stays as it was.
        Replaced,
    };

    explicit ReplacingFile(const QString& target, Link link = Link::Followed);
    // Removes the hidden file unless it was committed.
    ~ReplacingFile() override;
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // Creates the hidden file for writing; false when the target is no file, the folder takes no
    // new file, or a followed link leads nowhere (a loop, or a folder that does not exist).
    bool open();
    // Hands everything written to the disk and renames the hidden file over the target, which
    // keeps its permissions. False on any failure, the hidden file then removed and the target
    // untouched.
    bool commit();

private:
    void discard();

    QString requested_;
    Link link_;
    QString target_; // the file replaced, once open: the requested one or the one a link names
    QString hidden_; // the file written, once open; a QFile opened on a handle has no name
    bool committed_ = false;
};

} // namespace rt
