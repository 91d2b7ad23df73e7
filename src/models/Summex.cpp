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
        for (const NamedResult& result : summexResults(*prepared, exposure))
            run.write(result.file, result.extension);
        return {};
    });
}

} // namespace models
