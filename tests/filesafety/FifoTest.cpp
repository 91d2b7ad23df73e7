#include "datasets/ExecuteStep.h"
#include "datasets/SampleDataset.h"
#include "filesafety/WatchedFifo.h"
#include "frame/ErrorLog.h"
#include "frame/PreviewForm.h"
#include "frame/ResultFiles.h"
#include "frame/RunRecord.h"
#include "journeys/JourneyFixture.h"
#include "runtime/Csv.h"
#include "runtime/RuntimeError.h"
#include "runtime/TextFile.h"
#include "support/FileBytes.h"
#include "support/MainFormFixture.h"

#include <QDir>
#include <QFileInfo>
#include <QLabel>
#include <QTabWidget>
#include <QTemporaryDir>

#include <functional>
#include <memory>
#include <optional>
#include <vector>

// A fifo, a folder or a device at the name of a file the program reads is refused at once, named
// for what it is, and never waited on: opening a fifo for reading waits for a writer that may
// never come. Each fifo is watched, so that a reader that waits fails the test.

namespace {

// What `read` throws: its number and description; none when it throws nothing.
std::optional<RuntimeError> failureOf(const std::function<void()>& read) {
    try {
        read();
    } catch (const RuntimeError& e) {
        return e;
    }
    return std::nullopt;
}

TEST(FifoTest, TheFileReadersRefuseWhatIsNoRegularFileNamingIt) {
    QTemporaryDir dir;
    const QString fifo = dir.filePath("lines.txt");
    const QString folder = dir.filePath("folder.txt");
    const WatchedFifo watched(fifo);
    ASSERT_TRUE(QDir().mkpath(folder));
    const struct {
        QString path;
        const char* kind;
    } names[] = {{fifo, "a named pipe (fifo)"}, {folder, "a folder"}, {"/dev/null", "a device"}};
    const struct {
        const char* reader;
        std::function<void(const QString&)> read;
    } readers[] = {
        {"readLines", [](const QString& p) { rt::readLines(p); }},
        {"readText", [](const QString& p) { rt::readText(p); }},
        {"LineReader", [](const QString& p) { rt::LineReader reader(p); }},
        {"readCsvText", [](const QString& p) { readCsvText(p); }},
    };
    for (const auto& name : names) {
        for (const auto& reader : readers) {
            SCOPED_TRACE(std::string(reader.reader) + " of " + name.kind);
            const std::optional<RuntimeError> failure = failureOf([&] { reader.read(name.path); });
            ASSERT_TRUE(failure);
            EXPECT_EQ(failure->number(), ErrNo::PathFileAccess);
            EXPECT_EQ(failure->description(), name.path + " cannot be read: it is " + name.kind);
        }
        EXPECT_EQ(fileDigest(name.path), QByteArray()) << name.kind;
    }
    EXPECT_EQ(watched.readersLetGo(), 0);
}

// The dataset's run record, its result files and the program folder's "Error.Fil", each read by
// the run's bookkeeping and the preview.
class FifoRunTest : public MainFormTest {
protected:
    void SetUp() override {
        MainFormTest::SetUp();
        ASSERT_TRUE(createNewDATFile([&]() -> DE& { return form().dataAccess(); }));
        DatasetName = "Sample Facility";
        DatasetDir = DatasetsDir;
        DatasetPrefix = "TORIX";
    }

    QString record() const { return OutputDir + ".TORIX.run"; }

