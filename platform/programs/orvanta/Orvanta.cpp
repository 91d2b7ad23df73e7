// Orvanta, the STAR generator of the NCDC runs, our own: started in StarDir with the output,
// control, meteorological and STAR file names, it reads the control line and the hourly
// observation cards, classifies each hour by the net radiation index method, counts it through
// the STAR core and writes the STAR file (the STAR tool's 96-line arrangement for every model)
// and a report of the run in the output file.
//
// Exit codes: 0 written; 1 a fault (a file that cannot be read or written, a card of another
// station or year, no usable hour): no STAR file; 2 a control line it cannot run (a model other
// than 1 to 5, an output option other than 1). The reason is in the output file. Output and STAR
// names that name one file are refused with 2 before anything is written, the reason on the
// standard error: the report would take the STAR file's place; so is an output or STAR file that
// names one of the own files of the program folder it lies in (in its Star folder,
// rt::isProgramFile).
//
// Test switches in the environment: TORIX_GENERATOR_WAIT_MS makes it wait that long first;
// TORIX_GENERATOR_FAIL naming "Orvanta" makes it report a fault.
#include "NetRadiationIndex.h"
#include "ObservationCard.h"
#include "RunSetup.h"
#include "runtime/PathCase.h"
#include "runtime/ProgramFiles.h"
#include "runtime/RuntimeError.h"
#include "runtime/Text.h"
#include "runtime/TextFile.h"
#include "star/core/NewStarGlobal.h"
#include "star/core/RunPlan.h"
#include "star/core/StarBinning.h"
#include "star/core/StarFile.h"
#include "star/core/SunTimes.h"

#include <QCoreApplication>
#include <QDir>
#include <QFile>

#include <chrono>
#include <cstdio>
#include <thread>

namespace {

enum Exit { Written = 0, Fault = 1, Refused = 2 };

// A failure that ends the run, with its exit code; the output file tells why.
struct Stop {
    Exit code;
    QString reason;
};

struct Files {
    QString output;
    QString control;
    QString cards;
    QString star;
};

struct Tally {
    int read = 0;
    int outsideMonths = 0;
    int missing = 0;
    std::array<int, 8> byClass{}; // classes 1 to 7 (A to G) as classified
    QString firstMissing;         // the first missing hour, for the report
};

QString labelled(const char* label, const QString& value) {
    return rt::padRight(QLatin1String(label), 22) + value;
}

// The binning plan: speeds in knots, 0 knots calm and 1-3 knots speed class 1; no value of a
// card can equal the missing-value codes, as the cards mark missing values themselves.
RunPlan binningPlan() {
    RunPlan plan;
    plan.knotsFactor = 1;
    plan.calm = 1;
    for (FieldCode& code : plan.codes)
        code.value = -999;
    return plan;
}

int classOf(const ObservationCard& card, const RunSetup& setup) {
    const int timeZone = setup.meridian / 15;
    const int day = dayOfYear(card.year, card.month, card.day);
    const std::array<double, 2> sun =
        sunTimesForDay(setup.latitude, setup.longitude, timeZone, day);
    // Night runs from an hour before sunset to an hour after sunrise.
    const bool night = card.hour >= sun[0] - 1 || card.hour <= sun[1] + 1;
    const double altitude =
        solarAltitude(setup.latitude, setup.longitude, timeZone, day, card.hour);
    return turnerClass(card.speed,
                       netRadiationIndex(card.totalCover, card.ceiling, night, altitude));
}

// Reads, classifies and counts every card into `state`.
Tally countCards(const Files& files, const RunSetup& setup, NewStarGlobal& state) {
    QStringList lines;
    try {
        lines = rt::readLines(files.cards);
    } catch (const RuntimeError& e) {
        throw Stop{Fault,
                   QStringLiteral("The meteorological file cannot be read: ") + e.description()};
    }
    const RunPlan plan = binningPlan();
    zeroStarArrays(state);
    Tally tally;
    for (int n = 0; n < lines.size(); ++n) {
        const QString& line = lines[n];
        if (rt::Trim(line).isEmpty()) continue;
        ++tally.read;
        const ObservationCard card = readCard(line);
        if (card.stationYear != setup.stationYear)
            throw Stop{Fault, QStringLiteral("Line %1 of the meteorological file is for station "
                                             "and year \"%2\", the control file names \"%3\".")
                                  .arg(n + 1)
                                  .arg(card.stationYear, setup.stationYear)};
        // A card of a month not chosen is outside the run, usable or not.
        if (card.month >= 1 && card.month <= 12 && !setup.months[size_t(card.month - 1)]) {
            ++tally.outsideMonths;
            continue;
        }
        // Every hour is counted as the only one of its run: the method limits no change of class
        // from one hour to the next.
        state.MissingMark = NoPreviousClass;
        if (!card.missing.isEmpty()) {
            if (tally.firstMissing.isEmpty())
                tally.firstMissing = QStringLiteral("line %1, %2").arg(n + 1).arg(card.missing);
            ++tally.missing;
            state.HourStabClass = MissingClass;
        } else {
            const int stabilityClass = classOf(card, setup);
            ++tally.byClass[size_t(stabilityClass)];
            // Class G is counted as F.
            state.HourStabClass = std::min(stabilityClass, 6);
            state.RecWindDir = card.direction * 10.0;
            state.RecWindSpeed = card.speed;
        }
        Place_Values_In_Array(state, plan);
    }
    return tally;
}

QStringList tallyLines(const Tally& tally, const NewStarGlobal& state,
                       const Frequencies& frequencies) {
    const auto count = [](qint64 n) { return rt::padLeft(QString::number(n), 6); };
    QStringList lines{labelled("Hours read:", count(tally.read)),
                      labelled("Outside the months:", count(tally.outsideMonths)),
                      labelled("Missing:", count(tally.missing))};
    if (!tally.firstMissing.isEmpty())
        lines << labelled("", QStringLiteral("first missing: ") + tally.firstMissing);
    lines << labelled("Counted:", count(state.CalmCount + state.ValidCount))
          << labelled("of which calm:", count(state.CalmCount)) << QString()
          << QStringLiteral("Hours by stability class (G counted as F):");
    for (int k = 1; k <= 6; ++k) {
        const int hours = tally.byClass[size_t(k)] + (k == 6 ? tally.byClass[7] : 0);
        QString line = QStringLiteral("  ") + stabLetter(k) + count(hours);
        if (k == 6 && tally.byClass[7] > 0)
            line += QStringLiteral("  (%1 of them G)").arg(tally.byClass[7]);
        lines << line;
    }
    for (int k = 1; k <= 6; ++k)
        if (frequencies.undistributedCalms[size_t(k)] > 0)
            lines << QStringLiteral("The %1 calm hours of class %2 are in no frequency: the class "
                                    "has no hour in speed classes 1 and 2.")
                         .arg(frequencies.undistributedCalms[size_t(k)])
                         .arg(stabLetter(k));
    return lines;
}

// Runs the generator, adding the report to `lines`.
void run(const Files& files, QStringList& lines) {
    lines << QStringLiteral("Orvanta STAR generator of TORIX-PC: stability classes by the net "
                            "radiation index method")
          << QString() << labelled("Control file:", files.control)
          << labelled("Meteorological file:", files.cards) << labelled("STAR file:", files.star)
          << QString();
    if (qEnvironmentVariable("TORIX_GENERATOR_FAIL")
            .compare(QLatin1String("Orvanta"), Qt::CaseInsensitive) == 0)
        throw Stop{Fault, QStringLiteral("Orvanta was told to fail by TORIX_GENERATOR_FAIL.")};

    QStringList control;
    try {
        control = rt::readLines(files.control);
    } catch (const RuntimeError& e) {
        throw Stop{Fault, QStringLiteral("The control file cannot be read: ") + e.description()};
    }
    const auto setup = readRunSetup(control.value(0));
    if (const QString* refusal = std::get_if<QString>(&setup)) throw Stop{Refused, *refusal};
    lines << setupLines(std::get<RunSetup>(setup)) << QString();

    NewStarGlobal state;
    const Tally tally = countCards(files, std::get<RunSetup>(setup), state);
    const Frequencies frequencies = Determine_Freq_In_Array(state);
    if (!frequencies.computed)
        throw Stop{Fault, QStringLiteral("No usable hour: the meteorological file holds no hour "
                                         "without a missing value in the chosen months.")};
    lines << tallyLines(tally, state, frequencies);
    try {
        writeStarFile(files.star, state.StarFreq);
    } catch (const RuntimeError& e) {
        throw Stop{Fault, QStringLiteral("STAR file ") + e.description()};
    }
    lines << QString() << QStringLiteral("STAR file written.");
}

void writeOutput(const QString& path, const QStringList& lines) {
    rt::LineWriter out(path, rt::LineWriter::Output);
    for (const QString& line : lines)
        out.writeLine(line);
    out.commit();
}

} // namespace

