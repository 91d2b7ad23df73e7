#include "ncdc/GeneratorRun.h"

#include "datasets/DatasetNames.h"
#include "frame/Global.h"
#include "frame/MH_Replacements.h"
#include "runtime/PathCase.h"
#include "runtime/RuntimeError.h"
#include "runtime/Text.h"
#include "runtime/TextFile.h"
#include "star/core/StarNames.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

#include <algorithm>
#include <iterator>

namespace {

// The tests every box makes of its name: `label` names the box in the problems
// ("Output File Name"), `nothingBefore` is the word of its no-characters-before-period problem.
QStringList nameProblems(const QString& name, const QString& label, const char* nothingBefore) {
    const QString t = rt::Trim(name);
    if (t.isEmpty()) return {label};
    QStringList problems;
    if (starnames::tooManyAfterPeriod(t))
        problems << label + QStringLiteral(" Has Too Many Characters After the Period");
    if (starnames::nothingBeforePeriod(t))
        problems << label + QStringLiteral(" Has ") + QLatin1String(nothingBefore) +
                        QStringLiteral(" Characters Before Period");
    return problems;
}

bool needsExtension(const QString& name) {
    return !rt::Trim(name).isEmpty() && !starnames::hasPeriod(name);
}

QString firstLine(const QString& path) {
    rt::LineReader reader(rt::resolveCase(path));
    return reader.atEnd() ? QString() : reader.readLine();
}

// Whether two boxes name one file; an empty box names none.
bool sameFile(const QString& a, const QString& b) {
    return !rt::Trim(a).isEmpty() && !rt::Trim(b).isEmpty() &&
           rt::sameFile(inStarDir(a), inStarDir(b));
}

} // namespace

QString inStarDir(const QString& name) {
    return QDir(StarDir).absoluteFilePath(rt::Trim(name));
}

RunCheck checkRun(const RunBoxes& boxes) {
    RunCheck check{{}, boxes};
    RunBoxes& b = check.boxes;
    QStringList& problems = check.problems;

    problems << nameProblems(b.output, QStringLiteral("Output File Name"), "No");
    if (needsExtension(b.output)) b.output += QStringLiteral(".out");

    problems << nameProblems(b.workspace, QStringLiteral("Input File Name"), "No");
    if (needsExtension(b.workspace))
        problems << QStringLiteral("Input File Name Needs An Extension");
    const bool workspaceExists = MhFileExists(inStarDir(b.workspace));
    if (!workspaceExists) problems << QStringLiteral("Input File Does Not Exist");

    problems << nameProblems(b.meteorological, QStringLiteral("Meteorological File Name"), "No");
    const bool metExists = MhFileExists(inStarDir(b.meteorological));
    if (!metExists) problems << QStringLiteral("Meteorological File Does Not Exist");

    problems << nameProblems(b.star, QStringLiteral("STAR File Name"), "no");
    if (needsExtension(b.star)) b.star += QStringLiteral(".Str");

    if (workspaceExists && metExists &&
        rt::Left(firstLine(inStarDir(b.workspace)), 7).toUpper() !=
            rt::Left(firstLine(inStarDir(b.meteorological)), 7).toUpper())
        problems << QStringLiteral(
            "Station ID or Year do Not Match For Workspace and Meteorological Files");

    const QString read[] = {b.workspace, b.meteorological};
    const QString written[] = {b.output, b.star};
    if (std::any_of(std::begin(written), std::end(written), [&](const QString& w) {
            return std::any_of(std::begin(read), std::end(read),
                               [&](const QString& r) { return sameFile(w, r); });
        }))
        problems << QStringLiteral("STAR and Output Files Must Differ From Input Files");
    // The generator would write its report over the STAR file.
    if (sameFile(b.output, b.star)) problems << QStringLiteral("STAR and Output Files Must Differ");
    return check;
}

QString writtenProgramFile(const RunBoxes& boxes) {
    for (const QString& written : {inStarDir(boxes.output), inStarDir(boxes.star)})
        if (isProgramFile(written)) return written;
    return {};
}

QString generatorProgram() {
    return StarDir + QStringLiteral("/Orvanta");
}

QStringList generatorArguments(const RunBoxes& boxes) {
    return {inStarDir(boxes.output), inStarDir(boxes.workspace), inStarDir(boxes.meteorological),
            inStarDir(boxes.star)};
}

void removeStaleStarFile(const QString& starPath) {
    const QString existing = rt::resolveCase(starPath);
    if (QFileInfo(existing).isFile() && !QFile::remove(existing))
        throw RuntimeError(ErrNo::PermissionDenied, QStringLiteral("Permission denied"));
}

bool starFileProduced(const QString& starPath) {
    const QString path = rt::resolveCase(starPath);
    if (!QFileInfo(path).isFile()) return false;
    rt::LineReader reader(path);
    int lines = 0;
    for (; lines < 5 && !reader.atEnd(); ++lines)
        reader.readLine();
    return lines == 5;
}
