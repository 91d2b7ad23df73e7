#include "frame/RunLock.h"

#include "frame/Global.h"
#include "frame/RunRecord.h"
#include "runtime/FileKind.h"
#include "runtime/FileLocking.h"
#include "runtime/PathCase.h"
#include "runtime/RuntimeError.h"
#include "runtime/WritePermission.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdlib>
#include <optional>
#include <utility>

namespace {

const QByteArray Heading("TORIX-PC run lock");
constexpr qsizetype Largest = 4096; // a holder's lines are a few hundred bytes
// A holder writes its name right after it has taken the lock: while the refused one finds no name
// or that of a process that has ended, it tries the lock and looks again, for up to half a second.
constexpr int HolderLooks = 100;
constexpr int HolderLookIntervalMs = 5;

// Open to every user who may reach the folder, so that whoever may write the folder can take the
// lock when no run holds it; set on the file itself, whatever the umask.
constexpr mode_t LockMode = 0666;

RuntimeError lockError(const char* what, const QString& why) {
    return RuntimeError(ErrNo::PathFileAccess,
                        RunLock::path() + QLatin1String(what) + QStringLiteral(": ") + why);
}

// A file descriptor, closed at the end of its life unless released.
class Descriptor {
public:
    explicit Descriptor(int fd) : fd_(fd) {}
    Descriptor(Descriptor&& other) noexcept : fd_(other.release()) {}
    ~Descriptor() {
        if (fd_ >= 0) ::close(fd_);
    }
    Descriptor(const Descriptor&) = delete;
    Descriptor& operator=(const Descriptor&) = delete;
    Descriptor& operator=(Descriptor&&) = delete;

