#pragma once

#include <QString>

#include <functional>

namespace rt {

// flock(2) as the writers lock their files, through one place that a test can replace, to make it
// fail as it fails on some network and FUSE file systems (ENOLCK, EOPNOTSUPP, ENOSYS).
int lockFile(int fd, int operation);

// Puts `replacement` in the place of flock(2) for the writers; an empty function restores it.
void setLockFile(std::function<int(int fd, int operation)> replacement);

// Whether the file open at `fd` is still the one at `path` (not followed through a link): a lock
// taken on a file that another writer has since renamed away, or removed, counts for nothing.
bool isOpenAt(int fd, const QString& path);

// Whether a lock that failed with the errno value `error` is held by another.
bool heldByAnother(int error);

// Whether a lock that failed with the errno value `error` failed because the file system keeps no
// locks at all (ENOLCK, EOPNOTSUPP, ENOSYS: some network and FUSE file systems).
bool keepsNoLocks(int error);

// Why the file at `path`, open at `fd`, could not be locked, its lock having failed with the errno
// value `error` while no other held it and the file system keeps locks. For a file open for
// reading alone on a file system that locks only files open for writing (NFS fails such a lock
// with EBADF), in plain words: that its file system is mounted read-only, naming it ("its file
// system /mnt/data is mounted read-only"), or that this user may only read it; else the system's
// reason.
QString whyNotLocked(int fd, int error, const QString& path);

} // namespace rt
