#include "datasets/ExecuteStep.h"
#include "database/DE.h"
#include "datasets/DatasetCatalogue.h"
#include "datasets/RunResults.h"
#include "datasets/SampleDataset.h"
#include "datasets/TitleLine.h"
#include "frame/BusyGuard.h"
#include "frame/ErrorLog.h"
#include "frame/PreviewForm.h"
#include "frame/ResultFiles.h"
#include "frame/RunLock.h"
#include "frame/RunRecord.h"
#include "popwind/FileMaintenance.h"
#include "runtime/Dates.h"
#include "runtime/DocumentLock.h"
#include "runtime/PathCase.h"
#include "runtime/ReplacingFile.h"
#include "runtime/TextFile.h"
#include "runtime/WritePermission.h"
#include "support/AnotherUser.h"
#include "support/EntryChanges.h"
#include "support/FileBytes.h"
#include "support/FileMark.h"
#include "support/GoldenDatasets.h"
#include "support/LockProbingPrompter.h"
#include "support/MainFormFixture.h"
#include "support/ReadOnlyFolder.h"
#include "support/ReadOnlyMount.h"
#include "support/scriptedprogram/InPlaceOf.h"

#include <QApplication>
#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSet>
#include <QTabWidget>
#include <QTemporaryDir>
#include <QTest>
#include <QTimer>
#include <QToolBar>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <map>
#include <optional>
#include <vector>

#include <sys/socket.h>
#include <sys/stat.h>
#include <sys/sysmacros.h>
#include <sys/un.h>
#include <unistd.h>

namespace {

// Writes `content` to `path`, creating or replacing the file.
void writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(content);
}

QStringList entriesOf(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
}

// Puts a script in the place of a computation program that runs the program to its end and
// then kills itself, as a program killed after writing its files ends.
void killedAfterItsWork(const QString& program) {
    QFile::remove(ProgDir + program + ".real");
    ASSERT_TRUE(QFile::rename(ProgDir + program, ProgDir + program + ".real"));
    writeFile(ProgDir + program, "#!/bin/sh\n\"$0.real\"\nkill -9 $$\n");
    QFile::setPermissions(ProgDir + program,
                          QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
}

// A file's content, a link as "-> target"; a folder, fifo or other special file, which may not be
// read, as what it is.
QByteArray contentOf(const QFileInfo& file) {
    if (file.isSymLink()) return "-> " + file.symLinkTarget().toUtf8();
    struct stat status {};
    if (::lstat(QFile::encodeName(file.filePath()).constData(), &status) != 0) return "<missing>";
    if (S_ISDIR(status.st_mode)) return "<folder>";
    return S_ISREG(status.st_mode) ? bytesOf(file.filePath()) : "<special file>";
}

// Every file of the folder with its content, hidden ones too, but for the record of the last
// run.
std::map<QString, QByteArray> filesOf(const QString& folder) {
    std::map<QString, QByteArray> files;
    for (const QFileInfo& file :
         QDir(folder).entryInfoList(QDir::Files | QDir::Hidden | QDir::System)) {
        if (file.fileName() == "." + DatasetPrefix + ".run") continue;
        files[file.fileName()] = contentOf(file);
    }
    return files;
}

// The tabs the preview shows and the run each of their files is of.
struct Shown {
    QStringList tabs;
    QSet<QString> runs;
    QString note;
};
Shown shownBy(const PreviewForm& preview) {
    Shown shown;
    for (int i = 0; i < ResultFiles::Count; ++i) {
        if (!preview.PreviewTab->isTabVisible(i)) continue;
        EXPECT_TRUE(preview.printCheck[i]->isEnabled());
        shown.tabs << preview.PreviewTab->tabText(i);
        shown.runs << preview.previewTxt[i]->toPlainText().section('\n', 0, 0).section(" Run ", 1);
    }
    shown.note = preview.runNote->isHidden() ? QString() : preview.runNote->text();
    return shown;
}

// Replaces field k (from 1) of a line of 10-column fields.
void setField(QString& line, int k, const QString& value) {
    line.replace(10 * (k - 1), 10, value.rightJustified(10));
}

// A program folder with the computation programs. chooseDataset catalogues and chooses, as the
// chooser does, the golden individual run without what the programs refuse and with a chain
// section, its output choices all Yes, last run on a 23-character date.
class ExecuteStepTest : public MainFormTest {
protected:
    void SetUp() override {
        fixedNow = QDateTime(QDate(2026, 7, 4), QTime(9, 5, 30));
        MainFormTest::SetUp();
        installPrograms();
        QFile::copy(ProgDir + "WndFiles/RURALWND.WND", ProgDir + "WndFiles/site1.WND");
    }

    // Writes the dataset's file as `fileName` in the datasets folder with `edit` applied to its
    // lines, catalogues it and makes it the chosen dataset; `editReleases` is applied before the
    // chain section is made from the nuclide blocks.
    void chooseDataset(const QString& fileName, const QString& title, const QString& prefix,
                       const std::function<void(QStringList&)>& edit = {},
                       const std::function<void(QStringList&)>& editReleases = {}) {
        QFile golden(TORIX_GOLDEN_DIR "/individual_momentum.dat");
        ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
        QStringList lines =
            QString::fromLatin1(golden.readAll().replace("<ProgDir>", ProgDir.toLatin1()))
                .split("\r\n");
        lines.removeLast(); // after the last line end
        dropUnusableNuclide(lines);
        if (editReleases) editReleases(lines);
        addChainSection(lines);
        lines[0] = lines[0].left(30) + "Nov  16, 1995  03:38 pm ";
        lines[1] = titleLine(title, prefix);
        lines[OutputChoiceLine - 1] = "T         T         T         T";
        if (edit) edit(lines);
        writeFile(DatasetsDir + fileName, (lines.join("\r\n") + "\r\n").toLatin1());

        Recordset& catalogue = form().LoadData()->rsDATASET;
        form().LoadData()->DATASET();
        catalogue.addNew();
        catalogue.setValue("Dataset", title);
        catalogue.setValue("Directory", DatasetsDir);
        catalogue.setValue("Prefix", prefix);
        catalogue.update();
        DatasetName = title;
        DatasetDir = DatasetsDir;
        DatasetPrefix = prefix;
    }

    // The chosen dataset's file as it lies on the disk.
    QString datasetFile() const { return rt::resolveCase(DatasetsDir + DatasetPrefix + ".dat"); }

    // An earlier run of the chosen dataset by stand-ins of the programs that kept its earlier
    // synopsis, which leaves results and a record, and the model's inputs of another run since.
    void runEarlier() {
        for (const char* program : {"Prestep", "Plumex", "Summex"})
            scriptInPlaceOf(program, "exit 0");
        writeFile(OutputDir + DatasetPrefix + ".SYN", "earlier");
        ASSERT_TRUE(ExecProgs(false));
        for (const char* file : {"Input.Dat", "Error.Fil", "INPUT.WND", "INPUT.POP"})
            writeFile(ProgDir + file, "the other run's");
    }

    // What a run changes: the output folder, the dataset's record, its file and the program
    // folder's model inputs and Error.Fil.
    std::map<QString, QByteArray> runState() const {
        auto files = filesOf(OutputDir);
        for (const QString& file :
             {OutputDir + "." + DatasetPrefix + ".run", datasetFile(), ProgDir + "Input.Dat",
              ProgDir + "Error.Fil", ProgDir + "INPUT.WND", ProgDir + "INPUT.POP"})
            files[file] = contentOf(QFileInfo(file));
        return files;
    }

    // The dataset "Sample" chosen for a run Execute is to refuse, an earlier Error.Fil beside it:
    // the bytes of its file `file` and what the refusal must leave as it is.
    std::pair<QByteArray, std::map<QString, QByteArray>> beforeARefusedRun(const QString& file) {
        chooseDataset("torix.dat", "Sample", "TORIX");
        writeFile(ProgDir + "Error.Fil", "earlier");
        prompter.requests.clear();
        return {bytesOf(file), runState()};
    }

    // Execute refused the dataset's file `file` in the Datasets folder, which is `dataset`, for
    // `reason` with its mend: one message, and nothing written there.
    void expectRefusedAsNotWritable(const QString& file, const QByteArray& dataset,
                                    const QString& reason) {
        const auto messages = prompter.of(ScriptedPrompter::Kind::Message);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text.toStdString(),
                  ("Can not Execute Dataset - Sample\rThe dataset file " + file +
                   " cannot be written: " + reason)
                      .toStdString());
        EXPECT_EQ(messages[0].title, "Dataset Not Writable");
        EXPECT_EQ(bytesOf(file), dataset);
        EXPECT_EQ(entriesOf(DatasetsDir), QStringList({"torix.dat"}));
    }

    static constexpr int OutputChoiceLine = 35;
    static constexpr int CesiumReleaseLine = 29;
};

// The first-run sample, a population run that asks for neither concentration nor chi/Q
// tables.
TEST_F(ExecuteStepTest, RunsTheThreeProgramsOnTheStampedSample) {
    createNewDATFile([&]() -> DE& { return form().dataAccess(); });
    DatasetName = "Sample Facility";
    DatasetDir = DatasetsDir;
    DatasetPrefix = "TORIX";
    const QString sample = DatasetsDir + "torix.dat";
    const QStringList before = rt::readLines(sample);
    writeFile(OutputDir + "TORIX.OLD", "old");

    EXPECT_TRUE(ExecuteChosenDataset());
    EXPECT_EQ(prompter.messages().size(), 1u); // only the question about the old results

    const QStringList after = rt::readLines(sample);
    EXPECT_EQ(after.first(), "11/6/1995 3:38:00 PM          Jul  4, 2026  09:05 am  ");
    EXPECT_EQ(after.mid(1), before.mid(1));
    EXPECT_EQ(entriesOf(DatasetsDir), QStringList({"torix.dat"}));
    EXPECT_EQ(bytesOf(ProgDir + "Input.Dat"), bytesOf(sample));
    EXPECT_EQ(bytesOf(ProgDir + "INPUT.WND"), bytesOf(WndFilesDir + "RURALWND.WND"));
    EXPECT_EQ(bytesOf(ProgDir + "INPUT.POP"), bytesOf(PopFilesDir + "RURALPOP.POP"));

    EXPECT_EQ(entriesOf(OutputDir),
              QStringList({"TORIX.GEN", "TORIX.SUM", "TORIX.SYN", "TORIX.WEA"}));
    for (const QString& result : entriesOf(OutputDir)) {
        const QStringList lines = rt::readLines(OutputDir + result);
        EXPECT_EQ(lines.mid(0, 3),
                  QStringList({"TORIX-PC Version 3.0                                  Run "
                               "Jul  4, 2026  09:05 am",
                               "Dataset Sample Facility (TORIX)   Facility Sample Facility",
                               "Population run, 6 sources, stacks, momentum plume rise"}))
            << qPrintable(result);
    }
    EXPECT_FALSE(QFile::exists(ProgDir + "Error.Fil"));
}

