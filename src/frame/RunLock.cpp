#include "frame/RunLock.h"

#include "frame/Global.h"
#include "frame/RunRecord.h"
#include "runtime/PathCase.h"
#include "runtime/RuntimeError.h"

#include <QByteArray>
#include <QDir>
#include <QFile>
#include <QThread>

#include <fcntl.h>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <optional>

namespace {

const QByteArray Heading("TORIX-PC run lock");
constexpr qsizetype Largest = 4096; // a holder's lines are a few hundred bytes
// A holder writes its name right after it has taken the lock: while the refused one finds no name
// or that of a process that has ended, it tries the lock and looks again, for up to half a second.
constexpr int HolderLooks = 100;
constexpr int HolderLookIntervalMs = 5;

QString lockPath() {
    return QDir(rt::resolveCase(ProgDir)).filePath(QStringLiteral(".torix-run.lock"));
}

RuntimeError lockError(const char* what, const QString& why) {
    return RuntimeError(ErrNo::PathFileAccess,
                        lockPath() + QLatin1String(what) + QStringLiteral(": ") + why);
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

RunLock::RunLock(const QString& dataset, const QString& prefix) {
    // Read and write, as the holder writes its name and the refused reads it; never through a
    // link, and never handed to a program started meanwhile, which could outlive the run and keep
    // the lock. O_NONBLOCK keeps a pipe planted at the name from stopping the open.
    const int fd = ::open(QFile::encodeName(lockPath()).constData(),
                          O_RDWR | O_CREAT | O_NOFOLLOW | O_NONBLOCK | O_CLOEXEC, 0666);
    if (fd < 0) throw lockError(" cannot be opened", QString::fromLocal8Bit(std::strerror(errno)));
    struct stat status {};
    if (::fstat(fd, &status) != 0 || !S_ISREG(status.st_mode)) {
        ::close(fd);
        throw lockError(" cannot be opened", QStringLiteral("not a plain file"));
    }
    for (int look = 0;; ++look) {
        if (::flock(fd, LOCK_EX | LOCK_NB) == 0) {
            fd_ = fd;
            writeHolder(fd_, dataset, prefix);
            return;
        }
        if (errno != EWOULDBLOCK && errno != EINTR) {
            const int error = errno;
            ::close(fd);
            throw lockError(" cannot be locked", QString::fromLocal8Bit(std::strerror(error)));
        }
        if (const std::optional<Holder> holder = readHolder(fd)) {
            holderDataset_ = holder->dataset;
            holderPrefix_ = holder->prefix;
            break;
        }
        if (look == HolderLooks) break;
        QThread::msleep(HolderLookIntervalMs);
    }
    ::close(fd);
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
    return runningElsewhere(holderDataset_, holderPrefix_);
}

QString runningElsewhere(const QString& dataset, const QString& prefix) {
    if (dataset.isEmpty() && prefix.isEmpty())
        return QStringLiteral("Another TORIX-PC is running a dataset in this program folder.");
    return QStringLiteral("Another TORIX-PC is running the dataset ") + dataset +
           QStringLiteral(" (") + prefix + QStringLiteral(") in this program folder.");
}
