#pragma once

#include <QFile>
#include <QString>

namespace rt {

// Writes a file beside its target under a fixed hidden name (".name.saving") and puts it in the
// target's place, in one rename, only at commit(): a write that fails, a writer destroyed before
// commit and a process killed on the way all leave the target as it was. A hidden file that a
// killed process left is not listed, and the next save of the same target takes it over, so
// such files never pile up. One writer at a time per target.
class ReplacingFile : public QFile {
public:
    explicit ReplacingFile(const QString& target);
    // Removes the hidden file unless it was committed.
    ~ReplacingFile() override;
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // Opens the hidden file for writing, emptied; false when the target is no file.
    bool open();
    // Hands everything written to the disk and renames the hidden file over the target, which
    // keeps its permissions. False on any failure, the hidden file then removed and the target
    // untouched.
    bool commit();

private:
    QString target_;
    bool committed_ = false;
};

} // namespace rt
