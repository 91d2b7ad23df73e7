#include "models/Exposure.h"
#include "models/ProgramRun.h"
#include "models/Programs.h"
#include "models/Reports.h"
#include "models/RunInputs.h"

namespace models {

int runSummex(const QString& folder) {
    ProgramRun run(QStringLiteral("Summex"), folder);
    return run.run([&]() -> QStringList {
        QStringList problems;
        const std::optional<PreparedInput> prepared = preparedInputOf(run, problems);
        if (!prepared) return problems;
        const std::optional<DispersionTables> tables = dispersionTablesOf(run, *prepared, problems);
        if (!tables) return problems;
        const Exposure exposure = computeExposure(*prepared, *tables);
        const InputDat& choices = prepared->input;
        if (choices.concentrationTable)
            run.write(concentrationReport(*prepared, exposure), QStringLiteral(".CON"));
        if (choices.doseFactors)
            run.write(factorsReport(*prepared, exposure), QStringLiteral(".FAC"));
        run.write(summaryReport(*prepared, exposure), QStringLiteral(".SUM"));
        run.write(synopsisReport(*prepared, exposure), QStringLiteral(".SYN"));
        return {};
    });
}

} // namespace models
