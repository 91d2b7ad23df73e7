#include "runtime/ReplacingFile.h"
#include "support/FileBytes.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <sys/stat.h>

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

} // namespace
