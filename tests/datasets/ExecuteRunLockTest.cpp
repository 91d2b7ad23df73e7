#include "datasets/ExecuteStep.h"
#include "frame/Global.h"
#include "frame/RunLock.h"
#include "runtime/WritePermission.h"
#include "support/AnotherUser.h"
#include "support/FileBytes.h"
#include "support/LockSeam.h"
#include "support/ProgramFolderFixture.h"

#include <QFile>

#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>
#include <sys/file.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

// The sample dataset open in the editor, its file in the Datasets folder.
class ExecuteRunLockTest : public ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        DatasetName = "Sample Facility";
        DatasetDir = DatasetsDir;
        DatasetPrefix = "TORIX";
        dataset = DatasetsDir + "TORIX.dat";
        put(dataset, bytesOf(":/sample/torix.dat"));
    }

    QString dataset;
};

// Where the program folder's lock cannot be taken, because its file system keeps no locks or will
// not lock another user's lock file for this user, Execute refuses before anything changes, and
// says why and what to do.
TEST_F(ExecuteRunLockTest, ALockTheFileSystemWillNotTakeIsNamedWithWhatToDo) {
    const QString noLocks =
        "The program folder " + ProgDir +
        " is on a file system that keeps no locks: two TORIX-PCs could run datasets in it at "
        "once and overwrite each other's files.\rRun TORIX-PC from a program folder on a local "
        "disk, then execute the dataset again.";
    const QString othersLockFile =
        "The run lock " + RunLock::path() +
        " cannot be locked: you may only read it, and its file system locks a file against other "
        "writers only for a user who may write it.\rIts owner, " +
        rt::userName(::getuid()) +
        ", may let every user of the program folder read and write it, then execute the dataset "
        "again.";
    const struct {
        const char* what;
        std::function<int(int, int)> lock;
        bool byAnotherUser; // the lock file another user's, which this one may only read
        const QString& said;
        const char* title;
    } cases[] = {
        {"no locks (ENOLCK)", failingLock(ENOLCK), false, noLocks, "Folder Keeps No Locks"},
        {"no locks (EOPNOTSUPP)", failingLock(EOPNOTSUPP), false, noLocks, "Folder Keeps No Locks"},
        {"no locks (ENOSYS)", failingLock(ENOSYS), false, noLocks, "Folder Keeps No Locks"},
        {"NFS", nfsLock, true, othersLockFile, "File Not Writable"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const LockSeam seam(c.lock);
        QFile::remove(RunLock::path());
        if (c.byAnotherUser) {
            put(RunLock::path(), "");
            AnotherUser::makeOthers(RunLock::path(), 0644);
            for (const QString& folder : {tempDir.path(), ProgDir, OutputDir, DatasetsDir})
                AnotherUser::share(folder);
            ::chmod(QFile::encodeName(dataset).constData(), 0666);
        }
        const QByteArray before = bytesOf(dataset);
        prompter.requests.clear();
        {
            std::optional<AnotherUser> other;
            if (c.byAnotherUser && !other.emplace().isActive())
                GTEST_SKIP() << "root cannot act as another user here";
            EXPECT_FALSE(ExecProgs(true));
        }
        const auto messages = prompter.of(ScriptedPrompter::Kind::Message);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, "Can not Execute Dataset - Sample Facility\r" + c.said);
        EXPECT_EQ(messages[0].title, c.title);
        EXPECT_EQ(bytesOf(dataset), before);
        EXPECT_FALSE(QFile::exists(ProgDir + "Input.Dat"));
    }
}

// The dataset file's own lock refused by its file system otherwise than held by another (an NFS
// server that lets this user write the file but not lock it) keeps the stamp out as a read-only
// file does: named as not writable, not as in use by another program.
TEST_F(ExecuteRunLockTest, ADatasetLockTheFileSystemRefusesIsNamedAsNotWritable) {
    struct stat file {};
    ASSERT_EQ(::stat(QFile::encodeName(dataset).constData(), &file), 0);
    const LockSeam seam([&](int fd, int operation) {
        struct stat locked {};
        if (::fstat(fd, &locked) == 0 && locked.st_ino == file.st_ino) {
            errno = EIO;
            return -1;
        }
        return ::flock(fd, operation);
    });
    const QByteArray before = bytesOf(dataset);
    EXPECT_FALSE(ExecProgs(true));
    const auto messages = prompter.of(ScriptedPrompter::Kind::Message);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text,
              "Can not Execute Dataset - Sample Facility\rThe dataset file " + dataset +
                  " cannot be written: " + QString::fromLocal8Bit(std::strerror(EIO)) +
                  ".\rSave it under another name with Save Dataset As.");
    EXPECT_EQ(messages[0].title, "Dataset Not Writable");
    EXPECT_EQ(bytesOf(dataset), before);
}

} // namespace
