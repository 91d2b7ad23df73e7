#include "models/FileAtName.h"

#include "runtime/FileKind.h"
#include "runtime/RuntimeError.h"

#include <QFile>

#include <cerrno>
#include <sys/stat.h>

namespace models {

FileAtName fileAtName(const QString& path) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) return {FileAtName::Found::Nothing, {}};
        return {FileAtName::Found::Other, systemReason(error)};
    }
    if (S_ISREG(status.st_mode)) return {FileAtName::Found::RegularFile, {}};
    return {FileAtName::Found::Other, QStringLiteral("it is ") + rt::fileKind(status.st_mode)};
}

QString programFolderFileProblem(const QString& path, const QString& named) {
    const FileAtName at = fileAtName(path);
    if (at.isFile()) return {};
    if (at.isMissing()) return named + QStringLiteral(" is missing from the program folder.");
    return named + QStringLiteral(" cannot be read: ") + at.why + QLatin1Char('.');
}

} // namespace models
