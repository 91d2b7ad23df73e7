#include "frame/ExecCmd.h"
#include "frame/Global.h"
#include "runtime/TextFile.h"
#include "support/ProgramFolderFixture.h"

#include <QDir>
#include <QFile>

namespace {

class ExecCmdTest : public ProgramFolderTest {
protected:
    void SetUp() override {
        ProgramFolderTest::SetUp();
        installPrograms();
    }
};

TEST_F(ExecCmdTest, TellsHowTheProgramEnded) {
    const ExecResult missing = ExecCmd(ProgDir + "NoSuchProgram", {}, ProgDir);
    EXPECT_EQ(missing.ending, ExecResult::Ending::NotStarted);
    EXPECT_FALSE(missing.notStartedWhy.isEmpty());

    // Summex without its input says why in Error.Fil in the folder it runs in.
    const ExecResult refused = ExecCmd(ProgDir + "Summex", {}, ProgDir);
    EXPECT_EQ(refused.ending, ExecResult::Ending::Exited);
    EXPECT_EQ(refused.exitCode, 1);
    EXPECT_EQ(rt::readLines(ProgDir + "Error.Fil"),
              QStringList({"Summex could not complete the run:",
                           "The model input Input.Dat is missing from the program folder."}));

    EXPECT_EQ(ExecCmd(TORIX_SCRIPTED_PROGRAM, {"crash"}, ProgDir).ending,
              ExecResult::Ending::Crashed);
    EXPECT_TRUE(prompter.messages().empty()); // nothing of this is the runner's failure
}

TEST_F(ExecCmdTest, FindsTheProgramInAFolderWithBlanksWhateverItsCase) {
    const QString folder = ProgDir + "Model Programs/";
    ASSERT_TRUE(QDir().mkpath(folder));
    ASSERT_TRUE(QFile::copy(ProgDir + "Summex", folder + "Summex"));
    const ExecResult run =
        ExecCmd(ProgDir + "model programs/SUMMEX", {}, ProgDir + "model programs");
    EXPECT_EQ(run.ending, ExecResult::Ending::Exited);
    EXPECT_TRUE(QFile::exists(folder + "Error.Fil"));
}

} // namespace
