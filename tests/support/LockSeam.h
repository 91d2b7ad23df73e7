#pragma once

#include "runtime/FileLocking.h"

#include <cerrno>
#include <fcntl.h>
#include <functional>
#include <sys/file.h>
#include <utility>

// While it lives, the writers and the locks lock files as `lock` does in place of flock(2).
class LockSeam {
public:
    explicit LockSeam(std::function<int(int fd, int operation)> lock) {
        rt::setLockFile(std::move(lock));
    }
    ~LockSeam() { rt::setLockFile({}); }
    LockSeam(const LockSeam&) = delete;
    LockSeam& operator=(const LockSeam&) = delete;
};

// Every lock fails with `error`, as on a file system that keeps no locks (ENOLCK, EOPNOTSUPP,
// ENOSYS).
inline std::function<int(int, int)> failingLock(int error) {
    return [error](int, int) {
        errno = error;
        return -1;
    };
}

// flock(2) as over NFS, which locks a file only for a descriptor open for writing: on one open for
// reading alone it fails with EBADF.
inline int nfsLock(int fd, int operation) {
    if ((::fcntl(fd, F_GETFL) & O_ACCMODE) == O_RDONLY) {
        errno = EBADF;
        return -1;
    }
    return ::flock(fd, operation);
}
