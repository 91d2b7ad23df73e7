#include "datasets/ExecuteStep.h"
#include "datasets/SampleDataset.h"
#include "datasets/TitleLine.h"
#include "frame/BusyGuard.h"
#include "frame/DE.h"
#include "frame/ErrorLog.h"
#include "frame/PreviewForm.h"
#include "frame/ResultFiles.h"
#include "runtime/TextFile.h"
#include "support/MainFormFixture.h"

#include <QApplication>
#include <QDir>
#include <QFile>
#include <QScopeGuard>
#include <QTabWidget>
#include <QTest>
#include <QTimer>
#include <QToolBar>

namespace {

// Writes `content` to `path`, creating or replacing the file.
void writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(content);
}

QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

QStringList entriesOf(const QString& folder) {
    return QDir(folder).entryList(QDir::AllEntries | QDir::NoDotAndDotDot, QDir::Name);
}

// Sets an environment variable for the life of the object.
class EnvSwitch {
public:
    EnvSwitch(const char* name, const QByteArray& value) : name_(name) {
        if (!value.isEmpty()) qputenv(name, value);
    }
    ~EnvSwitch() { qunsetenv(name_); }

private:
    const char* name_;
};

// A program folder with the stand-ins. chooseDataset catalogues and chooses, as the chooser
// does, the golden individual run, its output choices all Yes, last run on a 23-character date.
class ExecuteStepTest : public MainFormTest {
protected:
    void SetUp() override {
        fixedNow = QDateTime(QDate(2026, 7, 4), QTime(9, 5, 30));
        MainFormTest::SetUp();
        installStandins();
        QFile::copy(ProgDir + "WndFiles/RURALWND.WND", ProgDir + "WndFiles/site1.WND");
    }

    // Writes the dataset's file as `fileName` in the datasets folder with `edit` applied to its
    // lines, catalogues it and makes it the chosen dataset.
    void chooseDataset(const QString& fileName, const QString& title, const QString& prefix,
                       const std::function<void(QStringList&)>& edit = {}) {
        QFile golden(TORIX_GOLDEN_DIR "/individual_momentum.dat");
        ASSERT_TRUE(golden.open(QIODevice::ReadOnly));
        QStringList lines =
            QString::fromLatin1(golden.readAll().replace("<ProgDir>", ProgDir.toLatin1()))
                .split("\r\n");
        lines.removeLast(); // after the last line end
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

    QString datasetFile() const { return DatasetsDir + DatasetPrefix + ".dat"; }

    static constexpr int OutputChoiceLine = 39;
};

// The first-run sample, a population run that asks for neither concentration nor chi/Q
// tables.
TEST_F(ExecuteStepTest, RunsTheThreeProgramsOnTheStampedSample) {
    createNewDATFile(form());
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
              QStringList({"TORIX.FAC", "TORIX.GEN", "TORIX.SUM", "TORIX.SYN", "TORIX.WEA"}));
    for (const QString& result : entriesOf(OutputDir)) {
        const QStringList lines = rt::readLines(OutputDir + result);
        EXPECT_TRUE(lines.first().startsWith("Produced by the stand-in program "))
            << qPrintable(result);
        EXPECT_TRUE(lines.first().endsWith(": no dose, concentration or risk is computed."));
        EXPECT_TRUE(lines.contains("\f")) << qPrintable(result);
        EXPECT_TRUE(lines.contains("Facility:        Sample Facility")) << qPrintable(result);
    }
    EXPECT_FALSE(QFile::exists(ProgDir + "Error.Fil"));
}

