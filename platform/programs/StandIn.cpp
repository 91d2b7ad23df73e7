// A stand-in for one of the three computation programs, named by STANDIN_NAME. Run in the
// program folder, it checks the model input there and writes the program's result files into
// Output/ under the dataset's prefix, each headed as a stand-in and holding an echo of the
// input: it computes no dose, concentration or risk. Input it cannot use is listed in
// "Error.Fil", one problem a line, and it exits with 1.
//
// Test switches in the environment, each naming a program: TORIX_STANDIN_FAIL makes it report
// a problem, TORIX_STANDIN_CRASH makes it crash; TORIX_STANDIN_WAIT_MS makes every stand-in
// wait that long first.
#include "ModelInput.h"

#include "runtime/Numbers.h"
#include "runtime/PathCase.h"
#include "runtime/RuntimeError.h"
#include "runtime/Text.h"
#include "runtime/TextFile.h"

#include <QDir>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <sys/resource.h>
#include <thread>

using namespace rt;

namespace {

const QString Program = QStringLiteral(STANDIN_NAME);
const QString FormFeed(QChar(12));

struct Result {
    const char* extension;
    const char* caption;
};

QList<Result> resultsOf(const ModelInput& input) {
    if (Program == QLatin1String("Prestep"))
        return {{".SYN", "Synopsis Report"}, {".GEN", "General Data"}, {".WEA", "Weather Data"}};
    if (Program == QLatin1String("Plumex")) {
        QList<Result> results;
        if (input.concentrationTable) results << Result{".CON", "Concentration Tables"};
        if (input.chiTable) results << Result{".CHI", "Chi/Q Tables"};
        return results;
    }
    return {{".SUM", "D/R Equiv. Summaries"}, {".FAC", "D/R Conversion Factors"}};
}

bool switchNamesThisProgram(const char* variable) {
    return qEnvironmentVariable(variable).compare(Program, Qt::CaseInsensitive) == 0;
}

void honourWaitAndCrashSwitches() {
    const int waitMs = qEnvironmentVariableIntValue("TORIX_STANDIN_WAIT_MS");
    if (waitMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(waitMs));
    if (switchNamesThisProgram("TORIX_STANDIN_CRASH")) {
        const rlimit noCoreFile{0, 0};
        setrlimit(RLIMIT_CORE, &noCoreFile);
        std::abort();
    }
}

QString labelled(const char* label, const QString& value) {
    return padRight(QLatin1String(label), 17) + value;
}

QStringList runSection(const ModelInput& input) {
    static const char* const plumes[] = {"buoyant plume rise", "momentum plume rise",
                                         "fixed plume rise", "no plume rise"};
    const QString plume = input.plumeCode >= 0 && input.plumeCode <= 3
                              ? QLatin1String(plumes[input.plumeCode])
                              : QStringLiteral("plume code %1").arg(input.plumeCode);
    QStringList lines{
        labelled("Facility:", input.facility),
        labelled("Run type:", (input.populationRun ? QStringLiteral("Population run, ")
                                                   : QStringLiteral("Individual run, ")) +
                                  (input.areaSources ? QStringLiteral("area sources, ")
                                                     : QStringLiteral("stacks, ")) +
                                  plume),
        labelled("Wind file:", input.windFile),
    };
    if (!input.windHeading.isEmpty()) lines << labelled("", input.windHeading);
    if (input.populationRun) {
        lines << labelled("Population file:", input.populationFile);
        if (!input.populationHeading.isEmpty()) lines << labelled("", input.populationHeading);
    }
    return lines;
}

QStringList distanceSection(const ModelInput& input) {
    QStringList lines{QStringLiteral("Distances (m)")};
    for (int i = 0; i < input.distances.size(); ++i)
        if (Val(input.distances[i]) > 0)
            lines << padLeft(QString::number(i + 1), 4) + padLeft(input.distances[i], 10);
    return lines;
}

QStringList sourceSection(const ModelInput& input) {
    QStringList lines{QStringLiteral("Sources: %1").arg(input.sources.size()),
                      QStringLiteral("Source  Height (m)  Diameter (m) or area (m2)  Exit "
                                     "velocity (m/s)  Heat release (cal/s)")};
    for (int i = 0; i < input.sources.size(); ++i) {
        const ModelSource& s = input.sources[i];
        lines << padLeft(QString::number(i + 1), 6) + padLeft(s.height, 12) +
                     padLeft(s.diameter, 27) + padLeft(s.exitVelocity, 21) +
                     padLeft(s.heatRelease, 22);
    }
    return lines;
}

QStringList nuclideSection(const ModelInput& input) {
    QString heading = QStringLiteral("Nuclide   Type  Size        ") +
                      padRight(QStringLiteral("Chemical form"), 20);
    for (int source = 1; source <= int(input.sources.size()) && source <= 6; ++source)
        heading += padLeft(QStringLiteral("Source %1").arg(source), 11);
    QStringList lines{
        QStringLiteral("Nuclides: %1, release rates in Ci/yr").arg(input.nuclides.size()), heading};
    for (const ModelNuclide& n : input.nuclides) {
        QString line = padRight(n.name, 10) + padRight(n.type, 6) + padRight(n.size, 12) +
                       padRight(n.chemicalForm, 20);
        for (const QString& release : n.releases)
            line += padLeft(release, 11);
        lines << line;
    }
    return lines;
}

QStringList resultLines(const ModelInput& input, const Result& result) {
    QStringList lines{QStringLiteral("Produced by the stand-in program ") + Program +
                          QStringLiteral(": no dose, concentration or risk is computed."),
                      QLatin1String(result.caption) + QStringLiteral(" of dataset ") + input.title +
                          QStringLiteral(" (") + input.prefix +
                          QStringLiteral("), an echo of its input"),
                      QString()};
    lines << runSection(input) << FormFeed << distanceSection(input) << FormFeed
          << sourceSection(input) << FormFeed << nuclideSection(input);
    return lines;
}

void writeLines(const QString& path, const QStringList& lines) {
    LineWriter out(path, LineWriter::Output);
    for (const QString& line : lines)
        out.writeLine(line);
    out.commit();
}

} // namespace

int main() {
    honourWaitAndCrashSwitches();
    const QString folder = QDir::currentPath();
    QStringList problems;
    const ModelInput input = readModelInput(folder, Program == QLatin1String("Prestep"), problems);
    if (switchNamesThisProgram("TORIX_STANDIN_FAIL"))
        problems << Program + QStringLiteral(" was told to fail by TORIX_STANDIN_FAIL.");
    try {
        if (!problems.isEmpty()) {
            writeLines(folder + QStringLiteral("/Error.Fil"), problems);
            return 1;
        }
        const QString output = resolveCase(folder + QStringLiteral("/Output")) + QLatin1Char('/');
        for (const Result& result : resultsOf(input))
            writeLines(output + input.prefix + QLatin1String(result.extension),
                       resultLines(input, result));
        return 0;
    } catch (const RuntimeError& e) {
        std::fprintf(stderr, "%s: %s\n", qPrintable(Program), qPrintable(e.description()));
        return 2;
    }
}
