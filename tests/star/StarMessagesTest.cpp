#include "frame/Global.h"
#include "runtime/TextFile.h"
#include "star/FileFormatDialogs.h"
#include "star/NewStarScan2Form.h"
#include "star/NewStarScanForm.h"
#include "star/NewStarSpreadForm.h"
#include "star/StarFileDialogs.h"
#include "star/StarWindowFixture.h"
#include "support/FileMark.h"
#include "support/FullDisk.h"
#include "support/ReadOnlyFolder.h"

#include <QDir>
#include <QFile>
#include <QPlainTextEdit>
#include <QRadioButton>

#include <functional>

#include <unistd.h>

using namespace startest;

namespace {

class StarMessagesTest : public StarWindowTest {
protected:
    // The messages shown, each as its title, a bar and its text.
    std::vector<QString> shown() const {
        std::vector<QString> found;
        for (const auto& r : prompter.of(ScriptedPrompter::Kind::Message))
            found.push_back(r.title + " | " + r.text);
        return found;
    }
    // Display File in the hourly data window under the given layout and boxes.
    void displayFile(const char* layout, const QString& file, const QString& delimiter,
                     const QString& fields) {
        NewStarCalcInfoForm* hourly = openHourly("SigmaAbutt", file);
        click(hourly, layout);
        child<QLineEdit>(hourly, "Delimittext")->setText(delimiter);
        child<QLineEdit>(hourly, "FieldsText")->setText(fields);
        click(hourly, "Check3D1");
    }
    NewStarSpreadForm* frequencyView() {
        form().LoadNewStarSpreadNCDCForm();
        return window<NewStarSpreadNCDCForm>();
    }
    void saveSpreadsheet(const QString& name, MsgResult answer = MsgResult::Yes) {
        NewStarSpreadForm* view = frequencyView();
        prompter.fileNames = {name};
        prompter.answers = {answer};
        click(view, "SaveButt");
    }
    void convert(const QString& star, const QString& wind) {
        NewStarMAINForm* tool = openTool();
        prompter.fileNames = {star, wind};
        click(tool, "Command3D2");
    }
};

TEST_F(StarMessagesTest, EveryRefusalOfTheToolsWindows) {
    const QString dotted = inTemp("met.backup");
    QDir().mkpath(dotted);
    writeLines(dotted + "/june.y", {"95  6  1  1"});
    writeLines(inTemp("two.y"), {"1,2,3", "4,5,6", "7,8,9", "10,11,12"});
    writeLines(inTemp("three.y"), {"a", "b", "c"});
    writeLines(StarDir + "/site.str", rt::readLines(fixture("site.str")));
    writeLines(inTemp("exists.csv"), {"old"});
    const QString getAborted = "Error | Get Meteorological File Procedure Aborted.\r";
    const QString saveAborted = "Error | Save SpreadSheet Procedure Aborted.\r";
    const QString windAborted = "Error | Create Wnd File Procedure Aborted.\r";

    const struct {
        const char* what;
        std::function<void()> act;
        std::vector<QString> messages;
    } cases[] = {
        {"a blank met file name",
         [&] {
             prompter.fileNames = {"  "};
             openTool()->GetMetFileInfo();
         },
         {"Information | Get Meteorological File Procedure Aborted.\rNo File Selected.\r"
          "A Meteorological File Must be Selected Before Continuing."}},
        {"a period in a folder name passes",
         [&] {
             prompter.fileNames = {dotted + "/june.y"};
             EXPECT_TRUE(openTool()->GetMetFileInfo());
             EXPECT_EQ(NewStar.MetFileName, dotted + "/june.y");
         },
         {}},
        {"five characters after the period",
         [&] {
             prompter.fileNames = {inTemp("june.backup")};
             openTool()->GetMetFileInfo();
         },
         {getAborted + "File Name Has Too Many Characters After the Period"}},
        {"nothing before the period",
         [&] {
             prompter.fileNames = {inTemp(".y")};
             openTool()->GetMetFileInfo();
         },
         {getAborted + "File Name Has no Characters Before Period"}},
        {"a star first",
         [&] {
             prompter.fileNames = {inTemp("*june.y")};
             openTool()->GetMetFileInfo();
         },
         {getAborted + "Illegal File Name."}},
        {"no such met file",
         [&] {
             prompter.fileNames = {inTemp("none.y")};
             openTool()->GetMetFileInfo();
         },
         {getAborted + "File Selected Does not Exist."}},
        {"Display File without a delimiter",
         [&] { displayFile("CommaOpt", inTemp("two.y"), "", "3"); },
         {"Error | No Delimeter Entered -- Read Procedure Aborted"}},
        {"Display File with a blank delimiter",
         [&] { displayFile("CommaOpt", inTemp("two.y"), " ", "3"); },
         {"Error | No Delimeter Entered -- Read Procedure Aborted"}},
        {"Display File without a field count",
         [&] { displayFile("CommaOpt", inTemp("two.y"), ",", ""); },
         {"Error | No Number of Fields Entered -- Read Procedure Aborted"}},
        {"Display File with two delimiters for four fields",
         [&] { displayFile("CommaOpt", inTemp("two.y"), ",", "4"); },
         {"Error | Found  3 Fields\rDoes Not Match Number of Fields Specified\rFile Read Aborted"}},
        {"Display File on three lines",
         [&] { displayFile("ColOPt", inTemp("three.y"), "", ""); },
         {"Error | File Has Less Than 4 Lines\r4 Lines are needed to do this operation\r"
          "Scan file Procedure Aborted"}},
        {"the column picker with an empty selection",
         [&] {
             displayFile("ColOPt", fixture("site.y"), "", "");
             auto* picker = window<NewStarScanForm>();
             child<QRadioButton>(picker, "Yearopt")->click();
         },
         {"Error | Start value larger than End value\rNo Data Saved"}},
        {"the column picker without a parameter",
         [&] {
             displayFile("ColOPt", fixture("site.y"), "", "");
             auto* picker = window<NewStarScanForm>();
             child<QPlainTextEdit>(picker, "DataText")->selectAll();
             picker->SaveButt_Click();
         },
         {"Error | Values not saved no parameter selected"}},
        {"the field picker without a column",
         [&] { NewStarScan2Form().SaveButt_Click(); },
         {"Error | Values not saved no column selected"}},
        {"the field picker without a parameter",
         [&] {
             displayFile("CommaOpt", inTemp("two.y"), ",", "3");
             click(window<NewStarScan2Form>(), "Savebutt");
         },
         {"Error | Values not saved no parameter selected"}},
        {"a spreadsheet name with five characters after the period",
         [&] { saveSpreadsheet(inTemp("book.backup")); },
         {saveAborted + "File Name Has Too Many Characters After the Period"}},
        {"a spreadsheet name beginning with its period",
         [&] { saveSpreadsheet(inTemp(".csv")); },
         {saveAborted + "File Name Has no Characters Before Period"}},
        {"a spreadsheet name beginning with a star",
         [&] { saveSpreadsheet(inTemp("*x")); },
         {saveAborted + "Illegal File Name."}},
        {"a spreadsheet that exists, not to be overwritten",
         [&] { saveSpreadsheet(inTemp("exists"), MsgResult::No); },
         {"File Exists | " + inTemp("exists.csv") + " Exists OverWrite?",
          "Information | Save SpreadSheet Procedure Aborted."}},
        {"a spreadsheet that cannot be written",
         [&] { saveSpreadsheet(inTemp("nofolder/book.csv")); },
         {saveAborted + "File Could Not Be Written."}},
        {"no such STAR file",
         [&] { convert(StarDir + "/none.str", ""); },
         {windAborted + "File Selected Does not Exist."}},
        {"a wind file name with five characters after the period",
         [&] { convert(StarDir + "/site.str", StarDir + "/out.winds"); },
         {windAborted + "File Name Has Too Many Characters After the Period"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        prompter.requests.clear();
        c.act();
        EXPECT_EQ(joined(shown()), joined(c.messages));
        for (const auto& r : prompter.of(ScriptedPrompter::Kind::Message)) {
            if (r.title == "Error") {
                EXPECT_EQ(r.icon, MsgIcon::Exclamation);
            }
        }
        form().registry().releaseAll();
        NewStar = NewStarGlobal{};
    }
}

// The spreadsheet and the converter's wind file, on a folder that takes no new file and on a
// full disk: each says so and the file of the same name stays as it was.
TEST_F(StarMessagesTest, ASpreadsheetOrWindFileThatCannotBeWrittenKeepsTheOldOne) {
    installPrograms();
    writeLines(StarDir + "/site.str", rt::readLines(fixture("site.str")));
    QDir().mkpath(inTemp("locked"));
    const QString book = inTemp("locked/book.csv");
    writeLines(book, {"old"});
    writeLines(StarDir + "/OUT.Wnd", {"old"});
    for (const bool fullDisk : {false, true}) {
        SCOPED_TRACE(fullDisk ? "full disk" : "read-only folder");
        prompter.requests.clear();
        {
            std::optional<ReadOnlyFolder> locked;
            std::optional<FullDisk> full;
            if (fullDisk) {
                full.emplace(16);
            } else {
                locked.emplace(inTemp("locked"));
                if (!locked->isActive()) {
                    GTEST_SKIP() << "the folder cannot be made read-only here";
                }
            }
            saveSpreadsheet(book);
            if (locked) locked.emplace(StarDir);
            convert(StarDir + "/site.str", StarDir + "/OUT.Wnd");
        }
        // A user is stopped by the folders' permissions as the save and the converter write, the
        // converter's log among them; root by their immutable mark, named before anything is
        // asked or the converter runs.
        const bool marked = !fullDisk && ::geteuid() == 0;
        const std::vector<QString> notSaved =
            marked
                ? std::vector<QString>{"Error | Save SpreadSheet Procedure Aborted.\rThe "
                                       "spreadsheet file " +
                                       book + " cannot be written: its folder " + inTemp("locked") +
                                       " is marked immutable.\rAsk the system's "
                                       "administrator to lift the mark, or choose another "
                                       "folder."}
                : std::vector<QString>{"File Exists | " + book + " Exists OverWrite?",
                                       "Error | Save SpreadSheet Procedure Aborted.\rFile "
                                       "Could Not Be Written."};
        const QString notConverted =
            marked ? "The converter's log " + StarDir + "/Log.Txt cannot be written: its folder " +
                         StarDir +
                         " is marked immutable.\rAsk the system's administrator to lift the "
                         "mark, then create the wind file again."
                   : "Wind File OUT.Wnd Not Created\rThe converter's log " + StarDir +
                         "/Log.Txt was not written.";
        std::vector<QString> said = notSaved;
        said.push_back("Error | Create Wnd File Procedure Aborted.\r" + notConverted);
        EXPECT_EQ(joined(shown()), joined(said));
        EXPECT_EQ(rt::readLines(book), QStringList{"old"});
        EXPECT_EQ(rt::readLines(StarDir + "/OUT.Wnd"), QStringList{"old"});
    }
}

// The STAR file, the file-format file and the spreadsheet name a mark on the file or its folder
// with what to do before they ask to overwrite it or write anything: no answer gets past a mark.
TEST_F(StarMessagesTest, TheSavesNameAMarkBeforeTheyAskToOverwrite) {
    const QString folder = inTemp("marked");
    QDir().mkpath(folder);
    const QString liftOr = ".\rAsk the system's administrator to lift the mark, or choose another ";
    NewStarGlobal state;
    CalcInfoValues values = tinySigmaA(state, false);
    const struct {
        const char* writer;
        const char* extension;
        std::function<void(const QString& chosen)> save;
        QString what;
        QString heading; // the refusal's first line, or the STAR file's question after it
        bool asksToGoOn;
    } writers[] = {
        {"Save STAR Data",
         ".str",
         [&](const QString& chosen) {
             prompter.fileNames = {chosen};
             prompter.answers = {MsgResult::Yes}; // gives up
             SaveStarData(state);
         },
         "STAR file",
         {},
         true},
        {"Save File Format", ".lwo",
         [&](const QString& chosen) {
             prompter.fileNames = {chosen};
             prompter.answers = {MsgResult::Yes};
             SaveFileFormat(values, state);
         },
         "file-format file", "Save File Format Procedure Aborted.\r", false},
        {"the spreadsheet", ".csv", [&](const QString& chosen) { saveSpreadsheet(chosen); },
         "spreadsheet file", "Save SpreadSheet Procedure Aborted.\r", false},
    };
    for (const auto& w : writers) {
        const QString kept = folder + "/kept" + w.extension, fresh = folder + "/new" + w.extension;
        writeLines(kept, {"kept"});
        const struct {
            const char* mark;
            QString marked;
            FileMark::Kind kind;
            QString file;
            QString why;
        } marks[] = {
            {"the file immutable", kept, FileMark::Immutable, kept,
             "it is marked immutable" + liftOr + "file name."},
            {"the folder append-only", folder, FileMark::AppendOnly, fresh,
             "its folder " + folder + " is marked append-only" + liftOr + "folder."},
        };
        for (const auto& m : marks) {
            SCOPED_TRACE(std::string(w.writer) + ", " + m.mark);
            prompter.requests.clear();
            {
                const FileMark mark(m.marked, m.kind);
                if (!mark.isActive()) GTEST_SKIP() << "marks are refused here";
                w.save(m.file);
            }
            const QString said = w.heading + "The " + w.what + " " + m.file +
                                 " cannot be written: " + m.why +
                                 (w.asksToGoOn ? "\rStar Data will not be saved\rContinue?" : "");
            EXPECT_EQ(joined(shown()), joined({"Error | " + said}));
            EXPECT_EQ(rt::readLines(kept), QStringList{"kept"});
            EXPECT_EQ(QDir(folder).entryList(QDir::Files | QDir::Hidden),
                      QStringList{QFileInfo(kept).fileName()});
        }
        QFile::remove(kept);
    }
}

} // namespace
