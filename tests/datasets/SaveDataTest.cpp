#include "datasets/SaveData.h"

#include "datasets/ChainLookup.h"
#include "datasets/ChainProgress.h"
#include "datasets/DatasetCatalogue.h"
#include "datasets/DatasetFixture.h"
#include "datasets/TitleLine.h"
#include "frame/BusyGuard.h"
#include "frame/ErrorLog.h"
#include "frame/Global.h"
#include "runtime/DocumentLock.h"
#include "runtime/RuntimeError.h"
#include "runtime/Text.h"
#include "runtime/TextFile.h"
#include "support/AnotherUser.h"
#include "support/FileBytes.h"
#include "support/FileMark.h"
#include "support/LockSeam.h"
#include "support/ReadOnlyFolder.h"
#include "support/ReadOnlyMount.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QTemporaryDir>

#include <cerrno>
#include <chrono>
#include <cstring>
#include <functional>
#include <future>
#include <thread>

#include <unistd.h>

namespace {

// Every nuclide stands alone: the test library holds no decay products.
class NoChains : public ChainLookup {
public:
    QString CheckNuclideChain(const QString& sInNuclide) override { return sInNuclide; }
    double GetBranchingCoeff(int, int) const override { return 0; }
};

class FailingLookup : public NoChains {
public:
    QString CheckNuclideChain(const QString&) override {
        throw RuntimeError(ErrNo::InvalidCall, QStringLiteral("Invalid procedure call"));
    }
};

// Runs `step` once, at the first node the build-up reaches.
class ProgressStep : public ChainProgress {
public:
    std::function<void()> step;
    void nuclide(const QString&) override {
        if (step) std::exchange(step, {})();
    }
};

// The golden buoyant run, open as "Buoyant Stack" with its catalogue row, its file and backup
// holding earlier texts.
class SaveDataTest : public DatasetTest {
protected:
    void SetUp() override {
        DatasetTest::SetUp();
        DatasetName = "Buoyant Stack";
        DatasetPrefix = "BUOY2";
        DatasetDir = DatasetsDir;
        de->DATASET();
        registerDataset(de->rsDATASET,
                        {{}, DatasetName, DatasetDir, DatasetPrefix, "old 1", "old 2"});
        values = savable();
        file = DatasetsDir + "BUOY2.dat";
        backup = DatasetsDir + "BUOY2.Bak";
        put(file, "earlier file\r\n");
        put(backup, "earlier backup\r\n");
    }

    // The golden values with the state the checks ask for.
    static DatasetValues savable() {
        DatasetValues v = goldenCases[3].values();
        v.StateCombo = "Illinois";
        return v;
    }

    SaveOutcome save(ChainLookup& lookup, ChainProgress& progress, const QString& path) {
        return SaveData(path, values, *de, lookup, progress);
    }
    SaveOutcome save(const QString& path) {
        NoChains lookup;
        ChainProgress progress;
        return save(lookup, progress, path);
    }
    SaveOutcome save() { return save(file); }

    QStringList comments() {
        de->DATASET();
        findDatasetRow(de->rsDATASET, DatasetDir, DatasetPrefix);
        const CatalogueEntry row = currentEntry(de->rsDATASET);
        return {row.COMMENT1, row.COMMENT2};
    }

    QStringList folderEntries() const {
        return QDir(DatasetsDir).entryList(QDir::Files | QDir::Hidden, QDir::Name);
    }

