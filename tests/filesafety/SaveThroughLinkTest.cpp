#include "datasets/ChainLookup.h"
#include "datasets/ChainProgress.h"
#include "datasets/DatasetValues.h"
#include "datasets/SaveData.h"
#include "frame/Global.h"
#include "popwind/PopFile.h"
#include "support/DatabaseFixture.h"
#include "support/ErrorNumber.h"
#include "support/FileBytes.h"
#include "support/OpenSample.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <functional>
#include <string>

// A user's file that is a link to a file elsewhere is saved through it, as common editors do:
// the file it names takes the new content and the link stays a link. The dataset's backup is
// made beside the link from the file it names; a backup that is itself a link is replaced by
// the copy and never writes through.

namespace {

std::string entriesOf(const QString& folder) {
    return QDir(folder)
        .entryList(QDir::AllEntries | QDir::Hidden | QDir::System | QDir::NoDotAndDotDot,
                   QDir::Name)
        .join(QStringLiteral(", "))
        .toStdString();
}

class SaveThroughLinkTest : public DatabaseFixture {
protected:
    void SetUp() override {
        DatabaseFixture::SetUp();
        openSample(values, *de);
        ASSERT_TRUE(QDir().mkpath(elsewhere));
    }

    // Saves the open dataset to `path`; true when it was saved.
    bool saveDataset(const QString& path) {
        DecayChainLookup lookup;
        ChainProgress progress;
        bool saved = false;
        EXPECT_EQ(
            errorNumberOf([&] { saved = SaveData(path, values, *de, lookup, progress).saved; }), 0);
        return saved;
    }

    // What a save writes to a plain file.
    QByteArray savedBytes(const std::function<bool(const QString&)>& save) {
        const QString plain = tempDir.filePath(QStringLiteral("plain.dat"));
        EXPECT_TRUE(save(plain));
        return bytesOf(plain);
    }

    DatasetValues values;
    const QString elsewhere = tempDir.filePath(QStringLiteral("elsewhere"));
};

// The dataset and a population file, each a link to a file in another folder: the file the link
// names is replaced with what a save to a plain file writes, nothing is left beside it, and the
// dataset's backup beside the link holds that file's earlier content.
TEST_F(SaveThroughLinkTest, TheFileALinkNamesIsSavedAndTheLinkStays) {
    const std::optional<PopFileRead> population = readPopFile(PopFilesDir + "RURALPOP.POP");
    ASSERT_TRUE(population);
    PopFileFields changed = population->fields;
    changed.location = QStringLiteral("CHANGED");
    const struct {
        const char* what;
        QString link;
        std::function<bool(const QString&)> save;
        const char* backup; // beside the link; nullptr: the writer keeps none
    } writers[] = {
        {"dataset", DatasetsDir + "torix.dat",
         [&](const QString& path) { return saveDataset(path); }, "torix.Bak"},
        {"population file", PopFilesDir + "RURALPOP.POP",
         [&](const QString& path) { return WritePopFile(path, changed); }, nullptr},
    };
    for (const auto& w : writers) {
        SCOPED_TRACE(w.what);
        const QByteArray expected = savedBytes(w.save);
        const QString target = elsewhere + "/" + QFileInfo(w.link).fileName();
        put(target, "earlier\r\n");
        ASSERT_TRUE(QFile::remove(w.link));
        ASSERT_TRUE(QFile::link(QDir(QFileInfo(w.link).path()).relativeFilePath(target), w.link));
        const QString backup = w.backup ? QFileInfo(w.link).path() + "/" + w.backup : QString();
        if (w.backup) put(backup, "older backup\r\n");
        const std::string beside = entriesOf(QFileInfo(w.link).path());

        EXPECT_TRUE(w.save(w.link));

        EXPECT_TRUE(QFileInfo(w.link).isSymLink());
        EXPECT_EQ(QFile::symLinkTarget(w.link).toStdString(), target.toStdString());
        EXPECT_EQ(bytesOf(target), expected);
        EXPECT_EQ(entriesOf(elsewhere), QFileInfo(target).fileName().toStdString());
        EXPECT_EQ(entriesOf(QFileInfo(w.link).path()), beside);
        if (w.backup) {
            EXPECT_EQ(bytesOf(backup), "earlier\r\n");
        }
        QFile::remove(target);
    }
}

// A backup that is a link, to a file elsewhere or to the dataset file itself, is replaced by the
// copy of the dataset as it was; what it named keeps its content, the dataset file takes the new.
TEST_F(SaveThroughLinkTest, ABackupThatIsALinkIsReplacedByTheCopy) {
    const QString file = DatasetsDir + "torix.dat";
    const QString backup = DatasetsDir + "torix.Bak";
    const QByteArray expected = savedBytes([&](const QString& path) { return saveDataset(path); });
    const QByteArray earlier = "earlier dataset\r\n";
    const QString other = elsewhere + "/other";
    const struct {
        const char* what;
        QString named;
    } cases[] = {{"a link to a file elsewhere", other}, {"a link to the dataset file", file}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        put(file, earlier);
        put(other, "other\r\n");
        QFile::remove(backup);
        ASSERT_TRUE(QFile::link(c.named, backup));

        EXPECT_TRUE(saveDataset(file));

        EXPECT_FALSE(QFileInfo(backup).isSymLink());
        EXPECT_EQ(bytesOf(backup), earlier);
        EXPECT_EQ(bytesOf(file), expected);
        EXPECT_EQ(bytesOf(other), "other\r\n");
    }
}

} // namespace
