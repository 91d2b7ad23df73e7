#include "frame/ErrorLog.h"
#include "frame/Global.h"
#include "frame/MH_Replacements.h"
#include "frame/Misc.h"
#include "support/FullDisk.h"
#include "support/ProgramFolderFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

class FileHelpersTest : public ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        dir = OutputDir;
        for (const char* name : {"PRE.SYN", "pre.gen", "PRE2.SYN", "P*E.X", ".hidden", "OTHER.DAT"})
            write(name, name);
        QDir().mkpath(dir + "PRE.D");
    }
    void write(const QString& name, const QByteArray& content) {
        QFile f(dir + name);
        ASSERT_TRUE(f.open(QIODevice::WriteOnly));
        f.write(content);
    }
    QStringList remaining() const {
        return QDir(dir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot,
                                   QDir::Name);
    }
    QString dir;
};

TEST_F(FileHelpersTest, FileExistsMatchesNormalFilesWithoutCase) {
    const struct {
        const char* path;
        bool exists;
    } cases[] = {
        {"PRE.SYN", true},  {"pre.syn", true}, {"PRE.*", true},    {"*.gen", true},
        {"PR?.SYN", true},  {"PRE.D", false},  {".hidden", false}, {"NONE.*", false},
        {"missing", false}, {"P*E.X", true},
    };
    for (const auto& c : cases)
        EXPECT_EQ(MhFileExists(dir + c.path), c.exists) << c.path;
    EXPECT_FALSE(MhFileExists(ProgDir + "NoSuchFolder/PRE.SYN"));
    EXPECT_TRUE(prompter.messages().empty());
}

TEST_F(FileHelpersTest, KillfilesDeletesOnlyTheLiteralPrefix) {
    MhKillfiles(dir + "PRE.*");
    EXPECT_EQ(remaining(), QStringList({".hidden", "OTHER.DAT", "P*E.X", "PRE.D", "PRE2.SYN"}));

    MhKillfiles(dir + "p*e.x"); // a name that names a file is that file, "*" and all
    MhKillfiles(dir + "NONE.*");
    MhKillfiles(dir + "other.dat");
    EXPECT_EQ(remaining(), QStringList({".hidden", "PRE.D", "PRE2.SYN"}));
    EXPECT_TRUE(prompter.messages().empty());

    for (const char* pattern : {"PRE?.*", "*.SYN", "PRE*"}) {
        SCOPED_TRACE(pattern);
        MhKillfiles(dir + pattern); // never a pattern: refused and logged
        EXPECT_EQ(remaining(), QStringList({".hidden", "PRE.D", "PRE2.SYN"}));
    }
    EXPECT_EQ(prompter.messages().size(), 3u);
}