// The problems are listed before anything is copied, written or deleted, and the checks before
// them make and remove no file, not even for a moment, but the run lock's.
TEST_F(ExecuteStepTest, MissingValuesAreListedAndNothingRuns) {
    const QString heading = "Can not Execute Dataset - Sample\rThe Following Errors have been "
                            "Found:\r\r";
    const struct {
        const char* what;
        std::function<void(QStringList&)> edit;
        QString problems;
    } cases[] = {
        {"no wind file", [](QStringList& l) { l[2] = "  "; }, "Wind File Missing\r"},
        {"a wind file that is not there",
         [](QStringList& l) { l[2] = ProgDir + "WndFiles/GONE.WND"; },
         "Selected Wind File Does Not Exist\r"},
        {"a population run whose population file is not there",
         [](QStringList& l) {
             l[3] = ProgDir + "PopFiles/GONE.POP";
             l[12][9] = '1';
         },
         "Selected Pop File Does Not Exist\r"},
        {"several at once, in the order of the lines",
         [](QStringList& l) {
             l[2].clear();
             l[7].replace(28, 2, "  ");
             l[3] = ProgDir + "PopFiles/GONE.POP";
             l[12][9] = '1';
         },
         "Wind File Missing\rState File Missing\rSelected Pop File Does Not Exist\r"},
        {"a population run without a population file",
         [](QStringList& l) {
             l[3].clear();
             l[12][9] = '1';
         },
         "Population File Missing\r"},
        {"no nuclide", [](QStringList& l) { l[22] = "         0         0         0"; },
         "No Nuclides Selected\r"},
        {"the file of another prefix", [](QStringList& l) { l[1] = titleLine("Sample", "OTHER"); },
         "Dataset file names prefix OTHER, not TORIX; save the dataset first.\r"},
        {"a source count beyond any whole number", [](QStringList& l) { l[18] = "      1E10"; },
         "Source Count \"1E10\" Is Not 1 to 6 (Datasets/torix.dat line 19)\r"},
        {"no source", [](QStringList& l) { l[18] = "         0"; },
         "Source Count \"0\" Is Not 1 to 6 (Datasets/torix.dat line 19)\r"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        chooseDataset("torix.dat", "Sample", "TORIX", c.edit);
        const QByteArray dataset = bytesOf(datasetFile());
        for (const char* file : {"Input.Dat", "Error.Fil", "INPUT.WND", "INPUT.POP"})
            writeFile(ProgDir + file, "earlier");
        writeFile(OutputDir + "TORIX.SYN", "earlier");
        prompter.requests.clear();
        EntryChanges changes({ProgDir, OutputDir, DatasetsDir});

        EXPECT_FALSE(ExecProgs(true));

        QStringList changed = changes.seen();
        changed.removeIf([](const QString& path) { return path.endsWith("/.torix-run.lock"); });
        EXPECT_EQ(changed, QStringList());

        ASSERT_EQ(prompter.of(ScriptedPrompter::Kind::Message).size(), 1u);
        const auto message = prompter.of(ScriptedPrompter::Kind::Message)[0];
        EXPECT_EQ(message.text, heading + c.problems);
        EXPECT_EQ(message.title, "Missing Values");
        EXPECT_EQ(message.icon, MsgIcon::Exclamation);
        EXPECT_EQ(prompter.of(ScriptedPrompter::Kind::Beep).size(), 1u);
        EXPECT_EQ(bytesOf(datasetFile()), dataset);
        for (const char* file : {"Input.Dat", "Error.Fil", "INPUT.WND", "INPUT.POP"})
            EXPECT_EQ(bytesOf(ProgDir + file), "earlier") << file;
        EXPECT_EQ(entriesOf(OutputDir), QStringList({"TORIX.SYN"}));
        EXPECT_EQ(bytesOf(OutputDir + "TORIX.SYN"), "earlier");
    }
}

TEST_F(ExecuteStepTest, AProgramThatFailsIsReportedAndTheLaterOnesDoNotRun) {
    const QString heading = "Can not Complete Run of Dataset - Sample\r";
    const QString notRun = "\rThe programs after it were not run.";
    const auto negativeRelease = [](QStringList& l) {
        setField(l[CesiumReleaseLine - 1], 2, "-2.500E-03");
    };
    const struct {
        const char* what;
        std::function<void()> arrange;
        std::function<void(QStringList&)> edit;
        QString report;
        QStringList results;
    } cases[] = {
        {"Plumex missing",
         [] { QFile::remove(ProgDir + "Plumex"); },
         {},
         "Program " + ProgDir + "Plumex could not be started." + notRun,
         {"TORIX.SYN"}},
        {"Plumex crashing",
         [] { scriptInPlaceOf("Plumex", "crash"); },
         {},
         "Program Plumex ended abnormally." + notRun,
         {"TORIX.SYN"}},
        {"Prestep refusing the dataset",
         {},
         negativeRelease,
         "Program Prestep reported:\rPrestep could not complete the run:\rNuclide Cs-137 "
         "(Datasets/torix.dat line 29): the release of source 2 is negative (-2.500E-03). Mend "
         "it in the editor: Nuclide Data tab, source tab 2, column \"Rel. Rate (Ci/yr)\" of "
         "Cs-137." +
             notRun,
         {"TORIX.SYN"}},
        {"Summex without the tables of Plumex",
         [] { scriptInPlaceOf("Plumex", "exit 0"); },
         {},
         "Program Summex reported:\rSummex could not complete the run:\rThe dispersion tables "
         "of Plumex (Dispersion.bin) cannot be found: the program before this one did not "
         "complete.",
         {"TORIX.SYN"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(OutputDir).removeRecursively();
        QDir().mkpath(OutputDir);
        installPrograms();
        chooseDataset("torix.dat", "Sample", "TORIX", c.edit);
        if (c.arrange) c.arrange();
        prompter.requests.clear();

        EXPECT_FALSE(ExecProgs(true));

        ASSERT_EQ(prompter.messages().size(), 1u);
        const auto message = prompter.of(ScriptedPrompter::Kind::Message)[0];
        EXPECT_EQ(message.text, heading + c.report);
        EXPECT_EQ(message.title, "Run Failed");
        EXPECT_EQ(message.icon, MsgIcon::Exclamation);
        // Only the synopsis of the failure stays: the program's own or, where it could not say
        // why, the step's.
        EXPECT_EQ(entriesOf(OutputDir), c.results);
        // Error.Fil says why: the program's own words or, where it left none, the step's.
        ASSERT_TRUE(QFile::exists(ProgDir + "Error.Fil"));
        const QString said = rt::readLines(ProgDir + "Error.Fil").join('\r');
        EXPECT_TRUE(!said.isEmpty() && c.report.contains(said)) << said.toStdString();
        EXPECT_EQ(ResultFiles::runOf(OutputDir + "TORIX.SYN"), "Jul  4, 2026  09:05 am");
        const QString synopsis = rt::readText(OutputDir + "TORIX.SYN");
        EXPECT_TRUE(synopsis.contains("did not complete")) << synopsis.toStdString();
        EXPECT_TRUE(synopsis.contains("No dose, concentration or chi/Q of this run was computed."));
    }
}

TEST_F(ExecuteStepTest, ADatasetNamedJunkRunsAndSurvives) {
    chooseDataset("Junk.dat", "Junk", "Junk");
    EXPECT_TRUE(ExecProgs(true));
    EXPECT_EQ(entriesOf(DatasetsDir), QStringList({"Junk.dat"}));
    // The shorter stamp leaves no tail of the earlier date.
    EXPECT_EQ(rt::readLines(DatasetsDir + "Junk.dat").first(),
              "3/5/2026 2:07:00 PM           Jul  4, 2026  09:05 am  ");
    EXPECT_EQ(entriesOf(OutputDir), QStringList({"Junk.CHI", "Junk.CON", "Junk.FAC", "Junk.GEN",
                                                 "Junk.SUM", "Junk.SYN", "Junk.WEA"}));
}

// A dataset that is the model input itself (catalogued in the program folder before that name
// was refused there) is copied onto itself, never deleted first.
TEST_F(ExecuteStepTest, ADatasetThatIsTheModelInputRunsAndSurvives) {
    chooseDataset("../Input.Dat", "Input", "Input");
    DatasetDir = ProgDir;
    EXPECT_TRUE(ExecProgs(true));
    EXPECT_TRUE(rt::readLines(ProgDir + "Input.Dat").value(0).endsWith("Jul  4, 2026  09:05 am  "));
    EXPECT_EQ(entriesOf(OutputDir).size(), 7);
}

TEST_F(ExecuteStepTest, OldResultsOfTheLiteralPrefixGoOnlyAfterYes) {
    for (const MsgResult answer : {MsgResult::Yes, MsgResult::No}) {
        SCOPED_TRACE(answer == MsgResult::Yes ? "Yes" : "No");
        QDir(OutputDir).removeRecursively();
        QDir().mkpath(OutputDir + "SITE.D");
        writeFile(OutputDir + "SITE.SUM", "old");
        writeFile(OutputDir + "SITE2.SYN", "other dataset");
        // Prestep refuses the dataset and writes no result but the synopsis of its failure.
        chooseDataset("SITE.dat", "Site", "SITE",
                      [](QStringList& l) { setField(l[CesiumReleaseLine - 1], 2, "-2.500E-03"); });
        prompter.requests.clear();
        prompter.answers = {answer};

        EXPECT_FALSE(ExecuteChosenDataset());

        const auto question = prompter.of(ScriptedPrompter::Kind::Message).at(0);
        EXPECT_EQ(question.text, "Output Files Exist for SITE.\rDelete these files?\rWarning If "
                                 "Not deleted, any output files that are not being generated "
                                 "and still exist will be shown in Print #preview.");
        EXPECT_EQ(question.title, "Output Files Exist");
        EXPECT_EQ(question.buttons, MsgButtons::YesNo);
        EXPECT_EQ(question.icon, MsgIcon::Question);
        // After No the old result stays alone, without the failed run's synopsis beside it.
        EXPECT_EQ(entriesOf(OutputDir), answer == MsgResult::Yes
                                            ? QStringList({"SITE.D", "SITE.SYN", "SITE2.SYN"})
                                            : QStringList({"SITE.D", "SITE.SUM", "SITE2.SYN"}));
    }
}

// Each program killed after writing its files, and Prestep refusing the dataset, after an
// earlier complete run of another day or of the same minute: after No the earlier run's seven
// files stay whole and alone, and the preview shows them as an earlier run's; after Yes only the
// failure's synopsis stays.
TEST_F(ExecuteStepTest, ARunThatDoesNotCompleteLeavesTheFilesOfOneRun) {
    const QDateTime dayBefore(QDate(2026, 7, 3), QTime(8, 0));
    const QDateTime sameMinute(QDate(2026, 7, 4), QTime(9, 5, 2));
    const QString later = rt::RunDateText(fixedNow);
    const QStringList all = {"TORIX.CHI", "TORIX.CON", "TORIX.FAC", "TORIX.GEN",
                             "TORIX.SUM", "TORIX.SYN", "TORIX.WEA"};
    const QString refusal =
        "Prestep could not complete the run: Nuclide Cs-137 (Datasets/torix.dat line "
        "29): the release of source 2 is negative (-2.500E-03). Mend it in the editor: Nuclide "
        "Data tab, source tab 2, column \"Rel. Rate (Ci/yr)\" of Cs-137.";
    const auto negativeRelease = [](QStringList& l) {
        setField(l[CesiumReleaseLine - 1], 2, "-2.500E-03");
    };
    const struct {
        const char* what;
        QDateTime earlierNow;
        std::function<void()> arrange;
        std::function<void(QStringList&)> edit;
        QString failure;
        QString reason; // in the preview's note after No
    } cases[] = {
        {"Prestep killed",
         dayBefore,
         [] { killedAfterItsWork("Prestep"); },
         {},
         "Program Prestep ended abnormally.",
         "Program Prestep ended abnormally."},
        {"Plumex killed",
         dayBefore,
         [] { killedAfterItsWork("Plumex"); },
         {},
         "Program Plumex ended abnormally.",
         "Program Plumex ended abnormally."},
        {"Summex killed",
         dayBefore,
         [] { killedAfterItsWork("Summex"); },
         {},
         "Program Summex ended abnormally.",
         "Program Summex ended abnormally."},
        {"Prestep refusing the dataset",
         dayBefore,
         {},
         negativeRelease,
         "Program Prestep reported:",
         refusal},
        {"Plumex killed in the minute of the earlier run",
         sameMinute,
         [] { killedAfterItsWork("Plumex"); },
         {},
         "Program Plumex ended abnormally.",
         "Program Plumex ended abnormally."},
        {"Prestep refusing the dataset in the minute of the earlier run",
         sameMinute,
         {},
         negativeRelease,
         "Program Prestep reported:",
         refusal},
    };
    for (const auto& c : cases) {
        for (const MsgResult answer : {MsgResult::No, MsgResult::Yes}) {
            SCOPED_TRACE(std::string(c.what) + (answer == MsgResult::Yes ? ", Yes" : ", No"));
            QDir(OutputDir).removeRecursively();
            QDir().mkpath(OutputDir);
            installPrograms();
            const QDateTime now = fixedNow;
            fixedNow = c.earlierNow;
            const QString earlier = rt::RunDateText(c.earlierNow);
            chooseDataset("torix.dat", "Sample", "TORIX");
            ASSERT_TRUE(ExecProgs(true));
            ASSERT_EQ(entriesOf(OutputDir), all);
            const auto earlierFiles = filesOf(OutputDir);

            fixedNow = now;
            chooseDataset("torix.dat", "Sample", "TORIX", c.edit);
            if (c.arrange) c.arrange();
            prompter.requests.clear();
            prompter.answers = {answer};
            EXPECT_FALSE(ExecuteChosenDataset());
            const auto messages = prompter.of(ScriptedPrompter::Kind::Message);
            ASSERT_EQ(messages.size(), 2u);
            EXPECT_EQ(messages[1].title, "Run Failed");
            EXPECT_TRUE(messages[1].text.contains(c.failure)) << messages[1].text.toStdString();

            if (answer == MsgResult::No) {
                EXPECT_EQ(filesOf(OutputDir), earlierFiles);
            } else {
                EXPECT_EQ(entriesOf(OutputDir), QStringList({"TORIX.SYN"}));
                EXPECT_EQ(filesOf(OutputDir).size(), 1u);
            }

            form().ResetMenu4();
            ASSERT_TRUE(LoadPreview(form()));
            PreviewForm* preview = form().registry().find<PreviewForm>();
            ASSERT_NE(preview, nullptr);
            const Shown shown = shownBy(*preview);
            if (answer == MsgResult::No) {
                // Runs of one minute are named to the second.
                const bool oneMinute = earlier == later;
                EXPECT_EQ(shown.tabs.size(), 7);
                EXPECT_EQ(shown.runs, QSet<QString>({earlier}));
                EXPECT_EQ(shown.note,
                          "The last run of this dataset, Run " +
                              (oneMinute ? rt::RunTimeText(now) : later) + ", did not complete: " +
                              c.reason + " The files shown are from an earlier run, Run " +
                              (oneMinute ? rt::RunTimeText(c.earlierNow) : earlier) + ".")
                    << shown.note.toStdString();
            } else {
                EXPECT_EQ(shown.tabs, QStringList({"Synopsis"}));
                EXPECT_EQ(shown.runs, QSet<QString>({later}));
                EXPECT_TRUE(shown.note.isEmpty()) << shown.note.toStdString();
            }
            preview->CancelBut->click();
        }
    }
}

// After No, a run that completes without the tables an earlier run wrote: the earlier tables
// come back (a link as the link, its target untouched) and the preview leaves them out and
// names them.
TEST_F(ExecuteStepTest, AfterNoTheOldFilesARunDidNotWriteStayButAreNotShownWithIt) {
    const QDateTime earlierNow(QDate(2026, 7, 3), QTime(8, 0));
    const QString earlier = rt::RunDateText(earlierNow);
    fixedNow = earlierNow;
    chooseDataset("torix.dat", "Sample", "TORIX");
    ASSERT_TRUE(ExecProgs(true));
    const QString outside = tempDir.filePath("outside.CHI");
    ASSERT_TRUE(QFile::rename(OutputDir + "TORIX.CHI", outside));
    ASSERT_TRUE(QFile::link(outside, OutputDir + "TORIX.CHI"));
    const auto earlierFiles = filesOf(OutputDir);
    const QByteArray outsideBytes = bytesOf(outside);

    fixedNow = QDateTime(QDate(2026, 7, 4), QTime(9, 5, 30));
    chooseDataset("torix.dat", "Sample", "TORIX", [](QStringList& l) {
        l[OutputChoiceLine - 1] = "F         F         F         F";
    });
    prompter.answers = {MsgResult::No};
    EXPECT_TRUE(ExecuteChosenDataset());

    auto files = filesOf(OutputDir);
    EXPECT_EQ(files.size(), 7u);
    for (const char* old : {"TORIX.CHI", "TORIX.CON", "TORIX.FAC"})
        EXPECT_EQ(files[old], earlierFiles.at(old)) << old;
    EXPECT_TRUE(QFileInfo(OutputDir + "TORIX.CHI").isSymLink());
    EXPECT_EQ(bytesOf(outside), outsideBytes);

    form().ResetMenu4();
    ASSERT_TRUE(LoadPreview(form()));
    PreviewForm* preview = form().registry().find<PreviewForm>();
    EXPECT_TRUE(
        preview->grab().save(QCoreApplication::applicationDirPath() + "/PreviewOneRun.png"));
    const Shown shown = shownBy(*preview);
    EXPECT_EQ(shown.tabs, QStringList({"Synopsis", "General", "Weather", "Summary"}));
    EXPECT_EQ(shown.runs, QSet<QString>({rt::RunDateText(fixedNow)}));
    EXPECT_EQ(shown.note, "Not shown, from an earlier run: Factors (Run " + earlier +
                              "), Tables (Run " + earlier + "), Chi/Q (Run " + earlier + ").");
}

TEST_F(ExecuteStepTest, TheWindowsPaintAndRefuseInputAndClosingDuringTheRun) {
    chooseDataset("torix.dat", "Sample", "TORIX");
    scriptInPlaceOf("Summex", "wait 500");
    form().show();
    QWidget* newButton = form().toolbar()->widgetForAction(&form().toolbarButton("Button_New"));
    ASSERT_NE(newButton, nullptr);
    bool sawRun = false;
    QTimer::singleShot(200, [&] {
        sawRun = true;
        EXPECT_TRUE(BusyGuard::active());
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        EXPECT_TRUE(form().grab().save(QCoreApplication::applicationDirPath() + "/ExecuteRun.png"));
        QTest::mouseClick(newButton, Qt::LeftButton);
        QCoreApplication::postEvent(
            newButton, new QMouseEvent(QEvent::MouseButtonPress, QPointF(5, 5), QPointF(5, 5),
                                       Qt::LeftButton, Qt::LeftButton, Qt::NoModifier));
        QCoreApplication::postEvent(
            newButton, new QMouseEvent(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5),
                                       Qt::LeftButton, Qt::NoButton, Qt::NoModifier));
        EXPECT_FALSE(form().close());
    });

    EXPECT_TRUE(ExecProgs(true));
    QCoreApplication::processEvents();

    EXPECT_TRUE(sawRun);
    EXPECT_TRUE(NewDataMode.isEmpty()); // New Dataset never ran
    EXPECT_TRUE(form().isVisible());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
}

// Print Preview opens on any of the dataset's result files and says when there is none; what else
// a result name holds is named, with what to do.
TEST_F(ExecuteStepTest, PreviewOpensOnAnyResultFileAndOtherwiseSaysThereIsNone) {
    chooseDataset("torix.dat", "Sample", "TORIX");
    const QStringList idle = enabledItems();
    writeFile(OutputDir + "TORIX.TXT", "not a result");
    form().ResetMenu4();
    EXPECT_FALSE(LoadPreview(form()));
    const auto message = prompter.of(ScriptedPrompter::Kind::Message).at(0);
    EXPECT_EQ(message.text, "There are no Output Files Associated with This Dataset\rPlease Choose "
                            "Another Dataset");
    EXPECT_EQ(message.title, "No Output Files");
    EXPECT_EQ(message.icon, MsgIcon::Information);
    EXPECT_EQ(enabledItems(), idle);
    EXPECT_EQ(form().registry().find<PreviewForm>(), nullptr);

    // A result name that holds no file is named, alone or beside the files shown.
    QDir().mkpath(OutputDir + "TORIX.SYN");
    const QString folder = "The result file " + OutputDir +
                           "TORIX.SYN cannot be read: it is a "
                           "folder.";
    const QString mend = "Remove it, then execute the dataset again.";
    prompter.requests.clear();
    form().ResetMenu4();
    EXPECT_FALSE(LoadPreview(form()));
    const auto named = prompter.of(ScriptedPrompter::Kind::Message).at(0);
    EXPECT_EQ(named.text, "Can not Preview Dataset - Sample\r" + folder + "\r" + mend);
    EXPECT_EQ(named.title, "File Not Readable");
    EXPECT_EQ(enabledItems(), idle);
    EXPECT_EQ(form().registry().find<PreviewForm>(), nullptr);

    writeFile(OutputDir + "torix.chi", "chi");
    form().ResetMenu4();
    EXPECT_TRUE(LoadPreview(form()));
    PreviewForm* preview = form().registry().find<PreviewForm>();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->PreviewTab->currentIndex(), 6);
    EXPECT_EQ(shownBy(*preview).note, folder + " " + mend);
    EXPECT_NE(enabledItems(), idle); // the preview keeps the dialog state until it is cancelled
}

// Two runs in one minute, the second after No, without the factors and tables and with a
// release a hundred times the first's: the preview shows the second run's files alone, whatever
// their first lines say, and names the first run's that came back, to the second. The dataset's
// rename takes the record of the run with its results, and its deletion removes the record.
TEST_F(ExecuteStepTest, OfTwoRunsInOneMinuteThePreviewShowsOnlyTheLastRunsFiles) {
    chooseDataset("torix.dat", "Sample", "TORIX");
    ASSERT_TRUE(ExecProgs(true));
    const auto first = filesOf(OutputDir);
    ASSERT_EQ(first.size(), 7u);

    fixedNow = fixedNow.addSecs(20);
    chooseDataset(
        "torix.dat", "Sample", "TORIX",
        [](QStringList& l) { l[OutputChoiceLine - 1] = "F         F         F         F"; },
        [](QStringList& l) { setField(l[CesiumReleaseLine - 1], 1, "3.000E+00"); });
    prompter.answers = {MsgResult::No};
    EXPECT_TRUE(ExecuteChosenDataset());
    const auto second = filesOf(OutputDir);
    ASSERT_NE(second.at("TORIX.SUM"), first.at("TORIX.SUM"));
    for (const char* old : {"TORIX.CHI", "TORIX.CON", "TORIX.FAC"})
        EXPECT_EQ(second.at(old), first.at(old)) << old;

    // The first run is named to the second, as the second shares its minute.
    const QString run = rt::RunTimeText(fixedNow.addSecs(-20));
    const auto expectSecondRun = [&] {
        form().ResetMenu4();
        ASSERT_TRUE(LoadPreview(form()));
        PreviewForm* preview = form().registry().find<PreviewForm>();
        const Shown shown = shownBy(*preview);
        EXPECT_EQ(shown.tabs, QStringList({"Synopsis", "General", "Weather", "Summary"}));
        EXPECT_EQ(preview->previewTxt[3]->toPlainText(),
                  QString::fromLatin1(second.at("TORIX.SUM")).remove('\r').chopped(1));
        EXPECT_EQ(shown.note, "Not shown, from an earlier run: Factors (Run " + run +
                                  "), Tables (Run " + run + "), Chi/Q (Run " + run + ").");
        preview->CancelBut->click();
    };
    expectSecondRun();

    DE& de = *form().LoadData();
    FileMaintenance::run(FileMaintenance::planNaming(
                             {"Rename", "Dataset", "", datasetFile(), "RENAMED", "TORIX"}, de),
                         de);
    DatasetPrefix = "RENAMED";
    ASSERT_TRUE(QFile::exists(OutputDir + ".RENAMED.run"));
    expectSecondRun();

    ASSERT_TRUE(findDatasetRow(de.rsDATASET, DatasetsDir, "RENAMED"));
    FileMaintenance::run(FileMaintenance::planDatasetDelete(currentEntry(de.rsDATASET)), de);
    EXPECT_TRUE(QDir(OutputDir)
                    .entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot)
                    .isEmpty());
}