int main(int argc, char** argv) {
    QCoreApplication app(argc, argv);
    const int waitMs = qEnvironmentVariableIntValue("TORIX_GENERATOR_WAIT_MS");
    if (waitMs > 0) std::this_thread::sleep_for(std::chrono::milliseconds(waitMs));
    if (argc != 5) {
        std::fprintf(stderr, "usage: Orvanta output control meteorological star\n");
        return Refused;
    }
    const Files files{QString::fromLocal8Bit(argv[1]), QString::fromLocal8Bit(argv[2]),
                      QString::fromLocal8Bit(argv[3]), QString::fromLocal8Bit(argv[4])};
    if (rt::sameFile(files.output, files.star)) {
        std::fprintf(stderr,
                     "Orvanta: the output and STAR files are one file, %s; nothing is "
                     "written.\n",
                     qPrintable(files.star));
        return Refused;
    }
    const QString programFolder = QDir::cleanPath(app.applicationDirPath() + QStringLiteral("/.."));
    for (const QString& written : {files.output, files.star})
        if (rt::isProgramFile(programFolder, written)) {
            std::fprintf(stderr,
                         "Orvanta: %s names one of the program folder's own files, which the "
                         "program reads and writes itself; nothing is written.\n",
                         qPrintable(written));
            return Refused;
        }
    QStringList lines;
    int code = Written;
    try {
        run(files, lines);
    } catch (const Stop& stop) {
        lines << (stop.code == Refused ? QStringLiteral("Refused: ") : QStringLiteral("Fault: ")) +
                     stop.reason
              << QStringLiteral("No STAR file was written.");
        code = stop.code;
    }
    try {
        writeOutput(files.output, lines);
    } catch (const RuntimeError& e) {
        std::fprintf(stderr, "Orvanta: the output file %s\n", qPrintable(e.description()));
        // A STAR file without its report would pass for a good run.
        if (code == Written) QFile::remove(files.star);
        return Fault;
    }
    return code;
}
