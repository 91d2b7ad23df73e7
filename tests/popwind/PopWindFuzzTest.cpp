#include "PopEditorFixture.h"

#include "popwind/EditPopMainFrm.h"
#include "popwind/ScanFile.h"

#include <QCryptographicHash>
#include <QDirIterator>
#include <QListWidget>
#include <QTemporaryDir>

#include <random>

using namespace popwind_test;

namespace {

// Damaged population and wind files: the checker ends each scan in its own message or in the
// error routine, and the editor refuses a file or holds 16 rows of 200 characters; nothing but
// the scan log and the day's error log is written.
class PopWindFuzzTest : public PopEditorTest {
protected:
    // Every file of the program folder with a digest of its bytes.
    QMap<QString, QByteArray> programFolder() const {
        QMap<QString, QByteArray> files;
        QDirIterator it(ProgDir, QDir::Files | QDir::Hidden, QDirIterator::Subdirectories);
        while (it.hasNext()) {
            const QString path = it.next();
            files.insert(path, QCryptographicHash::hash(bytesOf(path), QCryptographicHash::Md5));
        }
        return files;
    }
};

// The damaged versions of a file: cut after every line and inside lines, and changed at random.
QList<QByteArray> damaged(const QByteArray& sound, std::mt19937& random) {
    QList<QByteArray> files;
    for (qsizetype end = 0; end <= sound.size(); ++end)
        if (end == sound.size() || sound[end] == '\n' || random() % 40 == 0)
            files << sound.left(end);
    const auto at = [&](qsizetype size) {
        return qsizetype(random() % std::max<qsizetype>(size, 1));
    };
    const QByteArray specials[] = {"\r", "\n", QByteArray(1, '\0'), "\r\n\r\n", "\x1a"};
    for (int i = 0; i < 150; ++i) {
        QByteArray file = sound;
        const int changes = 1 + int(random() % 6);
        for (int c = 0; c < changes; ++c) {
            switch (random() % 6) {
            case 0: // a random byte
                file[at(file.size())] = char(random() % 256);
                break;
            case 1: // a flipped bit
                file[at(file.size())] ^= char(1 << (random() % 8));
                break;
            case 2: // a line end or NUL put in
                file.insert(at(file.size()), specials[random() % 5]);
                break;
            case 3: // a long line
                file.insert(at(file.size()), QByteArray(100 + int(random() % 5000), '9'));
                break;
            case 4: // a piece cut out
                file.remove(at(file.size()), 1 + int(random() % 200));
                break;
            case 5: // digits and signs, which read as numbers of any size
                file[at(file.size())] = "0123456789.-+eE"[random() % 15];
                break;
            }
        }
        files << file;
    }
    QByteArray binary;
    for (int i = 0; i < 4000; ++i)
        binary += char(random() % 256);
    files << binary;
    return files;
}

TEST_F(PopWindFuzzTest, DamagedFilesEndInAMessageAndAreRefusedOrHeldWhole) {
    std::mt19937 random(20260305);
    QTemporaryDir inputs;
    const QString path = inputs.filePath("damaged.pop");
    EditPopMainFrm& ed = editor();
    const auto before = programFolder();
    const QStringList endings = {"Scan Successful", "Errors Found", "TORIX30"};

    for (const QString kind : {"Population", "Wind"}) {
        const QString sample = kind == "Population" ? samplePopFile() : sampleWindFile();
        for (const QByteArray& file : damaged(bytesOf(sample), random)) {
            put(path, file);
            prompter.requests.clear();
            ScanFile(path, kind);
            const auto shown = prompter.of(ScriptedPrompter::Kind::Message);
            ASSERT_EQ(shown.size(), 1u) << file.toStdString();
            ASSERT_TRUE(endings.contains(shown[0].title)) << file.toStdString();

            prompter.requests.clear();
            EditPop.PopDirty = 0;
            EditPop.CurrentFile.clear();
            script().fileNames.push_back(path);
            ed.cmbOpen_Click();
            if (EditPop.CurrentFile.isEmpty()) {
                ASSERT_EQ(lastMessage(prompter),
                          "Error: " + path + " is not a valid population file.");
            } else {
                ASSERT_TRUE(prompter.messages().empty());
                for (int r = 0; r < 16; ++r)
                    ASSERT_EQ(EditPop.PopRows[r].size(), 200);
                ASSERT_EQ(EditPop.DistCount, ed.ListDist->count());
                ASSERT_GE(EditPop.DistCount, 1);
                ASSERT_LE(EditPop.DistCount, 20);
            }
        }
    }

    auto after = programFolder();
    after.remove(ProgDir + "Error.Log");
    after.remove(ErrorLogPath());
    EXPECT_EQ(after, before);
}

} // namespace
