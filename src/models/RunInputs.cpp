#include "models/RunInputs.h"

#include "models/FileAtName.h"
#include "models/HandOnChecks.h"
#include "models/ProgramRun.h"

namespace models {

std::optional<PreparedInput> preparedInputOf(ProgramRun& run, QStringList& problems) {
    const QString inputPath = run.inFolder(QStringLiteral("Input.Dat"));
    if (const QString problem =
            programFolderFileProblem(inputPath, QStringLiteral("The model input Input.Dat"));
        !problem.isEmpty()) {
        problems << problem;
        return std::nullopt;
    }
    std::optional<PreparedInput> prepared = readPreparedInput(
        run.inFolder(QLatin1String(PreparedInputFile)), stampOf(inputPath), problems);
    if (prepared) {
        const QStringList damaged = checkPreparedInput(*prepared);
        if (damaged.isEmpty()) {
            run.setHeading(ReportHeading::of(prepared->input));
            return prepared;
        }
        problems << damaged;
    }
    // The heading of the failure's synopsis comes from Input.Dat, never from a damaged file.
    QStringList unused;
    run.setHeading(ReportHeading::of(readInputDat(inputPath, unused)));
    return std::nullopt;
}

std::optional<DispersionTables>
dispersionTablesOf(const ProgramRun& run, const PreparedInput& prepared, QStringList& problems) {
    std::optional<DispersionTables> tables = readDispersionTables(
        run.inFolder(QLatin1String(DispersionTablesFile)), prepared.stamp.firstLine, problems);
    if (tables) {
        const QStringList damaged = checkDispersionTables(*tables, prepared);
        if (!damaged.isEmpty()) {
            problems << damaged;
            return std::nullopt;
        }
    }
    return tables;
}

} // namespace models
