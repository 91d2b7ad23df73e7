#include "datasets/ExecuteStep.h"
#include "datasets/RunResults.h"
#include "datasets/TitleLine.h"
#include "frame/Global.h"
#include "runtime/Dates.h"
#include "runtime/RuntimeError.h"
#include "runtime/Text.h"
#include "runtime/TextFile.h"
#include "support/FileBytes.h"
#include "support/ProgramFolderFixture.h"

#include <QFile>
#include <QRandomGenerator>
#include <QScopeGuard>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <thread>
#include <vector>

// Another window saves the dataset at a random moment while it is executed (a thread of its own
// here, writing the dataset file as the dataset's save does): the run uses the lines it checked,
// with the wind file they name, and the save and the run's stamp never overwrite each other.

namespace {

using Steady = std::chrono::steady_clock;

constexpr int Rounds = 12, SavesPerRound = 3;
const char* const Winds[] = {"WEST.WND", "EAST.WND"};

class SaveBesideExecuteTest : public ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        for (const char* program : {"Prestep", "Plumex", "Summex"}) {
            put(ProgDir + program, "#!/bin/sh\nexit 0\n");
            QFile::setPermissions(ProgDir + program,
                                  QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
        }
        for (const char* wind : Winds)
            put(WndFilesDir + wind, QByteArray("the wind of ") + wind + "\r\n");
        sample = rt::readLines(":/sample/torix.dat");
        sample[3].prepend(PopFilesDir);
        DatasetName = "Sample Facility";
        DatasetDir = DatasetsDir;
        DatasetPrefix = "TORIX";
        file = DatasetsDir + "TORIX.dat";
        ASSERT_TRUE(save(version(0)));
    }

    // The text of the n-th save: a title and a wind file of its own.
    QStringList version(int n) const {
        QStringList lines = sample;
        lines[1] = titleLine("Save " + QString::number(n), "TORIX");
        lines[2] = WndFilesDir + Winds[n % 2];
        return lines;
    }

    // Saves the text as the dataset's save writes it; false when the save failed.
    bool save(const QStringList& lines) const {
        try {
            rt::LineWriter out(file, rt::LineWriter::Output, rt::ReplacingFile::Link::Followed);
            for (const QString& line : lines)
                out.writeLine(line);
            out.commit();
            return true;
        } catch (const RuntimeError&) {
            return false;
        }
    }

    static QByteArray textOf(const QStringList& lines) {
        return (lines.join("\r\n") + "\r\n").toLatin1();
    }

    // The text with the run date of the run stamped into its first line, as Execute stamps it.
    QByteArray stamped(QStringList lines) const {
        lines[0] =
            rt::padRight(lines[0].left(30), 30) + rt::padRight(rt::RunDateText(fixedNow), 24);
        return textOf(lines);
    }

    QStringList sample;
    QString file;
};

TEST_F(SaveBesideExecuteTest, TheRunUsesWhatItCheckedAndNoSaveIsLost) {
    // How long a run takes to reach its programs, the span the saves are spread over.
    Steady::time_point started = Steady::now();
    Steady::duration span{};
    setRunStageObserver([&](RunStage stage) {
        if (stage == RunStage::Recorded) span = Steady::now() - started;
    });
    const auto unobserved = qScopeGuard([] { setRunStageObserver({}); });
    ASSERT_TRUE(ExecProgs(true));

    QRandomGenerator random(46);
    int mixedWinds = 0, lostSaves = 0;
    for (int round = 0; round < Rounds; ++round) {
        SCOPED_TRACE(round);
        // A few saves, each of a text of its own, at random moments of the run.
        std::vector<Steady::duration> moments;
        for (int i = 0; i < SavesPerRound; ++i)
            moments.push_back(
                std::chrono::duration_cast<Steady::duration>(span * random.bounded(1.2)));
        std::sort(moments.begin(), moments.end());
        const int first = 1 + round * SavesPerRound;
        std::atomic<int> savedWell = 0;
        started = Steady::now();
        std::thread otherWindow([&] {
            for (int i = 0; i < SavesPerRound; ++i) {
                std::this_thread::sleep_until(started + moments[i]);
                if (save(version(first + i))) ++savedWell;
            }
        });
        const bool ran = ExecProgs(true);
        otherWindow.join();
        ASSERT_TRUE(ran) << (prompter.messages().empty() ? ""
                                                         : prompter.messages()[0].toStdString());
        ASSERT_EQ(savedWell, SavesPerRound);

        // The wind file copied is the one the model input names.
        const QStringList input = rt::readLines(ProgDir + "Input.Dat");
        if (bytesOf(ProgDir + "INPUT.WND") != bytesOf(rt::Trim(input[2]))) ++mixedWinds;
        // The last save is the file's text, or its text stamped by the run that read it.
        const QStringList last = version(first + SavesPerRound - 1);
        const QByteArray now = bytesOf(file);
        if (now != textOf(last) && now != stamped(last)) ++lostSaves;
    }
    EXPECT_EQ(mixedWinds, 0) << "runs on a wind file other than the one their model input names";
    EXPECT_EQ(lostSaves, 0) << "saves overwritten by a run's stamp of an older text";
}

} // namespace
