#include "runtime/DocumentLock.h"
#include "runtime/TextFile.h"
#include "support/AnotherUser.h"
#include "support/FileBytes.h"
#include "support/LockSeam.h"
#include "support/ReadOnlyMount.h"

#include <QCoreApplication>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QtGlobal>
#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <future>
#include <thread>

namespace {

using namespace std::chrono_literals;

// A writer waits while another holds the file, and then locks the file the holder left at the
// name, also one the holder put there in the place of the file it locked.
TEST(DocumentLockTest, AWriterWaitsForTheHolderAndLocksTheFileItLeft) {
    for (const bool replaced : {false, true}) {
        SCOPED_TRACE(replaced ? "the holder replaced the file" : "the holder kept the file");
        QTemporaryDir dir;
        const QString target = dir.filePath("data.dat");
        put(target, "old\r\n");
        std::promise<void> held;
        std::atomic<bool> letGo = false;
        std::thread holder([&] {
            const rt::DocumentLock lock(target);
            held.set_value();
            std::this_thread::sleep_for(50ms);
            if (replaced) {
                rt::LineWriter out(target, rt::LineWriter::Output,
                                   rt::ReplacingFile::Link::Followed);
                out.writeLine("stamped");
                out.commit(lock);
            }
            letGo = true;
        });
        held.get_future().wait();

        const rt::DocumentLock lock(target);

        // A file the holder keeps is not taken from it while it holds it; the one it put in the
        // place of the file it locked is free to the next writer at once.
        if (!replaced) {
            EXPECT_TRUE(letGo);
        }
        holder.join();
        EXPECT_EQ(lock.refusal(), "");
        EXPECT_TRUE(lock.isAt(target));
        EXPECT_EQ(bytesOf(target), replaced ? "stamped\r\n" : "old\r\n");
    }
}

// A file held all the wait is not locked, and the refusal names the process that holds it.
TEST(DocumentLockTest, AFileHeldAllTheWaitIsRefusedNamingItsHolder) {
    QTemporaryDir dir;
    const QString target = dir.filePath("data.dat");
    put(target, "old\r\n");
    rt::DocumentLock::setLongestWait(100ms);
    const rt::DocumentLock holder(target);

    const rt::DocumentLock refused(target);

    rt::DocumentLock::setLongestWait(rt::DocumentLock::UsualWait);
    const QString program = QString::fromLocal8Bit(bytesOf("/proc/self/comm").trimmed());
    EXPECT_EQ(refused.refusal(), "process " + QString::number(QCoreApplication::applicationPid()) +
                                     " (" + program + ") has held it for more than 0.1 seconds");
}

// Where the file system locks a file only for a descriptor open for writing (NFS), a file this
// user may write is locked and keeps the next writer waiting; one this user may only read is
// refused in plain words, not written unlocked nor said to be held by another.
TEST(DocumentLockTest, OnAFileSystemThatLocksOnlyFilesOpenForWritingNoWriteGoesOnUnlocked) {
    const LockSeam nfs(nfsLock);
    rt::DocumentLock::setLongestWait(100ms);
    const auto restore =
        qScopeGuard([] { rt::DocumentLock::setLongestWait(rt::DocumentLock::UsualWait); });
    QTemporaryDir dir;
    AnotherUser::share(dir.path());
    const QString target = dir.filePath("data.dat");
    put(target, "old\r\n");
    {
        const rt::DocumentLock holder(target);
        EXPECT_EQ(holder.refusal(), "");
        const rt::DocumentLock next(target);
        EXPECT_TRUE(next.refusal().endsWith(" has held it for more than 0.1 seconds"))
            << next.refusal().toStdString();
        EXPECT_TRUE(next.inUse());
    }

    AnotherUser::makeOthers(target, 0644);
    const AnotherUser other;
    if (!other.isActive()) GTEST_SKIP() << "root cannot act as another user here";
    const rt::DocumentLock readOnly(target);
    EXPECT_EQ(readOnly.refusal(), "you may only read it, and its file system locks a file against "
                                  "other writers only for a user who may write it");
    EXPECT_FALSE(readOnly.inUse());
}

// A file on a file system mounted read-only is opened for reading alone, which NFS does not lock:
// the refusal names the file system, not the file's permissions, which let the user write it.
TEST(DocumentLockTest, OnAReadOnlyMountTheRefusalNamesTheFileSystem) {
    const LockSeam nfs(nfsLock);
    QTemporaryDir dir;
    const QString folder = QFileInfo(dir.path()).canonicalFilePath();
    const QString target = folder + "/data.dat";
    put(target, "old\r\n");
    const ReadOnlyMount readOnly(folder);
    if (!readOnly.isActive()) GTEST_SKIP() << "no read-only mount can be made here";

    const rt::DocumentLock lock(target);

    EXPECT_EQ(lock.refusal(), "its file system " + folder + " is mounted read-only");
    EXPECT_FALSE(lock.inUse());
}

} // namespace
