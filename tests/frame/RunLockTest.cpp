#include "frame/RunLock.h"
#include "frame/Global.h"
#include "runtime/RuntimeError.h"
#include "support/FileBytes.h"
#include "support/ProgramFolderFixture.h"

#include <QDir>
#include <QFile>
#include <QProcess>

#include <sys/file.h>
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

} // namespace
