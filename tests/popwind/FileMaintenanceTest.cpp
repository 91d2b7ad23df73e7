/*
 * Checks that file maintenance operations on dataset, population and wind files are
 * all-or-nothing. Each case builds a Plan through planNaming, planDatasetDelete or planFileDelete.
 * The test first runs the plan with a failure injected at each file step, and at the catalogue
 * write when the plan has one. After each failed run the folder listing and catalogue rows must be
 * as before. It then runs the plan for real and compares files and rows with the case's expected
 * removals and additions. A separate test shows that a symbolic link to no file still takes its
 * name.
 */
#include "popwind/FileMaintenance.h"

#include "datasets/TitleLine.h"
#include "popwind/MaintenanceFixture.h"
#include "runtime/TextFile.h"
#include "support/DatabaseFixture.h"
#include "support/ErrorNumber.h"

#include <QFile>
#include <QFileInfo>

#include <functional>

using namespace FileMaintenance;
using namespace popwind_test;

namespace {

class MaintenanceFixture : public DatabaseFixture {
protected:
    void SetUp() override {
        DatabaseFixture::SetUp();
        // The maintenance folder is filled after the database is set up, because filling it uses
        // the database.
        fillMaintenanceFolder(*de);
    }

public:
    // A listing entry starts with the relative path, followed by other details after a space. Only
    // the path is kept, so file contents and sizes do not enter the comparison.
    static QStringList names(const QStringList& listing) {
        QStringList result;
        for (const QString& entry : listing)
            result << entry.section(' ', 0, 0);
        return result;
    }

    // Paths are given relative to ProgDir. oldName defaults to empty; only the dataset rename
    // passes one.
    Plan naming(const char* action, const char* type, const QString& source, const QString& oldFile,
                const char* newName, const char* oldName = "") {
        return planNaming({action, type, ProgDir + source, ProgDir + oldFile, newName, oldName},
                          *de);
    }