// A complete run, then one of the next day after No; then the dataset file is put back from a
// copy made after the first run, or the second run's own files are gone. The run record names
// each run: the second, later than the file says, is the one shown and never called an earlier
// run; a run the record says completed is never said not to have.
TEST_F(ExecuteStepTest, ThePreviewNamesEachRunAsItsRecordDoes) {
    const QDateTime first(QDate(2026, 7, 3), QTime(8, 0));
    const QDateTime second(QDate(2026, 7, 4), QTime(9, 5, 30));
    const auto noTables = [](QStringList& l) {
        l[OutputChoiceLine - 1] = "F         F         F         F";
    };
    const QStringList four = {"Synopsis", "General", "Weather", "Summary"};
    const QString firstsTables = "Not shown, from an earlier run: Factors (Run " +
                                 rt::RunDateText(first) + "), Tables (Run " +
                                 rt::RunDateText(first) + "), Chi/Q (Run " +
                                 rt::RunDateText(first) + ").";
    enum class After { FilePutBack, SecondsFilesGone };
    const struct {
        const char* what;
        std::function<void(QStringList&)> secondEdit;
        After after;
        QStringList tabs;
        QDateTime run; // of the files shown
        QString note;
    } cases[] = {
        {"without the tables, the file put back", noTables, After::FilePutBack, four, second,
         firstsTables},
        {"with every file, the file put back",
         {},
         After::FilePutBack,
         {"Synopsis", "General", "Weather", "Summary", "Factors", "Tables", "Chi/Q"},
         second,
         ""},
        {"without the tables, its files gone",
         noTables,
         After::SecondsFilesGone,
         {"Factors", "Tables", "Chi/Q"},
         first,
         ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(OutputDir).removeRecursively();
        QDir().mkpath(OutputDir);
        fixedNow = first;
        chooseDataset("torix.dat", "Sample", "TORIX");
        ASSERT_TRUE(ExecProgs(true));
        const QByteArray afterFirst = bytesOf(DatasetsDir + "torix.dat");
        fixedNow = second;
        chooseDataset("torix.dat", "Sample", "TORIX", c.secondEdit);
        prompter.answers = {MsgResult::No};
        EXPECT_TRUE(ExecuteChosenDataset());
        if (c.after == After::FilePutBack)
            writeFile(DatasetsDir + "torix.dat", afterFirst);
        else
            for (const char* extension : {".SYN", ".GEN", ".WEA", ".SUM"})
                ASSERT_TRUE(QFile::remove(OutputDir + "TORIX" + extension));

        form().ResetMenu4();
        ASSERT_TRUE(LoadPreview(form()));
        PreviewForm* preview = form().registry().find<PreviewForm>();
        const Shown shown = shownBy(*preview);
        EXPECT_EQ(shown.tabs, c.tabs);
        EXPECT_EQ(shown.runs, QSet<QString>({rt::RunDateText(c.run)}));
        EXPECT_EQ(shown.note, c.note);
        preview->CancelBut->click();
    }
}

// What programs killed while writing a result of the dataset left beside it goes when a run
// ends, completed or not: this user's plain files under the hidden names of the dataset's own
// result files, nothing of another dataset, no link.
TEST_F(ExecuteStepTest, ARunRemovesWhatKilledProgramsLeftBesideItsResults) {
    const QStringList leftovers = {".TORIX.CHI.0123abcd.saving", ".TORIX.FAC.saving",
                                   ".torix.con.89abcdef.saving"};
    const QStringList others = {".TORIX2.CHI.0123abcd.saving", ".OTHER.CHI.0123abcd.saving",
                                ".TORIX.CHI.0123abcd.saving.x", ".TORIX.CHI.0123abcd.kept",
                                ".TORIX.SUM.01234567.saving"}; // the last a link
    for (const bool completes : {true, false}) {
        SCOPED_TRACE(completes ? "completed" : "failed");
        QDir(OutputDir).removeRecursively();
        QDir().mkpath(OutputDir);
        chooseDataset("torix.dat", "Sample", "TORIX", [&](QStringList& l) {
            l[OutputChoiceLine - 1] = "F         F         F         F";
            if (!completes) setField(l[CesiumReleaseLine - 1], 2, "-2.500E-03");
        });
        for (const QString& name : leftovers + others.mid(0, 4))
            writeFile(OutputDir + name, "left");
        ASSERT_TRUE(QFile::link(OutputDir + "TORIX.SUM", OutputDir + others.last()));

        EXPECT_EQ(ExecProgs(true), completes);

        const QStringList left = QDir(OutputDir).entryList(QDir::AllEntries | QDir::Hidden |
                                                           QDir::System | QDir::NoDotAndDotDot);
        for (const QString& name : leftovers)
            EXPECT_FALSE(left.contains(name)) << name.toStdString();
        for (const QString& name : others)
            EXPECT_TRUE(left.contains(name)) << name.toStdString();
    }
}

// A program or output folder that takes no new file is named before anything is written or run,
// where the programs could not even say why they stopped.
TEST_F(ExecuteStepTest, AFolderThatTakesNoNewFileIsNamedAndNothingRuns) {
    chooseDataset("torix.dat", "Sample", "TORIX");
    const QByteArray dataset = bytesOf(datasetFile());
    for (const auto& [folder, what] :
         {std::pair{ProgDir, "program folder"}, std::pair{OutputDir, "output folder"}}) {
        SCOPED_TRACE(what);
        const ReadOnlyFolder readOnly(folder);
        if (!readOnly.isActive()) GTEST_SKIP() << "the folder takes files whatever its mode";
        prompter.requests.clear();

        EXPECT_FALSE(ExecProgs(true));

        const auto messages = prompter.of(ScriptedPrompter::Kind::Message);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_TRUE(messages[0].text.startsWith("Can not Execute Dataset - Sample\rThe " +
                                                QString(what) + " " + folder +
                                                " cannot be written: "))
            << messages[0].text.toStdString();
        EXPECT_EQ(messages[0].title, "Folder Not Writable");
        EXPECT_EQ(bytesOf(datasetFile()), dataset);
        EXPECT_FALSE(QFile::exists(ProgDir + "Input.Dat"));
        EXPECT_FALSE(QFile::exists(ProgDir + "INPUT.WND"));
    }
}

// A program or output folder marked append-only, which takes new files but lets none be renamed
// into place or removed, or immutable, is named with its mark and what to do before anything
// changes: a never-run dataset's first results in an append-only output folder failed after the
// stamp with the system's bare reason, leaving hidden files no one could remove.
TEST_F(ExecuteStepTest, AMarkedProgramOrOutputFolderIsNamedWithWhatToDoBeforeAnythingChanges) {
    chooseDataset("torix.dat", "Sample", "TORIX");
    const auto entries = [] {
        return QDir(ProgDir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System) +
               QDir(OutputDir).entryList(QDir::AllEntries | QDir::Hidden | QDir::System);
    };
    const struct {
        const char* what;
        QString folder;
        FileMark::Kind kind;
        const char* mark;
    } cases[] = {
        {"output folder", OutputDir, FileMark::AppendOnly, "append-only"},
        {"program folder", ProgDir, FileMark::AppendOnly, "append-only"},
        {"output folder", OutputDir, FileMark::Immutable, "immutable"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.what) + ", " + c.mark);
        const auto before = runState();
        const QStringList entriesBefore = entries();
        prompter.requests.clear();
        {
            const FileMark mark(c.folder, c.kind);
            if (!mark.isActive()) GTEST_SKIP() << "the file system or the user cannot mark here";
            EXPECT_FALSE(ExecProgs(true));
        }
        EXPECT_EQ(prompter.messages(),
                  std::vector<QString>{"Can not Execute Dataset - Sample\rThe " + QString(c.what) +
                                       " " + c.folder + " cannot be written: it is marked " +
                                       c.mark +
                                       ".\rAsk the system's administrator to lift the mark, then "
                                       "execute the dataset again."});
        EXPECT_EQ(runState(), before);
        EXPECT_EQ(entries(), entriesBefore);
    }
}

