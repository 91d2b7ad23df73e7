#include "app/MainForm.h"
#include "datasets/ExecuteStep.h"
#include "datasets/RunResults.h"
#include "frame/Global.h"
#include "frame/PreviewForm.h"
#include "frame/ResultFiles.h"
#include "frame/RunRecord.h"
#include "runtime/Dates.h"
#include "support/FileBytes.h"
#include "support/ProgramFolderFixture.h"
#include "support/scriptedprogram/InPlaceOf.h"

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QProcess>
#include <QPushButton>
#include <QTabWidget>
#include <QThread>

#include <map>
#include <memory>

// The program killed during a run of the sample dataset (tests/filesafety/killedrun), at each
// stage of the execute step, after an earlier run in the same minute: the next start, or the next
// preview or run of the dataset, must find the earlier results whole or the killed run's
// outcome, nothing else beside them, and a preview that says so. A computation program still
// running dies with the program.

namespace {

// Every entry of the folder, hidden ones too, with the content of each file.
std::map<QString, QByteArray> filesOf(const QString& folder) {
    std::map<QString, QByteArray> files;
    for (const QFileInfo& entry : QDir(folder).entryInfoList(QDir::AllEntries | QDir::Hidden |
                                                             QDir::System | QDir::NoDotAndDotDot))
        files[entry.fileName()] = bytesOf(entry.filePath());
    return files;
}

const QString RecordName = ".TORIX.run";
const QDateTime EarlierRun(QDate(2026, 7, 4), QTime(9, 5, 10));
const QString CutShort = "TORIX-PC ended before its programs did.";

enum class Settled { ByStart, ByPreview, ByRun };
enum class Left { EarlierRun, KilledRun, CutShortSynopsis, NextRun };

struct Case {
    const char* name;
    const char* stage;   // where killed_run kills itself; "none": the test kills it
    const char* standIn; // the program that runs until the kill
    const char* failing; // a program that exits with code 1
    bool deleteOld;
    QTime killedRun; // on EarlierRun's day
    Settled settledBy;
    Left left;
    const char* reason; // in the preview's note when it shows the earlier run
};

const Case cases[] = {
    {"RecordWritten", "record", "", "", false, QTime(9, 5, 40), Settled::ByStart, Left::EarlierRun,
     "TORIX-PC ended before its programs did."},
    {"MovingAside", "aside", "", "", false, QTime(9, 5, 40), Settled::ByStart, Left::EarlierRun,
     "TORIX-PC ended before its programs did."},
    {"PrestepRunning", "none", "Prestep", "", false, QTime(9, 5, 40), Settled::ByStart,
     Left::EarlierRun, "TORIX-PC ended before its programs did."},
    {"PlumexRunning", "none", "Plumex", "", false, QTime(9, 5, 40), Settled::ByPreview,
     Left::EarlierRun, "TORIX-PC ended before its programs did."},
    {"SummexRunning", "none", "Summex", "", false, QTime(9, 5, 40), Settled::ByStart,
     Left::EarlierRun, "TORIX-PC ended before its programs did."},
    {"SettlingAFailure", "settle", "", "Summex", false, QTime(9, 5, 40), Settled::ByStart,
     Left::EarlierRun, "Program Summex ended with exit code 1."},
    {"SettlingACompletedRun", "settle", "", "", false, QTime(9, 7), Settled::ByStart,
     Left::KilledRun, ""},
    {"PlumexRunningAfterYes", "none", "Plumex", "", true, QTime(9, 5, 40), Settled::ByStart,
     Left::CutShortSynopsis, ""},
    {"MovingAsideThenRunAgain", "aside", "", "", false, QTime(9, 5, 40), Settled::ByRun,
     Left::NextRun, ""},
};

class KilledRunTest : public ProgramFolderTest, public testing::WithParamInterface<Case> {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        installPrograms();
        fixedNow = EarlierRun;
        start(); // the first start writes the sample dataset
        DatasetName = "Sample Facility";
        DatasetDir = DatasetsDir;
        DatasetPrefix = "TORIX";
        ASSERT_TRUE(ExecProgs(true));
        earlierFiles = filesOf(OutputDir);
        earlierFiles.erase(RecordName);
        ASSERT_EQ(earlierFiles.size(), 4u);
    }
    void TearDown() override {
        main.reset();
        ProgramFolderTest::TearDown();
    }

    void start() {
        main.reset();
        main = std::make_unique<MainForm>(ProgDir);
        main->MDIForm_Load();
    }

    std::unique_ptr<MainForm> main;
    std::map<QString, QByteArray> earlierFiles;
};