    DatasetValues values;
    QString file;
    QString backup;
};

// A nuclide the library does not hold is written with blank library values and a decay
// constant of 0; that is no failure.
TEST_F(SaveDataTest, EachSaveKeepsThePreviousFileAsTheBackup) {
    values.Comm1Text = "  Buoyant plume run ";
    values.Comm2Text = " second ";
    values.Nuclides << NuclideRow{"Xx-999", {"1", "0", "0", "0", "0", "0"}, "1.0", "0", "F", ""};
    const SaveOutcome first = save();
    EXPECT_TRUE(first.saved);
    EXPECT_TRUE(first.written);
    EXPECT_FALSE(first.refusal);
    const QByteArray firstOutput = bytesOf(file);
    EXPECT_TRUE(firstOutput.endsWith("--DecayStep--1\r\n--LimitChildren--1\r\n--Children--5\r\n"));
    EXPECT_EQ(bytesOf(backup), "earlier file\r\n");
    EXPECT_EQ(comments(), QStringList({"Buoyant plume run", "second"}));

    // A path with blanks around it, in another letter case, names the same two files.
    values.FacilText = "Bend Power Station 2";
    EXPECT_TRUE(save("  " + DatasetsDir + "buoy2.DAT ").saved);
    EXPECT_EQ(bytesOf(backup), firstOutput);
    EXPECT_TRUE(bytesOf(file).contains("Bend Power Station 2"));
    EXPECT_EQ(folderEntries(), QStringList({"BUOY2.Bak", "BUOY2.dat"}));
    EXPECT_TRUE(prompter.requests.empty());
}

// A failure before the new file is complete leaves the file, its backup and the comments as
// they were, and no temporary file behind.
TEST_F(SaveDataTest, AFailedWriteLeavesFileAndBackupAsTheyWere) {
    const struct {
        const char* what;
        std::function<void()> arrange;
    } cases[] = {
        {"no catalogue row", [] { DatasetPrefix = "OTHER"; }},
        {"a population file that cannot be read",
         [this] { values.File2Label = ProgDir + "Custom/GONE.POP"; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        values = savable();
        values.Comm1Text = "new comment";
        DatasetPrefix = "BUOY2";
        c.arrange();
        EXPECT_THROW(save(), RuntimeError);
        DatasetPrefix = "BUOY2";
        EXPECT_EQ(bytesOf(file), "earlier file\r\n");
        EXPECT_EQ(bytesOf(backup), "earlier backup\r\n");
        EXPECT_EQ(folderEntries(), QStringList({"BUOY2.Bak", "BUOY2.dat"}));
        EXPECT_EQ(comments(), QStringList({"old 1", "old 2"}));
        EXPECT_FALSE(BusyGuard::active());
    }
}

// A dataset file or backup that its writer refuses fails the save before anything is written:
// logged as a failed save, and named with why in a message that says what the user can do. The
// file, its backup and the comments stay as they were.
TEST_F(SaveDataTest, AFileItsWriterRefusesFailsTheSaveNamedWithWhy) {
    const auto readOnly = [](const QString& path) {
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ReadGroup | QFile::ReadOther);
    };
    const auto folder = [](const QString& path) {
        QFile::remove(path);
        QDir().mkpath(path);
    };
    const struct {
        const char* what;
        const QString& refused;
        std::function<void(const QString&)> plant;
        const char* why;
    } cases[] = {
        {"dataset file", file, readOnly, "it is read-only"},
        {"backup", backup, readOnly, "it is read-only"},
        {"backup", backup, folder, "it is a folder"},
    };
    const auto folderState = [&] {
        return QStringList{QString::fromLatin1(bytesOf(file)),
                           QString::fromLatin1(bytesOf(backup))} +
               QDir(DatasetsDir).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
    };
    for (const auto& c : cases) {
        const QString failure = c.refused + " cannot be written: " + c.why;
        SCOPED_TRACE(failure.toStdString());
        values = savable();
        values.Comm1Text = "new comment";
        const QByteArray earlier = bytesOf(c.refused);
        c.plant(c.refused);
        const QStringList before = folderState();
        prompter.requests.clear();

        const SaveOutcome outcome = save();

        EXPECT_FALSE(outcome.written);
        EXPECT_FALSE(outcome.saved);
        EXPECT_FALSE(outcome.refusal);
        const auto messages = prompter.of(ScriptedPrompter::Kind::Message);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, "Can not Save Dataset - Buoyant Stack\rThe " + QString(c.what) +
                                        " " + failure +
                                        ".\rSave it under another name with Save Dataset As.");
        EXPECT_EQ(messages[0].title, "Dataset Not Writable");
        EXPECT_EQ(messages[0].icon, MsgIcon::Exclamation);
        EXPECT_TRUE(rt::readText(ErrorLogPath())
                        .endsWith("Number: 75\r\nDescription:  " + failure +
                                  "\r\nFunction:  SaveData\r\nModule:  Globals\r\n\r\n"))
            << rt::readText(ErrorLogPath()).toStdString();
        EXPECT_EQ(folderState(), before);
        EXPECT_EQ(comments(), QStringList({"old 1", "old 2"}));
        QDir().rmdir(c.refused);
        QFile::remove(c.refused);
        put(c.refused, earlier);
    }
}

// A mark on the dataset file, its backup or its folder fails the save before anything is
// written, named with what to do: another name will do for the file's own mark, another folder
// for its folder's, an existing dataset and a new one alike.
TEST_F(SaveDataTest, AMarkIsNamedWithWhatToDo) {
    const QString folder = DatasetsDir.chopped(1);
    const QString liftOr = ".\rAsk the system's administrator to lift the mark, or save it ";
    const QString otherName = liftOr + "under another name with Save Dataset As.";
    const QString otherFolder = liftOr + "in another folder with Save Dataset As.";
    const struct {
        const char* what;
        QString marked;
        FileMark::Kind kind;
        QString saved;
        QString said;
    } cases[] = {
        {"a dataset file marked immutable", file, FileMark::Immutable, file,
         "The dataset file " + file + " cannot be written: it is marked immutable" + otherName},
        {"a backup marked append-only", backup, FileMark::AppendOnly, file,
         "The backup " + backup + " cannot be written: it is marked append-only" + otherName},
        {"a dataset in an append-only folder", folder, FileMark::AppendOnly, file,
         "The dataset file " + file + " cannot be written: its folder " + folder +
             " is marked append-only" + otherFolder},
        {"a new dataset in an immutable folder", folder, FileMark::Immutable,
         DatasetsDir + "NEW.dat",
         "The dataset file " + DatasetsDir + "NEW.dat cannot be written: its folder " + folder +
             " is marked immutable" + otherFolder},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        values = savable();
        prompter.requests.clear();
        {
            const FileMark mark(c.marked, c.kind);
            if (!mark.isActive()) GTEST_SKIP() << "marks are refused here";
            EXPECT_FALSE(save(c.saved).written);
        }
        const auto messages = prompter.of(ScriptedPrompter::Kind::Message);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text, "Can not Save Dataset - Buoyant Stack\r" + c.said);
        EXPECT_EQ(messages[0].title, "Dataset Not Writable");
        EXPECT_EQ(bytesOf(file), "earlier file\r\n");
        EXPECT_EQ(bytesOf(backup), "earlier backup\r\n");
        EXPECT_EQ(folderEntries(), QStringList({"BUOY2.Bak", "BUOY2.dat"}));
    }
}