// A dataset file the user may not write, a link to one, or a folder that takes no new file
// beside it, is named with why before the run copies, stamps or deletes anything.
TEST_F(ExecuteStepTest, ADatasetFileTheUserMayNotWriteIsNamedAndNothingRuns) {
    QTemporaryDir elsewhere;
    const QString outside = QFileInfo(elsewhere.path()).canonicalFilePath() + "/torix.dat";
    const QString file = DatasetsDir + "torix.dat"; // datasetFile() as it lies on the disk
    std::optional<ReadOnlyFolder> frozen;
    const struct {
        const char* what;
        std::function<void()> arrange;
        QString why; // the system's own reason follows a folder's
    } cases[] = {
        // Root is kept out by the folder's immutable mark, a user by its permissions.
        {"a folder that takes no new file", [&] { frozen.emplace(DatasetsDir); },
         ::geteuid() == 0 ? "its folder " + QDir::cleanPath(DatasetsDir) + " is marked immutable"
                          : "the folder " + QDir::cleanPath(DatasetsDir) + " takes no new file: "},
        {"a read-only file", [&] { QFile::setPermissions(file, QFile::ReadOwner); },
         "it is read-only"},
        {"a link to a read-only file",
         [&] {
             ASSERT_TRUE(QFile::rename(file, outside));
             QFile::setPermissions(outside, QFile::ReadOwner | QFile::ReadGroup);
             ASSERT_TRUE(QFile::link(outside, file));
         },
         "it links to " + outside + ", which is read-only"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QFile::remove(outside);
        chooseDataset("torix.dat", "Sample", "TORIX");
        c.arrange();
        if (frozen && !frozen->isActive()) { // the file system cannot refuse new files here
            frozen.reset();
            QFile::remove(file);
            continue;
        }
        const QByteArray dataset = bytesOf(file);
        writeFile(ProgDir + "Error.Fil", "earlier");
        writeFile(OutputDir + "TORIX.SYN", "earlier");
        prompter.requests.clear();

        EXPECT_FALSE(ExecProgs(true));

        const auto messages = prompter.of(ScriptedPrompter::Kind::Message);
        ASSERT_EQ(messages.size(), 1u);
        const QString said = "Can not Execute Dataset - Sample\rThe dataset file " + file +
                             " cannot be written: " + c.why;
        EXPECT_TRUE(messages[0].text.startsWith(said)) << messages[0].text.toStdString();
        // A folder that takes no new file, root's marked and a user's by its permissions, refuses
        // another name there too.
        const QString mend = !frozen ? "Save it under another name with Save Dataset As."
                             : ::geteuid() == 0
                                 ? "Ask the system's administrator to lift the mark, or save it in "
                                   "another folder with Save Dataset As."
                                 : "Ask for write permission on the folder " +
                                       QDir::cleanPath(DatasetsDir) +
                                       ", or save it in another folder with Save Dataset As.";
        EXPECT_TRUE(messages[0].text.endsWith((frozen && ::geteuid() != 0 ? "." : c.why + ".") +
                                              "\r" + mend))
            << messages[0].text.toStdString();
        EXPECT_EQ(messages[0].title, "Dataset Not Writable");
        EXPECT_EQ(bytesOf(file), dataset);
        EXPECT_EQ(entriesOf(DatasetsDir), QStringList({"torix.dat"}));
        EXPECT_FALSE(QFile::exists(ProgDir + "Input.Dat"));
        EXPECT_FALSE(QFile::exists(ProgDir + "INPUT.WND"));
        EXPECT_EQ(bytesOf(ProgDir + "Error.Fil"), "earlier");
        EXPECT_EQ(filesOf(OutputDir), (std::map<QString, QByteArray>{{"TORIX.SYN", "earlier"}}));
        frozen.reset();
        QFile::remove(file);
    }
}

// A mark on the dataset file or on its folder is named with what a save of it says: lift the mark,
// or save it under another name for the file's own, in another folder for the folder's, where
// Save As would meet the folder's mark again; nothing is copied, stamped or deleted.
TEST_F(ExecuteStepTest, AMarkedDatasetFileOrFolderIsNamedWithWhatTheSaveSays) {
    const QString file = DatasetsDir + "torix.dat"; // datasetFile() as it lies on the disk
    const QString folder = QDir::cleanPath(DatasetsDir);
    const QString otherName = "under another name", otherFolder = "in another folder";
    const struct {
        const char* what;
        QString marked;
        FileMark::Kind kind;
        QString why;
        const QString& place;
    } cases[] = {
        {"the file immutable", file, FileMark::Immutable, "it is marked immutable", otherName},
        {"the file append-only", file, FileMark::AppendOnly, "it is marked append-only", otherName},
        {"the folder append-only", DatasetsDir, FileMark::AppendOnly,
         "its folder " + folder + " is marked append-only", otherFolder},
        {"the folder immutable", DatasetsDir, FileMark::Immutable,
         "its folder " + folder + " is marked immutable", otherFolder},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto [dataset, before] = beforeARefusedRun(file);
        {
            const FileMark mark(c.marked, c.kind);
            if (!mark.isActive()) GTEST_SKIP() << "the file system or the user cannot mark here";
            EXPECT_FALSE(ExecProgs(true));
        }
        expectRefusedAsNotWritable(file, dataset,
                                   c.why +
                                       ".\rAsk the system's administrator to lift the mark, or "
                                       "save it " +
                                       c.place + " with Save Dataset As.");
        EXPECT_EQ(runState(), before);
        QFile::remove(file);
    }
}

// A dataset on a file system mounted read-only, the Datasets folder or the file alone, is named
// for its file system, with what will do: a folder on another file system, or the file system
// mounted for writing, as another name there is refused too.
TEST_F(ExecuteStepTest, ADatasetOnAReadOnlyMountIsNamedWithAMendThatWorks) {
    const QString file = DatasetsDir + "torix.dat"; // datasetFile() as it lies on the disk
    const QString folder = QDir::cleanPath(DatasetsDir);
    const struct {
        const char* what;
        QString mounted;
    } cases[] = {{"the Datasets folder", folder}, {"the dataset file alone", file}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        const auto [dataset, before] = beforeARefusedRun(file);
        {
            const ReadOnlyMount readOnly(c.mounted);
            if (!readOnly.isActive()) GTEST_SKIP() << "no read-only mount can be made here";
            EXPECT_FALSE(ExecProgs(true));
        }
        expectRefusedAsNotWritable(file, dataset,
                                   "its file system " + c.mounted +
                                       " is mounted read-only.\rSave it in a folder on another "
                                       "file system with Save Dataset As, or ask the system's "
                                       "administrator to mount " +
                                       c.mounted + " for writing.");
        EXPECT_EQ(runState(), before);
        QFile::remove(file);
    }
}

// A Datasets folder that its permissions keep from this user (here the other user, as root is not
// kept out by them) takes no new file, nor the file written anew in its place: another name
// there is refused too. The folder's refusal, and a read-only file's in it, are named with a
// mend that works: write permission on the folder, or another folder.
TEST_F(ExecuteStepTest, ADatasetFolderTheUserMayNotWriteIsNamedWithAMendThatWorks) {
    const QString file = DatasetsDir + "torix.dat"; // datasetFile() as it lies on the disk
    const QString folder = QDir::cleanPath(DatasetsDir);
    const struct {
        const char* what;
        mode_t mode; // of the dataset file
        QString why;
    } cases[] = {
        {"a file the user may write", 0666,
         "the folder " + folder +
             " takes no new file: " + QString::fromLocal8Bit(std::strerror(EACCES))},
        {"a read-only file", 0444, "it is read-only"},
    };
    for (const QString& shared : {tempDir.path(), ProgDir, OutputDir})
        AnotherUser::share(shared);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        chooseDataset("torix.dat", "Sample", "TORIX");
        ::chmod(QFile::encodeName(file).constData(), c.mode);
        ::chmod(QFile::encodeName(folder).constData(), 0555);
        const QByteArray dataset = bytesOf(file);
        prompter.requests.clear();
        {
            const AnotherUser other;
            if (!other.isActive()) GTEST_SKIP() << "root cannot act as another user here";
            EXPECT_FALSE(ExecProgs(true));
        }
        ::chmod(QFile::encodeName(folder).constData(), 0755);
        expectRefusedAsNotWritable(file, dataset,
                                   c.why + ".\rAsk for write permission on the folder " + folder +
                                       ", or save it in another folder with Save Dataset As.");
        EXPECT_FALSE(QFile::exists(ProgDir + "Input.Dat"));
        QFile::remove(file);
    }
}

