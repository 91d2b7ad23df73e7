#include "datasets/ChainLookup.h"
#include "datasets/ChainProgress.h"
#include "datasets/DatasetValues.h"
#include "datasets/SaveData.h"
#include "frame/ErrorLog.h"
#include "frame/Global.h"
#include "ncdc/ControlFile.h"
#include "ncdc/NcdcFixture.h"
#include "ncdc/StationCatalogue.h"
#include "popwind/FileMaintenance.h"
#include "popwind/LibraryCatalogue.h"
#include "popwind/MaintenanceFixture.h"
#include "popwind/PopFile.h"
#include "star/FileFormatDialogs.h"
#include "star/StarFileDialogs.h"
#include "star/core/CalcInfoValues.h"
#include "star/core/NewStarGlobal.h"
#include "support/DatabaseFixture.h"
#include "support/ErrorNumber.h"
#include "support/FullDisk.h"
#include "support/OpenSample.h"
#include "support/ReadOnlyFolder.h"

#include <QProcess>

#include <functional>
#include <vector>

// Every writer of user files, made to fail by a folder that refuses new files or by a full disk,
// must report the failure in its own way and leave the files it would replace as they were.

namespace {

using popwind_test::bytesOf;
using popwind_test::folderListing;
using popwind_test::put;

enum class Failure { ReadOnlyFolder, FullDisk };

class WriteFailureTest;

struct Writer {
    const char* name;
    // The folders (in the program folder) whose files must stay as they were; the first one
    // refuses new files.
    QStringList folders;
    std::function<void(WriteFailureTest&)> prepare;
    // True when the failure was reported as the writer reports it.
    std::function<bool(WriteFailureTest&)> write;
    // The size past which the full disk takes no more.
    rlim_t fullAt = 16;
    // False where the writer's own tests cover that failure.
    bool inReadOnlyFolder = true;
    bool onFullDisk = true;
};

struct Case {
    const Writer* writer;
    Failure failure;
};

// The error routine's message where the log, on the full disk or in the folder that refuses new
// files, cannot take the entry either.
const QString ErrorNotLogged =
    QStringLiteral("An error occurred and could not be logged in file: ");

bool messageShown(const ScriptedPrompter& prompter, const QString& text) {
    for (const QString& message : prompter.messages())
        if (message.contains(text)) return true;
    return false;
}

class WriteFailureTest : public DatabaseFixture, public testing::WithParamInterface<Case> {
public:
    // The writers of the table reach these.
    using DatabaseFixture::de;
    using ProgramFolderTest::installPrograms;
    using ProgramFolderTest::prompter;

    // The sample dataset, open, with its values read as the editor would show them.
    void openSample() { ::openSample(values, *de); }
    // True when the save failed.
    bool saveSample() {
        DecayChainLookup lookup;
        ChainProgress progress;
        return errorNumberOf([&] {
                   SaveData(DatasetsDir + QStringLiteral("torix.dat"), values, *de, lookup,
                            progress);
               }) != 0;
    }
    Recordset& view(const QString& name) {
        Recordset& rs = de->recordset(name);
        Catalogues::reopenFresh(rs);
        return rs;
    }
    // The generator on the card fixture in StarDir, as the run window starts it. True when it
    // failed and said which file it could not write.
    bool runGenerator() {
        QProcess generator;
        generator.setWorkingDirectory(StarDir);
        generator.start(StarDir + QStringLiteral("/Orvanta"),
                        {StarDir + QStringLiteral("/T.OUT"), StarDir + QStringLiteral("/T.NWO"),
                         StarDir + QStringLiteral("/T.Y"), StarDir + QStringLiteral("/T.STR")});
        if (!generator.waitForFinished(-1)) return false;
        generatorErrors = QString::fromLocal8Bit(generator.readAllStandardError());
        return generator.exitCode() != 0 && generatorErrors.contains(QLatin1String("cannot be"));
    }

