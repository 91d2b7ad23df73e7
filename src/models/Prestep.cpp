#include "decay/DecayData.h"
#include "models/ChainNodeChecks.h"
#include "models/CoefficientTables.h"
#include "models/FileAtName.h"
#include "models/InputChecks.h"
#include "models/NuclideLibrary.h"
#include "models/PrepareInput.h"
#include "models/ProgramFolderTables.h"
#include "models/ProgramRun.h"
#include "models/Programs.h"
#include "models/RadonChainSection.h"
#include "models/Reports.h"
#include "models/RunInputs.h"
#include "runtime/FileKind.h"
#include "runtime/RuntimeError.h"

#include <QFile>

#include <sys/stat.h>

namespace models {

namespace {

// The extensions of the results Prestep writes, the general and the weather report.
const QLatin1String GeneralExtension(".GEN"), WeatherExtension(".WEA");

// The program folder's files Prestep reads beside the model input; each that is missing or found
// wrong is left out, its problems said.
struct FolderFiles {
    std::optional<WindInput> wind;
    std::optional<PopulationInput> population;
    std::optional<DecayData> decay;
    CoefficientTables coefficients;
    NuclideLibrary library;
};

// The copy the execute step made in the program folder of one of the user's site files: read
// with `reader` when there, a problem when missing or no file; nothing when reading it found
// problems.
template <class T, class Reader>
std::optional<T> siteFile(const ProgramRun& run, const InputDat& input, const SiteCopy& copy,
                          Reader reader, QStringList& problems) {
    const QString path = run.inFolder(QLatin1String(copy.name));
    if (const QString problem = siteCopyProblem(fileAtName(path), input, copy);
        !problem.isEmpty()) {
        problems << problem;
        return std::nullopt;
    }
    const qsizetype before = problems.size();
    T value = reader(path, problems);
    if (problems.size() > before) return std::nullopt;
    return value;
}

// Output in the program folder takes the results: a problem when it is missing or no folder.
// Where it is one, what stands at the name of a result of the dataset read (`withResults`) and is
// neither a file nor a link, both of which the writer replaces, is named too, with what to do: a
// folder, a fifo or a device, which the writer never removes, would stop it after the checks.
void checkOutput(const ProgramRun& run, bool withResults, QStringList& problems) {
    const FileAtName output = folderAtName(run.inFolder(QStringLiteral("Output")));
    if (output.isMissing()) {
        problems << QStringLiteral("The folder Output is missing from the program folder.");
        return;
    }
    if (!output.isWanted()) {
        problems << QStringLiteral("Output in the program folder is no folder to write the "
                                   "results into: ") +
                        output.why + QStringLiteral(". Put the folder Output in its place.");
        return;
    }
    if (!withResults) return;
    for (const QLatin1String extension : {GeneralExtension, WeatherExtension}) {
        struct stat status {};
        if (::lstat(QFile::encodeName(run.resultPath(extension)).constData(), &status) != 0 ||
            S_ISREG(status.st_mode) || S_ISLNK(status.st_mode))
            continue;
        problems << QStringLiteral("The result file Output/") + run.heading().prefix + extension +
                        QStringLiteral(" cannot be written: it is ") +
                        rt::fileKind(status.st_mode) +
                        QStringLiteral(". Remove it, then run the programs again from Prestep.");
    }
}

// The decay data of the program folder; none when it is missing, empty or cannot be read, which
// is said.
std::optional<DecayData> readDecayData(const ProgramRun& run, const QString& folder,
                                       QStringList& problems) {
    const QString decayData = QStringLiteral("The decay data");
    if (refuseAbsentTable(folder, "DecayData.csv", decayData, problems)) return std::nullopt;
    try {
        DecayData read = DecayData::read(run.inFolder(QStringLiteral("DecayData.csv")));
        if (refuseEmptyTable(read.isEmpty(), decayData, QStringLiteral("DecayData.csv"), problems))
            return std::nullopt;
        return read;
    } catch (const RuntimeError& e) {
        problems << decayData + QStringLiteral(" cannot be read: ") + e.description() +
                        QLatin1Char('.');
        return std::nullopt;
    }
}

// The site files, of which INPUT.WND and INPUT.POP are copies that problems name by the user's
// files, the decay data and the program folder's tables, in that order.
FolderFiles readFolderFiles(const ProgramRun& run, const QString& folder, const InputDat& input,
                            QStringList& problems) {
    auto wind = siteFile<WindInput>(
        run, input, WindCopy,
        [&](const QString& path, QStringList& found) {
            return readWindInput(path, found, input.windFile());
        },
        problems);
    std::optional<PopulationInput> population;
    if (input.populationRun)
        population = siteFile<PopulationInput>(
            run, input, PopulationCopy,
            [&](const QString& path, QStringList& found) {
                return readPopulationInput(path, found, input.populationFile());
            },
            problems);
    auto decay = readDecayData(run, folder, problems);
    auto coefficients = CoefficientTables::read(folder, problems);
    return {std::move(wind), std::move(population), std::move(decay), std::move(coefficients),
            NuclideLibrary::read(folder, problems)};
}

// The checks of the model input against what was read, then its chain section against the decay
// data, then node by node once every value lies within its bounds, so that a value refused is
// named once, not again in each node it reaches. The expected chain section when none failed.
std::optional<ExpectedChainSection> checked(const InputDat& input, const FolderFiles& files,
                                            QStringList& problems) {
    problems << checkInput(input, files.wind ? &*files.wind : nullptr,
                           files.population ? &*files.population : nullptr);
    if (files.decay) problems << checkChainSection(*files.decay, input);
    std::optional<ExpectedChainSection> expected;
    if (files.decay && problems.isEmpty())
        expected = expectedChainSectionOf(input, *files.decay, files.library, problems);
    if (expected) problems << checkChainNodes(input, *expected, files.library);
    return expected;
}

// Prepares the input that passed the checks and writes the reports and the prepared input that
// Plumex and Summex read.
void writePrepared(ProgramRun& run, const QString& folder, const InputDat& input,
                   const FolderFiles& files, const ExpectedChainSection& expected) {
    // The checks leave a dataset without a chain section only for radon-222 alone.
    InputDat withNodes = input;
    if (!input.hasChainSection)
        withNodes.chainNodes = radonChainSection(input, expected, files.library);
    PreparedInput prepared =
        prepareInput(withNodes, *files.wind, files.population, expected, files.coefficients);
    // The later programs hold the hand-on files to the bytes of the files read here.
    prepared.stamp.inputs = inputDigestsOf(folder, input.populationRun);
    run.write(generalReport(prepared), GeneralExtension);
    run.write(weatherReport(prepared), WeatherExtension);
    const QString handedOn = folder + QLatin1String(PreparedInputFile);
    writePreparedInput(handedOn, prepared);
    run.written(handedOn);
}

} // namespace

int runPrestep(const QString& folder) {
    return runPrestep(folder, {});
}

int runPrestep(const QString& folder, const QString& datasetFile) {
    ProgramRun run(QStringLiteral("Prestep"), folder);
    // A prepared input of an earlier run must never pass as this run's.
    QFile::remove(run.inFolder(QLatin1String(PreparedInputFile)));
    return run.run([&]() -> QStringList {
        QStringList problems;
        const QString inputPath = run.inFolder(QStringLiteral("Input.Dat"));
        if (const QString problem =
                programFolderFileProblem(inputPath, QStringLiteral("The model input Input.Dat"));
            !problem.isEmpty())
            return {problem};
        const InputDat input = readInputDat(inputPath, problems, datasetFile);
        const bool inputRead = problems.isEmpty();
        run.setHeading(ReportHeading::of(input));
        checkOutput(run, inputRead, problems);
        const FolderFiles files = readFolderFiles(run, folder, input, problems);
        std::optional<ExpectedChainSection> expected;
        if (inputRead) expected = checked(input, files, problems);
        if (!problems.isEmpty()) return problems;
        writePrepared(run, folder, input, files, *expected);
        return {};
    });
}

} // namespace models