TEST_F(FileHelpersTest, CopyFile) {
    EXPECT_TRUE(MhCopyFile(dir + "pre.syn", dir + "COPY.SYN"));
    QFile copy(dir + "COPY.SYN");
    ASSERT_TRUE(copy.open(QIODevice::ReadOnly));
    EXPECT_EQ(copy.readAll(), "PRE.SYN");
    copy.close();

    EXPECT_TRUE(MhCopyFile(dir + "OTHER.DAT", dir + "COPY.SYN")) << "replaces the target";
    EXPECT_TRUE(MhCopyFile(dir + "OTHER.DAT", dir + "other.dat")) << "onto itself";
    EXPECT_TRUE(QFile::exists(dir + "OTHER.DAT"));
    EXPECT_TRUE(prompter.messages().empty());

    // Failures leave the target as it was: a missing source, and one whose reading fails
    // after the copy has begun.
    for (const QString& source : {dir + "MISSING.DAT", QStringLiteral("/proc/self/mem")}) {
        SCOPED_TRACE(source.toStdString());
        EXPECT_FALSE(MhCopyFile(source, dir + "NEW.DAT"));
        EXPECT_FALSE(QFile::exists(dir + "NEW.DAT"));
        EXPECT_FALSE(MhCopyFile(source, dir + "COPY.SYN"));
        QFile old(dir + "COPY.SYN");
        ASSERT_TRUE(old.open(QIODevice::ReadOnly));
        EXPECT_EQ(old.readAll(), "OTHER.DAT");
    }
    // A full disk that cuts the copy short at its last flush.
    {
        const FullDisk full(4);
        EXPECT_FALSE(MhCopyFile(dir + "PRE2.SYN", dir + "COPY.SYN"));
    }
    QFile old(dir + "COPY.SYN");
    ASSERT_TRUE(old.open(QIODevice::ReadOnly));
    EXPECT_EQ(old.readAll(), "OTHER.DAT");
    EXPECT_EQ(remaining(), QStringList({".hidden", "COPY.SYN", "OTHER.DAT", "P*E.X", "PRE.D",
                                        "PRE.SYN", "PRE2.SYN", "pre.gen"}));
    ASSERT_EQ(prompter.messages().size(), 5u);
    EXPECT_TRUE(prompter.messages()[0].startsWith("An error occurred and was logged in file: "));
    QFile log(ErrorLogPath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(log.readAll().contains("Function:  MhCopyFile\r\nModule:  MH_replacements\r\n"));
}

// A target that is a link is replaced by the copy, unless the caller copies a user's document
// and asks for the file it names; a target the user may not write is logged with the file and
// why and stays as it was.
TEST_F(FileHelpersTest, CopyFileReplacesALinkUnlessAskedToFollowItAndNamesARefusal) {
    const QString outside = ProgDir + "outside.txt";
    for (const auto link : {rt::ReplacingFile::Link::Replaced, rt::ReplacingFile::Link::Followed}) {
        const bool followed = link == rt::ReplacingFile::Link::Followed;
        SCOPED_TRACE(followed ? "followed" : "replaced");
        QFile::remove(dir + "COPY.SYN");
        write("../outside.txt", "outside");
        ASSERT_TRUE(QFile::link(outside, dir + "COPY.SYN"));

        EXPECT_TRUE(MhCopyFile(dir + "PRE.SYN", dir + "COPY.SYN", link));

        EXPECT_EQ(QFileInfo(dir + "COPY.SYN").isSymLink(), followed);
        QFile named(outside);
        ASSERT_TRUE(named.open(QIODevice::ReadOnly));
        EXPECT_EQ(named.readAll(), followed ? "PRE.SYN" : "outside");
    }

    QFile::setPermissions(dir + "OTHER.DAT", QFile::ReadOwner | QFile::ReadGroup);
    EXPECT_FALSE(MhCopyFile(dir + "PRE.SYN", dir + "OTHER.DAT"));
    QFile target(dir + "OTHER.DAT");
    ASSERT_TRUE(target.open(QIODevice::ReadOnly));
    EXPECT_EQ(target.readAll(), "OTHER.DAT");
    QFile log(ErrorLogPath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    EXPECT_TRUE(
        log.readAll().contains("Number: 75\r\nDescription:  " + (dir + "OTHER.DAT").toUtf8() +
                               " cannot be written: it is read-only\r\n"
                               "Function:  MhCopyFile\r\n"));
}

TEST(ValueHelpers, NullAsBlankAndUnFileCombo) {
    EXPECT_EQ(nullAsBlank(QVariant()), "");
    EXPECT_EQ(nullAsBlank(QVariant(QMetaType::fromType<double>())), "");
    EXPECT_EQ(nullAsBlank(12.5), "12.5");
    EXPECT_EQ(nullAsBlank(7), "7");
    EXPECT_EQ(nullAsBlank(QString("Rural")), "Rural");

    EXPECT_EQ(unFileCombo("SITE1 | Sample site | 1990"), "SITE1");
    EXPECT_EQ(unFileCombo("| details"), "");
    EXPECT_EQ(unFileCombo("  SITE2  "), "SITE2");
    EXPECT_EQ(unFileCombo("\tA|B"), "\tA") << "only blanks are trimmed";
}

} // namespace
