#include "runtime/TextFile.h"
#include "runtime/RuntimeError.h"
#include "support/ErrorNumber.h"
#include "support/FullDisk.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

using namespace rt;

namespace {

class TextFileTest : public ::testing::Test {
protected:
    QString path(const QString& name) const { return dir.filePath(name); }

    QString fixture(const QByteArray& bytes) {
        const QString file = path(QStringLiteral("in.txt"));
        QFile out(file);
        EXPECT_TRUE(out.open(QIODevice::WriteOnly));
        out.write(bytes);
        return file;
    }

    QByteArray bytesOf(const QString& file) {
        QFile in(file);
        EXPECT_TRUE(in.open(QIODevice::ReadOnly));
        return in.readAll();
    }

    QTemporaryDir dir;
};

} // namespace

TEST_F(TextFileTest, ReadsEveryKindOfLineEnd) {
    const struct {
        QByteArray bytes;
        QStringList lines;
    } cases[] = {
        {"a\r\nb\r\n", {"a", "b"}},
        {"a\rb\r", {"a", "b"}},
        {"a\nb\n", {"a", "b"}},
        {"a\r\nb\rc\nd", {"a", "b", "c", "d"}},
        {"a\r\n\r\n\nb", {"a", "", "", "b"}},
        {"a\n\rb", {"a", "", "b"}},
        {"", {}},
        {"\r\n", {""}},
        {"x \t\f\xb5", {QString::fromUtf8("x \t\f\xc2\xb5")}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(readLines(fixture(c.bytes)), c.lines) << c.bytes.data();
}

TEST_F(TextFileTest, ReadingPastTheEndFails) {
    LineReader reader(fixture("only"));
    EXPECT_FALSE(reader.atEnd());
    EXPECT_EQ(reader.readLine(), "only");
    EXPECT_TRUE(reader.atEnd());
    EXPECT_EQ(errorNumberOf([&] { reader.readLine(); }), ErrNo::InputPastEnd);
}

TEST_F(TextFileTest, MissingFiles) {
    EXPECT_EQ(errorNumberOf([&] { readLines(path("missing.txt")); }), ErrNo::FileNotFound);
    EXPECT_EQ(errorNumberOf([&] { LineReader r(path("missing.txt")); }), ErrNo::FileNotFound);
    EXPECT_EQ(errorNumberOf([&] { readText(path("no/such.txt")); }), ErrNo::PathNotFound);
}

TEST_F(TextFileTest, ReadsTheWholeTextWithItsLineEnds) {
    EXPECT_EQ(readText(fixture("a\r\nb\xb5")), QString::fromUtf8("a\r\nb\xc2\xb5"));
}

TEST_F(TextFileTest, WritesLatin1WithCrLf) {
    const QString file = path("out.dat");
    LineWriter writer(file, LineWriter::Output);
    writer.write(QString::fromUtf8("5 \xc2\xb5g"));
    writer.writeLine(QStringLiteral("|"));
    writer.writeLine();
    writer.writeLine(QString::fromUtf8("\xe2\x82\xac"));
    writer.close();
    EXPECT_EQ(bytesOf(file), QByteArray("5 \xb5g|\r\n\r\n?\r\n"));
}

TEST_F(TextFileTest, OutputReplacesTheOldFileOnlyWhenCommitted) {
    const QString file = fixture("old\r\n");
    {
        LineWriter writer(file, LineWriter::Output);
        writer.writeLine(QStringLiteral("partial"));
    }
    EXPECT_EQ(bytesOf(file), QByteArray("old\r\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"in.txt"});

    LineWriter writer(file, LineWriter::Output);
    writer.writeLine(QStringLiteral("new"));
    writer.commit();
    EXPECT_EQ(bytesOf(file), QByteArray("new\r\n"));
}

// The last of the file reaches the disk only at commit; a full disk then cuts it short, and
// that file must not take the old one's place.
TEST_F(TextFileTest, AFileAFullDiskCutsShortIsNotPutInPlace) {
    const QString file = fixture("old\r\n");
    LineWriter writer(file, LineWriter::Output);
    writer.writeLine(QString(100, u'x'));
    {
        const FullDisk full(16);
        EXPECT_EQ(errorNumberOf([&] { writer.commit(); }), ErrNo::PathFileAccess);
    }
    EXPECT_EQ(bytesOf(file), QByteArray("old\r\n"));
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList{"in.txt"});
}

TEST_F(TextFileTest, AppendAddsToTheFileOrCreatesIt) {
    const QString file = path("log.txt");
    for (const char* entry : {"one", "two"}) {
        LineWriter writer(file, LineWriter::Append);
        writer.writeLine(QString::fromLatin1(entry));
    }
    EXPECT_EQ(bytesOf(file), QByteArray("one\r\ntwo\r\n"));
}

TEST_F(TextFileTest, WriterFailuresAreReported) {
    EXPECT_EQ(errorNumberOf([&] { LineWriter w(path("no/such.dat"), LineWriter::Output); }),
              ErrNo::PathNotFound);
    EXPECT_EQ(errorNumberOf([&] { LineWriter w(path("no/such.dat"), LineWriter::Append); }),
              ErrNo::PathNotFound);
    EXPECT_EQ(errorNumberOf([&] { LineWriter w(dir.path(), LineWriter::Output); }),
              ErrNo::PathFileAccess);
}

TEST_F(TextFileTest, NamesAreFoundWithoutRegardToCase) {
    fixture("line\r\n");
    EXPECT_EQ(readLines(path("IN.TXT")), QStringList{"line"});

    LineWriter writer(path("In.Txt"), LineWriter::Output);
    writer.writeLine(QStringLiteral("replaced"));
    writer.commit();
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList{"in.txt"});
    EXPECT_EQ(bytesOf(path("in.txt")), QByteArray("replaced\r\n"));
}