// Links planted at the program's own files, to files elsewhere or to nothing, are replaced by
// the run's files; what they named stays as it was and nothing is made where they pointed.
TEST_F(ExecuteStepTest, ARunReplacesLinksAtItsOwnFilesAndNeverWritesThroughThem) {
    QTemporaryDir elsewhere;
    const QString outside = elsewhere.path() + "/";
    chooseDataset("torix.dat", "Sample", "TORIX");
    writeFile(outside + "kept", "outside");
    const QStringList own = {ProgDir + "Input.Dat", ProgDir + "INPUT.WND", ProgDir + "Prepared.bin",
                             OutputDir + ".TORIX.run", OutputDir + "TORIX.GEN"};
    for (qsizetype i = 0; i < own.size(); ++i) // to the file elsewhere, and to nothing there
        ASSERT_TRUE(
            QFile::link(outside + (i % 2 ? "missing" + QString::number(i) : "kept"), own[i]));

    EXPECT_TRUE(ExecProgs(true));

    EXPECT_EQ(entriesOf(outside), QStringList({"kept"}));
    EXPECT_EQ(bytesOf(outside + "kept"), "outside");
    for (const QString& file : own) {
        EXPECT_FALSE(QFileInfo(file).isSymLink()) << file.toStdString();
        EXPECT_TRUE(QFileInfo(file).isFile()) << file.toStdString();
    }
    EXPECT_EQ(bytesOf(ProgDir + "Input.Dat"), bytesOf(DatasetsDir + "torix.dat"));
}

// While another instance's run holds the program folder, Execute says whose run it is and changes
// nothing: not the dataset, its results or its record, nor the model input; the chooser's Execute
// says so before it asks about the old results.
TEST_F(ExecuteStepTest, WhileAnotherRunHoldsTheProgramFolderExecuteChangesNothing) {
    chooseDataset("torix.dat", "Sample", "TORIX");
    runEarlier();
    const auto before = runState();
    const RunLock otherRun("Other Facility", "OTHER");
    ASSERT_TRUE(otherRun.held());

    const struct {
        const char* what;
        std::function<bool()> execute;
    } cases[] = {
        {"deleting the old results", [] { return ExecProgs(true); }},
        {"keeping them", [] { return ExecProgs(false); }},
        {"from the chooser", [] { return ExecuteChosenDataset(); }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        prompter.requests.clear();
        EXPECT_FALSE(c.execute());
        const auto messages = prompter.of(ScriptedPrompter::Kind::Message);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, "Can not Execute Dataset - Sample\rAnother TORIX-PC is running "
                                    "the dataset Other Facility (OTHER) in this program folder.\r"
                                    "Wait until that run has ended, then execute the dataset "
                                    "again.");
        EXPECT_EQ(messages[0].title, "Run In Progress");
        EXPECT_EQ(runState(), before);
    }
}

