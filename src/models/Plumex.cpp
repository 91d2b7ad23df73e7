#include "models/DispersionComputation.h"
#include "models/ProgramRun.h"
#include "models/Programs.h"
#include "models/ReleaseOrigins.h"
#include "models/Reports.h"
#include "models/RunInputs.h"

#include <QFile>

namespace models {

int runPlumex(const QString& folder) {
    ProgramRun run(QStringLiteral("Plumex"), folder);
    QFile::remove(run.inFolder(QLatin1String(DispersionTablesFile)));
    return run.run([&]() -> QStringList {
        QStringList problems;
        const std::optional<PreparedInput> prepared = preparedInputOf(run, problems);
        if (!prepared) return problems;
        const ReleaseOrigins origins = releaseOriginsOf(*prepared);
        const DispersionTables tables = computeDispersion(*prepared, origins);
        for (const NamedResult& result : plumexResults(*prepared, origins, tables))
            run.write(result.file, result.extension);
        const QString handedOn = folder + QLatin1String(DispersionTablesFile);
        writeDispersionTables(handedOn, prepared->stamp, tables);
        run.written(handedOn);
        return {};
    });
}

} // namespace models
