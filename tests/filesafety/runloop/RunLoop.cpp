// run_loop FOLDER TITLE PREFIX RUNS SEED WHEN
//
// Runs the real execute step RUNS times on the dataset PREFIX of the datasets folder of the
// program folder FOLDER, titled TITLE, each run after a pause of up to 100 ms drawn from SEED, with
// the clock fixed at WHEN (yyyy-MM-ddTHH:mm:ss), so that a test can run two over one program
// folder. Prints one line for each run:
//   completed <the digest of the dataset's result files (DatasetResults.h)>
//   refused <unchanged|changed> <the message, CR as "|">
//   failed <every message, CR as "|">
// "unchanged": the dataset file and every file of its prefix in the output folder, its run record
// included, as they were before the run. Bad arguments or a request other than a message end
// the program with exit code 2.

#include "datasets/ExecuteStep.h"
#include "filesafety/DatasetResults.h"
#include "filesafety/FailingPrompter.h"
#include "frame/Clock.h"
#include "frame/Global.h"

#include <QApplication>
#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QRandomGenerator>
#include <QThread>

#include <cstdio>
#include <cstdlib>
#include <map>

[[noreturn]] void fail(const QString& text) {
    std::fprintf(stderr, "run_loop: %s\n", qPrintable(text));
    std::exit(2);
}

namespace {

constexpr int LongestPauseMs = 100;

// Keeps every message and answers it with OK; anything else ends the program.
class RecordingPrompter : public FailingPrompter {
public:
    MsgResult msgBox(const QString& text, MsgButtons, MsgIcon, const QString& title) override {
        messages << text;
        titles << title;
        return MsgResult::OK;
    }

    QStringList messages;
    QStringList titles;
};

// The dataset file and the files of its prefix in the output folder, hidden ones with
// `hidden`, each with its content.
std::map<QString, QByteArray> filesOfDataset(bool hidden) {
    std::map<QString, QByteArray> files;
    const auto add = [&](const QString& path) {
        QFile file(path);
        files[path] = file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<unread>");
    };
    add(DatasetDir + DatasetPrefix + QStringLiteral(".dat"));
    const QDir output(OutputDir);
    const QDir::Filters filter = hidden ? QDir::Files | QDir::Hidden : QDir::Files;
    for (const QString& name : output.entryList(filter)) {
        const QString shown = name.startsWith(QLatin1Char('.')) ? name.mid(1) : name;
        if (shown.startsWith(DatasetPrefix + QLatin1Char('.'), Qt::CaseInsensitive))
            add(output.filePath(name));
    }
    return files;
}

QString oneLine(const QStringList& messages) {
    return messages.join(QLatin1Char('|')).replace(QChar(13), QLatin1Char('|'));
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 7) fail(QStringLiteral("usage: run_loop FOLDER TITLE PREFIX RUNS SEED WHEN"));
    const int runs = QString::fromLocal8Bit(argv[4]).toInt();
    QRandomGenerator pauses(QString::fromLocal8Bit(argv[5]).toUInt());
    const QDateTime when = QDateTime::fromString(QString::fromLocal8Bit(argv[6]), Qt::ISODate);
    if (runs < 1 || !when.isValid()) fail(QStringLiteral("bad runs or time"));
    RecordingPrompter prompter;
    installPrompter(&prompter);
    Clock::set([when] { return when; });
    formFolderPaths(QString::fromLocal8Bit(argv[1]));
    DatasetName = QString::fromLocal8Bit(argv[2]);
    DatasetDir = DatasetsDir;
    DatasetPrefix = QString::fromLocal8Bit(argv[3]);

    for (int run = 0; run < runs; ++run) {
        QThread::msleep(pauses.bounded(LongestPauseMs + 1));
        prompter.messages.clear();
        prompter.titles.clear();
        const auto before = filesOfDataset(true);
        const bool completed = ExecProgs(true);
        if (completed && prompter.messages.isEmpty())
            std::printf("completed %s\n", resultsDigest().constData());
        else if (prompter.titles == QStringList{QStringLiteral("Run In Progress")})
            std::printf("refused %s %s\n", filesOfDataset(true) == before ? "unchanged" : "changed",
                        qPrintable(oneLine(prompter.messages)));
        else
            std::printf("failed %s\n", qPrintable(oneLine(prompter.messages)));
        std::fflush(stdout);
    }
    return 0;
}
