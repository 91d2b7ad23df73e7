#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QProcess>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <string>

// scripts/check-layers run over a copy of the source tree, into which tests plant includes.

namespace {

const QString SourceRoot = QStringLiteral(TORIX_GOLDEN_DIR "/../..");

struct Checked {
    int exitCode = -1;
    std::string output;
};

class CheckLayersTest : public testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(tree.isValid());
        for (const char* folder : {"src", "platform/lib"}) {
            const QDir from(SourceRoot + "/" + folder);
            QDirIterator files(from.path(), {"*.h", "*.cpp"}, QDir::Files,
                               QDirIterator::Subdirectories);
            while (files.hasNext()) {
                const QString file = files.next();
                const QString copy = tree.filePath(folder + ("/" + from.relativeFilePath(file)));
                ASSERT_TRUE(QDir().mkpath(QFileInfo(copy).path()));
                ASSERT_TRUE(QFile::copy(file, copy)) << copy.toStdString();
            }
        }
        ASSERT_TRUE(QDir().mkpath(tree.filePath("scripts")));
        ASSERT_TRUE(QFile::copy(SourceRoot + "/scripts/check-layers", script()));
    }

    QString script() const { return tree.filePath(QStringLiteral("scripts/check-layers")); }

    void plant(const QString& file, const QByteArray& text) {
        QFile planted(tree.filePath(file));
        ASSERT_TRUE(planted.open(QIODevice::WriteOnly));
        planted.write(text);
    }

    Checked check() const {
        QProcess run;
        run.setProcessChannelMode(QProcess::MergedChannels);
        run.start(script(), {});
        if (!run.waitForFinished(-1)) return {};
        return {run.exitCode(), run.readAll().toStdString()};
    }

    QTemporaryDir tree;
};

TEST_F(CheckLayersTest, TheTreePasses) {
    const Checked checked = check();
    EXPECT_EQ(checked.exitCode, 0) << checked.output;
    EXPECT_EQ(checked.output, "");
}

// An include of a project header that runs upward fails with its file, line and layers, in
// quotes or in angle brackets, by its folder or, for platform/lib/, by its name alone. Headers
// that are not the project's pass in angle brackets.
TEST_F(CheckLayersTest, AnIncludeThatRunsUpwardFailsWithItsFileLineAndLayers) {
    const struct {
        const char* include;
        const char* reported; // nullptr: passes
    } cases[] = {
        {"#include <datasets/ExecuteStep.h>",
         "src/runtime/Planted.h:2: #include <datasets/ExecuteStep.h> runs upward: runtime "
         "(layer 1, runtime) to datasets (layer 5, datasets); runtime may include only itself\n"},
        {"#include \"datasets/ExecuteStep.h\"",
         "src/runtime/Planted.h:2: #include \"datasets/ExecuteStep.h\" runs upward: runtime "
         "(layer 1, runtime) to datasets (layer 5, datasets); runtime may include only itself\n"},
        {"  #  include <DecayChainFinder.h>",
         "src/runtime/Planted.h:2: #include <DecayChainFinder.h> runs upward: runtime (layer 1, "
         "runtime) to platform/lib (layer 2, core); runtime may include only itself\n"},
        {"#include <runtime/Text.h>", nullptr},
        {"#include <vector>", nullptr},
        {"#include <sys/stat.h>", nullptr},
        {"#include <QString>", nullptr},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.include);
        plant("src/runtime/Planted.h", QByteArray("#pragma once\n") + c.include + "\n");
        const Checked checked = check();
        if (c.reported) {
            EXPECT_EQ(checked.exitCode, 1);
            EXPECT_EQ(checked.output, std::string(c.reported) +
                                          "1 include(s) break the layers (docs/architecture.md)\n");
        } else {
            EXPECT_EQ(checked.exitCode, 0) << checked.output;
        }
    }
}

// The name an include gives is only ever compared with the tree's files, never handed to a
// shell: a command in it runs nothing.
TEST_F(CheckLayersTest, AnIncludeNameRunsNoCommand) {
    plant("src/runtime/Planted.h", "#pragma once\n#include \"a$(touch planted)b.h\"\n"
                                   "#include \"a`touch planted`b.h\"\n");
    const Checked checked = check();
    EXPECT_EQ(checked.exitCode, 0) << checked.output;
    EXPECT_FALSE(QFileInfo::exists(tree.filePath("planted")));
    EXPECT_FALSE(QFileInfo::exists(tree.filePath("src/runtime/planted")));
}

} // namespace
