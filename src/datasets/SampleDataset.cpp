#include "datasets/SampleDataset.h"

#include "database/DE.h"
#include "datasets/DatasetCatalogue.h"
#include "datasets/PassOver.h"
#include "frame/ErrorLog.h"
#include "frame/Global.h"
#include "runtime/TextFile.h"

namespace {

// Written by the dataset writer; lines 3 and 4 hold the bare names of the wind and population
// files, which lie in the program's own folders.
const QString Template = QStringLiteral(":/sample/torix.dat");
constexpr int WindFileLine = 3;
constexpr int PopulationFileLine = 4;

const QString Prefix = QStringLiteral("TORIX");
const QString Title = QStringLiteral("Sample Facility");

void writeSampleFile() {
    QStringList lines = rt::readLines(Template);
    lines[WindFileLine - 1].prepend(WndFilesDir);
    lines[PopulationFileLine - 1].prepend(PopFilesDir);
    rt::LineWriter out(DatasetsDir + QStringLiteral("torix.dat"), rt::LineWriter::Output);
    for (const QString& line : lines)
        out.writeLine(line);
    out.commit();
}

} // namespace

void writeSampleDataset(DE& de) {
    writeSampleFile();
    passOverFailure([&] { de.DATASET(); });
    Recordset& rs = de.rsDATASET;
    if (!findDatasetRow(rs, DatasetsDir, Prefix)) {
        rs.addNew();
        rs.setValue(QStringLiteral("Prefix"), Prefix);
        rs.setValue(QStringLiteral("Dataset"), Title);
        rs.setValue(QStringLiteral("COMMENT1"), Title + QStringLiteral(" - Population Run"));
    }
    rs.setValue(QStringLiteral("Directory"), DatasetsDir);
    rs.update();
}

bool createNewDATFile(const std::function<DE&()>& dataAccess) {
    handled("createNewDATFile", "Globals", [&] { writeSampleDataset(dataAccess()); });
    return true;
}