// A save waits while another holds the dataset file (a run stamping it) and, once the file is let
// go, backs up the very text it replaces and puts its own in place. One held all the wait fails,
// logged and named with what holds the file, the file, its backup and the comments as they were.
TEST_F(SaveDataTest, ASaveWaitsForTheFilesHolderAndNamesOneThatHoldsItAllTheWait) {
    using namespace std::chrono_literals;
    std::promise<void> held;
    std::thread run([&] {
        const rt::DocumentLock lock(file);
        held.set_value();
        std::this_thread::sleep_for(50ms);
        rt::LineWriter out(file, rt::LineWriter::Output, rt::ReplacingFile::Link::Followed);
        out.writeLine("stamped");
        out.commit(lock);
    });
    held.get_future().wait();
    const SaveOutcome waited = save();
    run.join();
    EXPECT_TRUE(waited.saved);
    EXPECT_EQ(bytesOf(backup), "stamped\r\n");
    EXPECT_TRUE(bytesOf(file).contains(values.FacilText.toLatin1()));

    const QByteArray saved = bytesOf(file);
    values.Comm1Text = "new comment";
    rt::DocumentLock::setLongestWait(100ms);
    const rt::DocumentLock holder(file);
    const SaveOutcome refused = save();
    rt::DocumentLock::setLongestWait(rt::DocumentLock::UsualWait);

    EXPECT_FALSE(refused.written);
    EXPECT_FALSE(refused.saved);
    const QString heldFor = "process " + QString::number(QCoreApplication::applicationPid()) +
                            " (" + QString::fromLocal8Bit(bytesOf("/proc/self/comm").trimmed()) +
                            ") has held it for more than 0.1 seconds";
    const auto messages = prompter.of(ScriptedPrompter::Kind::Message);
    ASSERT_EQ(messages.size(), 1u);
    EXPECT_EQ(messages[0].text, "Can not Save Dataset - Buoyant Stack\rThe dataset file " + file +
                                    " is in use: " + heldFor +
                                    ".\rSave the dataset again once that program has finished "
                                    "with it.");
    EXPECT_EQ(messages[0].title, "Dataset In Use");
    EXPECT_TRUE(rt::readText(ErrorLogPath())
                    .endsWith("Description:  " + file + " cannot be written: " + heldFor +
                              "\r\nFunction:  SaveData\r\nModule:  Globals\r\n\r\n"));
    EXPECT_EQ(bytesOf(file), saved);
    EXPECT_EQ(bytesOf(backup), "stamped\r\n");
    EXPECT_EQ(folderEntries(), QStringList({"BUOY2.Bak", "BUOY2.dat"}));
    EXPECT_NE(comments().value(0), "new comment");
}