    // The day's error log; empty when nothing was logged.
    static QString logged() {
        return QFileInfo(ErrorLogPath()).isFile() ? rt::readText(ErrorLogPath()) : QString();
    }
};

// A fifo at the run record's name leaves no run it could have stood for: Execute refuses before
// it reads it, and Print Preview before it reads it, each naming the record and what it is, and
// neither changes anything.
TEST_F(FifoRunTest, AFifoAtTheRunRecordIsNamedByExecuteAndThePreview) {
    put(OutputDir + "TORIX.GEN", "earlier\r\n");
    const QByteArray dataset = bytesOf(DatasetsDir + "torix.dat");
    const WatchedFifo watched(record());
    const QString refusal = record() + " cannot be read: it is a named pipe (fifo)";

    const std::optional<RuntimeError> failure = failureOf([] { readRunRecord("TORIX"); });
    ASSERT_TRUE(failure);
    EXPECT_EQ(failure->description(), refusal);

    EXPECT_FALSE(ExecProgs(false));
    ASSERT_EQ(prompter.of(ScriptedPrompter::Kind::Message).size(), 1u);
    EXPECT_EQ(prompter.of(ScriptedPrompter::Kind::Message).back().text,
              "Can not Execute Dataset - Sample Facility\rThe run record " + record() +
                  " cannot be written: it is a named pipe (fifo).\rRemove it, then execute the "
                  "dataset again.");
    EXPECT_FALSE(LoadPreview(form()));
    ASSERT_EQ(prompter.of(ScriptedPrompter::Kind::Message).size(), 2u);
    EXPECT_EQ(prompter.of(ScriptedPrompter::Kind::Message).back().text,
              "Can not Preview Dataset - Sample Facility\rThe run record " + refusal +
                  ".\rRemove it, then preview the dataset again.");
    EXPECT_EQ(logged(), "");
    EXPECT_EQ(form().registry().find<PreviewForm>(), nullptr);

    EXPECT_EQ(watched.readersLetGo(), 0);
    EXPECT_FALSE(QFileInfo(record()).isFile());
    EXPECT_EQ(bytesOf(OutputDir + "TORIX.GEN"), "earlier\r\n");
    EXPECT_EQ(bytesOf(DatasetsDir + "torix.dat"), dataset);
    EXPECT_FALSE(QFileInfo::exists(ProgDir + "Input.Dat"));
}

// A fifo at a result file's name is no result: the preview shows the others and names it.
// Execute, which would replace it, refuses before anything changes, naming it, with or without
// the old results deleted.
TEST_F(FifoRunTest, AFifoAtAResultFileIsNoResult) {
    const QByteArray earlier = "TORIX-PC Version 3.0   Run Nov  6, 1995  03:38 pm\r\n";
    put(OutputDir + "TORIX.GEN", earlier);
    const QByteArray dataset = bytesOf(DatasetsDir + "torix.dat");
    const QString synopsis = OutputDir + "TORIX.SYN";
    const WatchedFifo watchedSynopsis(synopsis);
    const WatchedFifo watchedErrorFile(ProgDir + "Error.Fil");
    EXPECT_EQ(ResultFiles::errorFileReason(), "");

    ASSERT_TRUE(LoadPreview(form()));
    PreviewForm* preview = form().registry().find<PreviewForm>();
    ASSERT_NE(preview, nullptr);
    EXPECT_FALSE(preview->PreviewTab->isTabVisible(0));
    EXPECT_TRUE(preview->PreviewTab->isTabVisible(1));
    EXPECT_EQ(preview->runNote->text(),
              "The result file " + synopsis +
                  " cannot be read: it is a named pipe (fifo). Remove it, then "
                  "execute the dataset again.");
    preview->close();

    QFile::remove(ProgDir + "Error.Fil");
    for (const bool deleteOldResults : {false, true}) {
        EXPECT_FALSE(ExecProgs(deleteOldResults));
        ASSERT_FALSE(prompter.of(ScriptedPrompter::Kind::Message).empty());
        const auto said = prompter.of(ScriptedPrompter::Kind::Message).back();
        EXPECT_EQ(said.title, "File Not Writable");
        EXPECT_TRUE(
            said.text.endsWith("The result file " + synopsis +
                               " cannot be written: it is a named pipe (fifo).\rRemove it, then "
                               "execute the dataset again."))
            << said.text.toStdString();
        EXPECT_EQ(bytesOf(OutputDir + "TORIX.GEN"), earlier);
        EXPECT_EQ(bytesOf(DatasetsDir + "torix.dat"), dataset);
        EXPECT_FALSE(QFileInfo(synopsis).isFile()); // the fifo is left as it was
    }

    EXPECT_EQ(watchedSynopsis.readersLetGo(), 0);
    EXPECT_EQ(watchedErrorFile.readersLetGo(), 0);
}

// Print Preview and Execute, each chosen twice from the menus of one session, with a fifo at the
// run record and at each result file: each says why it cannot go on, naming the fifos, and no
// reader waits on any of them. Then, with the record's fifo gone, the preview names the results'.
class FifoJourneyTest : public JourneyTest {};

TEST_F(FifoJourneyTest, PreviewAndExecuteNeverWaitOnFifosAtTheRunsFiles) {
    start(); // the first start writes the sample dataset
    const QString record = OutputDir + ".TORIX.run";
    std::vector<std::unique_ptr<WatchedFifo>> fifos;
    fifos.push_back(std::make_unique<WatchedFifo>(record));
    QStringList results;
    for (const ResultFiles::Kind& kind : ResultFiles::kinds()) {
        results << OutputDir + "TORIX" + kind.extension;
        fifos.push_back(std::make_unique<WatchedFifo>(results.back()));
    }
    const QString preview = "Can not Preview Dataset - Sample Facility\r";
    const QString execute = "Can not Execute Dataset - Sample Facility\r";
    const QString removeThem = "Remove them, then execute the dataset again.";
    const auto useBoth = [&](const QString& previewSays, const QString& executeSays) {
        for (int round = 0; round < 2; ++round) {
            SCOPED_TRACE(round);
            prompter.requests.clear();
            onDataset("PreviewOpt", "Sample Facility");
            window("SelectDataForm").close();
            onDataset("ExecOpt", "Sample Facility");
            EXPECT_EQ(prompter.messages(), std::vector<QString>({previewSays, executeSays}));
        }
    };

    // Execute names every fifo at once.
    QString read, written;
    for (const QString& result : std::as_const(results)) {
        read += "The result file " + result + " cannot be read: it is a named pipe (fifo).\r";
        written += "The result file " + result + " cannot be written: it is a named pipe (fifo).\r";
    }
    useBoth(preview + "The run record " + record +
                " cannot be read: it is a named pipe (fifo).\rRemove it, then preview the dataset "
                "again.",
            execute + "The run record " + record +
                " cannot be written: it is a named pipe (fifo).\r" + written + removeThem);

    ASSERT_TRUE(QFile::remove(record));
    useBoth(preview + read + removeThem, execute + written + removeThem);

    for (const auto& fifo : fifos)
        EXPECT_EQ(fifo->readersLetGo(), 0);
    EXPECT_EQ(main().registry().find<PreviewForm>(), nullptr);
    EXPECT_FALSE(QFileInfo::exists(ProgDir + "Input.Dat"));
}

} // namespace
