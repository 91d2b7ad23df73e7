#include "frame/MH_Replacements.h"

#include "frame/ErrorLog.h"
#include "runtime/PathCase.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

const char* const Module = "MH_replacements";

struct SplitPath {
    QString folder;
    QString name;
};

SplitPath splitPath(const QString& path) {
    const qsizetype slash = path.lastIndexOf(QLatin1Char('/'));
    return {rt::resolveCase(slash < 0 ? QStringLiteral(".") : path.left(slash + 1)),
            path.mid(slash + 1)};
}

// The normal files of a folder: no folders, no dot-files.
QStringList normalFiles(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::NoDotAndDotDot, QDir::Name);
}

QString joined(const QString& folder, const QString& name) {
    return folder.endsWith(QLatin1Char('/')) ? folder + name : folder + QLatin1Char('/') + name;
}

} // namespace

void copyFileReplacing(const QString& source, const QString& target) {
    const QString from = rt::resolveCase(source);
    if (!QFileInfo(from).isFile())
        throw RuntimeError(ErrNo::FileNotFound, QStringLiteral("File not found"));
    const QString to = rt::resolveCase(target);
    if (QFileInfo(to).exists() &&
        QFileInfo(from).canonicalFilePath() == QFileInfo(to).canonicalFilePath())
        return;
    if (QFileInfo::exists(to) && !QFile::remove(to))
        throw RuntimeError(ErrNo::PermissionDenied, QStringLiteral("Permission denied"));
    if (!QFile::copy(from, to))
        throw RuntimeError(ErrNo::PathFileAccess, QStringLiteral("Path/File access error"));
}

bool MhCopyFile(const QString& source, const QString& target) {
    return handled("MhCopyFile", Module, [&] {
        copyFileReplacing(source, target);
        return true;
    });
}

bool MhFileExists(const QString& pathOrPattern) {
    return handled("MhFileExists", Module, [&] {
        const SplitPath path = splitPath(pathOrPattern);
        if (path.name.isEmpty()) return false;
        for (const QString& file : normalFiles(path.folder))
            if (rt::wildcardMatch(path.name, file)) return true;
        return false;
    });
}

void MhKillfiles(const QString& pathOrPattern) {
    handled("MhKillfiles", Module, [&] {
        const SplitPath path = splitPath(pathOrPattern);
        if (path.name.isEmpty()) return;
        const bool anyExtension = path.name.endsWith(QLatin1String(".*"));
        const QString prefix = anyExtension ? path.name.chopped(2) : path.name;
        for (const QString& file : normalFiles(path.folder)) {
            const bool matches =
                file.compare(prefix, Qt::CaseInsensitive) == 0 ||
                (anyExtension && file.startsWith(prefix + QLatin1Char('.'), Qt::CaseInsensitive));
            if (matches && !QFile::remove(joined(path.folder, file)))
                throw RuntimeError(ErrNo::PermissionDenied, QStringLiteral("Permission denied"));
        }
    });
}
