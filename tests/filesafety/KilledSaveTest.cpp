#include "support/FileBytes.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <chrono>
#include <random>
#include <thread>
#include <vector>

// Each writer saves in a loop in a program of its own (tests/filesafety/saveloop), killed with
// SIGKILL at seeded moments after it has set up. Whatever the moment, the file must be one of its
// two whole versions, the backup whole, and the folder hold nothing else but the hidden file of
// a save cut short, which the next save removes.

namespace {

struct Writer {
    const char* name;
    const char* file; // in the program folder
    const char* backup;
    unsigned seed;
};

const Writer writers[] = {
    {"dataset", "Datasets/torix.dat", "Datasets/torix.Bak", 1},
    {"population", "PopFiles/KILLED.POP", nullptr, 2},
    {"stations", "Star/statnam2.dat", nullptr, 3},
    {"star", "Star/KILLED.str", nullptr, 4},
};

constexpr int Kills = 50;
// The moments lie up to this long after the loop reports ready: several whole saves of the
// slowest writer, so kills fall in every step of a save.
constexpr int LatestKillMicros = 20000;

std::vector<int> killMoments(unsigned seed, int count, int latestMicros) {
    std::mt19937 generator(seed);
    std::uniform_int_distribution<int> moment(0, latestMicros);
    std::vector<int> moments(count);
    for (int& m : moments)
        m = moment(generator);
    return moments;
}

QStringList entriesOf(const QString& folder) {
    return QDir(folder).entryList(
        QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot, QDir::Name);
}

// Takes from `entries` the hidden file a save of `file` writes before it renames it over the
// file; false when there are more than one.
bool takeSavingFile(QStringList& entries, const QString& file) {
    const QRegularExpression saving(
        QStringLiteral("\\A\\.%1\\.[0-9a-f]{8}\\.saving\\z")
            .arg(QRegularExpression::escape(QFileInfo(file).fileName())));
    return entries.removeIf([&](const QString& e) { return saving.match(e).hasMatch(); }) <= 1;
}

class KilledSaveTest : public testing::TestWithParam<Writer> {
protected:
    void start(QProcess& loop, int saves) {
        loop.start(QStringLiteral(TORIX_SAVE_LOOP),
                   {QString::fromLatin1(GetParam().name), folder.path(), QString::number(saves)});
        ASSERT_TRUE(loop.waitForStarted());
    }
    // Runs the loop for `saves` saves to its end.
    void saveWhole(int saves) {
        QProcess loop;
        start(loop, saves);
        ASSERT_TRUE(loop.waitForFinished(-1));
        ASSERT_EQ(loop.exitStatus(), QProcess::NormalExit);
        ASSERT_EQ(loop.exitCode(), 0) << loop.readAllStandardError().toStdString();
    }
    // Starts an endless loop and kills it `micros` after it has set up.
    void killAfter(int micros) {
        QProcess loop;
        start(loop, -1);
        while (!loop.canReadLine())
            ASSERT_TRUE(loop.waitForReadyRead(-1)) << loop.readAllStandardError().toStdString();
        ASSERT_EQ(loop.readLine(), "ready\n");
        std::this_thread::sleep_for(std::chrono::microseconds(micros));
        loop.kill();
        ASSERT_TRUE(loop.waitForFinished(-1));
        // It must not have ended by itself, a failed save ends it.
        ASSERT_EQ(loop.exitStatus(), QProcess::CrashExit)
            << loop.readAllStandardError().toStdString();
    }
    QString path(const char* relative) const {
        return folder.filePath(QString::fromLatin1(relative));
    }

    QTemporaryDir folder;
};

TEST_P(KilledSaveTest, EveryKillLeavesAWholeVersionAndNoStrayFile) {
    const Writer& writer = GetParam();
    const QString file = path(writer.file);
    saveWhole(1);
    const QByteArray first = bytesOf(file);
    saveWhole(1);
    const QByteArray second = bytesOf(file);
    ASSERT_NE(first, second);
    if (writer.backup) {
        ASSERT_EQ(bytesOf(path(writer.backup)), first);
    }
    const QString fileFolder = QFileInfo(file).path();
    const QStringList entries = entriesOf(fileFolder);

    for (int micros : killMoments(writer.seed, Kills, LatestKillMicros)) {
        killAfter(micros);
        const QByteArray now = bytesOf(file);
        EXPECT_TRUE(now == first || now == second) << "killed at " << micros << " us";
        if (writer.backup) {
            const QByteArray backup = bytesOf(path(writer.backup));
            EXPECT_TRUE(backup == first || backup == second) << "killed at " << micros << " us";
        }
        // At most the hidden file of a save cut short, which the next save removes.
        QStringList left = entriesOf(fileFolder);
        EXPECT_TRUE(takeSavingFile(left, file)) << "killed at " << micros << " us";
        if (writer.backup) {
            EXPECT_TRUE(takeSavingFile(left, path(writer.backup)))
                << "killed at " << micros << " us";
        }
        EXPECT_EQ(left, entries) << "killed at " << micros << " us";
    }
    // The next saves run as ever and leave nothing beside the files.
    saveWhole(2);
    EXPECT_EQ(entriesOf(fileFolder), entries);
}

INSTANTIATE_TEST_SUITE_P(Writers, KilledSaveTest, testing::ValuesIn(writers),
                         [](const testing::TestParamInfo<Writer>& info) {
                             return std::string(info.param.name);
                         });

} // namespace
