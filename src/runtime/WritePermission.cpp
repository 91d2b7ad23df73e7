#include "runtime/WritePermission.h"

#include "runtime/FileKind.h"
#include "runtime/RuntimeError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QStorageInfo>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <pwd.h>
#include <sys/statvfs.h>
#include <unistd.h>
#include <vector>

namespace rt {

namespace {

bool inGroup(gid_t group) {
    if (::getegid() == group) return true;
    const int count = ::getgroups(0, nullptr);
    if (count <= 0) return false;
    std::vector<gid_t> groups(static_cast<size_t>(count));
    const int got = ::getgroups(count, groups.data());
    return got > 0 && std::find(groups.begin(), groups.begin() + got, group) != groups.end();
}

// The mark of the entry at the name, or, `followed`, of what a link there leads to.
QString markAt(const QString& path, bool followed) {
    struct statx status {};
    if (::statx(AT_FDCWD, QFile::encodeName(path).constData(), followed ? 0 : AT_SYMLINK_NOFOLLOW,
                0, &status) != 0)
        return {};
    const auto marked = [&](unsigned long long attribute) {
        return (status.stx_attributes_mask & attribute) && (status.stx_attributes & attribute);
    };
    if (marked(STATX_ATTR_IMMUTABLE)) return QStringLiteral("immutable");
    if (marked(STATX_ATTR_APPEND)) return QStringLiteral("append-only");
    return {};
}

} // namespace

QString markOf(const QString& path) {
    return markAt(path, false);
}

std::optional<QString> readOnlyMount(const QString& path) {
    const QFileInfo entry(path);
    const QString at = entry.exists() ? path : entry.absolutePath();
    struct statvfs fileSystem {};
    if (::statvfs(QFile::encodeName(at).constData(), &fileSystem) != 0 ||
        !(fileSystem.f_flag & ST_RDONLY))
        return std::nullopt;
    const QStorageInfo mounted(at);
    return mounted.isValid() ? mounted.rootPath() : QString();
}

QString mountedReadOnly(const QString& path) {
    const std::optional<QString> mount = readOnlyMount(path);
    if (!mount) return {};
    return QStringLiteral("its file system ") +
           (mount->isEmpty() ? QString() : *mount + QLatin1Char(' ')) +
           QStringLiteral("is mounted read-only");
}

QString markRefusal(const QString& path, const QString& subject) {
    if (const QString mark = markOf(path); !mark.isEmpty())
        return subject + QStringLiteral(" is marked ") + mark;
    // The folder as the system reaches it, through any link to it.
    const QString folder = QFileInfo(path).absolutePath();
    if (const QString mark = markAt(folder, true); !mark.isEmpty())
        return QStringLiteral("its folder ") + folder + QStringLiteral(" is marked ") + mark;
    return {};
}

bool userMayWrite(const struct stat& status) {
    const uid_t user = ::geteuid();
    if (user == 0) return anyoneMayWrite(status);
    if (status.st_uid == user) return (status.st_mode & S_IWUSR) != 0;
    if (inGroup(status.st_gid)) return (status.st_mode & S_IWGRP) != 0;
    return (status.st_mode & S_IWOTH) != 0;
}

bool anyoneMayWrite(const struct stat& status) {
    return (status.st_mode & (S_IWUSR | S_IWGRP | S_IWOTH)) != 0;
}

bool userMayUnlink(const struct stat& entry, const struct stat& folder) {
    const uid_t user = ::geteuid();
    return !(folder.st_mode & S_ISVTX) || user == 0 || entry.st_uid == user ||
           folder.st_uid == user;
}

QString whyNoNewFile(const QString& folder) {
    // What else lies at the folder's name is named, a link to no folder with where it leads: the
    // system's reasons ("Permission denied", "Not a directory") say nothing of it, and a file
    // that may be written and run passes the check of the permissions.
    const QString name = QDir::cleanPath(folder);
    if (!QFileInfo(name).isDir())
        if (const QString what = whatLiesAt(name); !what.isEmpty()) return what;
    // An append-only folder passes the check of the permissions, and the system's reason for an
    // immutable one ("Operation not permitted") does not say what to lift.
    if (const QString mark = markAt(name, true); !mark.isEmpty())
        return QStringLiteral("it is marked ") + mark;
    // The effective ids, as a file is created with them.
    if (::faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), W_OK | X_OK, AT_EACCESS) == 0)
        return {};
    return systemReason(errno);
}

RemovalRefusal removalRefusal(const QString& path) {
    using Kind = RemovalRefusal::Kind;
    struct stat entry {};
    if (::lstat(QFile::encodeName(path).constData(), &entry) != 0) return {};
    if (const QString why = markRefusal(path); !why.isEmpty()) return {Kind::Marked, why};
    const QString folder = QFileInfo(path).absolutePath();
    if (const QString why = whyNoNewFile(folder); !why.isEmpty())
        return {Kind::Folder, QStringLiteral("its folder ") + folder +
                                  QStringLiteral(" cannot be written: ") + why};
    struct stat folderStatus {};
    if (::stat(QFile::encodeName(folder).constData(), &folderStatus) == 0 &&
        !userMayUnlink(entry, folderStatus))
        return {Kind::Owner,
                QStringLiteral("it belongs to ") + userName(entry.st_uid) +
                    QStringLiteral(", and its folder lets only a file's owner remove it")};
    return {};
}

QString userName(uid_t user) {
    long size = ::sysconf(_SC_GETPW_R_SIZE_MAX);
    std::vector<char> buffer(size > 0 ? size_t(size) : 16384);
    struct passwd entry {};
    struct passwd* found = nullptr;
    if (::getpwuid_r(user, &entry, buffer.data(), buffer.size(), &found) == 0 && found)
        return QString::fromLocal8Bit(found->pw_name);
    return QStringLiteral("user %1").arg(user);
}

} // namespace rt
