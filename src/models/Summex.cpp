#include "models/ProgramRun.h"
#include "models/Programs.h"
#include "models/RunInputs.h"

namespace models {

int runSummex(const QString& folder) {
    ProgramRun run(QStringLiteral("Summex"), folder);
    return run.run([&]() -> QStringList {
        QStringList problems;
        const std::optional<PreparedInput> prepared = preparedInputOf(run, problems);
        if (!prepared || !dispersionTablesOf(run, *prepared, problems)) return problems;
        ResultFile synopsis(run.heading(), QStringLiteral("SYNOPSIS"));
        synopsis.paragraph(QStringLiteral(
            "This build of Summex does not compute concentrations, doses or risk. The run's "
            "input, node table and defaults are in the general data file, its weather and "
            "effective heights in the weather data file, and its chi/Q and D/Q in the chi/Q "
            "file when the dataset asks for it."));
        synopsis.line();
        synopsis.line(QStringLiteral("WARNINGS"));
        if (prepared->warnings.isEmpty()) synopsis.line(QStringLiteral("  None."));
        for (const QString& w : prepared->warnings)
            synopsis.paragraph(QStringLiteral("  - ") + w, 4);
        run.write(synopsis, QStringLiteral(".SYN"));
        return {};
    });
}

} // namespace models
