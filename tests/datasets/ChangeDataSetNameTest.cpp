#include "datasets/TitleLine.h"
#include "frame/ErrorLog.h"
#include "frame/Global.h"
#include "support/ProgramFolderFixture.h"

#include "runtime/DocumentLock.h"
#include "runtime/ReplacingFile.h"
#include "runtime/TextFile.h"

#include <QDir>
#include <QFile>

#include <chrono>
#include <future>
#include <thread>

using ChangeDataSetNameTest = ProgramFolderTest;

namespace {

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

void put(const QString& path, const QByteArray& bytes) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
}

} // namespace

TEST_F(ChangeDataSetNameTest, ReplacesLineTwoOnly) {
    const struct {
        const char* title;
        const char* prefix;
        const char* line2;
    } cases[] = {
        {"Abc", "ABC1", "Abc                           ABC1."},
        {"Sixteen chars ok", "LONGNAME", "Sixteen chars ok              LONGNAME."},
        {"  Site 1 ", " SITE1 ", "Site 1                        SITE1."},
    };
    // The dataset lies outside the program folder; line feeds alone are read too.
    QDir other(tempDir.filePath("elsewhere"));
    ASSERT_TRUE(other.mkpath("."));
    const QString path = other.filePath("SITE1.dat");
    for (const auto& c : cases) {
        put(path, "line 1  \r\nold title      OLD.\r\n\r\nlast\xb5 \n");
        ChangeDataSetName(c.title, c.prefix, path);
        EXPECT_EQ(bytesOf(path), QByteArray("line 1  \r\n") + c.line2 + "\r\n\r\nlast\xb5 \r\n")
            << c.title;
        EXPECT_EQ(QByteArray(c.line2).indexOf(QByteArray(c.prefix).trimmed()), 30) << c.title;
        EXPECT_EQ(other.entryList(QDir::Files | QDir::Hidden), QStringList{"SITE1.dat"});
        EXPECT_FALSE(QFile::exists(ProgDir + "Qwerty.ZZZ"));
    }
    EXPECT_TRUE(prompter.messages().empty());
}

TEST_F(ChangeDataSetNameTest, AFailureLeavesTheFileAndIsLogged) {
    const QString path = DatasetsDir + "ONE.dat";
    put(path, "only one line\r\n");
    ChangeDataSetName("Title", "ONE", path);
    ChangeDataSetName("Title", "GONE", DatasetsDir + "GONE.dat");
    EXPECT_EQ(bytesOf(path), "only one line\r\n");
    EXPECT_FALSE(QFile::exists(DatasetsDir + "GONE.dat"));
    EXPECT_EQ(prompter.messages().size(), 2u);
    EXPECT_TRUE(bytesOf(ErrorLogPath()).contains("Function:  ChangeDataSetName"));
}

// A writer that holds the file (a save, a run's stamp) lands whole before the new title: the
// title goes onto the text it wrote.
TEST_F(ChangeDataSetNameTest, TheTitleGoesOntoTheTextOfAWriterThatHeldTheFile) {
    using namespace std::chrono_literals;
    const QString path = DatasetsDir + "HELD.dat";
    put(path, "line 1\r\nold title      HELD.\r\nold text\r\n");
    std::promise<void> held;
    std::thread save([&] {
        const rt::DocumentLock lock(path);
        held.set_value();
        std::this_thread::sleep_for(50ms);
        rt::LineWriter out(path, rt::LineWriter::Output, rt::ReplacingFile::Link::Followed);
        for (const char* line : {"line 1", "old title      HELD.", "saved text"})
            out.writeLine(line);
        out.commit(lock);
    });
    held.get_future().wait();
    ChangeDataSetName("New", "HELD", path);
    save.join();
    EXPECT_EQ(bytesOf(path), "line 1\r\nNew                           HELD.\r\nsaved text\r\n");
}