// Every file the run writes is checked before anything changes, and by the chooser before it asks
// about the old results: a file its writer would refuse, and anything but a file or a link where
// the programs hand on their files, is named with why and with what to do where the reason does
// not say it, the lock let go before the message, and the dataset's stamp, its results and record,
// the model's inputs and Error.Fil stay as they were.
TEST_F(ExecuteStepTest, AFileTheRunWouldBeRefusedIsNamedBeforeAnythingChanges) {
    chooseDataset("torix.dat", "Sample", "TORIX");
    writeFile(OutputDir + "TORIX.SUM", "earlier");
    runEarlier();
    enum class Plant { ReadOnly, Folder, Fifo };
    const QString record = OutputDir + ".TORIX.run";
    const QString dataset = "Dataset Not Writable", file = "File Not Writable";
    const QString saveAs = "Save it under another name with Save Dataset As.";
    const QString remove = "Every run writes this file anew: remove it, or give it write "
                           "permission, then execute the dataset again.";
    const QString removeIt = "Remove it, then execute the dataset again.";
    const struct {
        const char* what;
        QString path;
        Plant plant;
        const char* why;
        const QString& title;
        QString mend;
    } cases[] = {
        {"dataset file", datasetFile(), Plant::ReadOnly, "it is read-only", dataset, saveAs},
        {"wind input", ProgDir + "INPUT.WND", Plant::ReadOnly, "it is read-only", file, remove},
        {"model input", ProgDir + "Input.Dat", Plant::ReadOnly, "it is read-only", file, remove},
        {"model input", ProgDir + "Input.Dat", Plant::Folder, "it is a folder", file, removeIt},
        {"model input", ProgDir + "Input.Dat", Plant::Fifo, "it is a named pipe (fifo)", file,
         removeIt},
        {"error file", ProgDir + "Error.Fil", Plant::ReadOnly, "it is read-only", file, remove},
        {"run record", record, Plant::ReadOnly, "it is read-only", file, remove},
        {"run record", record, Plant::Fifo, "it is a named pipe (fifo)", file, removeIt},
        {"result file", OutputDir + "TORIX.SUM", Plant::ReadOnly, "it is read-only", file, remove},
        {"result file", OutputDir + "TORIX.CHI", Plant::Folder, "it is a folder", file, removeIt},
        {"prepared input", ProgDir + "Prepared.bin", Plant::Folder, "it is a folder", file,
         removeIt},
        {"dispersion tables", ProgDir + "Dispersion.bin", Plant::Fifo, "it is a named pipe (fifo)",
         file, removeIt},
    };
    const struct {
        const char* what;
        std::function<bool()> execute;
    } executions[] = {
        {"deleting the old results", [] { return ExecProgs(true); }},
        {"from the chooser", [] { return ExecuteChosenDataset(); }},
    };
    for (const auto& c : cases) {
        const QString said =
            "The " + QString(c.what) + " " + c.path + " cannot be written: " + c.why + ".";
        SCOPED_TRACE(said.toStdString());
        const QByteArray earlier = bytesOf(c.path);
        const QByteArray path = QFile::encodeName(c.path);
        if (c.plant == Plant::ReadOnly) {
            QFile::setPermissions(c.path, QFile::ReadOwner | QFile::ReadGroup);
        } else {
            QFile::remove(c.path);
            ASSERT_EQ(c.plant == Plant::Folder ? ::mkdir(path.constData(), 0755)
                                               : ::mkfifo(path.constData(), 0644),
                      0);
        }
        const auto before = runState();
        for (const auto& e : executions) {
            SCOPED_TRACE(e.what);
            LockProbingPrompter probing;

            EXPECT_FALSE(e.execute());

            const auto messages = probing.of(ScriptedPrompter::Kind::Message);
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].text, "Can not Execute Dataset - Sample\r" + said +
                                            (c.mend.isEmpty() ? "" : "\r" + c.mend));
            EXPECT_EQ(messages[0].title, c.title);
            EXPECT_EQ(probing.lockFree, std::vector<bool>{true});
            EXPECT_EQ(runState(), before);
        }
        ::rmdir(path.constData());
        QFile::remove(c.path);
        if (earlier != "<missing>") writeFile(c.path, earlier);
    }
}

// Whatever lies at the names of the files the run and its programs write that neither can replace
// or remove, and a link at the run record's name that its reader would refuse, is named in one
// message, each with what it is, rather than one at each try; nothing changes.
TEST_F(ExecuteStepTest, EveryNonFileAtTheRunsNamesIsNamedAtOnce) {
    chooseDataset("torix.dat", "Sample", "TORIX");
    runEarlier();
    QTemporaryDir elsewhere;
    const QString fifo = QFileInfo(elsewhere.path()).canonicalFilePath() + "/fifo";
    ASSERT_EQ(::mkfifo(QFile::encodeName(fifo).constData(), 0644), 0);
    const auto replace = [](const QString& path, const std::function<bool()>& make) {
        QFile::remove(path);
        ASSERT_TRUE(make()) << path.toStdString();
    };
    const auto folderAt = [](const QString& path) { return QDir().mkdir(path); };
    const auto fifoAt = [](const QString& path) {
        return ::mkfifo(QFile::encodeName(path).constData(), 0644) == 0;
    };
    QStringList said;
    replace(ProgDir + "Input.Dat", [&] { return folderAt(ProgDir + "Input.Dat"); });
    said << "The model input " + ProgDir + "Input.Dat cannot be written: it is a folder.";
    const QString record = OutputDir + ".TORIX.run";
    replace(record, [&] { return QFile::link(fifo, record); });
    said << "The run record " + record + " cannot be read: it links to " + fifo +
                ", which is a named pipe (fifo).";
    for (int i = 0; i < ResultFiles::Count; ++i) {
        const QString result = ResultFiles::path(i);
        replace(result, [&] { return fifoAt(result); });
        said << "The result file " + result + " cannot be written: it is a named pipe (fifo).";
    }
    replace(ProgDir + "Prepared.bin", [&] { return fifoAt(ProgDir + "Prepared.bin"); });
    said << "The prepared input " + ProgDir +
                "Prepared.bin cannot be written: it is a named pipe (fifo).";
    const auto before = runState();
    for (const auto& execute : std::vector<std::function<bool()>>{
             [] { return ExecProgs(true); }, [] { return ExecuteChosenDataset(); }}) {
        LockProbingPrompter probing;

        EXPECT_FALSE(execute());

        const auto messages = probing.of(ScriptedPrompter::Kind::Message);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text.toStdString(),
                  ("Can not Execute Dataset - Sample\r" + said.join("\r") +
                   "\rRemove them, then execute the dataset again.")
                      .toStdString());
        EXPECT_EQ(messages[0].title, "File Not Writable");
        EXPECT_EQ(probing.lockFree, std::vector<bool>{true});
        EXPECT_EQ(runState(), before);
    }
}

// What lies at the output folder's name instead of a folder is named for what it is, a link with
// where it leads, with what to do, before anything is written: the system's "Permission denied"
// or "Not a directory" said nothing of it, and a file that may be written and run passed.
TEST_F(ExecuteStepTest, WhatIsNoFolderAtTheOutputFoldersNameIsNamedAndNothingRuns) {
    chooseDataset("torix.dat", "Sample", "TORIX");
    QTemporaryDir elsewhere;
    const QString file = QFileInfo(elsewhere.path()).canonicalFilePath() + "/file";
    writeFile(file, "a file");
    const QString output = QDir::cleanPath(OutputDir);
    const QByteArray name = QFile::encodeName(output);
    const auto plainFile = [&](mode_t mode) {
        return [&, mode] {
            writeFile(output, "a file");
            return ::chmod(name.constData(), mode) == 0;
        };
    };
    const struct {
        const char* what;
        std::function<bool()> make;
        QString why;
    } cases[] = {
        {"a file", plainFile(0644), "it is a regular file"},
        {"a file that may be written and run", plainFile(0755), "it is a regular file"},
        {"a fifo", [&] { return ::mkfifo(name.constData(), 0666) == 0; },
         "it is a named pipe (fifo)"},
        {"a link to a device", [&] { return QFile::link("/dev/null", output); },
         "it links to /dev/null, which is a device"},
        {"a link to a file", [&] { return QFile::link(file, output); },
         "it links to " + file + ", which is a regular file"},
        {"a link to nothing", [&] { return QFile::link(elsewhere.path() + "/missing", output); },
         "it links to " + elsewhere.path() + "/missing, which does not exist"},
    };
    const QByteArray dataset = bytesOf(datasetFile());
    ASSERT_TRUE(QDir(output).removeRecursively());
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ASSERT_TRUE(c.make());
        prompter.requests.clear();

        EXPECT_FALSE(ExecProgs(true));

        const auto messages = prompter.of(ScriptedPrompter::Kind::Message);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, "Can not Execute Dataset - Sample\rThe output folder " +
                                        OutputDir + " cannot be written: " + c.why +
                                        ".\rRemove it and make a folder of that name in its "
                                        "place, then execute the dataset again.");
        EXPECT_EQ(messages[0].title, "Folder Not Writable");
        EXPECT_EQ(bytesOf(datasetFile()), dataset);
        EXPECT_FALSE(QFileInfo::exists(ProgDir + "Input.Dat"));
        EXPECT_FALSE(QFileInfo::exists(ProgDir + "INPUT.WND"));
        ASSERT_TRUE(QFile::remove(output));
    }
}

