#pragma once

#include <QString>

#include <chrono>

namespace rt {

// The lock that every writer of a user's document takes on the file it replaces, so that a write
// made from the file's own text (the run's stamp of a dataset) and a save never overwrite each
// other: a save holds it from before its rename until after, such a rewrite from before it reads
// the file until its rename. It is an exclusive flock on the file itself, counted as taken only
// while the file locked is still the one at its name (else the one there now is locked), and
// dropped by the kernel when its holder ends, however it ends. The file is opened for writing
// where this user may, as NFS locks it only so. On a file system that keeps no locks (some
// network and FUSE file systems) the file stays unlocked and the write goes on without it, as it
// would without this lock; a file system that keeps locks but will not lock the file for this
// user refuses it.
class DocumentLock {
public:
    // How long a writer waits for another to let go of the file.
    static constexpr std::chrono::milliseconds UsualWait{10'000};

    // Locks the file at `path` (its own name, not a link to it), waiting while another holds it,
    // at most longestWait(). Where no file is at the name, nothing is locked.
    explicit DocumentLock(const QString& path);
    ~DocumentLock();
    DocumentLock(const DocumentLock&) = delete;
    DocumentLock& operator=(const DocumentLock&) = delete;

    // Why the file was not locked: what held it all the wait ("process 1234 (torixpc) has held it
    // for more than 10 seconds"), or why the file system would not lock it ("you may only read
    // it, and its file system locks a file against other writers only for a user who may write
    // it", "its file system /mnt/data is mounted read-only": whyNotLocked). Empty when it was
    // locked, when no file was at the name and when the file system keeps no locks.
    const QString& refusal() const { return refusal_; }

    // Whether the refusal is that another program held the file all the wait.
    bool inUse() const { return inUse_; }

    // Whether no file was at the name when the lock was taken.
    bool foundNone() const { return foundNone_; }

    // Whether what the lock was taken on is still at `path`: the file it opened, or no file.
    bool isAt(const QString& path) const;

    // The wait of every lock taken from now on; a test shortens it. UsualWait restores it.
    static std::chrono::milliseconds longestWait();
    static void setLongestWait(std::chrono::milliseconds wait);

private:
    int fd_ = -1;
    bool foundNone_ = false;
    bool inUse_ = false;
    QString refusal_;
};

} // namespace rt
