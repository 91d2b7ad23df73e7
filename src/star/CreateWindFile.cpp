#include "star/CreateWindFile.h"

#include "frame/ExecCmd.h"
#include "frame/Global.h"
#include "frame/MH_Replacements.h"
#include "frame/MarkRefusal.h"
#include "frame/Prompter.h"
#include "runtime/FileKind.h"
#include "runtime/PathCase.h"
#include "runtime/Text.h"
#include "star/StarRefusals.h"
#include "star/core/StarNames.h"

#include <QFileInfo>

namespace {

const QString Aborted = QStringLiteral("Create Wnd File Procedure Aborted.");
const QString LogName = QStringLiteral("Log.Txt");
// The converter's exit code when it wrote the wind file but not its log.
constexpr int LogNotWritten = 3;

// "The converter's log <log> was not written.", with what lies at its name where something
// other than a file does ("it is a folder").
QString logNotWritten(const QString& log) {
    QString said =
        QStringLiteral("The converter's log ") + log + QStringLiteral(" was not written");
    if (const QString what = rt::whatLiesAt(log); !what.isEmpty() && !QFileInfo(log).isFile())
        said += QStringLiteral(": ") + what;
    return said + QLatin1Char('.');
}

// The name chosen in the file dialog, trimmed; empty after a cancel.
QString choose(const QString& title, const QString& pattern, bool mustExist) {
    return rt::Trim(
        prompter().openFileName({.title = title,
                                 .folder = StarDir,
                                 .filter = pattern + u'|' + pattern + QStringLiteral("|*.*|*.*"),
                                 .mustExist = mustExist}));
}

} // namespace

void CreateWindFile() {
    const QString star =
        choose(QStringLiteral("Name of STAR File to Convert"), QStringLiteral("*.str"), true);
    if (star.isEmpty()) return;
    if (const QString problem = nameProblem(
            star, {NameCheck::Exists, NameCheck::TooManyAfterPeriod, NameCheck::Illegal});
        !problem.isEmpty())
        return refuse({Aborted, problem});

    const QString wind =
        choose(QStringLiteral("Name of Wind File to Create"), QStringLiteral("*.wnd"), false);
    if (wind.isEmpty()) return;
    if (const QString problem =
            nameProblem(wind, {NameCheck::TooManyAfterPeriod, NameCheck::Illegal});
        !problem.isEmpty())
        return refuse({Aborted, problem});

    // Full paths, each one argument: the converter reads and writes where the user chose.
    const QString starPath =
        QFileInfo(starnames::completed(star, QStringLiteral(".Str"))).absoluteFilePath();
    const QString windPath =
        QFileInfo(starnames::completed(wind, QStringLiteral(".Wnd"))).absoluteFilePath();
    // A run reads the program folder's own files, and may be reading them now in another
    // instance.
    if (refusedAsProgramFile(windPath, Aborted)) return;
    const QString log = StarDir + u'/' + LogName;
    // The log of the run before is removed and the converter writes its own, so a mark on it or
    // on the STAR folder stops the command as one on the wind file does.
    if (const QString marked =
            markedFileRefusal(QStringLiteral("converter's log"), rt::resolveCase(log));
        !marked.isEmpty())
        return refuse(
            {Aborted, marked, liftTheMarkThen(QStringLiteral("create the wind file again"))});
    if (refusedAsMarked(rt::resolveCase(windPath), QStringLiteral("wind file"), Aborted)) return;
    MhKillfiles(log);
    const ExecResult run =
        ExecCmd(StarDir + QStringLiteral("/airpick"), {starPath, windPath, LogName}, StarDir);
    const QString written = rt::resolveCase(windPath);
    if (run.ending == ExecResult::Ending::Exited &&
        (run.exitCode == 0 || run.exitCode == LogNotWritten) && QFileInfo(written).isFile()) {
        // A wind file made without its log is told with a warning that names the log.
        const bool logged = run.exitCode == 0;
        prompter().msgBox(
            QStringLiteral("Wind File Created:") + QChar(13) + written +
                (logged ? QString() : QChar(13) + logNotWritten(rt::resolveCase(log))),
            MsgButtons::OKOnly, logged ? MsgIcon::Information : MsgIcon::Exclamation,
            QStringLiteral("Information"));
    } else {
        // The log of the run before is gone: no file at its name is one this run did not write.
        const QString logged = rt::resolveCase(log);
        refuse({Aborted,
                QStringLiteral("Wind File ") + QFileInfo(windPath).fileName() +
                    QStringLiteral(" Not Created"),
                QFileInfo(logged).isFile() ? QStringLiteral("See Log.Txt in ") + StarDir
                                           : logNotWritten(logged)});
    }
}