// A run in another window stamps the dataset file after the editor read it, or while the save
// waits for the file's lock: the save keeps the run's stamp, and the values take it. The file of
// another dataset, which a Save As replaces, gives the save none of its own.
TEST_F(SaveDataTest, ASaveKeepsTheRunDateTheFileHoldsUnderItsLock) {
    using namespace std::chrono_literals;
    const QString read = "Jan  2, 2026  09:15 am", ran = "Mar  5, 2026  02:07 pm";
    values.LastRunDate = read;
    ASSERT_TRUE(save().saved);
    const QStringList asRead = rt::readLines(file);
    const struct {
        const char* what;
        const char* title; // of the dataset the stamped file holds
        bool whileTheSaveWaits;
        QString kept;
    } cases[] = {
        {"stamped since the editor read it", "Buoyant Stack", false, ran},
        {"stamped while the save waits for the file", "Buoyant Stack", true, ran},
        {"another dataset's file", "Other Stack", false, read},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QStringList stamped = asRead;
        stamped[0] = stamped[0].left(30) + ran;
        stamped[1] = titleLine(c.title, "BUOY2");
        std::promise<void> held;
        std::thread run([&] {
            const rt::DocumentLock lock(file);
            held.set_value();
            if (c.whileTheSaveWaits) std::this_thread::sleep_for(50ms);
            rt::LineWriter out(file, rt::LineWriter::Output, rt::ReplacingFile::Link::Followed);
            for (const QString& line : std::as_const(stamped))
                out.writeLine(line);
            out.commit(lock);
        });
        held.get_future().wait();
        if (!c.whileTheSaveWaits) run.join();
        values.LastRunDate = read;
        values.FacilText = QString("Edited ") + c.what;

        const SaveOutcome outcome = save();

        if (run.joinable()) run.join();
        EXPECT_TRUE(outcome.saved);
        const QStringList saved = rt::readLines(file);
        EXPECT_EQ(saved[0], saved[0].left(30) + rt::padRight(c.kept, 24));
        EXPECT_EQ(values.LastRunDate, c.kept);
        EXPECT_EQ(saved[4], values.FacilText);
        EXPECT_EQ(rt::readLines(backup), stamped);
    }
}

// A file system that keeps no locks lets the save go on unlocked; a lock that fails otherwise
// (EBADF, as NFS fails it for a file this user may only read) fails the save as a file the writer
// refuses, never saved unlocked.
TEST_F(SaveDataTest, OnlyAFileSystemThatKeepsNoLocksLetsTheSaveGoOnUnlocked) {
    for (const int error : {ENOLCK, EOPNOTSUPP, ENOSYS, EBADF}) {
        SCOPED_TRACE(std::strerror(error));
        const LockSeam seam(failingLock(error));
        put(file, "earlier file\r\n");
        prompter.requests.clear();

        const SaveOutcome outcome = save();

        if (error != EBADF) {
            EXPECT_TRUE(outcome.saved);
            EXPECT_TRUE(prompter.requests.empty());
            continue;
        }
        EXPECT_FALSE(outcome.written);
        EXPECT_EQ(bytesOf(file), "earlier file\r\n");
        const auto messages = prompter.of(ScriptedPrompter::Kind::Message);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text,
                  "Can not Save Dataset - Buoyant Stack\rThe dataset file " + file +
                      " cannot be written: " + QString::fromLocal8Bit(std::strerror(EBADF)) +
                      ".\rSave it under another name with Save Dataset As.");
        EXPECT_EQ(messages[0].title, "Dataset Not Writable");
    }
}

