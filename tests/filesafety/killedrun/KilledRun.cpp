// killed_run FOLDER STAGE ANSWER WHEN
//
// Runs the real execute step on the sample dataset (prefix TORIX) of the program folder FOLDER
// and kills itself with SIGKILL at STAGE, so that a test can look at what a run cut short leaves
// and how the next start settles it. STAGE is one of
//   record   once the run's record is written, before anything is moved
//   aside    once the first earlier result is moved aside
//   settle   once the first result file is settled after the programs ended
//   none     never: a test kills the program itself while a stand-in program runs
// ANSWER "yes" deletes the earlier results, "no" keeps them aside. WHEN is the run's time
// (yyyy-MM-ddTHH:mm:ss). Any message, a failure or a run that ends ends the program with exit
// code 2.

#include "datasets/ExecuteStep.h"
#include "datasets/RunResults.h"
#include "filesafety/FailingPrompter.h"
#include "frame/Clock.h"
#include "frame/Global.h"

#include <QApplication>
#include <QDateTime>

#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <unistd.h>

[[noreturn]] void fail(const QString& text) {
    std::fprintf(stderr, "killed_run: %s\n", qPrintable(text));
    std::exit(2);
}

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 5) fail(QStringLiteral("usage: killed_run FOLDER STAGE ANSWER WHEN"));
    const QString stage = QString::fromLocal8Bit(argv[2]);
    const bool deleteOld = QString::fromLocal8Bit(argv[3]) == QLatin1String("yes");
    const QDateTime when = QDateTime::fromString(QString::fromLocal8Bit(argv[4]), Qt::ISODate);
    if (!when.isValid()) fail(QStringLiteral("no time ") + QString::fromLocal8Bit(argv[4]));
    FailingPrompter prompter;
    installPrompter(&prompter);
    Clock::set([when] { return when; });
    formFolderPaths(QString::fromLocal8Bit(argv[1]));
    DatasetName = QStringLiteral("Sample Facility");
    DatasetDir = DatasetsDir;
    DatasetPrefix = QStringLiteral("TORIX");

    const RunStage killedAt = stage == QLatin1String("record")  ? RunStage::Recorded
                              : stage == QLatin1String("aside") ? RunStage::MovedAside
                                                                : RunStage::Settled;
    if (stage != QLatin1String("none"))
        setRunStageObserver([killedAt](RunStage reached) {
            if (reached == killedAt) ::kill(::getpid(), SIGKILL);
        });
    ExecProgs(deleteOld);
    fail(QStringLiteral("the run ended before ") + stage);
}
