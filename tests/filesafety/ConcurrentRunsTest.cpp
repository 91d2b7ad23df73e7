#include "datasets/ExecuteStep.h"
#include "datasets/TitleLine.h"
#include "filesafety/DatasetResults.h"
#include "frame/Global.h"
#include "runtime/TextFile.h"
#include "support/FileBytes.h"
#include "support/ProgramFolderFixture.h"

#include <QFile>
#include <QProcess>

#include <array>
#include <memory>
#include <utility>

// Two instances of the program over one program folder, each running its own dataset again and
// again after random pauses (tests/filesafety/runloop): every run is refused with nothing of its
// dataset changed, or leaves the very results its dataset leaves when it runs alone. The
// computation programs are stand-ins that read the shared input first, hand it on through a file
// of the program folder and, after a pause such as a paused Plumex makes, file it as the results
// of the prefix it names, as the programs do.

namespace {

// The prefix in the title line of the input handed on, read by the shell alone.
const QByteArray HandedOnPrefix = "{ read -r run; read -r title; } < HandOn.bin\n"
                                  "prefix=${title#" +
                                  QByteArray(30, '?') + "}\nprefix=${prefix%%.*}\n";

const std::pair<const char*, QByteArray> StandIns[] = {
    {"Prestep", "cat Input.Dat INPUT.WND INPUT.POP > HandOn.bin\n"},
    {"Plumex", "sleep 0.03\n" + HandedOnPrefix + "cat HandOn.bin > \"Output/$prefix.SYN\"\n"},
    {"Summex", HandedOnPrefix + "cat HandOn.bin Input.Dat > \"Output/$prefix.GEN\"\n"},
};

struct Dataset {
    const char* title;
    const char* prefix;
    const char* wind; // in the wind files folder
    const char* refusal;
};

// The sample under two titles and prefixes, each with a wind file of its own, and how each is
// refused while the other runs.
const Dataset Datasets[] = {
    {"Sample Facility", "TORIX", "RURALWND.WND",
     "refused unchanged Can not Execute Dataset - Sample Facility|Another TORIX-PC is running the "
     "dataset Other Facility (OTHER) in this program folder.|Wait until that run has ended, "
     "then execute the dataset again."},
    {"Other Facility", "OTHER", "OTHER.WND",
     "refused unchanged Can not Execute Dataset - Other Facility|Another TORIX-PC is running the "
     "dataset Sample Facility (TORIX) in this program folder.|Wait until that run has ended, "
     "then execute the dataset again."},
};

constexpr int Runs = 6;
const QString RunTime = "2026-07-04T09:05:30";

class ConcurrentRunsTest : public ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        for (const auto& [program, script] : StandIns) {
            put(ProgDir + program, "#!/bin/sh\n" + script);
            QFile::setPermissions(ProgDir + program,
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        put(WndFilesDir + "OTHER.WND", "another site's wind\r\n");
        for (const Dataset& d : Datasets) {
            QStringList lines = rt::readLines(":/sample/torix.dat");
            lines[1] = titleLine(d.title, d.prefix);
            lines[2] = WndFilesDir + d.wind;
            lines[3].prepend(PopFilesDir);
            rt::LineWriter out(DatasetsDir + d.prefix + ".dat", rt::LineWriter::Output);
            for (const QString& line : lines)
                out.writeLine(line);
            out.commit();
        }
    }

    // Starts the loop of the dataset's runs, its pauses drawn from `seed`.
    std::unique_ptr<QProcess> startLoop(const Dataset& d, int seed) const {
        auto loop = std::make_unique<QProcess>();
        loop->start(TORIX_RUN_LOOP, {tempDir.path(), d.title, d.prefix, QString::number(Runs),
                                     QString::number(seed), RunTime});
        return loop;
    }

    // The outcome of each run of the loop, once it has ended.
    static QStringList outcomesOf(QProcess& loop) {
        EXPECT_TRUE(loop.waitForFinished(-1));
        EXPECT_EQ(loop.exitCode(), 0) << loop.readAllStandardError().toStdString();
        return QString::fromUtf8(loop.readAllStandardOutput()).split('\n', Qt::SkipEmptyParts);
    }
};

TEST_F(ConcurrentRunsTest, EveryRunIsRefusedUnchangedOrLeavesItsDatasetsOwnResults) {
    // What each dataset's run leaves when it runs alone, the clock fixed as in the loops.
    fixedNow = QDateTime::fromString(RunTime, Qt::ISODate);
    std::array<QString, 2> solo;
    for (int i = 0; i < 2; ++i) {
        DatasetName = Datasets[i].title;
        DatasetDir = DatasetsDir;
        DatasetPrefix = Datasets[i].prefix;
        ASSERT_TRUE(ExecProgs(true)) << prompter.messages().at(0).toStdString();
        solo[i] = "completed " + resultsDigest();
    }
    ASSERT_NE(solo[0], solo[1]);

    std::array<std::unique_ptr<QProcess>, 2> loops;
    for (int i = 0; i < 2; ++i)
        loops[i] = startLoop(Datasets[i], 17 + i);
    int completed = 0;
    for (int i = 0; i < 2; ++i) {
        SCOPED_TRACE(Datasets[i].prefix);
        const QStringList outcomes = outcomesOf(*loops[i]);
        EXPECT_EQ(outcomes.size(), Runs);
        for (const QString& outcome : outcomes) {
            if (outcome == solo[i])
                ++completed;
            else
                EXPECT_EQ(outcome, Datasets[i].refusal);
        }
    }
    EXPECT_GT(completed, 0);
}

} // namespace
