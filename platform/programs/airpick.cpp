// The STAR-to-wind converter: airpick STAR-FILE WIND-FILE LOG-FILE, each a full path or a name
// taken in the current folder. It turns the STAR file into the wind file (StarToWind.h says how),
// writing the wind file under a temporary name and putting it in place only when whole, and notes
// in the log file what it did or why it could not. Exit code 0 when the wind file was written, 1
// when not, 2 for a wrong command line.
#include "runtime/RuntimeError.h"
#include "runtime/TextFile.h"
#include "star/StarToWind.h"

#include <QCoreApplication>
#include <QDir>

#include <cstdio>

int main(int argc, char* argv[]) {
    QCoreApplication app(argc, argv);
    const QStringList arguments = app.arguments().mid(1);
    if (arguments.size() != 3) {
        std::fputs("usage: airpick STAR-FILE WIND-FILE LOG-FILE\n", stderr);
        return 2;
    }
    // Names are found without regard to case; a relative one in the current folder.
    const QString problem = convertStarFile(QDir::current().absoluteFilePath(arguments[0]),
                                            QDir::current().absoluteFilePath(arguments[1]));
    try {
        rt::LineWriter log(QDir::current().absoluteFilePath(arguments[2]), rt::LineWriter::Output);
        log.writeLine(problem.isEmpty()
                          ? QStringLiteral("Wind file ") + arguments[1] +
                                QStringLiteral(" written from STAR file ") + arguments[0] + u'.'
                          : problem);
        log.commit();
    } catch (const RuntimeError& e) {
        std::fprintf(stderr, "airpick: the log %s\n", qPrintable(e.description()));
    }
    return problem.isEmpty() ? 0 : 1;
}
