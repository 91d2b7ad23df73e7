#include "runtime/InPlaceFile.h"
#include "runtime/TextFile.h"
#include "support/FileBytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <exception>
#include <functional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

// Whatever lies in the folder under the hidden names a save writes to, a link to elsewhere, a
// folder or a file of its own, the save replaces its target and writes nowhere else.

namespace {

using Link = rt::ReplacingFile::Link;

void save(const QString& path, Link link = Link::Replaced) {
    rt::LineWriter writer(path, rt::LineWriter::Output, link);
    writer.writeLine(QStringLiteral("new"));
    writer.commit();
}

TEST(PlantedTemporaryTest, NothingAtAHiddenNameRedirectsOrLosesASave) {
    // Planted beside "data.dat" in `folder`; `outside` is a folder elsewhere holding "file".
    using Plant = std::function<void(const QString& folder, const QString& outside)>;
    const auto at = [](const QString& folder, const char* name) {
        return folder + QLatin1Char('/') + QLatin1String(name);
    };
    const struct {
        const char* what;
        Plant plant;
        QStringList left; // the hidden entries that stay beside the file
    } cases[] = {
        {"a link to a file elsewhere",
         [&](const QString& f, const QString& o) {
             ASSERT_TRUE(QFile::link(at(o, "file"), at(f, ".data.dat.saving")));
         },
         {".data.dat.saving"}},
        {"a link to a missing file elsewhere",
         [&](const QString& f, const QString& o) {
             ASSERT_TRUE(QFile::link(at(o, "missing"), at(f, ".data.dat.saving")));
         },
         {".data.dat.saving"}},
        {"a link to a folder elsewhere",
         [&](const QString& f, const QString& o) {
             ASSERT_TRUE(QFile::link(o, at(f, ".data.dat.saving")));
         },
         {".data.dat.saving"}},
        {"a folder",
         [&](const QString& f, const QString&) {
             ASSERT_TRUE(QDir().mkpath(at(f, ".data.dat.saving")));
         },
         {".data.dat.saving"}},
        // A killed save's leftovers, of this and of earlier versions, go.
        {"files a killed save left",
         [&](const QString& f, const QString&) {
             put(at(f, ".data.dat.saving"), "partial");
             put(at(f, ".data.dat.0123abcd.saving"), "partial");
         },
         {}},
        {"a link named like a killed save's file",
         [&](const QString& f, const QString& o) {
             ASSERT_TRUE(QFile::link(at(o, "file"), at(f, ".data.dat.0123abcd.saving")));
         },
         {".data.dat.0123abcd.saving"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir folder, outside;
        const QString file = folder.filePath(QStringLiteral("data.dat"));
        put(file, "old\r\n");
        put(outside.filePath(QStringLiteral("file")), "outside");
        c.plant(folder.path(), outside.path());

        for (int i = 0; i < 2; ++i) {
            save(file);
            EXPECT_EQ(bytesOf(file), "new\r\n");
            EXPECT_EQ(QDir(outside.path())
                          .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot),
                      QStringList{"file"});
            EXPECT_EQ(bytesOf(outside.filePath(QStringLiteral("file"))), "outside");
            EXPECT_EQ(QDir(folder.path())
                          .entryList(QDir::AllEntries | QDir::Hidden | QDir::System |
                                         QDir::NoDotAndDotDot,
                                     QDir::Name),
                      QStringList(c.left) << "data.dat");
        }
    }
}

// Everything in `folder`, hidden entries included, links shown with what they name.
std::string entriesOf(const QString& folder) {
    QStringList entries;
    const QDir dir(folder);
    for (const QString& name : dir.entryList(
             QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
        const QFileInfo entry(dir.filePath(name));
        entries << (entry.isSymLink() ? name + " -> " + QFile::symLinkTarget(entry.filePath())
                                      : name);
    }
    return entries.join(QStringLiteral(", ")).toStdString();
}

// A user's document that is a link, or the first of a chain of links, is saved through: the file
// at the end takes the new text, written beside itself, and every link stays as it was. A link
// to nothing creates the file it names; a loop or a link to a folder is a failure that changes
// nothing.
TEST(PlantedTemporaryTest, ASaveWritesThroughLinksToTheFileTheyName) {
    // `home` holds "data.dat", `away` and `between` are other folders.
    using Plant =
        std::function<void(const QString& home, const QString& away, const QString& between)>;
    const struct {
        const char* what;
        Plant plant;
        const char* written; // the file, in `away`, that takes the save; nullptr: none
    } cases[] = {
        {"a link to a file elsewhere",
         [](const QString& h, const QString& a, const QString&) {
             put(a + "/file", "old\r\n");
             ASSERT_TRUE(QFile::link(a + "/file", h + "/data.dat"));
         },
         "file"},
        {"a chain of relative links through another folder",
         [](const QString& h, const QString& a, const QString& b) {
             put(a + "/file", "old\r\n");
             ASSERT_TRUE(QFile::link(QDir(b).relativeFilePath(a + "/file"), b + "/middle"));
             ASSERT_TRUE(QFile::link(QDir(h).relativeFilePath(b + "/middle"), h + "/data.dat"));
         },
         "file"},
        {"a chain of 40 links, as many as the system follows",
         [](const QString& h, const QString& a, const QString& b) {
             put(a + "/file", "old\r\n");
             QString next = a + "/file";
             for (int i = 39; i >= 1; --i) {
                 const QString link = b + "/link" + QString::number(i);
                 ASSERT_TRUE(QFile::link(next, link));
                 next = link;
             }
             ASSERT_TRUE(QFile::link(next, h + "/data.dat"));
         },
         "file"},
        {"a link to a file not yet there",
         [](const QString& h, const QString& a, const QString&) {
             ASSERT_TRUE(QFile::link(a + "/new", h + "/data.dat"));
         },
         "new"},
        {"a loop of links",
         [](const QString& h, const QString&, const QString& b) {
             ASSERT_TRUE(QFile::link(h + "/data.dat", b + "/back"));
             ASSERT_TRUE(QFile::link(b + "/back", h + "/data.dat"));
         },
         nullptr},
        {"a link to a folder",
         [](const QString& h, const QString& a, const QString&) {
             ASSERT_TRUE(QFile::link(a, h + "/data.dat"));
         },
         nullptr},
        {"a link into a folder that does not exist",
         [](const QString& h, const QString& a, const QString&) {
             ASSERT_TRUE(QFile::link(a + "/missing/file", h + "/data.dat"));
         },
         nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir home, away, between;
        c.plant(home.path(), away.path(), between.path());
        const std::string before[] = {entriesOf(home.path()), entriesOf(away.path()),
                                      entriesOf(between.path())};

        bool saved = true;
        try {
            save(home.filePath(QStringLiteral("data.dat")), Link::Followed);
        } catch (const std::exception&) {
            saved = false;
        }
        EXPECT_EQ(saved, c.written != nullptr);
        if (c.written) {
            EXPECT_EQ(bytesOf(away.filePath(QLatin1String(c.written))), "new\r\n");
        }
        // The links stay, and nothing is left beside any of them.
        EXPECT_EQ(entriesOf(home.path()), before[0]);
        EXPECT_EQ(entriesOf(away.path()), c.written ? c.written : before[1]);
        EXPECT_EQ(entriesOf(between.path()), before[2]);
    }
}

// The program's own files and logs replace a link at their name whatever it names: the new
// file takes the link's place and what the link named stays as it was.
TEST(PlantedTemporaryTest, AProgramsOwnFileReplacesALinkWhateverItNames) {
    // `home` holds "data.dat"; `away` is a folder elsewhere holding "file".
    using Plant = std::function<void(const QString& home, const QString& away)>;
    const struct {
        const char* what;
        Plant plant;
    } links[] = {
        {"a link to a file elsewhere",
         [](const QString& h, const QString& a) {
             ASSERT_TRUE(QFile::link(a + "/file", h + "/data.dat"));
         }},
        {"a link to a file not there",
         [](const QString& h, const QString& a) {
             ASSERT_TRUE(QFile::link(a + "/new", h + "/data.dat"));
         }},
        {"a link to a folder",
         [](const QString& h, const QString& a) { ASSERT_TRUE(QFile::link(a, h + "/data.dat")); }},
        {"a loop of links",
         [](const QString& h, const QString& a) {
             ASSERT_TRUE(QFile::link(h + "/data.dat", a + "/back"));
             ASSERT_TRUE(QFile::link(a + "/back", h + "/data.dat"));
         }},
    };
    for (const rt::LineWriter::Mode mode : {rt::LineWriter::Output, rt::LineWriter::Append}) {
        for (const auto& l : links) {
            SCOPED_TRACE(std::string(l.what) +
                         (mode == rt::LineWriter::Append ? ", appended" : ""));
            QTemporaryDir home, away;
            put(away.filePath(QStringLiteral("file")), "outside\r\n");
            l.plant(home.path(), away.path());
            const std::string outside = entriesOf(away.path());

            rt::LineWriter writer(home.filePath(QStringLiteral("data.dat")), mode);
            writer.writeLine(QStringLiteral("new"));
            writer.commit();

            const QFileInfo written(home.filePath(QStringLiteral("data.dat")));
            EXPECT_FALSE(written.isSymLink());
            EXPECT_EQ(bytesOf(written.filePath()), "new\r\n");
            EXPECT_EQ(entriesOf(home.path()), "data.dat");
            EXPECT_EQ(entriesOf(away.path()), outside);
            EXPECT_EQ(bytesOf(away.filePath(QStringLiteral("file"))), "outside\r\n");
        }
    }
}

// A file of the program's own written at its name that has other names (hard links) is given a
// new file of its own, appended to or written anew: the file under the other names keeps what it
// held, never the new text.
TEST(PlantedTemporaryTest, AProgramsOwnFileWithOtherNamesIsReplacedNeverWrittenThrough) {
    const struct {
        const char* what;
        QIODevice::OpenMode mode;
    } modes[] = {{"appended", QIODevice::WriteOnly | QIODevice::Append},
                 {"written anew", QIODevice::WriteOnly}};
    for (const auto& m : modes) {
        SCOPED_TRACE(m.what);
        QTemporaryDir home, away;
        const QString log = home.filePath(QStringLiteral("log.txt"));
        const QString other = away.filePath(QStringLiteral("kept.txt"));
        put(other, "kept\r\n");
        ASSERT_EQ(::link(QFile::encodeName(other).constData(), QFile::encodeName(log).constData()),
                  0);

        rt::InPlaceFile file(log);
        ASSERT_TRUE(file.open(m.mode)) << file.errorString().toStdString();
        file.write("new\r\n");
        file.close();

        EXPECT_EQ(bytesOf(log), "new\r\n");
        EXPECT_EQ(bytesOf(other), "kept\r\n");
        struct stat status {};
        ASSERT_EQ(::stat(QFile::encodeName(other).constData(), &status), 0);
        EXPECT_EQ(status.st_nlink, 1u);
        EXPECT_EQ(entriesOf(home.path()), "log.txt");
    }
}

} // namespace