TEST_F(ExecuteStepTest, MissingValuesAreListedAndNothingRuns) {
    const QString heading = "Can not Execute Dataset - Sample\rThe Following Errors have been "
                            "Found:\r\r";
    const struct {
        const char* what;
        std::function<void(QStringList&)> edit;
        QString problems;
        bool windCopied;
    } cases[] = {
        {"no wind file", [](QStringList& l) { l[2] = "  "; }, "Wind File Missing\r", false},
        {"a wind file that is not there",
         [](QStringList& l) { l[2] = ProgDir + "WndFiles/GONE.WND"; },
         "Selected Wind File Does Not Exist\r", false},
        {"a population run whose population file is not there",
         [](QStringList& l) {
             l[3] = ProgDir + "PopFiles/GONE.POP";
             l[12][9] = '1';
         },
         "Selected Pop File Does Not Exist\r", true},
        {"several at once, in the order of the lines",
         [](QStringList& l) {
             l[2].clear();
             l[7].replace(28, 2, "  ");
             l[3] = ProgDir + "PopFiles/GONE.POP";
             l[12][9] = '1';
         },
         "Wind File Missing\rState File Missing\rSelected Pop File Does Not Exist\r", false},
        {"a population run without a population file",
         [](QStringList& l) {
             l[3].clear();
             l[12][9] = '1';
         },
         "Population File Missing\r", true},
        {"no nuclide", [](QStringList& l) { l[22] = "         0         0         0"; },
         "No Nuclides Selected\r", true},
        {"the file of another prefix", [](QStringList& l) { l[1] = titleLine("Sample", "OTHER"); },
         "Dataset file names prefix OTHER, not TORIX; save the dataset first.\r", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        chooseDataset("torix.dat", "Sample", "TORIX", c.edit);
        const QByteArray dataset = bytesOf(datasetFile());
        for (const char* file : {"Input.Dat", "Error.Fil", "INPUT.WND", "INPUT.POP"})
            writeFile(ProgDir + file, "earlier");
        writeFile(OutputDir + "TORIX.SYN", "earlier");
        prompter.requests.clear();

        EXPECT_FALSE(ExecProgs(true));

        ASSERT_EQ(prompter.of(ScriptedPrompter::Kind::Message).size(), 1u);
        const auto message = prompter.of(ScriptedPrompter::Kind::Message)[0];
        EXPECT_EQ(message.text, heading + c.problems);
        EXPECT_EQ(message.title, "Missing Values");
        EXPECT_EQ(message.icon, MsgIcon::Exclamation);
        EXPECT_EQ(prompter.of(ScriptedPrompter::Kind::Beep).size(), 1u);
        EXPECT_EQ(bytesOf(datasetFile()), dataset);
        for (const char* file : {"Input.Dat", "Error.Fil", "INPUT.POP"})
            EXPECT_EQ(bytesOf(ProgDir + file), "earlier") << file;
        EXPECT_EQ(bytesOf(ProgDir + "INPUT.WND") != "earlier", c.windCopied);
        EXPECT_EQ(entriesOf(OutputDir), QStringList({"TORIX.SYN"}));
        EXPECT_EQ(bytesOf(OutputDir + "TORIX.SYN"), "earlier");
    }
}

TEST_F(ExecuteStepTest, AProgramThatFailsIsReportedAndTheLaterOnesDoNotRun) {
    const QString heading = "Can not Complete Run of Dataset - Sample\r";
    const QString notRun = "\rThe programs after it were not run.";
    const struct {
        const char* what;
        const char* variable;
        QByteArray program;
        std::function<void(const QString&)> arrange;
        QString report;
        QStringList results;
    } cases[] = {
        {"Plumex missing",
         "",
         "",
         [](const QString& p) { QFile::remove(p + "Plumex"); },
         "Program " + ProgDir + "Plumex could not be started." + notRun,
         {"TORIX.GEN", "TORIX.SYN", "TORIX.WEA"}},
        {"Plumex crashing",
         "TORIX_STANDIN_CRASH",
         "Plumex",
         {},
         "Program Plumex ended abnormally." + notRun,
         {"TORIX.GEN", "TORIX.SYN", "TORIX.WEA"}},
        {"Prestep failing",
         "TORIX_STANDIN_FAIL",
         "Prestep",
         {},
         "Program Prestep reported:\rPrestep was told to fail by TORIX_STANDIN_FAIL." + notRun,
         {}},
        {"Summex failing",
         "TORIX_STANDIN_FAIL",
         "Summex",
         {},
         "Program Summex reported:\rSummex was told to fail by TORIX_STANDIN_FAIL.",
         {"TORIX.CHI", "TORIX.CON", "TORIX.GEN", "TORIX.SYN", "TORIX.WEA"}},
        {"Summex unable to write a result",
         "",
         "",
         [](const QString&) { QDir().mkpath(OutputDir + "TORIX.SUM"); },
         "Program Summex ended with exit code 2.",
         {"TORIX.CHI", "TORIX.CON", "TORIX.GEN", "TORIX.SUM", "TORIX.SYN", "TORIX.WEA"}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(OutputDir).removeRecursively();
        QDir().mkpath(OutputDir);
        installStandins();
        chooseDataset("torix.dat", "Sample", "TORIX");
        if (c.arrange) c.arrange(ProgDir);
        const EnvSwitch env(*c.variable ? c.variable : "TORIX_STANDIN_UNUSED", c.program);
        prompter.requests.clear();

        EXPECT_FALSE(ExecProgs(true));

        ASSERT_EQ(prompter.messages().size(), 1u);
        const auto message = prompter.of(ScriptedPrompter::Kind::Message)[0];
        EXPECT_EQ(message.text, heading + c.report);
        EXPECT_EQ(message.title, "Run Failed");
        EXPECT_EQ(message.icon, MsgIcon::Exclamation);
        EXPECT_EQ(entriesOf(OutputDir), c.results);
    }
}

TEST_F(ExecuteStepTest, ADatasetNamedJunkRunsAndSurvives) {
    chooseDataset("Junk.dat", "Junk", "Junk");
    EXPECT_TRUE(ExecProgs(true));
    EXPECT_EQ(entriesOf(DatasetsDir), QStringList({"Junk.dat"}));
    // The shorter stamp leaves no tail of the earlier date.
    EXPECT_EQ(rt::readLines(DatasetsDir + "Junk.dat").first(),
              "3/5/2026 2:07:00 PM           Jul  4, 2026  09:05 am  ");
    EXPECT_EQ(entriesOf(OutputDir).size(), 7);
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
        writeFile(OutputDir + "SITE.SYN", "old");
        writeFile(OutputDir + "SITE2.SYN", "other dataset");
        chooseDataset("SITE.dat", "Site", "SITE");
        const EnvSwitch fail("TORIX_STANDIN_FAIL", "Prestep");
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
        EXPECT_EQ(entriesOf(OutputDir), answer == MsgResult::Yes
                                            ? QStringList({"SITE.D", "SITE2.SYN"})
                                            : QStringList({"SITE.D", "SITE.SYN", "SITE2.SYN"}));
    }
}

TEST_F(ExecuteStepTest, AFailedCopyOfTheModelInputRunsNothing) {
    chooseDataset("torix.dat", "Sample", "TORIX");
    QDir().mkpath(ProgDir + "Input.Dat"); // a folder cannot be replaced by the copy
    EXPECT_FALSE(ExecProgs(true));
    EXPECT_TRUE(entriesOf(OutputDir).isEmpty());
    EXPECT_TRUE(rt::readText(ErrorLogPath()).contains("Function:  MhCopyFile"));
}

TEST_F(ExecuteStepTest, TheWindowsPaintAndRefuseInputAndClosingDuringTheRun) {
    chooseDataset("torix.dat", "Sample", "TORIX");
    const EnvSwitch wait("TORIX_STANDIN_WAIT_MS", "500");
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

TEST_F(ExecuteStepTest, PreviewOpensOnAnyResultFileAndOtherwiseSaysThereIsNone) {
    chooseDataset("torix.dat", "Sample", "TORIX");
    const QStringList idle = enabledItems();
    writeFile(OutputDir + "TORIX.TXT", "not a result");
    QDir().mkpath(OutputDir + "TORIX.SYN");
    ResetMenu4(form());
    EXPECT_FALSE(LoadPreview(form()));
    const auto message = prompter.of(ScriptedPrompter::Kind::Message).at(0);
    EXPECT_EQ(message.text, "There are no Output Files Associated with This Dataset\rPlease Choose "
                            "Another Dataset");
    EXPECT_EQ(message.title, "No Output Files");
    EXPECT_EQ(message.icon, MsgIcon::Information);
    EXPECT_EQ(enabledItems(), idle);
    EXPECT_EQ(form().registry().find<PreviewForm>(), nullptr);

    writeFile(OutputDir + "torix.chi", "chi");
    ResetMenu4(form());
    EXPECT_TRUE(LoadPreview(form()));
    PreviewForm* preview = form().registry().find<PreviewForm>();
    ASSERT_NE(preview, nullptr);
    EXPECT_EQ(preview->PreviewTab->currentIndex(), 6);
    EXPECT_NE(enabledItems(), idle); // the preview keeps the dialog state until it is cancelled
}

} // namespace
