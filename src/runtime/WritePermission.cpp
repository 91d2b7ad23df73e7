#include "runtime/WritePermission.h"

#include "runtime/FileKind.h"
#include "runtime/RuntimeError.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <cerrno>
#include <fcntl.h>
#include <pwd.h>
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

} // namespace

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
    // The effective ids, as a file is created with them.
    if (::faccessat(AT_FDCWD, QFile::encodeName(folder).constData(), W_OK | X_OK, AT_EACCESS) == 0)
        return {};
    return systemReason(errno);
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
