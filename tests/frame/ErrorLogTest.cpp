#include "frame/ErrorLog.h"
#include "frame/Global.h"
#include "support/FullDisk.h"
#include "support/ProgramFolderFixture.h"

#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <functional>
#include <unistd.h>

namespace {

QByteArray readAll(const QString& path) {
    QFile f(path);
    return f.open(QIODevice::ReadOnly) ? f.readAll() : QByteArray();
}

class ErrorLogTest : public ProgramFolderTest {};

TEST_F(ErrorLogTest, TwoEntriesOnOneDayAppendToOneFile) {
    const QString path = ProgDir + "20260305ErrorLog.txt";
    EXPECT_EQ(ErrorLogPath(), path);

    Err.Number = 53;
    Err.Description = "File not found";
    LogError("OKBut_Click", "SelectDataForm");
    fixedNow = fixedNow.addSecs(3600 * 8); // 10:07:09 PM, same day
    Err.Number = 5;
    Err.Description = "";
    LogError("TorixTB_ButtonClick", "MainForm");

    EXPECT_EQ(readAll(path), QByteArray("3/5/2026 2:07:09 PM\r\n"
                                        "Number: 53\r\n"
                                        "Description:  File not found\r\n"
                                        "Function:  OKBut_Click\r\n"
                                        "Module:  SelectDataForm\r\n"
                                        "\r\n"
                                        "3/5/2026 10:07:09 PM\r\n"
                                        "Number: 5\r\n"
                                        "Description:  \r\n"
                                        "Function:  TorixTB_ButtonClick\r\n"
                                        "Module:  MainForm\r\n"
                                        "\r\n"));

    const auto shown = prompter.of(ScriptedPrompter::Kind::Message);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, "An error occurred and was logged in file: " + path +
                                 ".  Please contact the ZVA MORVELT Representative for more "
                                 "information.");
    EXPECT_EQ(shown[0].title, "TORIX30");
    EXPECT_EQ(shown[0].icon, MsgIcon::Critical);
    EXPECT_EQ(shown[0].buttons, MsgButtons::OKOnly);
    EXPECT_EQ(Err.Number, 0);
    EXPECT_TRUE(Err.Description.isEmpty());
}

TEST_F(ErrorLogTest, NextDayStartsANewFile) {
    Err.Number = 1;
    LogError("A", "B");
    fixedNow = fixedNow.addDays(1);
    Err.Number = 2;
    LogError("A", "B");
    EXPECT_TRUE(QFile::exists(ProgDir + "20260305ErrorLog.txt"));
    EXPECT_TRUE(
        readAll(ProgDir + "20260306ErrorLog.txt").startsWith("3/6/2026 2:07:09 PM\r\nNumber: 2"));
}

// The message never claims an entry was logged that was not: it says so, with the failure, which
// the user alone now learns of, and why the log did not take it.
TEST_F(ErrorLogTest, AnEntryTheLogCannotTakeGoesToStandardErrorAndTheMessageSaysSo) {
    const QString missing = ProgDir + "missing-folder";
    formFolderPaths(missing);
    Err.Number = 75;
    Err.Description = "Path/File access error";
    testing::internal::CaptureStderr();
    LogError("SaveDataInfo", "DataInfoForm");
    const std::string written = testing::internal::GetCapturedStderr();
    EXPECT_NE(written.find("Number: 75\r\n"), std::string::npos) << written;
    EXPECT_NE(written.find("Function:  SaveDataInfo\r\nModule:  DataInfoForm"), std::string::npos);
    EXPECT_EQ(prompter.messages(),
              std::vector<QString>{"An error occurred and could not be logged in file: " +
                                   ErrorLogPath() + " (the folder " + missing +
                                   " does not exist).  The error was: Path/File access error "
                                   "(number 75).  Please contact the ZVA MORVELT Representative "
                                   "for more information."});
    EXPECT_EQ(prompter.requests[0].icon, MsgIcon::Critical);
    EXPECT_EQ(Err.Number, 0);

    // Without a message of its own, the caller learns why.
    Err.Number = 75;
    testing::internal::CaptureStderr();
    EXPECT_EQ(appendErrorEntry("SaveData", "Globals"), "the folder " + missing + " does not exist");
    testing::internal::GetCapturedStderr();
    EXPECT_EQ(prompter.messages().size(), 1u);
    EXPECT_EQ(Err.Number, 0);
}

