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

// Whether a lock that failed with the errno value `error` is held by another, rather than kept by
// no one on the file system.
bool heldByAnother(int error);

} // namespace rt
