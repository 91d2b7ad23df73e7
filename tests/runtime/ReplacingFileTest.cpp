#include "runtime/ReplacingFile.h"
#include "runtime/FileLocking.h"
#include "support/AnotherUser.h"
#include "support/FileBytes.h"
#include "support/FileMark.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QRegularExpression>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <memory>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

namespace {

mode_t permissionsOf(const QString& path) {
    struct stat status {};
    EXPECT_EQ(::lstat(QFile::encodeName(path).constData(), &status), 0) << path.toStdString();
    return status.st_mode & 07777;
}

// The hidden file has the target's permissions from its creation, before a byte of the new text
// is written, as far as the user's umask allows; a new target, or a link replaced, those of a new
// file. Once committed, the target has exactly the permissions it had.
TEST(ReplacingFileTest, TheHiddenFileHasTheTargetsPermissionsFromItsCreation) {
    const mode_t umask = ::umask(0);
    ::umask(umask);
    const struct {
        const char* what;
        mode_t permissions; // 0: no file there; 01: a link to a file there
    } cases[] = {{"private", 0600}, {"group-readable", 0640}, {"readable to others", 0604},
                 {"shared", 0664},  {"no file there", 0},     {"a link", 01}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir dir;
        const QString target = dir.filePath("data.dat");
        if (c.permissions == 01) {
            put(dir.filePath("linked"), "old\r\n");
            ASSERT_TRUE(QFile::link(dir.filePath("linked"), target));
        } else if (c.permissions) {
            put(target, "old\r\n");
            ASSERT_EQ(::chmod(QFile::encodeName(target).constData(), c.permissions), 0);
        }
        const mode_t created = c.permissions > 01 ? c.permissions : 0666;

        rt::ReplacingFile file(target);
        ASSERT_TRUE(file.open()) << file.errorString().toStdString();
        EXPECT_EQ(permissionsOf(file.hiddenPath()), created & ~umask);
        file.write("new\r\n");
        ASSERT_TRUE(file.commit()) << file.errorString().toStdString();

        EXPECT_EQ(bytesOf(target), "new\r\n");
        EXPECT_EQ(permissionsOf(target), c.permissions > 01 ? c.permissions : 0666 & ~umask);
    }
}

// The hidden entries of the folder, in the order of their names.
QStringList hiddenIn(const QString& folder) {
    QStringList hidden = QDir(folder).entryList(QDir::Hidden | QDir::Files | QDir::System);
    hidden = hidden.filter(QRegularExpression("\\A\\.[^.]"));
    hidden.sort();
    return hidden;
}

std::unique_ptr<rt::ReplacingFile> openWriter(const QString& target, const QByteArray& text) {
    auto writer = std::make_unique<rt::ReplacingFile>(target);
    EXPECT_TRUE(writer->open()) << writer->errorString().toStdString();
    writer->write(text);
    return writer;
}

// Two saves of one file at once, in either order of their ends, both succeed: the last to commit
// wins, and neither takes the other's hidden file for a leftover, nor does a check of the file.
TEST(ReplacingFileTest, TwoWritersOfOneFileAtOnceBothCommitTheLastWinning) {
    for (const bool firstEndsFirst : {true, false}) {
        SCOPED_TRACE(firstEndsFirst ? "the first ends first" : "the second ends first");
        QTemporaryDir dir;
        const QString target = dir.filePath("data.dat");
        put(target, "old\r\n");
        const auto first = openWriter(target, "first\r\n");
        const auto second = openWriter(target, "second\r\n");
        EXPECT_EQ(rt::ReplacingFile::refusal(target, rt::ReplacingFile::Link::Followed), "");
        EXPECT_EQ(hiddenIn(dir.path()).size(), 2);

        rt::ReplacingFile& last = firstEndsFirst ? *second : *first;
        EXPECT_TRUE((firstEndsFirst ? *first : *second).commit());
        EXPECT_TRUE(last.commit()) << last.errorString().toStdString();

        EXPECT_EQ(bytesOf(target), firstEndsFirst ? "second\r\n" : "first\r\n");
        EXPECT_EQ(hiddenIn(dir.path()), QStringList());
    }
}

// What writers killed on the way left, files no writer holds any longer under either version's
// hidden names, goes when the file is next written; a live writer's hidden file stays, and its
// save succeeds.
TEST(ReplacingFileTest, AKilledWritersLeftoverGoesALiveWritersStays) {
    QTemporaryDir dir;
    const QString target = dir.filePath("data.dat");
    put(target, "old\r\n");
    const auto live = openWriter(target, "live\r\n");
    const QString liveFile = QFileInfo(live->hiddenPath()).fileName();
    put(dir.filePath(".data.dat.0123abcd.saving"), "partial");
    put(dir.filePath(".data.dat.saving"), "partial"); // an earlier version's
    ASSERT_EQ(hiddenIn(dir.path()).size(), 3);

    const auto next = openWriter(target, "next\r\n");
    QStringList writers{liveFile, QFileInfo(next->hiddenPath()).fileName()};
    writers.sort();
    EXPECT_EQ(hiddenIn(dir.path()), writers);
    EXPECT_TRUE(live->commit()) << live->errorString().toStdString();
    EXPECT_TRUE(next->commit());
    EXPECT_EQ(bytesOf(target), "next\r\n");
    EXPECT_EQ(hiddenIn(dir.path()), QStringList());
}

// On a file system that keeps no locks (flock failing as on some network and FUSE mounts) a
// write goes on unlocked, a user's document without its lock as well: it succeeds, and neither it
// nor a write given up leaves a hidden file.
TEST(ReplacingFileTest, WithoutLocksAWriteSucceedsAndLeavesNoHiddenFile) {
    const auto restore = qScopeGuard([] { rt::setLockFile({}); });
    for (const int error : {ENOLCK, EOPNOTSUPP, ENOSYS}) {
        rt::setLockFile([error](int, int) {
            errno = error;
            return -1;
        });
        for (const auto link :
             {rt::ReplacingFile::Link::Replaced, rt::ReplacingFile::Link::Followed}) {
            SCOPED_TRACE(std::strerror(error) +
                         std::string(link == rt::ReplacingFile::Link::Replaced ? ", replaced"
                                                                               : ", followed"));
            QTemporaryDir dir;
            const QString target = dir.filePath("data.dat");
            put(target, "old\r\n");
            {
                rt::ReplacingFile givenUp(target, link);
                ASSERT_TRUE(givenUp.open()) << givenUp.errorString().toStdString();
                givenUp.write("given up\r\n");
            }
            EXPECT_EQ(hiddenIn(dir.path()), QStringList());

            rt::ReplacingFile file(target, link);
            ASSERT_TRUE(file.open()) << file.errorString().toStdString();
            file.write("new\r\n");
            EXPECT_TRUE(file.commit()) << file.errorString().toStdString();

            EXPECT_EQ(bytesOf(target), "new\r\n");
            EXPECT_EQ(hiddenIn(dir.path()), QStringList());
        }
    }
}

// A file of the program's own that another user of a shared folder wrote is replaced; a user's
// document of the same permissions is the other user's, and read-only. A file no one may write is
// read-only either way, and one that a folder with the sticky bit keeps for another user is not
// replaced.
TEST(ReplacingFileTest, AnotherUsersFileIsReplacedWhenItIsTheProgramsOwn) {
    using Link = rt::ReplacingFile::Link;
    const struct {
        const char* what;
        mode_t mode;
        bool sticky;
        QString replaced; // the refusal of a program's own file
        QString followed; // of a user's document
    } cases[] = {
        {"another user's 0644", 0644, false, "", "it is read-only"},
        {"another user's 0444", 0444, false, "it is read-only", "it is read-only"},
        {"another user's 0666 in a sticky folder", 0666, true,
         "it belongs to root, and its folder lets only a file's owner replace it",
         "it belongs to root, and its folder lets only a file's owner replace it"},
    };
    for (const auto& c : cases) {
        for (const Link link : {Link::Replaced, Link::Followed}) {
            SCOPED_TRACE(std::string(c.what) +
                         (link == Link::Replaced ? ", replaced" : ", followed"));
            if (c.sticky && ::getuid() != 0) continue; // no file of another owner can be made
            const QString& refusal = link == Link::Replaced ? c.replaced : c.followed;
            QTemporaryDir dir;
            const QString target = dir.filePath("data.dat");
            put(target, "old\r\n");
            AnotherUser::makeOthers(target, c.mode);
            AnotherUser::share(dir.path());
            if (c.sticky) ::chmod(QFile::encodeName(dir.path()).constData(), 01777);
            {
                const AnotherUser other;
                if (!other.isActive()) GTEST_SKIP() << "root cannot act as another user here";
                EXPECT_EQ(rt::ReplacingFile::refusal(target, link), refusal);
                rt::ReplacingFile writer(target, link);
                if (writer.open()) {
                    writer.write("new\r\n");
                    EXPECT_TRUE(writer.commit()) << writer.errorString().toStdString();
                } else {
                    EXPECT_EQ(writer.errorString(), refusal);
                }
            }
            EXPECT_EQ(bytesOf(target), refusal.isEmpty() ? "new\r\n" : "old\r\n");
        }
    }
}

// A file marked immutable or append-only, or in a folder so marked, is refused before anything is
// written, whether a file lies at the name or not, as the rename into place would fail once the
// new text was written: in an append-only folder the hidden file would stay, and no one could
// remove it. The folder stays as it was.
TEST(ReplacingFileTest, AMarkedFileOrFolderIsRefusedBeforeAnythingIsWritten) {
    QTemporaryDir dir;
    const QString file = dir.filePath("marked.txt");
    const QString folder = "its folder " + dir.path() + " is marked ";
    const struct {
        const char* what;
        bool present;
        QString marked;
        FileMark::Kind kind;
        QString why;
    } cases[] = {
        {"an immutable file", true, file, FileMark::Immutable, "it is marked immutable"},
        {"an append-only file", true, file, FileMark::AppendOnly, "it is marked append-only"},
        {"a file in an append-only folder", true, dir.path(), FileMark::AppendOnly,
         folder + "append-only"},
        {"a new file in an append-only folder", false, dir.path(), FileMark::AppendOnly,
         folder + "append-only"},
        {"a new file in an immutable folder", false, dir.path(), FileMark::Immutable,
         folder + "immutable"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(file);
        if (c.present) put(file, "old");
        const QStringList before = QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden);
        const FileMark mark(c.marked, c.kind);
        if (!mark.isActive()) GTEST_SKIP() << "the file system or the user cannot mark files here";
        for (const auto link :
             {rt::ReplacingFile::Link::Replaced, rt::ReplacingFile::Link::Followed})
            EXPECT_EQ(rt::ReplacingFile::refusal(file, link), c.why);
        rt::ReplacingFile out(file);
        EXPECT_FALSE(out.open());
        EXPECT_EQ(out.errorString(), c.why);
        EXPECT_EQ(QDir(dir.path()).entryList(QDir::AllEntries | QDir::Hidden), before);
        if (c.present) {
            EXPECT_EQ(bytesOf(file), "old");
        }
    }
}

} // namespace
