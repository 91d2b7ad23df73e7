#include "runtime/FileLocking.h"

#include "runtime/RuntimeError.h"
#include "runtime/WritePermission.h"

#include <QFile>

#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <utility>

namespace rt {

namespace {

std::function<int(int, int)>& replacement() {
    static std::function<int(int, int)> fn;
    return fn;
}

} // namespace

int lockFile(int fd, int operation) {
    return replacement() ? replacement()(fd, operation) : ::flock(fd, operation);
}

void setLockFile(std::function<int(int fd, int operation)> fn) {
    replacement() = std::move(fn);
}

bool isOpenAt(int fd, const QString& path) {
    struct stat opened {};
    struct stat named {};
    return ::fstat(fd, &opened) == 0 && ::lstat(QFile::encodeName(path).constData(), &named) == 0 &&
           opened.st_dev == named.st_dev && opened.st_ino == named.st_ino;
}

bool heldByAnother(int error) {
    return error == EWOULDBLOCK;
}

bool keepsNoLocks(int error) {
    return error == ENOLCK || error == EOPNOTSUPP || error == ENOSYS;
}

QString whyNotLocked(int fd, int error, const QString& path) {
    if (error != EBADF || (::fcntl(fd, F_GETFL) & O_ACCMODE) != O_RDONLY)
        return systemReason(error);
    // A file system mounted read-only lets no one write the file, whatever its permissions say.
    if (const QString why = mountedReadOnly(path); !why.isEmpty()) return why;
    return QStringLiteral("you may only read it, and its file system locks a file against "
                          "other writers only for a user who may write it");
}

} // namespace rt
