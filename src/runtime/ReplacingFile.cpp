#include "runtime/ReplacingFile.h"

#include <QDir>
#include <QFileInfo>
#include <QRandomGenerator>
#include <QRegularExpression>

#include <cerrno>
#include <cstdio>
#include <fcntl.h>
#include <filesystem>
#include <optional>
#include <sys/stat.h>
#include <system_error>
#include <unistd.h>

namespace rt {

namespace {

const QLatin1String HiddenEnd(".saving");

QString hiddenName(const QString& fileName) {
    const quint32 random = QRandomGenerator::global()->generate();
    return QLatin1Char('.') + fileName + QLatin1Char('.') +
           QStringLiteral("%1").arg(random, 8, 16, QLatin1Char('0')) + HiddenEnd;
}

// Removes what killed writers of the file left: plain files of this user under the file's
// hidden names, the fixed ".name.saving" of earlier versions among them. Links, folders and
// other users' files are left alone.
void removeLeftovers(const QDir& folder, const QString& fileName) {
    const QRegularExpression leftover(QLatin1String("\\A\\.") +
                                      QRegularExpression::escape(fileName) +
                                      QLatin1String("\\.([0-9a-f]{8}\\.)?saving\\z"));
    const QStringList entries =
        folder.entryList(QDir::Files | QDir::Hidden | QDir::System | QDir::NoSymLinks);
    for (const QString& entry : entries) {
        const QString path = folder.filePath(entry);
        struct stat status {};
        if (!leftover.match(entry).hasMatch() ||
            ::lstat(QFile::encodeName(path).constData(), &status) != 0)
            continue;
        if (S_ISREG(status.st_mode) && status.st_uid == ::geteuid()) QFile::remove(path);
    }
}

// As many links as the system itself follows in one path.
constexpr int MostLinksFollowed = 40;

// The file at the end of the chain of links that `path` starts, which need not exist; `path`
// itself when it is no link. Relative links are read from the folder of their link as the system
// reaches it, and the folder of the file found is given as that folder's real path, so that the
// hidden file lies beside the file. Nothing for a loop or a folder that does not exist.
std::optional<QString> linkedFile(const QString& path) {
    namespace fs = std::filesystem;
    const auto folderOf = [](const fs::path& file) {
        return file.has_parent_path() ? file.parent_path() : fs::path(".");
    };
    fs::path file(QFile::encodeName(path).toStdString());
    int followed = 0;
    for (std::error_code error; fs::is_symlink(fs::symlink_status(file, error)); ++followed) {
        if (followed == MostLinksFollowed) return std::nullopt;
        const fs::path to = fs::read_symlink(file, error);
        if (error) return std::nullopt;
        file = to.is_absolute() ? to : folderOf(file) / to;
    }
    if (followed == 0) return path;
    std::error_code error;
    const fs::path folder = fs::canonical(folderOf(file), error);
    if (error) return std::nullopt;
    return QFile::decodeName((folder / file.filename()).c_str());
}

} // namespace

ReplacingFile::ReplacingFile(const QString& target, Link link)
    : requested_(target), link_(link), target_(target) {}

ReplacingFile::~ReplacingFile() {
    if (!committed_) discard();
}

bool ReplacingFile::open() {
    discard();
    const std::optional<QString> file =
        link_ == Link::Followed ? linkedFile(requested_) : std::optional(requested_);
    if (!file) return false;
    target_ = *file;
    // Only a file is replaced, never a folder or device of the name.
    const QFileInfo target(target_);
    if (target.exists() && !target.isFile()) return false;
    const QDir folder = target.dir();
    removeLeftovers(folder, target.fileName());
    // Created exclusively: a name taken by anything, a link included, is passed over.
    for (int attempt = 0; attempt < 16; ++attempt) {
        const QString hidden = folder.filePath(hiddenName(target.fileName()));
        const int handle = ::open(QFile::encodeName(hidden).constData(),
                                  O_WRONLY | O_CREAT | O_EXCL | O_NOFOLLOW | O_CLOEXEC, 0666);
        if (handle < 0) {
            if (errno == EEXIST) continue;
            return false;
        }
        hidden_ = hidden;
        if (QFile::open(handle, QIODevice::WriteOnly, AutoCloseHandle)) return true;
        ::close(handle);
        discard();
        return false;
    }
    return false;
}

bool ReplacingFile::commit() {
    if (!isOpen()) return false;
    // A failed flush (a full disk) is checked here: close() would only note it.
    bool written = flush() && error() == NoError;
    // The target's permissions (for a link replaced, those of the file it named), set through
    // the open file.
    struct stat status {};
    if (written && ::stat(QFile::encodeName(target_).constData(), &status) == 0)
        written = ::fchmod(handle(), status.st_mode & 07777) == 0;
    written = written && ::fsync(handle()) == 0;
    close();
    written = written && error() == NoError;
    committed_ = written && std::rename(QFile::encodeName(hidden_).constData(),
                                        QFile::encodeName(target_).constData()) == 0;
    if (!committed_) discard();
    return committed_;
}

void ReplacingFile::discard() {
    close();
    if (!hidden_.isEmpty()) QFile::remove(hidden_);
    hidden_.clear();
}

} // namespace rt
