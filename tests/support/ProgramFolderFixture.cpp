#include "support/ProgramFolderFixture.h"

#include "frame/Clock.h"
#include "frame/ErrorLog.h"
#include "frame/Global.h"
#include "frame/ProgramFolder.h"

#include <QFile>

void ProgramFolderTest::SetUp() {
    ASSERT_TRUE(tempDir.isValid());
    ProgramFolder::assemble(tempDir.path());
    formFolderPaths(tempDir.path());
    Clock::set([this] { return fixedNow; });
    Err.Clear();
}

void ProgramFolderTest::TearDown() {
    Clock::set({});
    DatasetName.clear();
    DatasetDir.clear();
    DatasetPrefix.clear();
    SelectMode.clear();
    NewDataMode.clear();
    IntroUnloaded = false;
}

QString ProgramFolderTest::inProgDir(const QString& relative) const {
    return ProgDir + relative;
}

void ProgramFolderTest::installPrograms() const {
    for (const char* program : {"Prestep", "Plumex", "Summex", "Star/Orvanta", "Star/airpick"}) {
        QFile::remove(ProgDir + program);
        ASSERT_TRUE(
            QFile::copy(QStringLiteral(TORIX_PROGRAMS_DIR "/") + program, ProgDir + program))
            << program;
    }
}