    int get() const { return fd_; }
    int release() { return std::exchange(fd_, -1); }

private:
    int fd_;
};

// The lock file as opened: for reading alone where this user may not open it for writing.
struct LockFile {
    Descriptor fd;
    bool readOnly = false;
};

// A name of the lock file that holds no regular file, named for what it holds, a link with where
// it leads: the file at the end of its links, or the name it gives where nothing is there.
RuntimeError noLockFile(mode_t mode) {
    QString what = QStringLiteral("it is ") + rt::fileKind(mode);
    const QFileInfo link(RunLock::path());
    const QString to =
        link.canonicalFilePath().isEmpty() ? link.symLinkTarget() : link.canonicalFilePath();
    if (S_ISLNK(mode) && !to.isEmpty()) what += QStringLiteral(" to ") + to;
    return lockError(" cannot be opened", what);
}

// Refuses the lock file's name when what lies there, not followed through a link, is no regular
// file: never opened, as opening a device or a socket may do more than open it.
void refuseNoLockFile() {
    struct stat named {};
    if (::lstat(QFile::encodeName(RunLock::path()).constData(), &named) == 0 &&
        !S_ISREG(named.st_mode))
        throw noLockFile(named.st_mode);
}

// Opens the lock file, created when missing. Read and write, as the holder writes its name and the
// refused reads it; a file of another user that this one may not write is opened for reading,
// which is enough to lock it and to read its holder. Never through a link, and never handed to a
// program started meanwhile, which could outlive the run and keep the lock. O_NONBLOCK keeps a
// pipe planted at the name since it was looked at from stopping the open.
LockFile openLockFile() {
    refuseNoLockFile();
    const QByteArray path = QFile::encodeName(RunLock::path());
    constexpr int Flags = O_NOFOLLOW | O_NONBLOCK | O_NOCTTY | O_CLOEXEC;
    int fd = ::open(path.constData(), O_RDWR | O_CREAT | Flags, LockMode);
    const int error = errno;
    const bool readOnly = fd < 0 && error == EACCES;
    if (readOnly) fd = ::open(path.constData(), O_RDONLY | Flags);
    if (fd < 0) {
        refuseNoLockFile();
        throw lockError(" cannot be opened", systemReason(error));
    }
    LockFile file{Descriptor(fd), readOnly};
    struct stat status {};
    if (::fstat(file.fd.get(), &status) != 0 || !S_ISREG(status.st_mode))
        throw noLockFile(status.st_mode);
    return file;
}

// The status of the locked file while it is the one at the lock's name; none when another file
// has taken its place since it was opened, which the lock of the locked one does not hold.
std::optional<struct stat> lockedAtItsName(int fd) {
    struct stat locked {};
    struct stat named {};
    if (::fstat(fd, &locked) != 0 ||
        ::lstat(QFile::encodeName(RunLock::path()).constData(), &named) != 0 ||
        locked.st_dev != named.st_dev || locked.st_ino != named.st_ino)
        return std::nullopt;
    return locked;
}

// A file the holder's name may be written into: this user may write it, and it has no other
// name, whose file the writes would change as well.
bool writableInPlace(const LockFile& file, const struct stat& status) {
    return !file.readOnly && status.st_nlink == 1 && rt::userMayWrite(status);
}

// Puts a new lock file, locked, in the place of the one this process has locked, so that the name
// never stands unlocked: a run that opened the old file finds, once it has locked it, that it is
// no longer the one at the name. The old file stays as it was, under any other name it has.
// Returns the new file's descriptor.
int replaceLockFile() {
    const QByteArray path = QFile::encodeName(RunLock::path());
    QByteArray hidden = path + ".XXXXXX";
    Descriptor fd(::mkostemp(hidden.data(), O_CLOEXEC));
    if (fd.get() < 0) throw lockError(" cannot be replaced", systemReason(errno));
    if (::fchmod(fd.get(), LockMode) != 0 || rt::lockFile(fd.get(), LOCK_EX | LOCK_NB) != 0 ||
        ::rename(hidden.constData(), path.constData()) != 0) {
        const int error = errno;
        ::unlink(hidden.constData());
        throw lockError(" cannot be replaced", systemReason(error));
    }
    return fd.release();
}

// One value a line: CR and LF in a title would end it early.
QByteArray oneLine(QString text) {
    return text.replace(QLatin1Char('\r'), QLatin1Char(' '))
        .replace(QLatin1Char('\n'), QLatin1Char(' '))
        .toUtf8();
}

struct Holder {
    RunProcess process;
    QString prefix;
    QString dataset;
};

// Puts the holder's process and dataset into the lock file in one write. A name that cannot be
// written leaves the refusals without it; the lock holds all the same.
void writeHolder(int fd, const QString& dataset, const QString& prefix) {
    const RunProcess self = RunProcess::current();
    const QByteArray text = Heading + '\n' + QByteArray::number(self.pid) + ' ' +
                            self.start.toLatin1() + ' ' + self.boot.toLatin1() + '\n' +
                            oneLine(prefix) + '\n' + oneLine(dataset) + '\n';
    // A name that is not written whole is read as none.
    [[maybe_unused]] const bool written =
        ::ftruncate(fd, 0) == 0 &&
        ::pwrite(fd, text.constData(), size_t(text.size()), 0) == ssize_t(text.size());
}

// The holder named in the lock file; none while it is empty, half written or of a process that
// has ended.
std::optional<Holder> readHolder(int fd) {
    QByteArray text(Largest, Qt::Uninitialized);
    const ssize_t read = ::pread(fd, text.data(), size_t(text.size()), 0);
    if (read <= 0 || text.at(qsizetype(read) - 1) != '\n') return std::nullopt;
    const QList<QByteArray> lines = text.left(read - 1).split('\n');
    if (lines.size() != 4 || lines[0] != Heading) return std::nullopt;
    const QList<QByteArray> process = lines[1].split(' ');
    if (process.size() != 3) return std::nullopt;
    const Holder holder{
        {process[0].toLongLong(), QString::fromLatin1(process[1]), QString::fromLatin1(process[2])},
        QString::fromUtf8(lines[2]),
        QString::fromUtf8(lines[3])};
    if (!holder.process.runs()) return std::nullopt;
    return holder;
}

} // namespace

QString RunLock::path() {
    return QDir(rt::resolveCase(ProgDir)).filePath(QStringLiteral(".torix-run.lock"));
}