    // DATASET opens the dataset recordset, and findTitle moves it to "Plant ABC" so its current
    // row can be read.
    CatalogueEntry abc() {
        de->DATASET();
        EXPECT_TRUE(findTitle(de->rsDATASET, "Plant ABC"));
        return currentEntry(de->rsDATASET);
    }
};

// A case names the files and catalogue rows its operation removes and adds; every other file and
// row must stay.
struct Case {
    const char* name;
    std::function<Plan(MaintenanceFixture&)> plan;
    QStringList removed;
    QStringList added;
    QStringList rowsRemoved;
    QStringList rowsAdded;
    // A dataset file the operation wrote, whose title line must name `prefix`.
    const char* titled = nullptr;
    const char* title = nullptr;
    const char* prefix = nullptr;
};

// Expected names follow the operation, not the source spelling. SITE1.Pop becomes SITE1.POP on the
// list, and the restored dataset becomes NEW.DAT, while the renamed one keeps ".dat". An
// uncatalogued population gains a row with empty fields. A rename outside its own folder touches
// no rows.
const Case Cases[] = {
    {"ArchiveDataset",
     [](MaintenanceFixture& f) {
         return f.naming("Archive", "Dataset", "Datasets/ABC.dat", "Archive/ABC.Dat", "ARC1");
     },
     {},
     {"Archive/ARC1.SUM", "Archive/ARC1.SYN", "Archive/ARC1.dat"},
     {},
     {},
     "Archive/ARC1.dat",
     "Plant ABC",
     "ARC1"},
    {"RestoreDataset",
     [](MaintenanceFixture& f) {
         return f.naming("Restore", "Dataset", "Archive/XYZ.Dat", "Datasets/XYZ.Dat", "NEW");
     },
     {},
     {"Datasets/NEW.DAT", "Output/NEW.SUM", "Output/NEW.SYN"},
     {},
     {"DATASET Plant XYZ|{D}|NEW|xyz one|xyz two"},
     "Datasets/NEW.DAT",
     "Plant XYZ",
     "NEW"},
    {"RenameDataset",
     [](MaintenanceFixture& f) {
         return f.naming("Rename", "Dataset", "Datasets/ABC.dat", "Datasets/ABC.dat", "DEF", "ABC");
     },
     {"Datasets/ABC.dat", "Output/ABC.SUM", "Output/ABC.SYN"},
     {"Datasets/DEF.dat", "Output/DEF.SUM", "Output/DEF.SYN"},
     {"DATASET Plant ABC|{D}|ABC|abc one|abc two"},
     {"DATASET Plant ABC|{D}|DEF|abc one|abc two"},
     "Datasets/DEF.dat",
     "Plant ABC",
     "DEF"},
    {"DeleteDataset",
     [](MaintenanceFixture& f) { return planDatasetDelete(f.abc()); },
     {"Datasets/ABC.dat", "Output/ABC.SUM", "Output/ABC.SYN"},
     {},
     {"DATASET Plant ABC|{D}|ABC|abc one|abc two"},
     {}},
    {"ArchivePopulation",
     [](MaintenanceFixture& f) {
         return f.naming("Archive", "Population", "PopFiles/SITE1.Pop", "Archive/Site1b.pop",
                         "SITE1B");
     },
     {},
     {"Archive/SITE1B.POP"},
     {},
     {}},
    {"RestorePopulation",
     [](MaintenanceFixture& f) {
         return f.naming("Restore", "Pop", "Archive/SITE2.POP", "Archive/SITE2.POP", "SITE2");
     },
     {},
     {"PopFiles/SITE2.POP"},
     {},
     {}},
    {"RenamePopulation",
     [](MaintenanceFixture& f) {
         return f.naming("Rename", "Population", "PopFiles/SITE1.Pop", "PopFiles/SITE1.Pop",
                         "SITE3");
     },
     {"PopFiles/SITE1.POP"},
     {"PopFiles/SITE3.POP"},
     {"POPs SITE1|Site one|2020"},
     {"POPs SITE3|Site one|2020"}},
    {"RenameUncataloguedPopulation",
     [](MaintenanceFixture& f) {
         return f.naming("Rename", "Population", "PopFiles/LONE.Pop", "PopFiles/LONE.Pop", "LONE2");
     },
     {"PopFiles/LONE.POP"},
     {"PopFiles/LONE2.POP"},
     {},
     {"POPs LONE2||"}},
    {"RenamePopulationOutsideItsFolder",
     [](MaintenanceFixture& f) {
         return f.naming("Rename", "Population", "Archive/SITE2.POP", "Archive/SITE2.POP", "SITE1");
     },
     {"Archive/SITE2.POP"},
     {"Archive/SITE1.POP"},
     {},
     {}},
    {"DeletePopulation",
     [](MaintenanceFixture&) { return planFileDelete(PopFilesDir + "SITE1.Pop"); },
     {"PopFiles/SITE1.POP"},
     {},
     {},
     {}},
    {"ArchiveWind",
     [](MaintenanceFixture& f) {
         return f.naming("Archive", "Wind", "WndFiles/WIND1.Wnd", "Archive/", "W1ARC");
     },
     {},
     {"Archive/W1ARC.WND"},
     {},
     {}},
    {"RestoreWind",
     [](MaintenanceFixture& f) {
         return f.naming("Restore", "Wind", "Archive/WIND2.WND", "Archive/WIND2.WND", "WIND2");
     },
     {},
     {"WndFiles/WIND2.WND"},
     {},
     {}},
    {"RenameWind",
     [](MaintenanceFixture& f) {
         return f.naming("Rename", "Wind", "WndFiles/WIND1.Wnd", "WndFiles/WIND1.Wnd", "WIND3");
     },
     {"WndFiles/WIND1.WND"},
     {"WndFiles/WIND3.WND"},
     {"WND WIND1|Wind one|1990"},
     {"WND WIND3|Wind one|1990"}},
    {"DeleteWind",
     [](MaintenanceFixture&) { return planFileDelete(WndFilesDir + "wind1.wnd"); },
     {"WndFiles/WIND1.WND"},
     {},
     {},
     {}},
};

// Lets test messages show the case name instead of the struct's bytes.
void PrintTo(const Case& c, std::ostream* os) {
    *os << c.name;
}

class FileMaintenanceTest : public MaintenanceFixture, public testing::WithParamInterface<Case> {};

// A failure at any file step or at the catalogue write leaves every folder and row as it was;
// without one the operation changes exactly its files and rows.
TEST_P(FileMaintenanceTest, ChangesItsFilesAndRowsOrNothing) {
    const Case& c = GetParam();
    const QStringList filesBefore = maintenanceListing();
    const QStringList rowsBefore = catalogueRows();
    const Plan plan = c.plan(*this);
    ASSERT_EQ(plan.refusal, Refusal::None);
    ASSERT_FALSE(plan.steps.isEmpty());

    // For a plan of three steps there are three runs, failing at step 1, 2 and 3 in turn. Each run
    // must report a path/file access error and leave files and rows unchanged.
    for (int n = 1; n <= plan.steps.size(); ++n) {
        FailingSteps failing(n);
        EXPECT_EQ(errorNumberOf([&] { run(plan, *de, failing); }), ErrNo::PathFileAccess) << n;
        EXPECT_EQ(maintenanceListing(), filesBefore) << "failure at step " << n;
        EXPECT_EQ(catalogueRows(), rowsBefore) << "failure at step " << n;
    }
    // The catalogue failure is only tried when the plan changes the catalogue, that is when the
    // variant holds something other than monostate.
    if (!std::holds_alternative<std::monostate>(plan.catalogue)) {
        // While this object lives, the catalogue write fails, so the run must raise an error
        // number and change nothing.
        const AbortingCatalogue aborting;
        EXPECT_NE(errorNumberOf([&] { run(plan, *de); }), 0);
        EXPECT_EQ(maintenanceListing(), filesBefore) << "failure at the catalogue";
        EXPECT_EQ(catalogueRows(), rowsBefore) << "failure at the catalogue";
    }

    // The failed runs left everything as before, so the real run starts from the same listings.
    run(plan, *de);
    QStringList expectedFiles = names(filesBefore);
    for (const QString& gone : c.removed)
        EXPECT_TRUE(expectedFiles.removeOne(gone)) << gone.toStdString();
    expectedFiles += c.added;
    expectedFiles.sort();
    QStringList files = names(maintenanceListing());
    files.sort();
    EXPECT_EQ(files, expectedFiles);

    QStringList expectedRows = rowsBefore;
    for (const QString& gone : c.rowsRemoved)
        EXPECT_TRUE(expectedRows.removeOne(gone)) << gone.toStdString();
    expectedRows += c.rowsAdded;
    expectedRows.sort();
    QStringList rowsAfter = catalogueRows();
    rowsAfter.sort();
    EXPECT_EQ(rowsAfter, expectedRows);

    if (c.titled) {
        EXPECT_EQ(rt::readLines(ProgDir + c.titled).value(1), titleLine(c.title, c.prefix));
    }
}

// Each instance is named after its case.
INSTANTIATE_TEST_SUITE_P(Operations, FileMaintenanceTest, testing::ValuesIn(Cases),
                         [](const auto& info) { return std::string(info.param.name); });

// A name held by a link that names no file is taken: archiving onto it would write through the
// link to a file elsewhere, which taking the archive back would leave behind.
TEST_F(MaintenanceFixture, ANameHeldByALinkToNothingIsTaken) {
    // Makes Archive/ARC1.dat a link to a file that does not exist.
    ASSERT_TRUE(QFile::link(ProgDir + "Elsewhere/ARC1.dat", ProgDir + "Archive/ARC1.dat"));
    const Plan plan = naming("Archive", "Dataset", "Datasets/ABC.dat", "Archive/ABC.Dat", "ARC1");
    // Planning refuses the name, and the link and its missing target are both left as they were.
    EXPECT_EQ(plan.refusal, Refusal::TargetExists);
    EXPECT_TRUE(QFileInfo(ProgDir + "Archive/ARC1.dat").isSymLink());
    EXPECT_FALSE(QFileInfo::exists(ProgDir + "Elsewhere/ARC1.dat"));
}

} // namespace