// Prestep is told the dataset's file with the letters it has on the disk, from the program folder
// when it lies in it.
TEST_F(ExecuteStepTest, PrestepIsToldTheDatasetFileAsItLiesOnTheDisk) {
    QTemporaryDir elsewhere;
    ASSERT_TRUE(elsewhere.isValid());
    const QString told = ProgDir + "told.txt";
    scriptInPlaceOf("Prestep", "args " + told.toLocal8Bit());
    const struct {
        const char* what;
        QString folder;
        QString argument;
    } cases[] = {
        {"in the datasets folder", DatasetsDir, "Datasets/torix.dat"},
        {"outside the program folder", elsewhere.path() + "/", elsewhere.path() + "/Torix.Dat"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        chooseDataset("torix.dat", "Sample", "TORIX");
        if (c.folder != DatasetsDir) {
            ASSERT_TRUE(QFile::rename(DatasetsDir + "torix.dat", c.folder + "Torix.Dat"));
        }
        DatasetDir = c.folder;
        QFile::remove(told);
        ExecProgs(true); // the stand-in prepares nothing for Plumex
        EXPECT_EQ(rt::readLines(told), QStringList({c.argument}));
    }
}

// Something other than a regular file, made at a name (a device only where the user may make
// one), or elsewhere with a link to it at the name.
struct NoFile {
    enum class Kind { Fifo, Folder, Socket, Device };
    const char* what;
    Kind kind;
    bool linked;

    // "a named pipe (fifo)", as refusals name it.
    QString named() const {
        const char* const names[] = {"a named pipe (fifo)", "a folder", "a socket", "a device"};
        return names[int(kind)];
    }

    // Makes it at `path`, what a link leads to in `elsewhere`; the file a link leads to, the
    // empty text when it is made at the path, and none when it cannot be made here.
    std::optional<QString> make(const QString& path, const QString& elsewhere) const {
        const QString at = linked ? elsewhere + "/thing" : path;
        const QByteArray name = QFile::encodeName(at);
        bool made = true;
        switch (kind) {
        case Kind::Fifo:
            made = ::mkfifo(name.constData(), 0666) == 0;
            break;
        case Kind::Folder:
            made = ::mkdir(name.constData(), 0755) == 0;
            break;
        case Kind::Socket: {
            sockaddr_un address{};
            address.sun_family = AF_UNIX;
            if (size_t(name.size()) >= sizeof address.sun_path) return std::nullopt;
            std::memcpy(address.sun_path, name.constData(), size_t(name.size()));
            const int fd = ::socket(AF_UNIX, SOCK_STREAM, 0);
            made =
                fd >= 0 && ::bind(fd, reinterpret_cast<sockaddr*>(&address), sizeof address) == 0;
            if (fd >= 0) ::close(fd);
            break;
        }
        case Kind::Device:
            if (linked)
                return QFile::link("/dev/null", path) ? std::optional(QString("/dev/null"))
                                                      : std::nullopt;
            made = ::mknod(name.constData(), S_IFCHR | 0666, makedev(1, 3)) == 0;
            break;
        }
        if (!made) return std::nullopt;
        if (!linked) return QString();
        if (!QFile::link(at, path)) return std::nullopt;
        return QFileInfo(at).canonicalFilePath();
    }
};

const NoFile NoFiles[] = {
    {"a fifo", NoFile::Kind::Fifo, false},
    {"a folder", NoFile::Kind::Folder, false},
    {"a socket", NoFile::Kind::Socket, false},
    {"a device", NoFile::Kind::Device, false},
    {"a link to a fifo", NoFile::Kind::Fifo, true},
    {"a link to a folder", NoFile::Kind::Folder, true},
    {"a link to a socket", NoFile::Kind::Socket, true},
    {"a link to a device", NoFile::Kind::Device, true},
};

void removeAt(const QString& path) {
    if (!QFile::remove(path)) QDir(path).removeRecursively();
}

// Whatever lies at the name of the program folder's run lock that is no regular file, a link
// included, is named with what it is, a link with where it leads, and with what to do, by
// Execute and by the chooser's Execute before it asks anything, and nothing changes: no lock is
// taken over it.
TEST_F(ExecuteStepTest, WhatIsNoLockFileAtTheLocksNameIsNamedAndNothingChanges) {
    chooseDataset("torix.dat", "Sample", "TORIX");
    runEarlier();
    const QString lock = RunLock::path();
    QFile::remove(lock);
    QTemporaryDir elsewhere;
    for (const NoFile& kind : NoFiles) {
        SCOPED_TRACE(kind.what);
        const std::optional<QString> made = kind.make(lock, elsewhere.path());
        if (!made) continue; // a device cannot be made by this user
        const auto before = runState();
        const auto lockBefore = contentOf(QFileInfo(lock));
        for (const auto& execute : std::vector<std::function<bool()>>{
                 [] { return ExecProgs(true); }, [] { return ExecuteChosenDataset(); }}) {
            prompter.requests.clear();
            EXPECT_FALSE(execute());
            const auto messages = prompter.of(ScriptedPrompter::Kind::Message);
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].text,
                      "Can not Execute Dataset - Sample\rThe run lock " + lock +
                          " cannot be opened: it is " +
                          (kind.linked ? "a symbolic link to " + *made : kind.named()) +
                          ".\rRemove it, then execute the dataset again.");
            EXPECT_EQ(messages[0].title, "File Not Writable");
            EXPECT_EQ(runState(), before);
            EXPECT_EQ(contentOf(QFileInfo(lock)), lockBefore);
        }
        removeAt(lock);
        removeAt(elsewhere.path() + "/thing");
    }
    // A link that leads nowhere is named with the name it gives.
    ASSERT_TRUE(QFile::link(elsewhere.path() + "/missing", lock));
    prompter.requests.clear();
    EXPECT_FALSE(ExecProgs(true));
    EXPECT_EQ(prompter.messages(),
              std::vector<QString>{"Can not Execute Dataset - Sample\rThe run lock " + lock +
                                   " cannot be opened: it is a symbolic link to " +
                                   elsewhere.path() +
                                   "/missing.\rRemove it, then execute the dataset again."});
}

// Whatever lies at the name of the dataset's run record that is no regular file, directly or
// through a link, leaves the run it stood for unknown: Execute names it with why, as its writer
// or, for a link, its reader would refuse it, and Print Preview as its reader would, each with
// what to do, before either changes or shows anything.
TEST_F(ExecuteStepTest, WhatIsNoRunRecordAtTheRecordsNameIsNamedAndNothingChanges) {
    chooseDataset("torix.dat", "Sample", "TORIX");
    runEarlier();
    const QString record = OutputDir + ".TORIX.run";
    QTemporaryDir elsewhere;
    for (const NoFile& kind : NoFiles) {
        SCOPED_TRACE(kind.what);
        ASSERT_TRUE(QFile::remove(record));
        const std::optional<QString> made = kind.make(record, elsewhere.path());
        if (!made) {
            writeFile(record, "");
            continue; // a device cannot be made by this user
        }
        const QString why = made->isEmpty() ? "it is " + kind.named()
                                            : "it links to " + *made + ", which is " + kind.named();
        const auto before = runState();
        for (const auto& execute : std::vector<std::function<bool()>>{
                 [] { return ExecProgs(false); }, [] { return ExecuteChosenDataset(); }}) {
            prompter.requests.clear();
            EXPECT_FALSE(execute());
            const auto messages = prompter.of(ScriptedPrompter::Kind::Message);
            ASSERT_EQ(messages.size(), 1u);
            EXPECT_EQ(messages[0].text,
                      "Can not Execute Dataset - Sample\rThe run record " + record +
                          (kind.linked ? " cannot be read: " : " cannot be written: ") + why +
                          ".\rRemove it, then execute the dataset again.");
            EXPECT_EQ(messages[0].title, kind.linked ? "File Not Readable" : "File Not Writable");
            EXPECT_EQ(runState(), before);
        }
        prompter.requests.clear();
        form().ResetMenu4();
        EXPECT_FALSE(LoadPreview(form()));
        const auto messages = prompter.of(ScriptedPrompter::Kind::Message);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, "Can not Preview Dataset - Sample\rThe run record " + record +
                                        " cannot be read: " + why +
                                        ".\rRemove it, then preview the dataset again.");
        EXPECT_EQ(messages[0].title, "File Not Readable");
        EXPECT_EQ(form().registry().find<PreviewForm>(), nullptr);
        EXPECT_EQ(runState(), before);
        removeAt(record);
        removeAt(elsewhere.path() + "/thing");
        writeFile(record, "");
    }
}

// A save of the dataset under way in another instance while it is executed keeps its hidden file
// through the run's checks and stamp, and succeeds after them, the last to be written.
TEST_F(ExecuteStepTest, ASaveUnderWayWhileTheDatasetIsExecutedSucceeds) {
    chooseDataset("torix.dat", "Sample", "TORIX");
    rt::ReplacingFile save(datasetFile(), rt::ReplacingFile::Link::Followed);
    ASSERT_TRUE(save.open()) << save.errorString().toStdString();
    save.write("saved meanwhile\r\n");

    EXPECT_TRUE(ExecProgs(true));

    EXPECT_TRUE(QFileInfo::exists(save.hiddenPath()));
    EXPECT_TRUE(save.commit()) << save.errorString().toStdString();
    EXPECT_EQ(bytesOf(datasetFile()), "saved meanwhile\r\n");
}

// A second user of a program folder that both may write runs a dataset over the files the first
// user's run left there: the model's inputs, the error file, the hand-on files, the run record
// and the results are the program's, whoever wrote them last, and are replaced.
TEST_F(ExecuteStepTest, ASecondUserOfASharedProgramFolderReplacesTheFilesOfTheFirst) {
    chooseDataset("torix.dat", "Sample", "TORIX");
    ASSERT_TRUE(ExecProgs(true));
    writeFile(ProgDir + "Error.Fil", "the first user's");
    for (const char* file :
         {"INPUT.WND", "Input.Dat", "Error.Fil", "Prepared.bin", "Dispersion.bin"})
        AnotherUser::makeOthers(ProgDir + file, 0644);
    for (const QFileInfo& file : QDir(OutputDir).entryInfoList(QDir::Files | QDir::Hidden))
        AnotherUser::makeOthers(file.filePath(), 0644);
    for (const QString& folder : {tempDir.path(), ProgDir, OutputDir, DatasetsDir})
        AnotherUser::share(folder);
    ::chmod(QFile::encodeName(datasetFile()).constData(), 0666); // the users' shared dataset
    prompter.requests.clear();
    prompter.answers = {MsgResult::Yes};
    {
        const AnotherUser second;
        if (!second.isActive()) GTEST_SKIP() << "root cannot act as another user here";
        EXPECT_TRUE(ExecuteChosenDataset());
    }
    EXPECT_EQ(prompter.messages().size(), 1u); // only the question about the old results
    EXPECT_EQ(bytesOf(ProgDir + "Input.Dat"), bytesOf(datasetFile()));
    EXPECT_EQ(bytesOf(ProgDir + "INPUT.WND"), bytesOf(WndFilesDir + "RURALWND.WND"));
    EXPECT_FALSE(QFile::exists(ProgDir + "Error.Fil"));
    EXPECT_EQ(entriesOf(OutputDir).size(), 7);
}

// A lock file of another user that keeps the others out is named with the system's reason and
// the user who can mend it, and nothing changes.
TEST_F(ExecuteStepTest, AnotherUsersLockFileThatKeepsOthersOutIsNamedWithWhoCanMendIt) {
    chooseDataset("torix.dat", "Sample", "TORIX");
    runEarlier();
    AnotherUser::makeOthers(RunLock::path(), 0600);
    for (const QString& folder : {tempDir.path(), ProgDir, OutputDir, DatasetsDir})
        AnotherUser::share(folder);
    ::chmod(QFile::encodeName(datasetFile()).constData(), 0666);
    const auto before = runState();
    prompter.requests.clear();
    {
        const AnotherUser other;
        if (!other.isActive()) GTEST_SKIP() << "root cannot act as another user here";
        EXPECT_FALSE(ExecProgs(true));
    }
    const auto messages = prompter.of(ScriptedPrompter::Kind::Message);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text,
              "Can not Execute Dataset - Sample\rThe run lock " + RunLock::path() +
                  " cannot be opened: " + QString::fromLocal8Bit(std::strerror(EACCES)) +
                  ".\rIts owner, " + rt::userName(::getuid()) +
                  ", may let every user of the program folder read and write "
                  "it, then execute the dataset again.");
    EXPECT_EQ(messages[0].title, "File Not Writable");
    EXPECT_EQ(runState(), before);
}