RunLock::RunLock(const QString& dataset, const QString& prefix) {
    for (int look = 0;; ++look) {
        LockFile file = openLockFile();
        const bool locked = rt::lockFile(file.fd.get(), LOCK_EX | LOCK_NB) == 0;
        const int error = errno;
        if (locked) {
            if (const std::optional<struct stat> status = lockedAtItsName(file.fd.get())) {
                if (!writableInPlace(file, *status)) {
                    fd_ = replaceLockFile();
                } else {
                    // A file made under a umask that keeps others out is opened to them; a file
                    // of another user keeps its mode, as only its owner may change it.
                    if ((status->st_mode & 07777) != LockMode) {
                        [[maybe_unused]] const int opened = ::fchmod(file.fd.get(), LockMode);
                    }
                    fd_ = file.fd.release();
                }
                writeHolder(fd_, dataset, prefix);
                return;
            }
        } else if (rt::keepsNoLocks(error)) {
            keepsNoLocks_ = true;
            return;
        } else if (!rt::heldByAnother(error) && error != EINTR) {
            throw lockError(" cannot be locked", rt::whyNotLocked(file.fd.get(), error, path()));
        } else if (const std::optional<Holder> holder = readHolder(file.fd.get())) {
            holderDataset_ = holder->dataset;
            holderPrefix_ = holder->prefix;
            return;
        }
        if (look == HolderLooks) return;
        QThread::msleep(HolderLookIntervalMs);
    }
}

RunLock::~RunLock() {
    release();
}

void RunLock::release() {
    if (fd_ < 0) return;
    // No name is left behind for a refusal to find before the next holder has written its own.
    [[maybe_unused]] const int cleared = ::ftruncate(fd_, 0);
    ::close(fd_);
    fd_ = -1;
}

QString RunLock::refusal() const {
    if (keepsNoLocks_)
        return QStringLiteral("The program folder ") + ProgDir +
               QStringLiteral(" is on a file system that keeps no locks: two TORIX-PCs could run "
                              "datasets in it at once and overwrite each other's files.");
    return runningElsewhere(holderDataset_, holderPrefix_);
}

QString runningElsewhere(const QString& dataset, const QString& prefix) {
    if (dataset.isEmpty() && prefix.isEmpty())
        return QStringLiteral("Another TORIX-PC is running a dataset in this program folder.");
    return QStringLiteral("Another TORIX-PC is running the dataset ") + dataset +
           QStringLiteral(" (") + prefix + QStringLiteral(") in this program folder.");
}

QString RunLockRefusal::mend(const QString& again) const {
    switch (reason) {
    case Running:
        return QStringLiteral("Wait until that run has ended") + again;
    case NoLocks:
        return QStringLiteral("Run TORIX-PC from a program folder on a local disk") + again;
    case Unusable:
        break;
    }
    struct stat file {};
    if (::lstat(QFile::encodeName(RunLock::path()).constData(), &file) != 0) return {};
    if (!S_ISREG(file.st_mode)) return QStringLiteral("Remove it") + again;
    if (!rt::userMayWrite(file))
        return QStringLiteral("Its owner, ") + rt::userName(file.st_uid) +
               QStringLiteral(", may let every user of the program folder read and write it") +
               again;
    return {};
}

std::optional<RunLockRefusal> takeRunLock(std::optional<RunLock>& lock, const QString& dataset,
                                          const QString& prefix) {
    try {
        lock.emplace(dataset, prefix);
    } catch (const RuntimeError& e) {
        return RunLockRefusal{QStringLiteral("The run lock ") + e.description() + QLatin1Char('.'),
                              QStringLiteral("File Not Writable"), RunLockRefusal::Unusable};
    }
    if (lock->held()) return std::nullopt;
    if (lock->keepsNoLocks())
        return RunLockRefusal{lock->refusal(), QStringLiteral("Folder Keeps No Locks"),
                              RunLockRefusal::NoLocks};
    return RunLockRefusal{lock->refusal(), QStringLiteral("Run In Progress"),
                          RunLockRefusal::Running};
}
