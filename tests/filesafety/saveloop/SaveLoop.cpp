// save_loop WRITER FOLDER SAVES
//
// Saves one user file again and again, as the program saves it, so that a test can kill the
// process at any moment and look at what is left. FOLDER is a program folder (assembled when it
// holds no database yet); WRITER is one of
//   dataset     the sample dataset through SaveData, with its backup
//   population  a population file through the population editor's writer
//   stations    the station catalogue, a station added and deleted in turn
//   star        a STAR file
// Each save writes the other of the file's two versions, decided from the file as it stands.
// "ready" is printed once everything is set up, before the first save; SAVES < 0 saves until the
// process is killed. Any message or failure ends the program with exit code 2.

#include "database/DE.h"
#include "datasets/ChainLookup.h"
#include "datasets/ChainProgress.h"
#include "datasets/DatasetReader.h"
#include "datasets/DatasetValues.h"
#include "datasets/SampleDataset.h"
#include "datasets/SaveData.h"
#include "filesafety/FailingPrompter.h"
#include "frame/Clock.h"
#include "frame/Global.h"
#include "frame/MH_Replacements.h"
#include "frame/ProgramFolder.h"
#include "ncdc/StationCatalogue.h"
#include "popwind/PopFile.h"
#include "runtime/RuntimeError.h"
#include "runtime/TextFile.h"
#include "star/core/NewStarGlobal.h"
#include "star/core/StarFile.h"

#include <QApplication>
#include <QFileInfo>

#include <cstdio>
#include <cstdlib>
#include <functional>
#include <memory>

[[noreturn]] void fail(const QString& text) {
    std::fprintf(stderr, "save_loop: %s\n", qPrintable(text));
    std::exit(2);
}

namespace {

using Save = std::function<void()>;

// The sample dataset, its facility named "Killed Save A" or "Killed Save B". The values come
// from an untouched copy of the sample, laid out as the editor lays out its grids.
Save datasetSaves() {
    static DE de(DataDir);
    const QString file = DatasetsDir + QStringLiteral("torix.dat");
    const QString pristine = DatasetsDir + QStringLiteral("SAMPLE.dat");
    if (!QFileInfo::exists(pristine)) {
        writeSampleDataset(de);
        copyFileReplacing(file, pristine);
    }
    DatasetDir = DatasetsDir;
    DatasetPrefix = QStringLiteral("SAMPLE");
    static DatasetValues values;
    if (!LoadDataInfo(values, de)) fail(QStringLiteral("the dataset cannot be read"));
    DatasetName = QStringLiteral("Sample Facility");
    DatasetPrefix = QStringLiteral("TORIX");
    values.ExitGridH = values.SourceHeight;
    values.ExitGridD = values.SourceDiameter;
    for (std::size_t j = 0; j < values.PlumeGrid.size(); ++j)
        values.PlumeGrid[j] = QString::number(values.PlumeGridValues[j]);
    values.VegHomeText = values.MilkHomeText = values.MeatHomeText = QStringLiteral("1");
    values.VegAreaText = values.MilkAreaText = values.MeatAreaText = QStringLiteral("0");
    values.VegImpText = values.MilkImpText = values.MeatImpText = QStringLiteral("0");
    // Both versions are read afresh from the file, so the one saved last decides the next.
    const bool lastWasA = rt::readText(file).contains(QLatin1String("Killed Save A"));
    values.FacilText = lastWasA ? QStringLiteral("Killed Save A") : QStringLiteral("Killed Save B");
    return [file] {
        static DecayChainLookup lookup;
        static ChainProgress progress;
        values.FacilText = values.FacilText == QLatin1String("Killed Save A")
                               ? QStringLiteral("Killed Save B")
                               : QStringLiteral("Killed Save A");
        if (!SaveData(file, values, de, lookup, progress).saved)
            fail(QStringLiteral("the dataset was not saved"));
    };
}

// A copy of the shipped population file, its location "KILLED SAVE A" or "KILLED SAVE B".
Save populationSaves() {
    const QString file = PopFilesDir + QStringLiteral("KILLED.POP");
    if (!QFileInfo::exists(file))
        copyFileReplacing(PopFilesDir + QStringLiteral("RURALPOP.POP"), file);
    const std::optional<PopFileRead> read = readPopFile(file);
    if (!read) fail(QStringLiteral("the population file cannot be read"));
    takePopFile(*read);
    static PopFileFields fields;
    fields = read->fields;
    return [file] {
        fields.location = fields.location == QLatin1String("KILLED SAVE A")
                              ? QStringLiteral("KILLED SAVE B")
                              : QStringLiteral("KILLED SAVE A");
        if (!WritePopFile(file, fields)) fail(QStringLiteral("the population file was not saved"));
    };
}

// The shipped catalogue, with and without station 99999.
Save stationSaves() {
    static NewStarGlobal state;
    loadStations(state);
    return [] {
        const QStringList& stations = stationsIn(state, StationOrder::Number);
        for (int i = 0; i < stations.size(); ++i)
            if (numberField(stations[i]) == QLatin1String("99999")) {
                deleteStation(state, StationOrder::Number, i);
                return;
            }
        addStation(state, stationLine({QStringLiteral("99999"), QStringLiteral("Killed Save"),
                                       QStringLiteral("Nowhere"), QStringLiteral("40.5"),
                                       QStringLiteral("88.2"), QStringLiteral("090  Central")}));
    };
}

// A STAR file holding all hours in one cell, A or B.
Save starSaves() {
    const QString file = StarDir + QStringLiteral("/KILLED.str");
    static StarFreqArray a{};
    static StarFreqArray b{};
    a[1][1][1] = 1;
    b[6][16][6] = 1;
    return [file] {
        const std::optional<StarFreqArray> now = readStarFile(file);
        writeStarFile(file, now && *now == a ? b : a);
    };
}

} // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    if (argc != 4) fail(QStringLiteral("usage: save_loop WRITER FOLDER SAVES"));
    const QString writer = QString::fromLocal8Bit(argv[1]);
    const QString folder = QString::fromLocal8Bit(argv[2]) + QLatin1Char('/');
    const int saves = std::atoi(argv[3]);
    FailingPrompter prompter;
    installPrompter(&prompter);
    // Saves stamp the time; a fixed one keeps the two versions the same from run to run.
    Clock::set([] { return QDateTime(QDate(2026, 3, 5), QTime(14, 7, 9)); });
    try {
        if (!QFileInfo::exists(folder + QStringLiteral("Data/Data.db")))
            ProgramFolder::assemble(folder);
        formFolderPaths(folder);
        const std::map<QString, Save (*)()> writers{{QStringLiteral("dataset"), datasetSaves},
                                                    {QStringLiteral("population"), populationSaves},
                                                    {QStringLiteral("stations"), stationSaves},
                                                    {QStringLiteral("star"), starSaves}};
        const auto found = writers.find(writer);
        if (found == writers.end()) fail(QStringLiteral("no writer ") + writer);
        const Save save = found->second();
        std::puts("ready");
        std::fflush(stdout);
        for (int done = 0; saves < 0 || done < saves; ++done)
            save();
    } catch (const RuntimeError& e) {
        fail(e.description());
    }
    return 0;
}
