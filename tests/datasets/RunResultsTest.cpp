#include "datasets/RunResults.h"
#include "frame/Global.h"
#include "runtime/ReplacingFile.h"
#include "support/ProgramFolderFixture.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSet>

namespace {

void writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(content);
}

QSet<QString> entriesOf(const QString& folder) {
    const QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden |
                                                       QDir::System | QDir::NoDotAndDotDot);
    return {entries.begin(), entries.end()};
}

using RunResultsTest = ProgramFolderTest;

// The record of an unfinished run is read from a file anyone could have written: settling it
// moves nothing but the dataset's own result files kept aside under their hidden names.
TEST_F(RunResultsTest, SettlingMovesOnlyTheDatasetsOwnResultsKeptAside) {
    const QSet<QString> planted = {".TORIX.SUM.abc.kept", ".OTHER.SUM.abc.kept", "other.dat",
                                   ".TORIX.run"};
    const struct {
        const char* what;
        QByteArray kept; // the record's kept line
        QSet<QString> left;
    } cases[] = {
        {"its own result",
         ".SUM .TORIX.SUM.abc.kept",
         {"TORIX.SUM", ".OTHER.SUM.abc.kept", "other.dat", ".TORIX.run"}},
        {"another dataset's result", ".SUM .OTHER.SUM.abc.kept", planted},
        {"a file of another folder", ".SUM ../other.dat", planted},
        {"a file of another name", ".SUM other.dat", planted},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        QDir(OutputDir).removeRecursively();
        QDir().mkpath(OutputDir);
        for (const char* file : {".TORIX.SUM.abc.kept", ".OTHER.SUM.abc.kept", "other.dat"})
            writeFile(OutputDir + file, file);
        writeFile(OutputDir + ".TORIX.run", "TORIX-PC run record\nid abc\ndataset Sample\n"
                                            "date Jul  4, 2026  09:05 am\nstate running\n"
                                            "outcome failed\nprocess 0 0 0\nkept " +
                                                c.kept + "\n");

        settleUnfinishedRuns();

        EXPECT_EQ(entriesOf(OutputDir), c.left);
        EXPECT_TRUE(prompter.messages().empty());
    }
}

// A write of a run record killed on the way leaves the record's hidden file, which the next write
// of that record would remove; the first record of a run, killed before any record was there to
// settle, is never written again. The next start removes such files of every dataset, and
// nothing else: not a file a live writer holds, a link, a folder, another kind of hidden file.
TEST_F(RunResultsTest, TheStartRemovesWhatKilledWritesOfRunRecordsLeft) {
    const QStringList leftovers = {"..TORIX.run.0123abcd.saving", "..Site_2.RUN.89abcdef.saving",
                                   "..OTHER.run.saving"};
    const QStringList others = {"..TORIX.run.0123abcd.saving.x", ".TORIX.run.0123abcd.saving",
                                "..TORIX.run.0123abcd.kept",     "...run.0123abcd.saving",
                                ".TORIX.SUM.0123abcd.saving",    "..TOO_LONG_1.run.0123abcd.saving",
                                "..LINKED.run.0123abcd.saving",  "..FOLDER.run.0123abcd.saving"};
    for (const QString& name : leftovers + others.mid(0, 6))
        writeFile(OutputDir + name, "left");
    ASSERT_TRUE(QFile::link(OutputDir + "TORIX.SUM", OutputDir + others[6]));
    ASSERT_TRUE(QDir().mkpath(OutputDir + others[7]));
    // Another instance writing its record holds the hidden file.
    rt::ReplacingFile live(OutputDir + ".LIVE.run");
    ASSERT_TRUE(live.open());

    settleUnfinishedRuns();

    const QSet<QString> left = entriesOf(OutputDir);
    for (const QString& name : leftovers)
        EXPECT_FALSE(left.contains(name)) << name.toStdString();
    for (const QString& name : others + QStringList{QFileInfo(live.hiddenPath()).fileName()})
        EXPECT_TRUE(left.contains(name)) << name.toStdString();
    EXPECT_TRUE(prompter.messages().empty());
}

} // namespace