// A full disk takes only the start of an entry: that part is cut off again and the whole entry
// goes to standard error.
TEST_F(ErrorLogTest, AnEntryAFullDiskCutsShortLeavesTheLogAsItWas) {
    const QByteArray earlier(200, 'e');
    {
        QFile log(ErrorLogPath());
        ASSERT_TRUE(log.open(QIODevice::WriteOnly));
        log.write(earlier);
    }
    Err.Number = 75;
    testing::internal::CaptureStderr();
    {
        const FullDisk full(256);
        LogError("SaveDataInfo", "DataInfoForm");
    }
    const std::string written = testing::internal::GetCapturedStderr();
    EXPECT_NE(written.find("Function:  SaveDataInfo\r\nModule:  DataInfoForm\r\n\r\n"),
              std::string::npos)
        << written;
    EXPECT_EQ(readAll(ErrorLogPath()), earlier);
    ASSERT_EQ(prompter.messages().size(), 1u);
    EXPECT_TRUE(prompter.messages()[0].startsWith("An error occurred and could not be logged in "
                                                  "file: " +
                                                  ErrorLogPath() + " ("))
        << prompter.messages()[0].toStdString();
}

// A link at the day's log, to a file elsewhere or to none, or a file elsewhere that has the log's
// name too (a hard link), is replaced by the log: the entry never lands in the file elsewhere.
TEST_F(ErrorLogTest, ALinkAtTheLogIsReplacedNeverAppendedThrough) {
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.filePath("other.txt");
    const auto symbolic = [&] { return QFile::link(outside, ErrorLogPath()); };
    const auto hard = [&] {
        return ::link(QFile::encodeName(outside).constData(),
                      QFile::encodeName(ErrorLogPath()).constData()) == 0;
    };
    const struct {
        const char* what;
        bool outsideExists;
        std::function<bool()> plant;
    } cases[] = {{"a link to a file elsewhere", true, symbolic},
                 {"a link to no file elsewhere", false, symbolic},
                 {"a file elsewhere of the log's name too", true, hard}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(ErrorLogPath());
        QFile::remove(outside);
        if (c.outsideExists) {
            QFile other(outside);
            ASSERT_TRUE(other.open(QIODevice::WriteOnly));
            other.write("other\r\n");
        }
        ASSERT_TRUE(c.plant());
        Err.Number = 75;
        LogError("SaveDataInfo", "DataInfoForm");

        EXPECT_FALSE(QFileInfo(ErrorLogPath()).isSymLink());
        EXPECT_TRUE(readAll(ErrorLogPath()).contains("Function:  SaveDataInfo\r\n"));
        EXPECT_FALSE(readAll(ErrorLogPath()).contains("other"));
        EXPECT_EQ(readAll(outside), c.outsideExists ? "other\r\n" : "");
        EXPECT_EQ(QFile::exists(outside), c.outsideExists);
    }
}

TEST_F(ErrorLogTest, HandledLogsTheFailureAndReturnsTheEmptyResult) {
    const QString text = handled("ChangeDataSetName", "Globals", []() -> QString {
        throw RuntimeError(ErrNo::FileNotFound, "File not found");
    });
    const int number = handled("GetCount", "Misc", []() -> int { throw std::runtime_error("x"); });
    const bool ok = handled("Works", "Misc", [] { return true; });

    EXPECT_TRUE(text.isEmpty());
    EXPECT_EQ(number, 0);
    EXPECT_TRUE(ok);
    const QByteArray log = readAll(ErrorLogPath());
    EXPECT_TRUE(log.contains("Number: 53\r\nDescription:  File not found\r\n"
                             "Function:  ChangeDataSetName\r\nModule:  Globals\r\n"));
    EXPECT_TRUE(log.contains("Function:  GetCount\r\nModule:  Misc\r\n"));
    EXPECT_EQ(prompter.messages().size(), 2u);
}

} // namespace
