#include "FuzzModelRun.h"

#include "FuzzCheck.h"
#include "FuzzFiles.h"
#include "models/DispersionTables.h"
#include "models/InputChecks.h"
#include "models/InputDat.h"
#include "models/PreparedInput.h"
#include "models/Programs.h"
#include "runtime/TextFile.h"

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include <cmath>
#include <exception>

namespace fuzz {

namespace {

QByteArray fileBytes(const QString& path) {
    QFile file(path);
    FUZZ_CHECK(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

bool sound(double value) {
    return std::isfinite(value) && value >= 0;
}

template <class Values> bool allSound(const Values& values) {
    for (double v : values)
        if (!sound(v)) return false;
    return true;
}

bool sound(const models::PreparedInput& p) {
    for (size_t c = 0; c < p.weather.frequency.size(); ++c)
        if (!allSound(p.weather.frequency[c]) || !allSound(p.weather.speed[c])) return false;
    if (!allSound(p.distances) || !allSound(p.annulusBounds)) return false;
    for (const models::Node& n : p.nodes.nodes)
        if (!allSound(n.release) || !allSound(n.buildUp) || !allSound(n.listedRelease) ||
            !sound(n.decayConstant) || !sound(n.depositionVelocity) || !sound(n.scavenging))
            return false;
    for (const auto& source : p.plumes)
        for (const auto& column : source)
            for (const models::PlumeRise& rise : column)
                if (!sound(rise.stackHeight) || !sound(rise.finalRise) ||
                    !sound(rise.finalDistance))
                    return false;
    return true;
}

bool sound(const models::DispersionTables& t) {
    const auto tablesSound = [](const QList<models::SectorTable>& tables) {
        for (const models::SectorTable& table : tables)
            if (!allSound(table.values)) return false;
        return true;
    };
    if (!allSound(t.distances) || !tablesSound(t.undepleted)) return false;
    for (const models::DepletedTables& d : t.depleted)
        if (!tablesSound(d.chi) || !tablesSound(d.deposition)) return false;
    return true;
}

const QString DataDir = QStringLiteral(TORIX_DATA_DIR "/");

QString inFolder(const char* name) {
    return modelFolder() + QLatin1String(name);
}

QString outputFolder() {
    return inFolder("Output/");
}

// A program that fails names itself on the first line of Error.Fil and gives a reason below.
void checkRefusal(const char* program) {
    const QStringList lines = rt::readLines(inFolder("Error.Fil"));
    FUZZ_CHECK(lines.size() >= 2);
    FUZZ_CHECK(lines[0].startsWith(QLatin1String(program)));
    FUZZ_CHECK(!lines[1].trimmed().isEmpty());
}

// The result files show numbers as "d.dddE+dd" (sci): none may be negative. The three heading
// lines of each page echo the dataset's own text and are passed over.
void checkResultNumbers() {
    static const QRegularExpression negative(
        QStringLiteral("(^|\\s)-\\d\\.\\d{2,3}E[+-]\\d{2,3}(\\s|$)"));
    for (const QString& name : QDir(outputFolder()).entryList(QDir::Files)) {
        const QString text = rt::readText(outputFolder() + name);
        for (const QString& page : text.split(QLatin1Char('\f'))) {
            const QStringList lines = page.split(QStringLiteral("\r\n"));
            for (qsizetype i = 3; i < lines.size(); ++i)
                FUZZ_CHECK(!negative.match(lines[i]).hasMatch());
        }
    }
}

QString stamp() {
    return models::stampOf(inFolder("Input.Dat"));
}

// Prepared.bin reads back and its numbers are sound; with `checked`, its input passes Prestep's
// checks too. A file a reader throws on is not sound: the programs fail on it.
bool preparedSound(bool checked = false) try {
    QStringList problems;
    const auto p =
        models::readPreparedInput(inFolder(models::PreparedInputFile), stamp(), problems);
    return p && sound(*p) &&
           (!checked ||
            models::checkInput(p->input, &p->wind, p->population ? &*p->population : nullptr)
                .isEmpty());
} catch (const std::exception&) {
    return false;
}

bool tablesSound() try {
    QStringList problems;
    const auto t =
        models::readDispersionTables(inFolder(models::DispersionTablesFile), stamp(), problems);
    return t && sound(*t);
} catch (const std::exception&) {
    return false;
}

} // namespace

const QString& modelFolder() {
    static const QString folder = [] {
        // In memory where /dev/shm is at hand: every run writes its files anew.
        const QString memory = QStringLiteral("/dev/shm");
        static QTemporaryDir made((QDir(memory).exists() ? memory : QDir::tempPath()) +
                                  QStringLiteral("/torix-models-XXXXXX"));
        FUZZ_CHECK(made.isValid());
        const QString path = made.path() + QLatin1Char('/');
        for (const char* name :
             {"DecayData.csv", "ExternalDoseCoefficients.csv", "InhalationCoefficients.csv"})
            put(path + QLatin1String(name),
                fileBytes(DataDir + QStringLiteral("progdir/") + QLatin1String(name)));
        // The nuclide library, which the program folder ships under names of its own.
        put(path + QStringLiteral("NuclideLibrary.csv"),
            fileBytes(DataDir + QStringLiteral("seed/POINTER.csv")));
        put(path + QStringLiteral("NuclideClasses.csv"),
            fileBytes(DataDir + QStringLiteral("seed/NUC_CLAS.csv")));
        FUZZ_CHECK(QDir().mkpath(path + QStringLiteral("Output")));
        return path;
    }();
    return folder;
}

QByteArray sampleInputDat() {
    static const QByteArray bytes = [] {
        QStringList lines = rt::readLines(DataDir + QStringLiteral("sample/torix.dat"));
        lines[46] = QStringLiteral("T         T         T         T");
        return (lines.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n")).toLatin1();
    }();
    return bytes;
}

QByteArray sampleWind() {
    static const QByteArray bytes =
        fileBytes(DataDir + QStringLiteral("progdir/WndFiles/RURALWND.WND"));
    return bytes;
}

QByteArray samplePopulation() {
    static const QByteArray bytes =
        fileBytes(DataDir + QStringLiteral("progdir/PopLib/RURALPOP.POP"));
    return bytes;
}

void startModelRun() {
    put(inFolder("Input.Dat"), sampleInputDat());
    put(inFolder("INPUT.WND"), sampleWind());
    put(inFolder("INPUT.POP"), samplePopulation());
    for (const char* name : {"Error.Fil", models::PreparedInputFile, models::DispersionTablesFile})
        QFile::remove(inFolder(name));
    QDir output(outputFolder());
    for (const QString& name : output.entryList(QDir::Files | QDir::Hidden))
        output.remove(name);
}

void runProgramsFrom(int first, bool checkNumbers) {
    using Program = int (*)(const QString&);
    const struct {
        const char* name;
        Program run;
    } programs[] = {
        {"Prestep", models::runPrestep},
        {"Plumex", models::runPlumex},
        {"Summex", models::runSummex},
    };
    for (int i = first - 1; i < 3; ++i) {
        if (programs[i].run(modelFolder()) != 0) {
            checkRefusal(programs[i].name);
            return;
        }
        // What Prestep and Plumex hand on, read back as the next program reads it.
        if (checkNumbers && i == 0) FUZZ_CHECK(preparedSound());
        if (checkNumbers && i == 1) FUZZ_CHECK(tablesSound());
    }
    if (checkNumbers) checkResultNumbers();
}

QByteArray samplePreparedInput() {
    static const QByteArray bytes = [] {
        startModelRun();
        FUZZ_CHECK(models::runPrestep(modelFolder()) == 0);
        return fileBytes(inFolder(models::PreparedInputFile));
    }();
    return bytes;
}

bool handedOnInputSound(bool withTables) {
    return preparedSound(true) && (!withTables || tablesSound());
}

} // namespace fuzz