// Old results that cannot be deleted once the run has begun end it, and the failure is shown only
// after the run has let go of the program folder, as every message of the run is.
TEST_F(ExecuteStepTest, AFailureToDeleteTheOldResultsIsShownWithTheLockLetGo) {
    chooseDataset("torix.dat", "Sample", "TORIX");
    writeFile(OutputDir + "TORIX.SUM", "earlier");
    std::optional<ReadOnlyFolder> frozen;
    setRunStageObserver([&](RunStage stage) {
        if (stage == RunStage::Recorded && !frozen) frozen.emplace(OutputDir);
    });
    LockProbingPrompter probing;

    EXPECT_FALSE(ExecProgs(true));

    setRunStageObserver({});
    if (!frozen || !frozen->isActive()) GTEST_SKIP() << "the folder takes files whatever its mode";
    EXPECT_EQ(probing.lockFree, std::vector<bool>{true});
    EXPECT_EQ(bytesOf(OutputDir + "TORIX.SUM"), "earlier");
    EXPECT_EQ(entriesOf(OutputDir), QStringList({"TORIX.SUM"}));
}

// What the run deletes or moves aside before its programs run, "Error.Fil" and the old results
// as the answer about them takes them out, is asked of the system before anything changes, by the
// chooser once it has the answer: one marked immutable or append-only (where the machine lets the
// test mark it), or another user's in a folder that keeps each user's files for their owner, is
// named with why and what to do, the lock let go first, and the dataset's stamp, its results and
// record, the model's inputs and Error.Fil stay as they were.
TEST_F(ExecuteStepTest, WhatTheRunCannotDeleteOrMoveAsideIsNamedBeforeAnythingChanges) {
    chooseDataset("torix.dat", "Sample", "TORIX");
    runEarlier();
    const QString errorFile = ProgDir + "Error.Fil", old = OutputDir + "TORIX.OLD";
    const QString synopsis = OutputDir + "TORIX.SYN";
    const QString admin =
        "Ask the system's administrator to lift the mark, then execute the dataset again.";
    std::optional<FileMark> mark;
    const struct {
        const char* what;
        std::function<bool()> arrange; // false where the machine cannot do it
        std::function<bool(ScriptedPrompter&)> execute;
        QString said;
        const char* title;
        QString mend;
        bool asAnotherUser = false;
    } cases[] = {
        {"an immutable error file",
         [&] { return mark.emplace(errorFile, FileMark::Immutable).isActive(); },
         [](ScriptedPrompter&) { return ExecProgs(false); },
         "The error file " + errorFile + " cannot be deleted: it is marked immutable.",
         "File Not Deletable", admin},
        {"an append-only old result, after Yes",
         [&] { return mark.emplace(old, FileMark::AppendOnly).isActive(); },
         [](ScriptedPrompter&) { return ExecProgs(true); },
         "The old result " + old + " cannot be deleted: it is marked append-only.",
         "File Not Deletable", admin},
        // Found before the question, as its writer finds it.
        {"an immutable result, from the chooser",
         [&] { return mark.emplace(synopsis, FileMark::Immutable).isActive(); },
         [](ScriptedPrompter& asked) {
             asked.answers = {MsgResult::No};
             return ExecuteChosenDataset();
         },
         "The result file " + synopsis + " cannot be written: it is marked immutable.",
         "File Not Writable", admin},
        {"an immutable model input",
         [&] { return mark.emplace(ProgDir + "Input.Dat", FileMark::Immutable).isActive(); },
         [](ScriptedPrompter&) { return ExecProgs(true); },
         "The model input " + ProgDir + "Input.Dat cannot be written: it is marked immutable.",
         "File Not Writable", admin},
        // Prestep and Plumex remove their own before they write it, and fail where they cannot.
        {"an immutable prepared input",
         [&] {
             writeFile(ProgDir + "Prepared.bin", "earlier");
             return mark.emplace(ProgDir + "Prepared.bin", FileMark::Immutable).isActive();
         },
         [](ScriptedPrompter&) { return ExecProgs(true); },
         "The prepared input " + ProgDir +
             "Prepared.bin cannot be written: it is marked immutable.",
         "File Not Writable", admin},
        {"append-only dispersion tables, from the chooser",
         [&] {
             writeFile(ProgDir + "Dispersion.bin", "earlier");
             return mark.emplace(ProgDir + "Dispersion.bin", FileMark::AppendOnly).isActive();
         },
         [](ScriptedPrompter&) { return ExecuteChosenDataset(); },
         "The dispersion tables " + ProgDir +
             "Dispersion.bin cannot be written: it is marked append-only.",
         "File Not Writable", admin},
        {"another user's old result in a folder that keeps it for its owner",
         [&] {
             // Nothing else of the folder is the other user's, which the run would replace.
             for (const QString& name : entriesOf(OutputDir) + QStringList{".TORIX.run"})
                 if (name != "TORIX.OLD") QFile::remove(OutputDir + name);
             for (const QString& folder : {tempDir.path(), ProgDir, DatasetsDir})
                 AnotherUser::share(folder);
             ::chmod(QFile::encodeName(datasetFile()).constData(), 0666);
             return ::getuid() == 0 &&
                    ::chmod(QFile::encodeName(OutputDir).constData(), 01777) == 0;
         },
         [](ScriptedPrompter&) { return ExecProgs(true); },
         "The old result " + old +
             " cannot be deleted: it belongs to root, and its folder lets only a file's owner "
             "remove it.",
         "File Not Deletable", "Ask its owner, root, to remove it, then execute the dataset again.",
         true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        writeFile(old, "the user's own");
        if (!c.arrange()) continue;
        const auto before = runState();
        LockProbingPrompter probing;
        bool ran = true;
        {
            std::optional<AnotherUser> other;
            if (c.asAnotherUser && !other.emplace().isActive()) continue;
            ran = c.execute(probing);
        }
        mark.reset();

        EXPECT_FALSE(ran);
        const auto messages = probing.of(ScriptedPrompter::Kind::Message);
        ASSERT_FALSE(messages.empty());
        EXPECT_EQ(messages.back().text.toStdString(),
                  ("Can not Execute Dataset - Sample\r" + c.said + "\r" + c.mend).toStdString());
        EXPECT_EQ(messages.back().title.toStdString(), c.title);
        EXPECT_EQ(probing.lockFree, std::vector<bool>(messages.size(), true));
        EXPECT_EQ(runState(), before);
    }
}

// An earlier result that a run cut short kept aside and that cannot be put back, marked so where
// it was kept, is named with why and what to do by Execute, the chooser's and Print Preview,
// before anything is settled, copied or stamped; the start leaves the run as it is, without a
// word. Each failed on the settle with "An error occurred and was logged".
TEST_F(ExecuteStepTest, AKeptAsideResultThatCannotBePutBackIsNamedBeforeAnythingChanges) {
    chooseDataset("torix.dat", "Sample", "TORIX");
    runEarlier();
    // The record of a run killed after it kept the synopsis aside.
    std::optional<RunRecord> record = readRunRecord("TORIX");
    ASSERT_TRUE(record);
    record->state = RunRecord::State::Running;
    record->process = {};
    record->kept[0] = ".TORIX.SYN.killed.kept";
    writeRunRecord(*record);
    const QString kept = OutputDir + ".TORIX.SYN.killed.kept";
    ASSERT_TRUE(QFile::rename(OutputDir + "TORIX.SYN", kept));
    const auto before = runState();
    const QString why = "The earlier result " + kept +
                        ", kept aside by a run of this dataset that was cut short, cannot be put "
                        "back: it is marked immutable.\rAsk the system's administrator to lift "
                        "the mark, then ";
    {
        const FileMark mark(kept, FileMark::Immutable);
        if (!mark.isActive()) GTEST_SKIP() << "the file system or the user cannot mark here";
        const struct {
            const char* what;
            std::function<bool()> step;
            QString said;
        } steps[] = {
            {"Execute", [] { return ExecProgs(false); },
             "Can not Execute Dataset - Sample\r" + why + "execute the dataset again."},
            {"the chooser's Execute", [] { return ExecuteChosenDataset(); },
             "Can not Execute Dataset - Sample\r" + why + "execute the dataset again."},
            {"Print Preview",
             [&] {
                 form().ResetMenu4();
                 return LoadPreview(form());
             },
             "Can not Preview Dataset - Sample\r" + why + "preview the dataset again."},
            {"the start",
             [] {
                 settleUnfinishedRuns();
                 return false;
             },
             {}},
        };
        for (const auto& step : steps) {
            SCOPED_TRACE(step.what);
            LockProbingPrompter probing;

            EXPECT_FALSE(step.step());

            const auto messages = probing.of(ScriptedPrompter::Kind::Message);
            ASSERT_EQ(messages.size(), step.said.isEmpty() ? 0u : 1u);
            if (!messages.empty()) {
                EXPECT_EQ(messages[0].text.toStdString(), step.said.toStdString());
                EXPECT_EQ(messages[0].title, "File Not Movable");
            }
            EXPECT_EQ(runState(), before);
        }
    }
    // With the mark lifted, the preview puts it back.
    form().ResetMenu4();
    EXPECT_TRUE(LoadPreview(form()));
    EXPECT_EQ(bytesOf(OutputDir + "TORIX.SYN"), "earlier");
    EXPECT_FALSE(QFile::exists(kept));
}

// A save, or a run in another program folder, that holds the dataset file all the wait is named,
// the run lock let go first, and nothing changes.
TEST_F(ExecuteStepTest, ADatasetFileHeldAllTheWaitIsNamedAndNothingChanges) {
    chooseDataset("torix.dat", "Sample", "TORIX");
    runEarlier();
    const auto before = runState();
    rt::DocumentLock::setLongestWait(std::chrono::milliseconds(100));
    const rt::DocumentLock save(datasetFile());
    LockProbingPrompter probing;

    EXPECT_FALSE(ExecProgs(true));

    rt::DocumentLock::setLongestWait(rt::DocumentLock::UsualWait);
    const auto messages = probing.of(ScriptedPrompter::Kind::Message);
    ASSERT_EQ(messages.size(), 1u);
    const QString holder = "process " + QString::number(QCoreApplication::applicationPid()) + " (" +
                           QString::fromLocal8Bit(bytesOf("/proc/self/comm").trimmed()) + ")";
    EXPECT_EQ(messages[0].text, "Can not Execute Dataset - Sample\rThe dataset file " +
                                    datasetFile() + " is in use: " + holder +
                                    " has held it for more than 0.1 seconds.\rExecute the dataset "
                                    "again once that program has finished with it.");
    EXPECT_EQ(messages[0].title, "Dataset In Use");
    EXPECT_EQ(probing.lockFree, std::vector<bool>{true});
    EXPECT_EQ(runState(), before);
}

} // namespace
