/*
 * Finds and checks what a program run starts from. Input.Dat in the program folder is checked
 * first, then the copies of the user's site files that Input.Dat calls for. Only when these add no
 * problem is Prestep's prepared input read, tied to the stamp of Input.Dat, and then checked.
 * Plumex's dispersion tables are read against the prepared input's stamp and checked against it.
 * Every refusal appends its reasons to the caller's `problems` and yields nullopt. preparedInputOf
 * also sets the run's heading on every path past the Input.Dat check.
 */
#include "models/RunInputs.h"

#include "models/HandOnChecks.h"
#include "models/ProgramRun.h"

namespace models {

QList<SiteCopy> siteCopiesOf(const InputDat& input) {
    if (input.populationRun) return {WindCopy, PopulationCopy};
    return {WindCopy};
}

QString siteCopyProblem(const FileAtName& at, const InputDat& input, const SiteCopy& copy) {
    if (at.isWanted()) return {};
    // The four-argument arg() fills %1 to %3 from the strings, and the integer line fills %4 in a
    // second call.
    const QString user =
        QStringLiteral("%1 %2 (%3 line %4)")
            .arg(QLatin1String(copy.what), (input.*copy.file)(), input.datasetFile())
            .arg(copy.line);
    const QString name = QLatin1String(copy.name);
    if (at.isMissing())
        return user + QStringLiteral(" is missing: the program folder holds no copy of it as ") +
               name + QLatin1Char('.');
    return user + QStringLiteral(" cannot be read from its copy ") + name +
           QStringLiteral(" in the program folder: ") + at.why + QLatin1Char('.');
}

std::optional<PreparedInput> preparedInputOf(ProgramRun& run, QStringList& problems) {
    const QString inputPath = run.inFolder(QStringLiteral("Input.Dat"));
    if (const QString problem =
            programFolderFileProblem(inputPath, QStringLiteral("The model input Input.Dat"));
        !problem.isEmpty()) {
        problems << problem;
        return std::nullopt;
    }
    // The heading of the failure's synopsis comes from Input.Dat, never from a damaged file.
    QStringList unused;
    // Problems found while reading are dropped into `unused`: this Input.Dat serves only for the
    // heading and the list of site copies.
    const InputDat input = readInputDat(inputPath, unused);
    // A copy that is missing is told by the prepared input's digest of it, as Prestep named it.
    const qsizetype before = problems.size();
    // Only a copy whose lookup ends as Found::Other is reported here.
    for (const SiteCopy& copy : siteCopiesOf(input))
        if (const FileAtName at = fileAtName(run.inFolder(QLatin1String(copy.name)));
            at.found == FileAtName::Found::Other)
            problems << siteCopyProblem(at, input, copy);
    // `problems` may already hold the caller's entries, so only its growth since `before` counts
    // as a site copy problem.
    if (problems.size() == before) {
        std::optional<PreparedInput> prepared = readPreparedInput(
            run.inFolder(QLatin1String(PreparedInputFile)), stampOf(inputPath), problems);
        if (prepared) {
            const QStringList damaged = checkPreparedInput(*prepared);
            if (damaged.isEmpty()) {
                // The heading comes from the accepted prepared input, not from the Input.Dat read
                // above.
                run.setHeading(ReportHeading::of(prepared->input));
                return prepared;
            }
            problems << damaged;
        }
    }
    // Reached on every refusal, so that the failure's synopsis still names the dataset.
    run.setHeading(ReportHeading::of(input));
    return std::nullopt;
}

std::optional<DispersionTables>
dispersionTablesOf(const ProgramRun& run, const PreparedInput& prepared, QStringList& problems) {
    std::optional<DispersionTables> tables = readDispersionTables(
        run.inFolder(QLatin1String(DispersionTablesFile)), prepared.stamp.firstLine, problems);
    // Tables that could not be read are returned as absent, without the content checks.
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
