#include "frame/MH_Replacements.h"

#include "frame/ErrorLog.h"
#include "runtime/PathCase.h"
#include "runtime/ReadingFile.h"
#include "runtime/ReplacingFile.h"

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

// Writes a copy of `from` beside `to` and renames it over `to` only once it is complete, so a
// copy that fails (an unreadable source, a full disk) leaves the old target, which may be the
// user's backup, as it was.
void copyOver(const QString& from, const QString& to, rt::ReplacingFile::Link link) {
    rt::ReadingFile in(from);
    const auto readFailure = [&] {
        return RuntimeError(ErrNo::PermissionDenied,
                            from + QStringLiteral(" cannot be read: ") + in.errorString());
    };
    if (!in.open()) throw readFailure();
    rt::ReplacingFile out(to, link);
    if (!out.open()) throw writeFailure(to, out.errorString());
    QByteArray buffer(1 << 16, Qt::Uninitialized);
    for (;;) {
        const qint64 read = in.read(buffer.data(), buffer.size());
        if (read < 0) throw readFailure();
        if (read == 0) break;
        if (out.write(buffer.constData(), read) != read) throw writeFailure(to, out.errorString());
    }
    if (!out.commit()) throw writeFailure(to, out.errorString());
}

} // namespace

void copyFileReplacing(const QString& source, const QString& target, rt::ReplacingFile::Link link) {
    const QString from = rt::resolveCase(source);
    if (!QFileInfo(from).isFile())
        throw RuntimeError(ErrNo::FileNotFound, QStringLiteral("File not found"));
    const QString to = rt::resolveCase(target);
    // A link that is replaced is not the file it names.
    const bool replacedLink =
        link == rt::ReplacingFile::Link::Replaced && QFileInfo(to).isSymLink();
    if (!replacedLink && rt::sameExistingFile(from, to)) return;
    copyOver(from, to, link);
}

bool MhCopyFile(const QString& source, const QString& target, rt::ReplacingFile::Link link) {
    return handled("MhCopyFile", Module, [&] {
        copyFileReplacing(source, target, link);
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

QStringList filesToDelete(const QString& pathOrPattern) {
    const SplitPath path = splitPath(pathOrPattern);
    if (path.name.isEmpty()) return {};
    // A Linux file name may hold "*" or "?": a name that names a file means that file.
    const QString named = rt::resolveCase(joined(path.folder, path.name));
    if (QFileInfo(named).isFile()) return {named};
    const bool anyExtension = path.name.endsWith(QLatin1String(".*"));
    const QString prefix = anyExtension ? path.name.chopped(2) : path.name;
    if (prefix.contains(QLatin1Char('*')) || prefix.contains(QLatin1Char('?')))
        throw RuntimeError(ErrNo::InvalidCall,
                           QStringLiteral("Invalid procedure call or argument"));
    QStringList files;
    for (const QString& file : normalFiles(path.folder))
        if (file.compare(prefix, Qt::CaseInsensitive) == 0 ||
            (anyExtension && file.startsWith(prefix + QLatin1Char('.'), Qt::CaseInsensitive)))
            files << joined(path.folder, file);
    return files;
}

void deleteFiles(const QString& pathOrPattern) {
    for (const QString& file : filesToDelete(pathOrPattern))
        if (!QFile::remove(file))
            throw RuntimeError(ErrNo::PermissionDenied, QStringLiteral("Permission denied"));
}

void MhKillfiles(const QString& pathOrPattern) {
    handled("MhKillfiles", Module, [&] { deleteFiles(pathOrPattern); });
}