// A dataset on a file system mounted read-only, the Datasets folder or the file alone, fails the
// save before anything is written, named for its file system, with what will do there: a folder
// on another file system, or the file system mounted for writing. A dataset file that is a link
// to a file elsewhere is written there, but its backup beside the link.
TEST_F(SaveDataTest, OnAReadOnlyMountTheSaveSaysWhatWillDo) {
    QTemporaryDir elsewhere;
    const QString folder = DatasetsDir.chopped(1), linked = elsewhere.filePath("BUOY2.dat");
    const struct {
        const char* what;
        const QString& mounted;
        const char* refused;
        const QString& named;
        bool link;
    } cases[] = {
        {"the Datasets folder", folder, "dataset file", file, false},
        {"the dataset file alone", file, "dataset file", file, false},
        {"the Datasets folder, the file a link elsewhere", folder, "backup", backup, true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        if (c.link) {
            ASSERT_TRUE(QFile::rename(file, linked));
            ASSERT_TRUE(QFile::link(linked, file));
        }
        prompter.requests.clear();
        {
            const ReadOnlyMount readOnly(c.mounted);
            if (!readOnly.isActive()) GTEST_SKIP() << "no read-only mount can be made here";
            EXPECT_FALSE(save().written);
        }
        const auto messages = prompter.of(ScriptedPrompter::Kind::Message);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text,
                  "Can not Save Dataset - Buoyant Stack\rThe " + QString(c.refused) + " " +
                      c.named + " cannot be written: its file system " + c.mounted +
                      " is mounted read-only.\rSave it in a folder on another file system with "
                      "Save Dataset As, or ask the system's administrator to mount " +
                      c.mounted + " for writing.");
        EXPECT_EQ(messages[0].title, "Dataset Not Writable");
        EXPECT_EQ(bytesOf(file), "earlier file\r\n");
        EXPECT_EQ(bytesOf(backup), "earlier backup\r\n");
        EXPECT_EQ(folderEntries(), QStringList({"BUOY2.Bak", "BUOY2.dat"}));
        EXPECT_EQ(QFileInfo(file).isSymLink(), c.link);
    }
}

// A Datasets folder that its permissions keep from this user (here the other user, as root is not
// kept out by them) takes no new file: the save of a dataset there, a read-only file or a new one
// alike, fails before anything is written, named with a mend that works, as another name there is
// refused too: write permission on the folder, or another folder.
TEST_F(SaveDataTest, AFolderTheUserMayNotWriteIsNamedWithAMendThatWorks) {
    const QString folder = DatasetsDir.chopped(1), added = DatasetsDir + "NEW.dat";
    const QString noNewFile = "the folder " + folder + " takes no new file: " +
                              QString::fromLocal8Bit(std::strerror(EACCES));
    const struct {
        const char* what;
        const QString& saved;
        mode_t mode; // of the dataset file
        QString why;
    } cases[] = {
        {"a file the user may write", file, 0666, noNewFile},
        {"a read-only file", file, 0444, "it is read-only"},
        {"a new dataset", added, 0666, noNewFile},
    };
    for (const QString& shared : {tempDir.path(), ProgDir})
        AnotherUser::share(shared);
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        values = savable();
        ::chmod(QFile::encodeName(file).constData(), c.mode);
        ::chmod(QFile::encodeName(folder).constData(), 0555);
        prompter.requests.clear();
        {
            const AnotherUser other;
            if (!other.isActive()) GTEST_SKIP() << "root cannot act as another user here";
            EXPECT_FALSE(save(c.saved).written);
        }
        ::chmod(QFile::encodeName(folder).constData(), 0755);
        const auto messages = prompter.of(ScriptedPrompter::Kind::Message);
        ASSERT_EQ(messages.size(), 1u);
        EXPECT_EQ(messages[0].text.toStdString(),
                  ("Can not Save Dataset - Buoyant Stack\rThe dataset file " + c.saved +
                   " cannot be written: " + c.why + ".\rAsk for write permission on the folder " +
                   folder + ", or save it in another folder with Save Dataset As.")
                      .toStdString());
        EXPECT_EQ(messages[0].title, "Dataset Not Writable");
        EXPECT_EQ(bytesOf(file), "earlier file\r\n");
        EXPECT_EQ(bytesOf(backup), "earlier backup\r\n");
        EXPECT_EQ(folderEntries(), QStringList({"BUOY2.Bak", "BUOY2.dat"}));
    }
}

