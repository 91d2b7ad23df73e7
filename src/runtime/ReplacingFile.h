#pragma once

#include <QFile>
#include <QRegularExpression>
#include <QString>

namespace rt {

class DocumentLock;

// Writes a file beside its target under a hidden name of its own (".name.<random>.saving") and
// puts it in the target's place, in one rename, only at commit(): a write that fails, a writer
// destroyed before commit and a process killed on the way all leave the target as it was. The
// hidden file is created anew, never opened through a link or over anything already there, so
// nothing planted in the folder can redirect the write. Writers of one target may overlap, the
// last to commit winning: each holds a lock (flock) on its hidden file from its creation to its
// end, and opening removes only the target's hidden files that no writer holds, a killed
// writer's, so that they never pile up; on a file system that keeps no locks the hidden file is
// written unlocked, and no writer takes it for a killed writer's. A user's document
// (Link::Followed) is renamed over under its DocumentLock, so that a save and a rewrite made from
// the file's own text never overwrite each other. A file the user may not write is never replaced:
// a user's document as editors decide it (userMayWrite), a file of the program's own when no one
// may write it (anyoneMayWrite); nor one that a folder with the sticky bit keeps for its owner.
class ReplacingFile : public QFile {
public:
    // What a target that is a symbolic link stands for.
    enum class Link {
        // The link itself is replaced by the new file, whatever it names; the file it named
        // stays as it was. The program's own files are written so: a link planted at their
        // names can neither redirect nor stop a write, and a file that another user of the
        // program folder wrote is replaced as this user's own, read-only only when no one may
        // write it.
        Replaced,
        // The file it names, at the end of a chain of links, is replaced (created when missing),
        // the hidden file written beside that file: the link stays a link. The user's documents
        // are saved so, as editors save them.
        Followed,
    };

    explicit ReplacingFile(const QString& target, Link link = Link::Replaced);
    // Removes the hidden file unless it was committed.
    ~ReplacingFile() override;
    ReplacingFile(const ReplacingFile&) = delete;
    ReplacingFile& operator=(const ReplacingFile&) = delete;

    // Why open() would refuse `target` before it creates anything, told without creating or
    // removing anything: a followed link that leads nowhere (a loop, more than 40 links, a
    // folder that does not exist), a target that is a folder or no regular file, a file the user
    // may not write or replace (one marked immutable or append-only among them), a folder marked
    // so, whether a file lies at the name or not (rt::markRefusal), or a folder that does not
    // exist. Empty when nothing stands in the way.
    static QString refusal(const QString& target, Link link);

    // Removes the hidden file at `path` that a killed writer left: this user's regular file that
    // no writer holds. True when it was removed; a live writer's file, a link, a folder and
    // another user's file stay.
    static bool removeLeftover(const QString& path);

    // The hidden names writers write files under, for the file names that `names` (a regular
    // expression, its groups the match's) takes: ".name.<8 hex digits>.saving", and the fixed
    // ".name.saving" of earlier versions.
    static QRegularExpression hiddenNames(const QString& names,
                                          QRegularExpression::PatternOptions options = {});

    // The file a write of `target` replaces: `target` itself, or, for a followed link, the file
    // at the end of its links; empty when open() would refuse it.
    static QString replacedFile(const QString& target, Link link);

    // Creates the hidden file for writing, with the target's permissions (a new target's, or a
    // link replaced, those of a new file), so that the new text is never readable by more users
    // than the old; false, with errorString() saying why, for a refusal as above or a folder that
    // takes no new file.
    bool open();
    // Hands everything written to the disk and renames the hidden file over the target, which
    // keeps its permissions, then hands the folder to the disk, so that the rename survives a
    // power cut. False on any failure, with errorString() saying why: before the rename, the
    // hidden file removed and the target untouched; after it, the target replaced but its folder
    // not handed to the disk.
    bool commit();
    // Commits as commit() does, a user's document under `held`, the lock its caller took on the
    // file replaced before it read it, rather than one taken here: false, the target untouched,
    // where another program has put another file at its name since.
    bool commit(const DocumentLock& held);

    // The hidden file, once open, for a writer that writes it by its name (the database's)
    // before commit().
    QString hiddenPath() const { return hidden_; }

private:
    bool commitWith(const DocumentLock* held);
    QString putInPlace(const DocumentLock* held);
    void discard();
    void unlock();
    bool refuse(const QString& why);

    QString requested_;
    Link link_;
    QString target_; // the file replaced, once open: the requested one or the one a link names
    QString hidden_; // the file written, once open; a QFile opened on a handle has no name
    int lock_ = -1;  // the hidden file's lock, held from its creation to the writer's end
    bool committed_ = false;
};

} // namespace rt
