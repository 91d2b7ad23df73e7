#include "star/CreateWindFile.h"

#include "frame/ExecCmd.h"
#include "frame/Global.h"
#include "frame/MH_Replacements.h"
#include "frame/Prompter.h"
#include "runtime/PathCase.h"
#include "runtime/Text.h"
#include "star/StarRefusals.h"
#include "star/core/StarNames.h"

#include <QFileInfo>

namespace {

const QString Aborted = QStringLiteral("Create Wnd File Procedure Aborted.");
const QString LogName = QStringLiteral("Log.Txt");

QString canonicalFolder(const QString& folder) {
    return QFileInfo(rt::resolveCase(folder)).canonicalFilePath();
}

bool inStarDir(const QString& path) {
    const QString folder = canonicalFolder(QFileInfo(path).absolutePath());
    return !folder.isEmpty() && folder == canonicalFolder(StarDir);
}

// The name chosen in the file dialog, trimmed; empty after a cancel.
QString choose(const QString& title, const QString& pattern, bool mustExist) {
    return rt::Trim(
        prompter().openFileName({.title = title,
                                 .folder = StarDir,
                                 .filter = pattern + u'|' + pattern + QStringLiteral("|*.*|*.*"),
                                 .mustExist = mustExist}));
}

QString titleOf(const QString& path, const QString& extension) {
    const QString title = starnames::fileNamePart(path);
    return starnames::hasPeriod(title) ? title : title + extension;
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
    if (!inStarDir(star))
        return refuse({Aborted, QStringLiteral("STAR File Must Be in ") + StarDir});

    const QString wind =
        choose(QStringLiteral("Name of Wind File to Create"), QStringLiteral("*.wnd"), false);
    if (wind.isEmpty()) return;
    if (const QString problem =
            nameProblem(wind, {NameCheck::TooManyAfterPeriod, NameCheck::Illegal});
        !problem.isEmpty())
        return refuse({Aborted, problem});
    if (!inStarDir(wind))
        return refuse({Aborted, QStringLiteral("Wind File Must Be in ") + StarDir});

    const QString starTitle = titleOf(star, QStringLiteral(".Str"));
    const QString windTitle = titleOf(wind, QStringLiteral(".Wnd"));
    MhKillfiles(StarDir + u'/' + LogName);
    const ExecResult run =
        ExecCmd(StarDir + QStringLiteral("/airpick"), {starTitle, windTitle, LogName}, StarDir);
    const bool written = run.ending == ExecResult::Ending::Exited && run.exitCode == 0 &&
                         QFileInfo(rt::resolveCase(StarDir + u'/' + windTitle)).isFile();
    if (!written)
        refuse({Aborted, QStringLiteral("Wind File ") + windTitle + QStringLiteral(" Not Created"),
                QStringLiteral("See Log.Txt in ") + StarDir});
}
