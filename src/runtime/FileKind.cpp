#include "runtime/FileKind.h"

#include "runtime/RuntimeError.h"

#include <QFile>
#include <QFileInfo>

#include <cerrno>
#include <sys/stat.h>

namespace rt {

QString fileKind(mode_t mode) {
    if (S_ISREG(mode)) return QStringLiteral("a regular file");
    if (S_ISDIR(mode)) return QStringLiteral("a folder");
    if (S_ISFIFO(mode)) return QStringLiteral("a named pipe (fifo)");
    if (S_ISCHR(mode) || S_ISBLK(mode)) return QStringLiteral("a device");
    if (S_ISSOCK(mode)) return QStringLiteral("a socket");
    if (S_ISLNK(mode)) return QStringLiteral("a symbolic link");
    return QStringLiteral("no regular file");
}

QString whatStandsAt(const QString& path, mode_t mode) {
    struct stat named {};
    if (::lstat(QFile::encodeName(path).constData(), &named) == 0 && S_ISLNK(named.st_mode)) {
        const QString file = QFileInfo(path).canonicalFilePath();
        if (!file.isEmpty())
            return QStringLiteral("it links to ") + file + QStringLiteral(", which is ") +
                   fileKind(mode);
    }
    return QStringLiteral("it is ") + fileKind(mode);
}

QString whatLiesAt(const QString& path) {
    const QByteArray name = QFile::encodeName(path);
    struct stat status {};
    if (::stat(name.constData(), &status) == 0) return whatStandsAt(path, status.st_mode);
    const int error = errno;
    if (::lstat(name.constData(), &status) != 0) return {};
    // Named by the end of its chain of links, as far as the system would follow one.
    QFileInfo end(path);
    for (int links = 0; links < 40 && end.isSymLink(); ++links)
        end.setFile(end.symLinkTarget());
    const QString link = QStringLiteral("it links to ") + end.filePath();
    return error == ENOENT ? link + QStringLiteral(", which does not exist")
                           : link + QStringLiteral(": ") + systemReason(error);
}

} // namespace rt
