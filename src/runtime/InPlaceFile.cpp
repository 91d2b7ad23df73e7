#include "runtime/InPlaceFile.h"

#include "runtime/WritePermission.h"

#include <QFileInfo>

#include <cerrno>
#include <cstring>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rt {

namespace {

QString systemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}

} // namespace

bool InPlaceFile::open(OpenMode mode) {
    const QByteArray path = QFile::encodeName(fileName());
    struct stat status {};
    if (::lstat(path.constData(), &status) == 0) {
        if (S_ISLNK(status.st_mode)) {
            if (::unlink(path.constData()) != 0)
                return refuse(QStringLiteral("the link there cannot be removed: ") +
                              systemReason(errno));
        } else if (S_ISDIR(status.st_mode)) {
            return refuse(QStringLiteral("it is a folder"));
        } else if (!S_ISREG(status.st_mode)) {
            return refuse(QStringLiteral("it is no regular file"));
        } else if (!userMayWrite(status)) {
            return refuse(QStringLiteral("it is read-only"));
        }
    }
    // Never through a link planted since, and without waiting for a reader of a fifo.
    const int flags = O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC |
                      (mode & Append ? O_APPEND : O_TRUNC);
    const int handle = ::open(path.constData(), flags, 0666);
    if (handle < 0) {
        const int error = errno;
        const QString folder = QFileInfo(fileName()).absolutePath();
        if (error == ENOENT && !QFileInfo(folder).isDir())
            return refuse(QStringLiteral("the folder ") + folder +
                          QStringLiteral(" does not exist"));
        return refuse(systemReason(error));
    }
    if (::fstat(handle, &status) != 0 || !S_ISREG(status.st_mode) ||
        ::fcntl(handle, F_SETFL, ::fcntl(handle, F_GETFL) & ~O_NONBLOCK) != 0) {
        ::close(handle);
        return refuse(QStringLiteral("it is no regular file"));
    }
    if (QFile::open(handle, mode | WriteOnly, AutoCloseHandle)) return true;
    const QString why = errorString();
    ::close(handle);
    return refuse(why);
}

bool InPlaceFile::refuse(const QString& why) {
    setErrorString(why);
    return false;
}

} // namespace rt
