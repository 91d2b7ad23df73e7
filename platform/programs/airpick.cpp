// The STAR-to-wind converter: airpick STAR-FILE WIND-FILE LOG-FILE, each a full path or a name
// taken in the current folder. It turns the STAR file into the wind file (StarToWind.h says how),
// writing the wind file under a temporary name and putting it in place only when whole, and notes
// in the log file what it did or why it could not. Exit code 0 when the wind file was written, 1
// when not, 2 for a wrong command line, 3 when the wind file was written but its log was not (why
// goes to the standard error), so that the caller does not send the user to a log that is not
// there.
//
// It lies in the Star folder of the program folder and writes none of that folder's own files
// (rt::isProgramFile) but its log "Star/Log.Txt": a wind file named so is refused in the log
// (1), a log named so, or a log that names the STAR or the wind file, which it would take the
// place of, on the standard error (2), before anything is written.
#include "runtime/PathCase.h"
#include "runtime/ProgramFiles.h"
#include "runtime/RuntimeError.h"
#include "runtime/TextFile.h"
#include "star/StarToWind.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

namespace {

const QString KeptFile = QStringLiteral(" names one of the program folder's own files, which the "
                                        "program reads and writes itself; nothing was written.");

} // namespace

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    if (arguments.size() != 3) {
        std::fputs("usage: airpick STAR-FILE WIND-FILE LOG-FILE\n", stderr);
        return 2;
    }
    // Names are found without regard to case; a relative one in the current folder.
    const QString star = QDir::current().absoluteFilePath(arguments[0]);
    const QString wind = QDir::current().absoluteFilePath(arguments[1]);
    const QString logFile = QDir::current().absoluteFilePath(arguments[2]);
    const QString programFolder = QDir::cleanPath(app.applicationDirPath() + QStringLiteral("/.."));
    if (rt::isProgramFile(programFolder, logFile) && !rt::isConverterLog(programFolder, logFile)) {
        std::fprintf(stderr, "airpick: the log %s%s\n", qPrintable(logFile), qPrintable(KeptFile));
        return 2;
    }
    for (const QString& other : {star, wind})
        if (rt::sameFile(logFile, other)) {
            std::fprintf(stderr,
                         "airpick: the log and the %s file are one file, %s; nothing was "
                         "written.\n",
                         other == star ? "STAR" : "wind", qPrintable(logFile));
            return 2;
        }
    const QString problem = rt::isProgramFile(programFolder, wind)
                                ? QStringLiteral("The wind file ") + arguments[1] + KeptFile
                                : convertStarFile(star, wind);
    try {
        rt::LineWriter log(logFile, rt::LineWriter::Output);
        log.writeLine(problem.isEmpty()
                          ? QStringLiteral("Wind file ") + arguments[1] +
                                QStringLiteral(" written from STAR file ") + arguments[0] + u'.'
                          : problem);
        log.commit();
    } catch (const RuntimeError& e) {
        std::fprintf(stderr, "airpick: the log %s\n", qPrintable(e.description()));
        if (problem.isEmpty()) return 3;
    }
    return problem.isEmpty() ? 0 : 1;
}