TEST_P(KilledRunTest, TheNextStartSettlesTheRunAndThePreviewSaysHowItEnded) {
    const Case& c = GetParam();
    const QDateTime killedRun(EarlierRun.date(), c.killedRun);
    const QString witness = ProgDir + "outlived.txt";
    if (*c.standIn) scriptInPlaceOf(c.standIn, "outlive " + witness.toLocal8Bit());
    if (*c.failing) scriptInPlaceOf(c.failing, "exit 1");

    QProcess run;
    run.start(TORIX_KILLED_RUN,
              {ProgDir, c.stage, c.deleteOld ? "yes" : "no", killedRun.toString(Qt::ISODate)});
    ASSERT_TRUE(run.waitForStarted());
    qint64 standIn = 0;
    if (*c.standIn) {
        // The stand-in is up once it has written its process id.
        while ((standIn = bytesOf(witness).trimmed().toLongLong()) == 0)
            ASSERT_FALSE(run.waitForFinished(5)) << run.readAllStandardError().toStdString();
        // A run under way is no one's to settle or to run again, and none of its files shows.
        const auto during = filesOf(OutputDir);
        settleUnfinishedRuns();
        EXPECT_FALSE(ExecProgs(false));
        EXPECT_EQ(prompter.messages(),
                  std::vector<QString>({"Can not Execute Dataset - Sample Facility\rAnother "
                                        "TORIX-PC is running the dataset Sample Facility (TORIX) "
                                        "in this program folder.\rWait until that run has ended, "
                                        "then execute the dataset again."}));
        if (ResultFiles::anyExists()) {
            main->ResetMenu4();
            ASSERT_TRUE(LoadPreview(*main));
            PreviewForm* preview = main->registry().find<PreviewForm>();
            for (int i = 0; i < ResultFiles::Count; ++i)
                EXPECT_FALSE(preview->PreviewTab->isTabVisible(i)) << i;
            EXPECT_EQ(preview->runNote->text(), "A run of this dataset, Run " +
                                                    rt::RunDateText(killedRun) +
                                                    ", has not ended yet.");
            preview->CancelBut->click();
        }
        EXPECT_EQ(filesOf(OutputDir), during);
        prompter.requests.clear();
        run.kill();
    }
    ASSERT_TRUE(run.waitForFinished(-1));
    ASSERT_EQ(run.exitStatus(), QProcess::CrashExit) << run.readAllStandardError().toStdString();
    if (standIn) {
        while (!RunProcess::of(standIn).start.isEmpty())
            QThread::msleep(5);
        EXPECT_FALSE(bytesOf(witness).contains("outlived"))
            << "the stand-in for " << c.standIn << " outlived the program";
    }

    const QDateTime nextRun(EarlierRun.date(), QTime(9, 8));
    switch (c.settledBy) {
    case Settled::ByStart:
        start();
        break;
    case Settled::ByPreview:
        break;
    case Settled::ByRun:
        fixedNow = nextRun;
        prompter.answers = {MsgResult::No};
        EXPECT_TRUE(ExecuteChosenDataset());
        EXPECT_EQ(prompter.messages().size(), 1u); // the question about the earlier results
        break;
    }

    // The results of one run beside the record of the last, and nothing else.
    const auto expectSettled = [&] {
        const std::optional<RunRecord> record = readRunRecord("TORIX");
        ASSERT_TRUE(record);
        EXPECT_EQ(record->state, RunRecord::State::Done);
        auto files = filesOf(OutputDir);
        files.erase(RecordName);
        const QString last = rt::RunDateText(c.left == Left::NextRun ? nextRun : killedRun);
        switch (c.left) {
        case Left::EarlierRun:
            EXPECT_EQ(files, earlierFiles);
            break;
        case Left::KilledRun:
        case Left::NextRun:
            EXPECT_EQ(files.size(), 4u);
            for (const auto& [name, content] : files)
                EXPECT_EQ(ResultFiles::runOf(OutputDir + name), last) << name.toStdString();
            break;
        case Left::CutShortSynopsis:
            ASSERT_EQ(files.size(), 1u);
            EXPECT_TRUE(files["TORIX.SYN"].contains(CutShort.toLatin1()));
            EXPECT_EQ(ResultFiles::runOf(OutputDir + "TORIX.SYN"), last);
            break;
        }
    };
    if (c.settledBy != Settled::ByPreview) expectSettled();

    main->ResetMenu4();
    ASSERT_TRUE(LoadPreview(*main));
    PreviewForm* preview = main->registry().find<PreviewForm>();
    ASSERT_NE(preview, nullptr);
    QStringList tabs;
    for (int i = 0; i < ResultFiles::Count; ++i)
        if (preview->PreviewTab->isTabVisible(i)) tabs << preview->PreviewTab->tabText(i);
    const QString note = preview->runNote->isHidden() ? QString() : preview->runNote->text();
    EXPECT_EQ(tabs, c.left == Left::CutShortSynopsis
                        ? QStringList({"Synopsis"})
                        : QStringList({"Synopsis", "General", "Weather", "Summary"}));
    // The killed run shares the earlier run's minute: both are named to the second.
    EXPECT_EQ(note, c.left != Left::EarlierRun
                        ? QString()
                        : "The last run of this dataset, Run " + rt::RunTimeText(killedRun) +
                              ", did not complete: " + c.reason +
                              " The files shown are from an earlier run, Run " +
                              rt::RunTimeText(EarlierRun) + ".");
    if (c.settledBy == Settled::ByPreview) expectSettled();
}

void PrintTo(const Case& c, std::ostream* out) {
    *out << c.name;
}

INSTANTIATE_TEST_SUITE_P(Stages, KilledRunTest, testing::ValuesIn(cases),
                         [](const testing::TestParamInfo<Case>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
