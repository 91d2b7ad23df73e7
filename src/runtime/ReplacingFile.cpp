#include "runtime/ReplacingFile.h"

#include "runtime/DocumentLock.h"
#include "runtime/FileKind.h"
#include "runtime/FileLocking.h"
#include "runtime/RuntimeError.h"
#include "runtime/WritePermission.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <set>
#include <sys/file.h>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>
#include <utility>

namespace rt {

namespace {

const QLatin1String HiddenEnd(".saving");

QString hiddenName(const QString& fileName) {
    const quint32 random = QRandomGenerator::global()->generate();
    return QLatin1Char('.') + fileName + QLatin1Char('.') +
           QStringLiteral("%1").arg(random, 8, 16, QLatin1Char('0')) + HiddenEnd;
}

// Removes what killed writers of the file left: the hidden files of its writers that no writer
// holds, the fixed ".name.saving" of earlier versions among them.
void removeLeftovers(const QDir& folder, const QString& fileName) {
    const QRegularExpression leftover =
        ReplacingFile::hiddenNames(QRegularExpression::escape(fileName));
    const QStringList entries =
        folder.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString& entry : entries)
        if (leftover.match(entry).hasMatch()) ReplacingFile::removeLeftover(folder.filePath(entry));
}

// As many links as the system itself follows in one path.
constexpr int MostLinksFollowed = 40;

// Hands the folder's entries to the disk; why not, or the empty text.
QString syncFolder(const QString& folder) {
    const int handle =
        ::open(QFile::encodeName(folder).constData(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
    if (handle < 0) return systemReason(errno);
    const bool synced = ::fsync(handle) == 0;
    const int error = errno;
    ::close(handle);
    return synced ? QString() : systemReason(error);
}

// Where a write of a target goes: the file replaced, or why there is none.
struct Destination {
    QString file;
    QString refusal;
};

Destination refused(const QString& why) {
    return {QString(), why};
}

// The file at the end of the chain of links that `path` starts, which need not exist; `path`
// itself when it is no link. Relative links are read from the folder of their link as the system
// reaches it, and the folder of the file found is given as that folder's real path, so that the
// hidden file lies beside the file. Refused for a loop, more than 40 links or a folder that does
// not exist.
Destination linkedFile(const QString& path) {
    namespace fs = std::filesystem;
    const auto folderOf = [](const fs::path& file) {
        return file.has_parent_path() ? file.parent_path() : fs::path(".");
    };
    fs::path file(QFile::encodeName(path).toStdString());
    std::set<fs::path> passed;
    for (std::error_code error; fs::is_symlink(fs::symlink_status(file, error));) {
        if (!passed.insert(file.lexically_normal()).second)
            return refused(QStringLiteral("its links lead round in a loop"));
        if (passed.size() > MostLinksFollowed)
            return refused(
                QStringLiteral("it leads through more than %1 links").arg(MostLinksFollowed));
        const fs::path to = fs::read_symlink(file, error);
        if (error) return refused(systemReason(error.value()));
        file = to.is_absolute() ? to : folderOf(file) / to;
    }
    if (passed.empty()) return {path, QString()};
    std::error_code error;
    const fs::path folder = fs::canonical(folderOf(file), error);
    if (error == std::errc::no_such_file_or_directory)
        return refused(QStringLiteral("it links into the folder ") +
                       QFile::decodeName(folderOf(file).lexically_normal().c_str()) +
                       QStringLiteral(", which does not exist"));
    if (error) return refused(systemReason(error.value()));
    return {QFile::decodeName((folder / file.filename()).c_str()), QString()};
}

// How a refusal names the file replaced: "it", or "it links to <file>, which".
QString subjectOf(const QString& file, const QString& requested) {
    return file == requested ? QStringLiteral("it")
                             : QStringLiteral("it links to ") + file + QStringLiteral(", which");
}

// The file a write of `requested` replaces, or why none may be replaced there.
Destination destination(const QString& requested, ReplacingFile::Link link) {
    const Destination to = link == ReplacingFile::Link::Followed
                               ? linkedFile(requested)
                               : Destination{requested, QString()};
    if (!to.refusal.isEmpty()) return to;
    const QString folder = QFileInfo(to.file).absolutePath();
    const QString subject = subjectOf(to.file, requested);
    struct stat status {};
    const bool exists = ::lstat(QFile::encodeName(to.file).constData(), &status) == 0;
    if (!exists) {
        if (errno != ENOENT) return refused(systemReason(errno));
        if (!QFileInfo(folder).isDir())
            return refused(QStringLiteral("the folder ") + folder +
                           QStringLiteral(" does not exist"));
    } else if (!S_ISLNK(status.st_mode) && !S_ISREG(status.st_mode)) {
        // A link that is replaced goes whatever it names.
        return refused(subject + QStringLiteral(" is ") + fileKind(status.st_mode));
    }
    // A mark keeps the new text from being renamed into place, a new file's as well: found here,
    // before the new text is written, where a hidden file written in an append-only folder could
    // be removed by no one.
    if (const QString why = markRefusal(to.file, subject); !why.isEmpty()) return refused(why);
    // A user's document is written as editors decide; the program's own files are the program's
    // whoever wrote them last.
    if (exists && S_ISREG(status.st_mode) &&
        !(link == ReplacingFile::Link::Followed ? userMayWrite(status) : anyoneMayWrite(status)))
        return refused(subject + QStringLiteral(" is read-only"));
    struct stat folderStatus {};
    if (exists && ::stat(QFile::encodeName(folder).constData(), &folderStatus) == 0 &&
        !userMayUnlink(status, folderStatus))
        return refused(subject + QStringLiteral(" belongs to ") + userName(status.st_uid) +
                       QStringLiteral(", and its folder lets only a file's owner replace it"));
    return to;
}

} // namespace

QRegularExpression ReplacingFile::hiddenNames(const QString& names,
                                              QRegularExpression::PatternOptions options) {
    return QRegularExpression(QStringLiteral("\\A\\.(?:") + names +
                                  QStringLiteral(")\\.(?:[0-9a-f]{8}\\.)?saving\\z"),
                              options);
}

ReplacingFile::ReplacingFile(const QString& target, Link link)
    : requested_(target), link_(link), target_(target) {}

ReplacingFile::~ReplacingFile() {
    if (!committed_) discard();
}

QString ReplacingFile::refusal(const QString& target, Link link) {
    return destination(target, link).refusal;
}

QString ReplacingFile::replacedFile(const QString& target, Link link) {
    return destination(target, link).file;
}

bool ReplacingFile::removeLeftover(const QString& path) {
    const int handle = ::open(QFile::encodeName(path).constData(),
                              O_RDONLY | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
    if (handle < 0) return false;
    struct stat status {};
    // Locked only when no writer holds it, and removed only while it is still the file at its
    // name, so that a writer that has just created it finds it gone and makes another.
    const bool removed = ::fstat(handle, &status) == 0 && S_ISREG(status.st_mode) &&
                         status.st_uid == ::geteuid() && lockFile(handle, LOCK_EX | LOCK_NB) == 0 &&
                         isOpenAt(handle, path) &&
                         ::unlink(QFile::encodeName(path).constData()) == 0;
    ::close(handle);
    return removed;
}

bool ReplacingFile::open() {
    discard();
    const Destination to = destination(requested_, link_);
    if (!to.refusal.isEmpty()) return refuse(to.refusal);
    target_ = to.file;
    const QFileInfo target(target_);
    const QDir folder = target.dir();
    removeLeftovers(folder, target.fileName());
    // The new text is never readable by more users than the old: the hidden file has the
    // target's permissions from its creation (a new target, or a link replaced, those of a new
    // file).
    struct stat status {};
    const mode_t permissions =
        ::lstat(QFile::encodeName(target_).constData(), &status) == 0 && S_ISREG(status.st_mode)
            ? status.st_mode & 0777
            : 0666;
    // Created exclusively: a name taken by anything, a link included, is passed over.
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString hidden = folder.filePath(hiddenName(target.fileName()));
        const int handle =
            ::open(QFile::encodeName(hidden).constData(),
                   O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, permissions);
        if (handle < 0) {
            const int error = errno;
            if (error == EEXIST) continue;
            return refuse(QStringLiteral("the folder ") + target.absolutePath() +
                          QStringLiteral(" takes no new file: ") + systemReason(error));
        }
        // Locked for the writer's life, through a descriptor of its own that outlives the
        // file's closing at commit(), so that another writer of the target never takes it for
        // a killed writer's. One removed as a leftover before it was locked is given up, and
        // one locked by a writer about to remove it is left to that writer.
        hidden_ = hidden;
        lock_ = ::fcntl(handle, F_DUPFD_CLOEXEC, 0);
        if (lock_ < 0) {
            const int error = errno;
            ::close(handle);
            discard();
            return refuse(systemReason(error));
        }
        const bool locked = lockFile(lock_, LOCK_EX | LOCK_NB) == 0;
        const bool lockedByAnother = !locked && heldByAnother(errno);
        if (lockedByAnother || !isOpenAt(handle, hidden)) {
            ::close(handle);
            hidden_.clear();
            unlock();
            continue;
        }
        // A file system that keeps no locks lets no other writer lock it either, so that none
        // removes it: it is written unlocked.
        if (!locked) unlock();
        if (QFile::open(handle, QIODevice::WriteOnly, AutoCloseHandle)) return true;
        const QString why = errorString();
        ::close(handle);
        discard();
        return refuse(why);
    }
    return refuse(QStringLiteral("every hidden name tried beside it is taken"));
}

bool ReplacingFile::commit() {
    return commitWith(nullptr);
}

bool ReplacingFile::commit(const DocumentLock& held) {
    return commitWith(&held);
}

bool ReplacingFile::commitWith(const DocumentLock* held) {
    if (!isOpen()) return refuse(QStringLiteral("it is not open for writing"));
    // A failed flush (a full disk) is checked here: close() would only note it.
    QString why;
    if (!flush() || error() != NoError) why = errorString();
    // The target's permissions exactly, as the user's umask may have narrowed those of the
    // creation, set through the open file; a link replaced has none of its own.
    struct stat status {};
    if (why.isEmpty() && ::lstat(QFile::encodeName(target_).constData(), &status) == 0 &&
        S_ISREG(status.st_mode) && ::fchmod(handle(), status.st_mode & 07777) != 0)
        why = systemReason(errno);
    if (why.isEmpty() && ::fsync(handle()) != 0) why = systemReason(errno);
    close();
    if (why.isEmpty() && error() != NoError) why = errorString();
    if (why.isEmpty()) why = putInPlace(held);
    committed_ = why.isEmpty();
    if (!committed_) {
        discard();
        return refuse(why);
    }
    unlock();
    // The rename reaches the disk too: a power cut could otherwise bring the old file back.
    if (const QString folderWhy = syncFolder(QFileInfo(target_).absolutePath());
        !folderWhy.isEmpty())
        return refuse(QStringLiteral("it was replaced, but its folder could not be handed to "
                                     "the disk: ") +
                      folderWhy);
    return true;
}

// Renames the hidden file over the target; why not, or the empty text. A user's document is
// renamed over under its lock, the one held or else one taken here, and where no file was there
// to lock, only while there is still none.
QString ReplacingFile::putInPlace(const DocumentLock* held) {
    const QByteArray from = QFile::encodeName(hidden_);
    const QByteArray to = QFile::encodeName(target_);
    const auto renamed = [&] {
        return std::rename(from.constData(), to.constData()) == 0 ? QString() : systemReason(errno);
    };
    if (link_ != Link::Followed) return renamed();
    for (;;) {
        std::optional<DocumentLock> taken;
        if (!held) {
            taken.emplace(target_);
            if (!taken->refusal().isEmpty()) return taken->refusal();
        } else if (!held->isAt(target_)) {
            return QStringLiteral("another program has put another file at its name since it "
                                  "was read");
        }
        if (!(held ? *held : *taken).foundNone()) return renamed();
        if (::renameat2(AT_FDCWD, from.constData(), AT_FDCWD, to.constData(), RENAME_NOREPLACE) ==
            0)
            return {};
        // A file made at the name meanwhile is locked before it is replaced.
        if (errno == EEXIST) {
            held = nullptr;
            continue;
        }
        // A file system that cannot rename without replacing.
        if (errno != EINVAL && errno != ENOSYS) return systemReason(errno);
        return renamed();
    }
}

// Removed while it is still locked, so that no other writer's leftover removal can take it.
void ReplacingFile::discard() {
    close();
    if (!hidden_.isEmpty()) QFile::remove(hidden_);
    hidden_.clear();
    unlock();
}

void ReplacingFile::unlock() {
    if (lock_ >= 0) ::close(std::exchange(lock_, -1));
}

bool ReplacingFile::refuse(const QString& why) {
    setErrorString(why);
    return false;
}

} // namespace rt