    DatasetValues values;
    NewStarGlobal state;
    QString generatorErrors;
};

const Writer Writers[] = {
    {"Dataset",
     {"Datasets"},
     [](WriteFailureTest& t) {
         t.openSample();
         put(DatasetsDir + "torix.Bak", "earlier backup\r\n");
     },
     [](WriteFailureTest& t) { return t.saveSample(); },
     16,
     false},
    // The new file fits, the copy of the old one to the backup does not.
    {"Backup",
     {"Datasets"},
     [](WriteFailureTest& t) {
         t.openSample();
         put(DatasetsDir + "torix.dat", QByteArray(64 * 1024, 'x'));
         put(DatasetsDir + "torix.Bak", "earlier backup\r\n");
     },
     [](WriteFailureTest& t) { return t.saveSample(); },
     48 * 1024,
     false},
    {"PopulationFile",
     {"PopFiles"},
     [](WriteFailureTest&) { takePopFile(*readPopFile(PopFilesDir + "RURALPOP.POP")); },
     [](WriteFailureTest& t) {
         PopFileFields fields = readPopFile(PopFilesDir + "RURALPOP.POP")->fields;
         fields.location = "CHANGED";
         return !WritePopFile(PopFilesDir + "RURALPOP.POP", fields) &&
                messageShown(t.prompter, ErrorNotLogged);
     },
     16,
     false},
    {"StarFile",
     {"Star"},
     [](WriteFailureTest& t) {
         put(StarDir + "/OLD.str", "earlier star file\r\n");
         t.state.StarFreq[1][1][1] = 1;
     },
     [](WriteFailureTest& t) {
         t.prompter.fileNames = {StarDir + "/OLD.str"};
         t.prompter.answers = {MsgResult::Yes, MsgResult::Yes}; // overwrite, then give up
         SaveStarData(t.state);
         // Root's read-only folder is marked immutable, which is named before the question.
         return messageShown(t.prompter, "Star Data File Could Not Be Written") ||
                messageShown(t.prompter, "/OLD.str cannot be written: its folder");
     }},
    {"FileFormatFile",
     {"Star"},
     [](WriteFailureTest& t) {
         put(StarDir + "/OLD.lwo", "earlier file format\r\n");
         t.state.MetMethod = "SigmaA";
         t.state.ReadMode = "Col";
     },
     [](WriteFailureTest& t) {
         t.prompter.fileNames = {StarDir + "/OLD.lwo"};
         t.prompter.answers = {MsgResult::Yes};
         SaveFileFormat(CalcInfoValues{}, t.state);
         return messageShown(t.prompter, "File Could Not Be Written.") ||
                messageShown(t.prompter, "/OLD.lwo cannot be written: its folder");
     }},
    {"ControlFile",
     {"Star"},
     [](WriteFailureTest&) { put(StarDir + "/OLD.NWO", "earlier control file\r\n"); },
     [](WriteFailureTest&) {
         const ControlSettings settings = ncdctest::easternRun("14821", "TITLE", "39.99", "82.88");
         return errorNumberOf([&] { writeControlFile(StarDir + "/OLD.NWO", settings); }) != 0;
     }},
    {"StationCatalogue",
     {"Star"},
     [](WriteFailureTest& t) { loadStations(t.state); },
     [](WriteFailureTest& t) {
         const QString line = stationLine({"99999", "New", "Nowhere", "40.5", "88.2", "090"});
         return errorNumberOf([&] { addStation(t.state, line); }) != 0 &&
                errorNumberOf([&] { deleteStation(t.state, StationOrder::Number, 0); }) != 0;
     },
     16,
     false},
    {"LibraryAdd",
     {"PopLib"},
     [](WriteFailureTest&) { put(ProgDir + "SITE9.POP", QByteArray(1024, 'p')); },
     [](WriteFailureTest& t) {
         const LibraryCatalogue::NewEntry entry{"SITE9", {{"LOCATION", "Hill Top"}}};
         Recordset& rs = t.view("PLIST_ByFilename");
         return errorNumberOf([&] {
                    LibraryCatalogue::addEntry(populationLibrary(), rs, entry,
                                               ProgDir + "SITE9.POP");
                }) != 0 &&
                !Catalogues::findName(t.view("PLIST_ByFilename"), "FILENAME", "SITE9");
     }},
    {"Extract",
     {"PopFiles"},
     [](WriteFailureTest&) { put(PopFilesDir + "RURALPOP.POP", "earlier extract\r\n"); },
     [](WriteFailureTest& t) {
         bool copied = true;
         const int error = errorNumberOf([&] {
             copied = LibraryCatalogue::copyExtracted(populationLibrary(), {"RURALPOP", "", ""},
                                                      PopFilesDir);
         });
         // Root's read-only folder is marked immutable, which is named before the copy.
         return error != 0 || (!copied && messageShown(t.prompter, "cannot be written"));
     }},
    {"Archive",
     {"Archive", "Datasets", "Output"},
     [](WriteFailureTest& t) { popwind_test::fillMaintenanceFolder(*t.de); },
     [](WriteFailureTest& t) {
         const auto plan =
             FileMaintenance::planNaming({"Archive", "Dataset", ProgDir + "Datasets/ABC.dat",
                                          ProgDir + "Archive/ABC.Dat", "ARC1", ""},
                                         *t.de);
         return errorNumberOf([&] { FileMaintenance::run(plan, *t.de); }) != 0;
     }},
    {"Restore",
     {"Datasets", "Output", "Archive"},
     [](WriteFailureTest& t) { popwind_test::fillMaintenanceFolder(*t.de); },
     [](WriteFailureTest& t) {
         const auto plan =
             FileMaintenance::planNaming({"Restore", "Dataset", ProgDir + "Archive/XYZ.Dat",
                                          ProgDir + "Datasets/XYZ.Dat", "NEW", ""},
                                         *t.de);
         return errorNumberOf([&] { FileMaintenance::run(plan, *t.de); }) != 0;
     }},
    // The run window deletes a STAR file of the name before it starts the generator; the output
    // file of an earlier run is replaced.
    {"GeneratorFiles",
     {"Star"},
     [](WriteFailureTest& t) {
         t.installPrograms();
         QFile::copy(ncdctest::fixture("cards_14821_90.y"), StarDir + "/T.Y");
         ControlSettings june = ncdctest::easternRun("14821", "JUNE", "39.99", "82.88");
         june.monthly = true;
         june.months[5] = true;
         writeControlFile(StarDir + "/T.NWO", june);
         put(StarDir + "/T.OUT", "earlier output\r\n");
     },
     [](WriteFailureTest& t) { return t.runGenerator(); }},
    // A log of an earlier day stays as it was and today's cannot be started; the full disk is
    // in the error log's own tests.
    {"ErrorLog",
     {""},
     [](WriteFailureTest&) { put(ProgDir + "20260304ErrorLog.txt", "earlier day\r\n"); },
     [](WriteFailureTest& t) {
         Err.Number = 75;
         Err.Description = "Path/File access error";
         testing::internal::CaptureStderr();
         LogError("SaveDataInfo", "DataInfoForm");
         const std::string written = testing::internal::GetCapturedStderr();
         return written.find("Function:  SaveDataInfo") != std::string::npos &&
                messageShown(t.prompter, ErrorNotLogged);
     },
     16,
     true,
     false},
};

std::vector<Case> cases() {
    std::vector<Case> all;
    for (const Writer& writer : Writers) {
        if (writer.inReadOnlyFolder) all.push_back({&writer, Failure::ReadOnlyFolder});
        if (writer.onFullDisk) all.push_back({&writer, Failure::FullDisk});
    }
    return all;
}

TEST_P(WriteFailureTest, TheFailureIsReportedAndTheFilesStayAsTheyWere) {
    const Writer& writer = *GetParam().writer;
    writer.prepare(*this);
    const QStringList before = folderListing(writer.folders);
    bool reported = false;
    if (GetParam().failure == Failure::ReadOnlyFolder) {
        ReadOnlyFolder locked(ProgDir + writer.folders.first());
        if (!locked.isActive()) GTEST_SKIP() << "the folder cannot be made read-only here";
        reported = writer.write(*this);
    } else {
        FullDisk full(writer.fullAt);
        reported = writer.write(*this);
    }
    EXPECT_TRUE(reported) << generatorErrors.toStdString();
    EXPECT_EQ(folderListing(writer.folders), before);
}

INSTANTIATE_TEST_SUITE_P(Writers, WriteFailureTest, testing::ValuesIn(cases()),
                         [](const testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.writer->name) +
                                    (info.param.failure == Failure::FullDisk ? "OnAFullDisk"
                                                                             : "InAReadOnlyFolder");
                         });

} // namespace
