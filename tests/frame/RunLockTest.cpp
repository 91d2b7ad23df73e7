#include "frame/RunLock.h"
#include "frame/Global.h"
#include "frame/RunRecord.h"
#include "runtime/RuntimeError.h"
#include "support/FileBytes.h"
#include "support/ProgramFolderFixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

#include <functional>
#include <memory>

namespace {

using RunLockTest = ProgramFolderTest;

const QString SampleRunning = "Another TORIX-PC is running the dataset Sample Facility (TORIX) in "
                              "this program folder.";

QString lockFile() {
    return ProgDir + ".torix-run.lock";
}

struct stat statusOf(const QString& path) {
    struct stat status {};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
    return status;
}

// The lock file's lines as this process writes them as the holder of the dataset.
QByteArray heldBy(const char* prefix, const char* dataset) {
    const RunProcess self = RunProcess::current();
    return "TORIX-PC run lock\n" + QByteArray::number(self.pid) + ' ' + self.start.toLatin1() +
           ' ' + self.boot.toLatin1() + '\n' + prefix + '\n' + dataset + '\n';
}

// One holder at a time, whatever the dataset; the refused one learns whose run it is, and the
// lock is free again once let go.
TEST_F(RunLockTest, OneHolderAtATimeAndTheRefusedLearnsWhoseRunItIs) {
    auto sample = std::make_unique<RunLock>("Sample Facility", "TORIX");
    ASSERT_TRUE(sample->held());
    for (const char* prefix : {"TORIX", "OTHER"}) {
        const RunLock other("Other Facility", prefix);
        EXPECT_FALSE(other.held()) << prefix;
        EXPECT_EQ(other.refusal(), SampleRunning);
    }
    sample->release();
    EXPECT_TRUE(RunLock("Other Facility", "OTHER").held());
    sample = std::make_unique<RunLock>("Sample Facility", "TORIX");
    ASSERT_TRUE(sample->held());
    sample.reset();
    EXPECT_TRUE(RunLock("Other Facility", "OTHER").held());
}

// A holder that has not yet written its name, over the name of a process that has ended (its id
// alive again as another process): the refusal names no dataset rather than the wrong one.
TEST_F(RunLockTest, TheNameOfAnEndedHolderIsNeverGiven) {
    put(lockFile(), "TORIX-PC run lock\n" + QByteArray::number(::getpid()) +
                        " 1 old-boot\nOLD\nOld Facility\n");
    QFile holder(lockFile());
    ASSERT_TRUE(holder.open(QIODevice::ReadOnly));
    ASSERT_EQ(::flock(holder.handle(), LOCK_EX | LOCK_NB), 0);

    const RunLock refused("Sample Facility", "TORIX");
    EXPECT_FALSE(refused.held());
    EXPECT_EQ(refused.refusal(), "Another TORIX-PC is running a dataset in this program folder.");
}

// A program started while the lock is held does not inherit it: one that outlives the run must not
// keep every later run out.
TEST_F(RunLockTest, AProgramStartedUnderTheLockDoesNotKeepIt) {
    auto lock = std::make_unique<RunLock>("Sample Facility", "TORIX");
    ASSERT_TRUE(lock->held());
    QProcess program;
    program.start(TORIX_SCRIPTED_PROGRAM, {"wait", "20000"});
    ASSERT_TRUE(program.waitForStarted());
    lock.reset();
    EXPECT_TRUE(RunLock("Other Facility", "OTHER").held());
    program.kill();
    program.waitForFinished();
}

// A link or anything but a plain file at the lock's name is refused, never followed or written.
TEST_F(RunLockTest, AnythingButAPlainFileAtItsNameIsRefusedUntouched) {
    const QString target = ProgDir + "Datasets/kept.dat";
    const struct {
        const char* what;
        std::function<void()> plant;
    } cases[] = {
        {"a link to a file",
         [&] {
             put(target, "kept");
             QFile::link(target, lockFile());
         }},
        {"a link to nothing", [&] { QFile::link(target, lockFile()); }},
        {"a folder", [&] { QDir().mkpath(lockFile()); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(target);
        QFile::remove(lockFile());
        QDir().rmdir(lockFile());
        c.plant();
        const QByteArray before = bytesOf(target);
        EXPECT_THROW(RunLock("Sample Facility", "TORIX"), RuntimeError);
        EXPECT_EQ(bytesOf(target), before);
    }
}

// The lock file is open to every user who may reach the folder, whatever the umask of its first
// user, so that another user of a shared folder can take the lock; one made by an earlier version
// under such a umask is opened to them when it is next taken.
TEST_F(RunLockTest, TheLockFileIsOpenToEveryUserWhateverTheUmask) {
    const mode_t umask = ::umask(077);
    {
        const RunLock first("Sample Facility", "TORIX");
        EXPECT_TRUE(first.held());
    }
    EXPECT_EQ(statusOf(lockFile()).st_mode & 07777, 0666u);
    ASSERT_EQ(::chmod(QFile::encodeName(lockFile()).constData(), 0600), 0);
    EXPECT_TRUE(RunLock("Sample Facility", "TORIX").held());
    ::umask(umask);
    EXPECT_EQ(statusOf(lockFile()).st_mode & 07777, 0666u);
}

// A lock file this user may not write (another user's, made read-only for root as well) and a
// hard link at the lock's name are not written: once locked, a new lock file takes the name, and
// the planted file keeps its content under its other name. While a run holds the planted file,
// it keeps the folder and its file stays.
TEST_F(RunLockTest, ALockFileThatMayNotBeWrittenInPlaceIsReplacedOnceLocked) {
    const QByteArray otherRun = heldBy("OTHER", "Other Facility");
    const QString elsewhere = ProgDir + "Datasets/kept.dat";
    const struct {
        const char* what;
        std::function<void()> plant;
        QString otherName; // where the planted file is kept besides the lock's name
    } cases[] = {
        {"another user's lock file",
         [&] {
             put(lockFile(), otherRun);
             QFile::setPermissions(lockFile(),
                                   QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
         },
         {}},
        {"a hard link to a file elsewhere",
         [&] {
             put(elsewhere, otherRun);
             ASSERT_EQ(::link(QFile::encodeName(elsewhere).constData(),
                              QFile::encodeName(lockFile()).constData()),
                       0);
         },
         elsewhere},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(lockFile());
        c.plant();
        const ino_t planted = statusOf(lockFile()).st_ino;
        {
            QFile otherHolder(lockFile());
            ASSERT_TRUE(otherHolder.open(QIODevice::ReadOnly));
            ASSERT_EQ(::flock(otherHolder.handle(), LOCK_EX | LOCK_NB), 0);
            const RunLock refused("Sample Facility", "TORIX");
            EXPECT_FALSE(refused.held());
            EXPECT_EQ(refused.refusal(), "Another TORIX-PC is running the dataset Other Facility "
                                         "(OTHER) in this program folder.");
            EXPECT_EQ(statusOf(lockFile()).st_ino, planted);
        }

        auto lock = std::make_unique<RunLock>("Sample Facility", "TORIX");
        ASSERT_TRUE(lock->held());
        const struct stat taken = statusOf(lockFile());
        EXPECT_NE(taken.st_ino, planted);
        EXPECT_EQ(taken.st_nlink, 1u);
        EXPECT_EQ(taken.st_mode & 07777, 0666u);
        if (!c.otherName.isEmpty()) {
            EXPECT_EQ(bytesOf(c.otherName), otherRun);
        }
        const RunLock refused("Other Facility", "OTHER");
        EXPECT_FALSE(refused.held());
        EXPECT_EQ(refused.refusal(), SampleRunning);
        lock.reset();
        EXPECT_TRUE(RunLock("Other Facility", "OTHER").held());
        EXPECT_EQ(QDir(ProgDir).entryList({".torix-run.lock*"}, QDir::Files | QDir::Hidden),
                  QStringList({".torix-run.lock"}));
    }
}

} // namespace