// A user is stopped by the folder's permissions, root by its immutable mark, both found before
// anything is written.
TEST_F(SaveDataTest, AReadOnlyFolderLeavesFileAndBackupAsTheyWere) {
    ReadOnlyFolder locked(DatasetsDir);
    if (!locked.isActive()) GTEST_SKIP() << "the folder cannot be made read-only here";
    EXPECT_FALSE(save().written);
    EXPECT_EQ(bytesOf(file), "earlier file\r\n");
    EXPECT_EQ(bytesOf(backup), "earlier backup\r\n");
    EXPECT_EQ(folderEntries(), QStringList({"BUOY2.Bak", "BUOY2.dat"}));
}

// The checks' refusal: reported, and nothing written, backed up or stored.
TEST_F(SaveDataTest, ARefusedSaveTouchesNothing) {
    values.MilkDenText = "0";
    values.Comm1Text = "new comment";
    const SaveOutcome outcome = save();
    ASSERT_TRUE(outcome.refusal);
    EXPECT_EQ(outcome.refusal->field, "MilkDenText");
    EXPECT_EQ(outcome.refusal->page, 4);
    EXPECT_FALSE(outcome.written);
    EXPECT_EQ(prompter.messages(), std::vector<QString>{"Milk cattle must be a positive number."});
    EXPECT_EQ(bytesOf(file), "earlier file\r\n");
    EXPECT_EQ(bytesOf(backup), "earlier backup\r\n");
    EXPECT_EQ(comments(), QStringList({"old 1", "old 2"}));
}

// Steps of the chain section that fail are passed over: the complete file is in place and the
// failures are logged once.
TEST_F(SaveDataTest, StepsThatFailAreLoggedOnceWithTheFileInPlace) {
    FailingLookup lookup;
    ChainProgress progress;
    const SaveOutcome outcome = save(lookup, progress, file);
    EXPECT_TRUE(outcome.written);
    EXPECT_FALSE(outcome.saved);
    EXPECT_TRUE(bytesOf(file).endsWith("--Children--5\r\n"));
    EXPECT_EQ(bytesOf(backup), "earlier file\r\n");
    const QString log = rt::readText(ErrorLogPath());
    EXPECT_EQ(log.count("Function:  "), 1);
    EXPECT_TRUE(log.contains("Number: 5\r\nDescription:  The dataset file " + file +
                             " was written without the steps that failed: Invalid procedure "
                             "call (5), 6 times\r\nFunction:  SaveData\r\nModule:  Globals\r\n"));
    EXPECT_EQ(prompter.messages().size(), 1u); // the error routine's notice
}

// A save started while one is in work (here from its own progress report) does nothing.
TEST_F(SaveDataTest, ASecondSaveWhileOneIsInWorkReturnsFalseUntouched) {
    NoChains lookup;
    ProgressStep progress;
    SaveOutcome second{true, true, {}};
    DatasetValues untidy = values;
    untidy.AnnPrecText = " 91.4 ";
    progress.step = [&] {
        EXPECT_TRUE(BusyGuard::active());
        second = SaveData(file, untidy, *de, lookup, progress);
    };
    EXPECT_TRUE(save(lookup, progress, file).saved);
    EXPECT_FALSE(progress.step);
    EXPECT_FALSE(second.written);
    EXPECT_FALSE(second.saved);
    EXPECT_FALSE(second.refusal);
    EXPECT_EQ(untidy.AnnPrecText, " 91.4 ");
    EXPECT_EQ(bytesOf(backup), "earlier file\r\n");
    EXPECT_FALSE(BusyGuard::active());
}

} // namespace
