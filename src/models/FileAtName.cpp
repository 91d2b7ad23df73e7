#include "models/FileAtName.h"

#include "runtime/ReadingFile.h"
#include "runtime/RuntimeError.h"

#include <QFile>

#include <cerrno>
#include <sys/stat.h>

namespace models {

FileAtName fileAtName(const QString& path) {
    // In the reader's words, a link named with the file it leads to.
    if (const QString why = rt::ReadingFile::refusal(path); !why.isEmpty())
        return {FileAtName::Found::Other, why};
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
        const int error = errno;
        if (error == ENOENT || error == ENOTDIR) return {FileAtName::Found::Nothing, {}};
        return {FileAtName::Found::Other, systemReason(error)};
    }
    return {FileAtName::Found::RegularFile, {}};
}

QString programFolderFileProblem(const QString& path, const QString& named) {
    const FileAtName at = fileAtName(path);
    if (at.isFile()) return {};
    if (at.isMissing()) return named + QStringLiteral(" is missing from the program folder.");
    return named + QStringLiteral(" cannot be read: ") + at.why + QLatin1Char('.');
}

} // namespace models
