#include "runtime/DocumentLock.h"

#include "runtime/FileLocking.h"

#include <QByteArray>
#include <QFile>

#include <algorithm>
#include <atomic>
#include <cerrno>
#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <thread>
#include <unistd.h>
#include <utility>

namespace rt {

namespace {

std::atomic<std::chrono::milliseconds::rep> waitMs{DocumentLock::UsualWait.count()};

// The pause between two tries grows to this while another holds the file.
constexpr std::chrono::milliseconds LongestPause{16};

// The program holding the flock of the file open at `fd`, as the system lists it:
// "process 1234 (torixpc)", or "another program" where the list does not show it.
QString holderOf(int fd) {
    const QString unknown = QStringLiteral("another program");
    struct stat status {};
    QFile locks(QStringLiteral("/proc/locks"));
    if (::fstat(fd, &status) != 0 || !locks.open(QIODevice::ReadOnly)) return unknown;
    const QByteArray file = QStringLiteral("%1:%2:%3")
                                .arg(::major(status.st_dev), 2, 16, QLatin1Char('0'))
                                .arg(::minor(status.st_dev), 2, 16, QLatin1Char('0'))
                                .arg(status.st_ino)
                                .toLatin1();
    // "1: FLOCK  ADVISORY  WRITE 1234 08:01:5678 0 EOF"; a waiter's line has "->" after the number.
    for (const QByteArray& line : locks.readAll().split('\n')) {
        const QList<QByteArray> fields = line.simplified().split(' ');
        if (fields.size() < 6 || fields[1] != "FLOCK" || fields[5] != file) continue;
        QFile name(QStringLiteral("/proc/") + QString::fromLatin1(fields[4]) +
                   QStringLiteral("/comm"));
        const QString program = name.open(QIODevice::ReadOnly)
                                    ? QString::fromLocal8Bit(name.readAll().trimmed())
                                    : QString();
        return QStringLiteral("process ") + QString::fromLatin1(fields[4]) +
               (program.isEmpty() ? QString() : QStringLiteral(" (") + program + QLatin1Char(')'));
    }
    return unknown;
}

} // namespace

DocumentLock::DocumentLock(const QString& path) {
    using namespace std::chrono;
    const QByteArray name = QFile::encodeName(path);
    const auto deadline = steady_clock::now() + longestWait();
    milliseconds pause{1};
    for (;;) {
        // For writing where this user may: NFS locks a file only for a descriptor open for
        // writing. A file this user may only write is opened for writing alone.
        int fd = -1;
        for (const int access : {O_RDWR, O_RDONLY, O_WRONLY}) {
            fd = ::open(name.constData(), access | O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC);
            if (fd >= 0 || errno == ENOENT) break;
        }
        if (fd < 0) {
            // A file this user may neither read nor write, or a link that took its name, stays
            // unlocked: the write meets what stands in its way itself.
            foundNone_ = errno == ENOENT;
            return;
        }
        fd_ = fd;
        struct stat status {};
        if (::fstat(fd_, &status) != 0 || !S_ISREG(status.st_mode)) return;
        for (;;) {
            if (lockFile(fd_, LOCK_EX | LOCK_NB) == 0) break;
            const int error = errno;
            // A file system that keeps no locks: the file stays open, to be found at its name.
            if (keepsNoLocks(error)) return;
            if (!heldByAnother(error)) {
                refusal_ = whyNotLocked(fd_, error, path);
                ::close(std::exchange(fd_, -1));
                return;
            }
            if (steady_clock::now() >= deadline) {
                inUse_ = true;
                refusal_ = holderOf(fd_) + QStringLiteral(" has held it for more than ") +
                           QString::number(duration<double>(longestWait()).count()) +
                           QStringLiteral(" seconds");
                ::close(std::exchange(fd_, -1));
                return;
            }
            std::this_thread::sleep_for(pause);
            pause = std::min(pause * 2, LongestPause);
        }
        // A holder that replaced the file before it let go leaves the new one to lock.
        if (isOpenAt(fd_, path)) return;
        ::close(std::exchange(fd_, -1));
    }
}

DocumentLock::~DocumentLock() {
    if (fd_ >= 0) ::close(fd_);
}

bool DocumentLock::isAt(const QString& path) const {
    if (fd_ >= 0) return isOpenAt(fd_, path);
    struct stat named {};
    const bool none = ::lstat(QFile::encodeName(path).constData(), &named) != 0 && errno == ENOENT;
    return !foundNone_ || none;
}

std::chrono::milliseconds DocumentLock::longestWait() {
    return std::chrono::milliseconds(waitMs.load());
}

void DocumentLock::setLongestWait(std::chrono::milliseconds wait) {
    waitMs = wait.count();
}

} // namespace rt
