#include "runtime/RuntimeError.h"
#include "runtime/TextFile.h"
#include "support/FileBytes.h"
#include "support/ReadOnlyFolder.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cerrno>
#include <cstring>
#include <functional>
#include <optional>
#include <string>
#include <sys/stat.h>
#include <unistd.h>

// Every refusal of the writers names the file and why, keeps the classic error number and
// changes nothing, on the user's documents (links followed), the program's own files and the
// logs written in place.

namespace {

using Link = rt::ReplacingFile::Link;

// Everything in `folder`, hidden entries included, links shown with what they name and files
// with their bytes.
std::string stateOf(const QString& folder) {
    std::string state;
    const QDir dir(folder);
    for (const QFileInfo& entry : dir.entryInfoList(
             QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name)) {
        state += entry.fileName().toStdString();
        if (entry.isSymLink())
            state += " -> " + entry.symLinkTarget().toStdString();
        else if (entry.isFile())
            state += " = " + bytesOf(entry.filePath()).toStdString();
        state += "; ";
    }
    return state;
}

struct Refusal {
    int number;
    QString description;
};

// What writing "new" to `path` as the writer of `mode` and `link` throws.
std::optional<Refusal> refusalOf(const QString& path, rt::LineWriter::Mode mode, Link link) {
    try {
        rt::LineWriter writer(path, mode, link);
        writer.writeLine(QStringLiteral("new"));
        writer.commit();
    } catch (const RuntimeError& e) {
        return Refusal{e.number(), e.description()};
    }
    return std::nullopt;
}

void linkTo(const QString& target, const QString& link) {
    ASSERT_TRUE(QFile::link(target, link)) << link.toStdString();
}

TEST(WriteRefusalTest, EachRefusalNamesTheFileAndWhyAndChangesNothing) {
    // `home` holds the file written, "data.dat", unless the case names another; `away` is a
    // folder elsewhere. The reason is told from the folders' real paths.
    using Plant = std::function<QString(const QString& home, const QString& away)>;
    using Reason = std::function<QString(const QString& home, const QString& away)>;
    const auto data = [](const QString& home) { return home + "/data.dat"; };
    const auto readOnly = [](const QString& file) {
        put(file, "old\r\n");
        QFile::setPermissions(file, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    };
    const auto fifo = [](const QString& path) {
        EXPECT_EQ(::mkfifo(QFile::encodeName(path).constData(), 0666), 0);
    };
    const auto Output = rt::LineWriter::Output;
    const auto Append = rt::LineWriter::Append;
    const struct {
        const char* what;
        rt::LineWriter::Mode mode;
        Link link;
        Plant plant;
        Reason reason;
        int number = ErrNo::PathFileAccess;
    } cases[] = {
        {"a loop of links", Output, Link::Followed,
         [&](const QString& h, const QString& a) {
             linkTo(data(h), a + "/back");
             linkTo(a + "/back", data(h));
             return data(h);
         },
         [](const QString&, const QString&) { return "its links lead round in a loop"; }},
        {"more than 40 links", Output, Link::Followed,
         [&](const QString& h, const QString& a) {
             put(a + "/file", "old\r\n");
             QString next = a + "/file";
             for (int i = 40; i >= 1; --i) {
                 const QString link = a + "/link" + QString::number(i);
                 linkTo(next, link);
                 next = link;
             }
             linkTo(next, data(h));
             return data(h);
         },
         [](const QString&, const QString&) { return "it leads through more than 40 links"; }},
        {"a link to a folder", Output, Link::Followed,
         [&](const QString& h, const QString& a) {
             QDir().mkpath(a + "/folder");
             linkTo(a + "/folder", data(h));
             return data(h);
         },
         [](const QString&, const QString& a) {
             return "it links to " + a + "/folder, which is a folder";
         }},
        {"a folder", Output, Link::Replaced,
         [&](const QString& h, const QString&) {
             QDir().mkpath(data(h));
             return data(h);
         },
         [](const QString&, const QString&) { return "it is a folder"; }},
        {"a folder, appended to", Append, Link::Replaced,
         [&](const QString& h, const QString&) {
             QDir().mkpath(data(h));
             return data(h);
         },
         [](const QString&, const QString&) { return "it is a folder"; }},
        {"/dev/null", Output, Link::Replaced,
         [](const QString&, const QString&) { return QStringLiteral("/dev/null"); },
         [](const QString&, const QString&) { return "it is a device"; }},
        {"a link to a fifo", Output, Link::Followed,
         [&](const QString& h, const QString& a) {
             fifo(a + "/fifo");
             linkTo(a + "/fifo", data(h));
             return data(h);
         },
         [](const QString&, const QString& a) {
             return "it links to " + a + "/fifo, which is a named pipe (fifo)";
         }},
        {"a fifo, appended to", Append, Link::Replaced,
         [&](const QString& h, const QString&) {
             fifo(data(h));
             return data(h);
         },
         [](const QString&, const QString&) { return "it is a named pipe (fifo)"; }},
        {"a missing folder", Output, Link::Replaced,
         [](const QString& h, const QString&) { return h + "/missing/data.dat"; },
         [](const QString& h, const QString&) {
             return "the folder " + h + "/missing does not exist";
         },
         ErrNo::PathNotFound},
        {"a missing folder, appended to", Append, Link::Replaced,
         [](const QString& h, const QString&) { return h + "/missing/data.dat"; },
         [](const QString& h, const QString&) {
             return "the folder " + h + "/missing does not exist";
         },
         ErrNo::PathNotFound},
        {"a link into a missing folder", Output, Link::Followed,
         [&](const QString& h, const QString& a) {
             linkTo(a + "/missing/file", data(h));
             return data(h);
         },
         [](const QString&, const QString& a) {
             return "it links into the folder " + a + "/missing, which does not exist";
         }},
        {"a read-only file", Output, Link::Replaced,
         [&](const QString& h, const QString&) {
             readOnly(data(h));
             return data(h);
         },
         [](const QString&, const QString&) { return "it is read-only"; }},
        {"a read-only file, appended to", Append, Link::Replaced,
         [&](const QString& h, const QString&) {
             readOnly(data(h));
             return data(h);
         },
         [](const QString&, const QString&) { return "it is read-only"; }},
        {"a link to a read-only file", Output, Link::Followed,
         [&](const QString& h, const QString& a) {
             readOnly(a + "/file");
             linkTo(a + "/file", data(h));
             return data(h);
         },
         [](const QString&, const QString& a) {
             return "it links to " + a + "/file, which is read-only";
         }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QTemporaryDir homeDir, awayDir;
        const QString home = QFileInfo(homeDir.path()).canonicalFilePath();
        const QString away = QFileInfo(awayDir.path()).canonicalFilePath();
        const QString path = c.plant(home, away);
        const std::string before[] = {stateOf(home), stateOf(away)};

        const std::optional<Refusal> refusal = refusalOf(path, c.mode, c.link);

        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->number, c.number);
        EXPECT_EQ(refusal->description.toStdString(),
                  (path + " cannot be written: " + c.reason(home, away)).toStdString());
        EXPECT_EQ(stateOf(home), before[0]);
        EXPECT_EQ(stateOf(away), before[1]);
    }
}

// A folder that takes no new file is named with what the system says, or with its mark.
TEST(WriteRefusalTest, AReadOnlyFolderIsNamedWithTheSystemsReasonOrItsMark) {
    QTemporaryDir dir;
    const QString folder = QFileInfo(dir.path()).canonicalFilePath();
    put(folder + "/data.dat", "old\r\n");
    const ReadOnlyFolder locked(folder);
    if (!locked.isActive()) GTEST_SKIP() << "the folder cannot be made read-only here";
    // Permissions stop a user; root is stopped by the folder's immutable mark.
    const QString why = ::geteuid() == 0 ? "its folder " + folder + " is marked immutable"
                                         : "the folder " + folder + " takes no new file: " +
                                               QString::fromLocal8Bit(std::strerror(EACCES));
    for (const Link link : {Link::Replaced, Link::Followed}) {
        const std::optional<Refusal> refusal =
            refusalOf(folder + "/data.dat", rt::LineWriter::Output, link);
        ASSERT_TRUE(refusal);
        EXPECT_EQ(refusal->number, ErrNo::PathFileAccess);
        EXPECT_EQ(refusal->description, folder + "/data.dat cannot be written: " + why);
    }
    EXPECT_EQ(stateOf(folder), "data.dat = old\r\n; ");
}

} // namespace
