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
#include "runtime/RuntimeError.h"

#include <QFile>

namespace models {

namespace {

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
        if (const FileAtName output = folderAtName(run.inFolder(QStringLiteral("Output")));
            output.isMissing())
            problems << QStringLiteral("The folder Output is missing from the program folder.");
        else if (!output.isWanted())
            problems << QStringLiteral("Output in the program folder is no folder to write the "
                                       "results into: ") +
                            output.why + QStringLiteral(". Put the folder Output in its place.");

        // Problems name the user's files, of which INPUT.WND and INPUT.POP are copies.
        const auto wind = siteFile<WindInput>(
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
        std::optional<DecayData> decay;
        const QString decayData = QStringLiteral("The decay data");
        if (!refuseAbsentTable(folder, "DecayData.csv", decayData, problems)) {
            try {
                DecayData read = DecayData::read(run.inFolder(QStringLiteral("DecayData.csv")));
                if (!refuseEmptyTable(read.isEmpty(), decayData, QStringLiteral("DecayData.csv"),
                                      problems))
                    decay = std::move(read);
            } catch (const RuntimeError& e) {
                problems << decayData + QStringLiteral(" cannot be read: ") + e.description() +
                                QLatin1Char('.');
            }
        }
        const CoefficientTables coefficients = CoefficientTables::read(folder, problems);
        const NuclideLibrary library = NuclideLibrary::read(folder, problems);
        std::optional<ExpectedChainSection> expected;
        if (inputRead) {
            problems << checkInput(input, wind ? &*wind : nullptr,
                                   population ? &*population : nullptr);
            if (decay) problems << checkChainSection(*decay, input);
            // Node by node once every value lies within its bounds: a value refused is named
            // once, not again in each node it reaches.
            if (decay && problems.isEmpty())
                expected = expectedChainSectionOf(input, *decay, library, problems);
            if (expected) problems << checkChainNodes(input, *expected, library);
        }
        if (!problems.isEmpty()) return problems;

        // The checks leave a dataset without a chain section only for radon-222 alone.
        InputDat withNodes = input;
        if (!input.hasChainSection)
            withNodes.chainNodes = radonChainSection(input, *expected, library);
        PreparedInput prepared =
            prepareInput(withNodes, *wind, population, *expected, coefficients);
        // The later programs hold the hand-on files to the bytes of the files read here.
        prepared.stamp.inputs = inputDigestsOf(folder, input.populationRun);
        run.write(generalReport(prepared), QStringLiteral(".GEN"));
        run.write(weatherReport(prepared), QStringLiteral(".WEA"));
        const QString handedOn = folder + QLatin1String(PreparedInputFile);
        writePreparedInput(handedOn, prepared);
        run.written(handedOn);
        return {};
    });
}

} // namespace models
