#include "datasets/RunResults.h"
#include "frame/Global.h"
#include "support/ProgramFolderFixture.h"

#include <QDir>
#include <QFile>
#include <QSet>

namespace {

void writeFile(const QString& path, const QByteArray& content) {
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
    file.write(content);
}

QSet<QString> entriesOf(const QString& folder) {
    const QStringList entries =
        QDir(folder).entryList(QDir::AllEntries | QDir::Hidden | QDir::NoDotAndDotDot);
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

} // namespace
