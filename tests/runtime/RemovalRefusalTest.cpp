#include "runtime/WritePermission.h"
#include "support/AnotherUser.h"
#include "support/FileBytes.h"
#include "support/FileMark.h"

#include <QDir>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <memory>
#include <optional>

#include <sys/stat.h>

namespace {

using Kind = rt::RemovalRefusal::Kind;

// What keeps a user from removing a file is named as the system would refuse the removal, by
// another user where the folder's permissions or its sticky bit are the reason, and a mark
// (chattr) where the machine lets the test set one.
TEST(RemovalRefusalTest, NamesWhatKeepsAFileFromBeingRemoved) {
    QTemporaryDir dir;
    AnotherUser::share(dir.path());
    const QString folder = dir.filePath("kept");
    const QString file = folder + "/TORIX.SUM";
    std::optional<FileMark> mark;
    const QString denied = QString::fromLocal8Bit(std::strerror(EACCES));
    const struct {
        const char* what;
        std::function<bool()> arrange; // false where the machine cannot do it
        Kind kind;
        QString why;
        bool asAnotherUser = false;
    } cases[] = {
        {"a file in a folder the user may write", [] { return true; }, Kind::None, ""},
        {"nothing at the name", [&] { return QFile::remove(file); }, Kind::None, ""},
        {"an immutable file", [&] { return mark.emplace(file, FileMark::Immutable).isActive(); },
         Kind::Marked, "it is marked immutable"},
        {"an append-only file", [&] { return mark.emplace(file, FileMark::AppendOnly).isActive(); },
         Kind::Marked, "it is marked append-only"},
        {"an append-only folder",
         [&] { return mark.emplace(folder, FileMark::AppendOnly).isActive(); }, Kind::Marked,
         "its folder " + folder + " is marked append-only"},
        {"a folder the user may not write",
         [&] { return ::chmod(QFile::encodeName(folder).constData(), 0555) == 0; }, Kind::Folder,
         "its folder " + folder + " cannot be written: " + denied, true},
        {"another user's file in a folder with the sticky bit",
         [&] {
             return ::getuid() == 0 && ::chmod(QFile::encodeName(folder).constData(), 01777) == 0;
         },
         Kind::Owner, "it belongs to root, and its folder lets only a file's owner remove it",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(QDir().mkpath(folder));
        ::chmod(QFile::encodeName(folder).constData(), 0755);
        put(file, "earlier");
        if (!c.arrange()) continue;
        rt::RemovalRefusal refusal;
        {
            std::optional<AnotherUser> other;
            if (c.asAnotherUser && !other.emplace().isActive()) continue;
            refusal = rt::removalRefusal(file);
        }
        mark.reset();
        EXPECT_EQ(refusal.kind, c.kind);
        EXPECT_EQ(refusal.why, c.why);
    }
}

} // namespace
