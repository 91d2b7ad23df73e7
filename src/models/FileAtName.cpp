/*
 * Classifies what a path names: the wanted kind (a regular file, or a folder), nothing, or
 * something else along with a reason for the message. Because stat follows links, a link to the
 * wanted kind counts as wanted. programFolderFileProblem turns the file case into an empty string
 * or a sentence naming the file.
 */
#include "models/FileAtName.h"

#include "runtime/FileKind.h"
#include "runtime/RuntimeError.h"

#include <QFile>

#include <cerrno>
#include <sys/stat.h>

namespace models {

namespace {

FileAtName atName(const QString& path, bool wantFolder) {
    struct stat status {};
    if (::stat(QFile::encodeName(path).constData(), &status) != 0) {
        // errno is copied at once because the calls below may overwrite it. Any error other than a
        // missing path reports the system's reason.
        const int error = errno;
        if (error != ENOENT && error != ENOTDIR)
            return {FileAtName::Found::Other, systemReason(error)};
        // A link to nothing is not nothing: its own name is taken.
        if (const QString why = rt::whatLiesAt(path); !why.isEmpty())
            return {FileAtName::Found::Other, why};
        // Only a path where neither stat nor the link check finds anything is reported as missing.
        return {FileAtName::Found::Nothing, {}};
    }
    if (wantFolder ? S_ISDIR(status.st_mode) : S_ISREG(status.st_mode))
        return {FileAtName::Found::Wanted, {}};
    return {FileAtName::Found::Other, rt::whatStandsAt(path, status.st_mode)};
}

} // namespace

FileAtName fileAtName(const QString& path) {
    return atName(path, false);
}

FileAtName folderAtName(const QString& path) {
    return atName(path, true);
}

QString programFolderFileProblem(const QString& path, const QString& named) {
    const FileAtName at = fileAtName(path);
    // An empty string means the file is there and is a regular file.
    if (at.isWanted()) return {};
    if (at.isMissing()) return named + QStringLiteral(" is missing from the program folder.");
    return named + QStringLiteral(" cannot be read: ") + at.why + QLatin1Char('.');
}

} // namespace models
