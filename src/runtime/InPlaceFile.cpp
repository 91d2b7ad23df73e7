#include "runtime/InPlaceFile.h"

#include "runtime/FileKind.h"
#include "runtime/RuntimeError.h"
#include "runtime/WritePermission.h"

#include <QFileInfo>

#include <cerrno>
#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rt {

bool InPlaceFile::open(OpenMode mode) {
    const QByteArray path = QFile::encodeName(fileName());
    struct stat status {};
    if (::lstat(path.constData(), &status) == 0) {
        if (S_ISLNK(status.st_mode)) {
            if (::unlink(path.constData()) != 0)
                return refuse(QStringLiteral("the link there cannot be removed: ") +
                              systemReason(errno));
        } else if (!S_ISREG(status.st_mode)) {
            return refuse(QStringLiteral("it is ") + fileKind(status.st_mode));
        } else if (!userMayWrite(status)) {
            return refuse(QStringLiteral("it is read-only"));
        }
    }
    // Never through a link planted since, without waiting for a reader of a fifo, and emptied
    // only once it is known to be this name's file alone.
    int handle = ::open(path.constData(),
                        O_WRONLY | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC |
                            (mode & Append ? O_APPEND : 0),
                        0666);
    if (handle < 0) {
        const int error = errno;
        const QString folder = QFileInfo(fileName()).absolutePath();
        if (error == ENOENT && !QFileInfo(folder).isDir())
            return refuse(QStringLiteral("the folder ") + folder +
                          QStringLiteral(" does not exist"));
        return refuse(systemReason(error));
    }
    const auto fail = [&](const QString& why) {
        ::close(handle);
        return refuse(why);
    };
    if (::fstat(handle, &status) != 0) return fail(systemReason(errno));
    if (!S_ISREG(status.st_mode)) return fail(QStringLiteral("it is ") + fileKind(status.st_mode));
    if (status.st_nlink > 1) {
        // Other names share the file (hard links): the name is given a new file of its own, so
        // that nothing written reaches the file under its other names.
        ::close(handle);
        if (::unlink(path.constData()) != 0)
            return refuse(QStringLiteral("it has other names (hard links), and this one cannot "
                                         "be parted from them: ") +
                          systemReason(errno));
        // Created exclusively: a name taken again since is refused.
        handle = ::open(path.constData(),
                        O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC |
                            (mode & Append ? O_APPEND : 0),
                        0666);
        if (handle < 0) return refuse(systemReason(errno));
    } else if (!(mode & Append) && ::ftruncate(handle, 0) != 0) {
        return fail(systemReason(errno));
    }
    if (::fcntl(handle, F_SETFL, ::fcntl(handle, F_GETFL) & ~O_NONBLOCK) != 0)
        return fail(systemReason(errno));
    if (QFile::open(handle, mode | WriteOnly, AutoCloseHandle)) return true;
    return fail(errorString());
}

bool InPlaceFile::refuse(const QString& why) {
    setErrorString(why);
    return false;
}

} // namespace rt
