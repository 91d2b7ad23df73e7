#include "frame/ErrorLog.h"
#include "frame/ExecCmd.h"
#include "frame/Global.h"
#include "frame/RunRecord.h"
#include "runtime/TextFile.h"
#include "star/FileFormatDialogs.h"
#include "star/NewStarSpreadForm.h"
#include "star/StarFileDialogs.h"
#include "star/StarWindowFixture.h"
#include "star/core/StarNames.h"
#include "support/FileBytes.h"

#include <QFile>
#include <QFileInfo>

#include <functional>

using namespace startest;
using Kind = ScriptedPrompter::Kind;

namespace {

class ProgramFileWritersTest : public StarWindowTest {
protected:
    void SetUp() override {
        StarWindowTest::SetUp();
        installPrograms();
        ASSERT_TRUE(QFile::copy(fixture("site.str"), StarDir + "/site.str"));
    }

    // Runs a program of the Star folder there, as the STAR tool does; its exit code, or -1
    // when it did not end normally.
    static int run(const char* program, const QStringList& arguments) {
        const ExecResult r = ExecCmd(StarDir + "/" + program, arguments, StarDir);
        return r.ending == ExecResult::Ending::Exited ? r.exitCode : -1;
    }

    // Whether a message refused `file` as one of the program folder's own; a hidden name (a run
    // record's) the tool's name checks refuse first.
    bool refusedInAMessage(const QString& file) const {
        const auto messages = prompter.of(Kind::Message);
        return std::any_of(messages.begin(), messages.end(), [&](const auto& m) {
            return (m.title == "Reserved Name" &&
                    m.text.contains(QFileInfo(file).absoluteFilePath() +
                                    " names one of the program folder's own files")) ||
                   (QFileInfo(file).fileName().startsWith('.') &&
                    m.text.contains(starnames::TooManyAfterPeriod));
        });
    }
};

// The converter run as the reproducer of a wind file written over the database: it ended well and
// left wind text where the next start found no database.
TEST_F(ProgramFileWritersTest, TheConverterWritesNoWindFileOverTheDatabase) {
    QFile::rename(StarDir + "/site.str", StarDir + "/JUNE90.Str");
    const QByteArray database = bytesOf(DataDir + "Data.db");
    EXPECT_EQ(run("airpick", {"JUNE90.Str", "../Data/Data.db", "Log.Txt"}), 1);
    EXPECT_EQ(bytesOf(DataDir + "Data.db"), database);
    EXPECT_EQ(rt::readLines(StarDir + "/Log.Txt"),
              QStringList{"The wind file ../Data/Data.db names one of the program folder's own "
                          "files, which the program reads and writes itself; nothing was "
                          "written."});
    // Nor as the database's journal, which the database would take for its own and throw away.
    EXPECT_EQ(run("airpick", {"JUNE90.Str", "../Data/Data.db-journal", "Log.Txt"}), 1);
    EXPECT_FALSE(QFile::exists(DataDir + "Data.db-journal"));
    // Its own log is the one kept file it writes.
    EXPECT_EQ(run("airpick", {"JUNE90.Str", "june90.wnd", "Log.Txt"}), 0);
    EXPECT_EQ(rt::readLines(StarDir + "/Log.Txt"),
              QStringList{"Wind file june90.wnd written from STAR file JUNE90.Str."});
    // A log that is the STAR or the wind file would take its place.
    const QByteArray wind = bytesOf(StarDir + "/june90.wnd");
    EXPECT_EQ(run("airpick", {"JUNE90.Str", "june90.wnd", "June90.wnd"}), 2);
    EXPECT_EQ(run("airpick", {"JUNE90.Str", "other.wnd", "JUNE90.Str"}), 2);
    EXPECT_EQ(bytesOf(StarDir + "/june90.wnd"), wind);
    EXPECT_FALSE(QFile::exists(StarDir + "/other.wnd"));
}

// Every command and program that writes a file the user names refuses each of the program
// folder's own files before it writes anything.
TEST_F(ProgramFileWritersTest, NoWriterWritesTheProgramFoldersOwnFiles) {
    const QString logToday = ErrorLogPath();
    const QString kept[] = {DataDir + "Data.db",
                            ProgDir + "Config.Me",
                            logToday,
                            ProgDir + "Error.Log",
                            StarDir + "/Log.Txt",
                            ProgDir + "HelpContents.txt",
                            StarDir + "/HelpMeth.TXT",
                            runRecordPath("TORIX"),
                            StarDir + "/statnam2.dat",
                            ProgDir + "Input.Dat",
                            OutputDir + "..TORIX.run.0123abcd.saving",
                            OutputDir + ".TORIX.SUM.1x2y3z.kept"};
    for (const QString& file : kept)
        if (!QFile::exists(file)) writeLines(file, {"kept by the program"});

    NewStarGlobal state;
    CalcInfoValues values = tinySigmaA(state, false);
    const struct {
        const char* writer;
        // Tries to write `file`; true when it was refused.
        std::function<bool(const QString& file)> write;
        // The converter writes its own log.
        bool writesConverterLog = false;
        // Opens the window that writes (and fills the database's view table).
        std::function<void()> open = {};
    } writers[] = {
        {"the converter's wind file",
         [&](const QString& file) {
             // Its own log as the wind file is refused as the log's twin.
             const int code = run("airpick", {"site.str", file, "Log.Txt"});
             return code == 1 || code == 2;
         }},
        {"the converter's log",
         [&](const QString& file) {
             return run("airpick", {"site.str", "out.wnd", file}) == 2;
         },
         true},
        {"the generator's output",
         [&](const QString& file) {
             return run("Orvanta", {file, "RUN.NWO", "JUNE.Y", "out.str"}) == 2;
         }},
        {"the generator's STAR file",
         [&](const QString& file) {
             return run("Orvanta", {"out.txt", "RUN.NWO", "JUNE.Y", file}) == 2;
         }},
        {"Create Wind File",
         [&](const QString& file) {
             prompter.fileNames = {StarDir + "/site.str", file};
             click(openTool(), "Command3D2");
             return refusedInAMessage(file);
         }},
        {"Save STAR Data",
         [&](const QString& file) {
             prompter.fileNames = {file};
             prompter.answers = {MsgResult::OK, MsgResult::Yes}; // then no name, and give up
             SaveStarData(state);
             return refusedInAMessage(file);
         }},
        {"Save File Format",
         [&](const QString& file) {
             prompter.fileNames = {file};
             SaveFileFormat(values, state);
             return refusedInAMessage(file);
         }},
        {"the distribution view's spreadsheet",
         [&](const QString& file) {
             prompter.fileNames = {file};
             click(window<NewStarSpreadNCDCForm>(), "SaveButt");
             return refusedInAMessage(file);
         },
         false, [&] { form().LoadNewStarSpreadNCDCForm(); }},
    };
    for (const auto& w : writers)
        for (const QString& file : kept) {
            if (w.writesConverterLog && file == StarDir + "/Log.Txt") continue;
            SCOPED_TRACE(std::string(w.writer) + ", " + file.toStdString());
            prompter.requests.clear();
            if (w.open) w.open();
            const QByteArray before = bytesOf(file);
            EXPECT_TRUE(w.write(file));
            EXPECT_EQ(bytesOf(file), before);
        }
    EXPECT_FALSE(QFile::exists(StarDir + "/out.wnd"));
    EXPECT_FALSE(QFile::exists(StarDir + "/out.str"));
    EXPECT_FALSE(QFile::exists(StarDir + "/out.txt"));
}

} // namespace
