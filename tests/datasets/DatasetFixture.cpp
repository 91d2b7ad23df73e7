#include "datasets/DatasetFixture.h"

#include "datasets/DatasetReader.h"
#include "datasets/DatasetWriter.h"
#include "frame/Global.h"
#include "runtime/TextFile.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>

namespace {

// The library rows the golden files are written from.
void replaceLibrary(const QString& dbPath) {
    DbConnection db;
    db.setUp(dbPath);
    db.execute(QStringLiteral("DELETE FROM POINTER"));
    db.execute(QStringLiteral("DELETE FROM NUC_CLAS"));
    const QString pointer = QStringLiteral(
        "INSERT INTO POINTER (NUCLIDE, DEF_INH, GI_ING, B_vs, B_vas, F_m, F_f, ELEMENT, NUC_REC, "
        "lamda) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?)");
    db.execute(pointer, {"Cs-137", 3.9e-8, 1.3e-8, 4e-2, 4e-2, 8e-3, 3e-2, "55", 101, 6.29e-5});
    db.execute(pointer, {"U-234", 9.4e-6, 4.9e-8, 8.5e-3, 4e-3, 6.1e-4, 3.4e-4, "92", 312, 7.8e-9});
    db.execute(pointer, {"Rn-222", 0, 0, 0, 0, 0, 0, "86", 200, 0.1813});
    const QString classes = QStringLiteral(
        "INSERT INTO NUC_CLAS (NUCLIDE, FMS, LAMSUR, SC, VD, VG) VALUES (?, ?, ?, ?, ?, ?)");
    db.execute(classes, {"Cs-137", "F", 5.48e-5, 1e-7, 0.0018, 0});
    db.execute(classes, {"U-234", "F", 5.48e-5, 1e-7, 0.0018, 0});
    db.execute(classes, {"U-234", "M", 1.37e-5, 2.5e-7, 0.002, 1.5e-3});
    db.execute(classes, {"Rn-222", "G", 0, 0, 0, 0});
}

NuclideRow nuclide(const char* name, const char* type, const char* size, const char* chain,
                   const char* form, std::array<QString, 6> releases) {
    return NuclideRow{name, releases, size, chain, type, form};
}

void setUrbanFractions(DatasetValues& v) {
    v.VegHomeText = "0.076", v.VegAreaText = "0.924", v.VegImpText = "0";
    v.MilkHomeText = "0", v.MilkAreaText = "1", v.MilkImpText = "0";
    v.MeatHomeText = "0.008", v.MeatAreaText = "0.992", v.MeatImpText = "0";
}

// Individual run, momentum plume, two stacks; a gap in the distances, a nuclide missing from the
// library, a negative release and releases of sources beyond the count.
DatasetValues individualMomentum() {
    DatasetValues v = editorDefaults();
    v.LastRunDate = "Mar  5, 2026  02:07 pm";
    v.FileCombo = "site1";
    v.FacilText = "Example Works", v.Add1Text = "1 Main Street", v.CityText = "Springfield";
    v.StateAbbrev = "OH", v.ZipText = "45501", v.SrcCatText = "Uranium fuel fabrication";
    v.YearCombo = "1995", v.Comm1Text = "Individual run";
    v.PlumeType = "Momentum";
    v.ConcYesRadBut = true, v.OrganDoseYesBut = true;
    v.distText[0] = "500", v.distText[1] = "1000", v.distText[2] = "2000", v.distText[4] = "6000";
    v.HgtLidText = "1000", v.AnnTempText = "15", v.AnnPrecText = "100", v.HumidityText = "8";
    v.ILocText = "3", v.JLocText = "2";
    v.SrcCntCombo = "2";
    v.ExitGridH = {"30", "12.5"}, v.ExitGridD = {"1.2", "0.75"};
    v.PlumeGrid = {"12.5", "3", "0", "0", "0", "0", "0.00"};
    v.BeefDenText = "7.5", v.MilkDenText = "0.46", v.VegDenText = "0.002";
    v.Nuclides = {
        nuclide("U-234", "M", "1", "0", "UO2", {"1.5E-3", "2E-4", "7", "7", "7", "7"}),
        nuclide("Cs-137", "F", "0.5", "", "Particulate",
                {"3.0E-02", "-2.5E-03", "1", "1", "1", "1"}),
        nuclide("Xx-999", "F", "1.0", "0", "Oxide", {"1E-6", "0", "0", "0", "0", "0"}),
    };
    return v;
}

// Population run from a population file of 13 distances, fixed plume rise, six area sources,
// a custom wind file, fractions entered by the user.
DatasetValues populationFixed() {
    DatasetValues v = editorDefaults();
    v.WinDirRadBut = false, v.FileLabel = ProgDir + "Custom/SITE9.WND";
    v.PopRadBut = true, v.File2Combo = "TESTPOP";
    v.FacilText = "Fuel Plant", v.Add1Text = "Route 9", v.Add2Text = "Building 4";
    v.CityText = "Riverton", v.StateAbbrev = "WY", v.ZipText = "82501";
    v.SrcCatText = "Fuel cycle", v.YearCombo = "2020";
    v.Comm1Text = "Population run", v.Comm2Text = "Six area sources";
    v.txtDecayTime = "50", v.txtShortDecayTime = "600";
    v.AreaRadBut = true, v.PlumeType = "Fixed";
    v.DRFYesRadBut = true, v.ChiYesRadBut = true;
    v.HgtLidText = "800", v.AnnTempText = "500", v.AnnPrecText = "89", v.HumidityText = "10.5";
    v.SrcCntCombo = "6";
    v.ExitGridH = {"10", "20", "30", "40", "50", "60"};
    v.ExitGridD = {"100", "200", "300", "400", "500", "600"};
    v.PlumeGrid = {"10", "8", "6", "4", "2", "1", "0.5"};
    v.SourceText = "Entered";
    v.VegHomeText = "0.076", v.VegAreaText = "0.5", v.VegImpText = "0.424";
    v.MilkHomeText = "0.2", v.MilkAreaText = "0.3", v.MilkImpText = "0.5";
    v.MeatHomeText = "1", v.MeatAreaText = "0", v.MeatImpText = "0";
    v.BeefDenText = "12.9", v.MilkDenText = "0.0371", v.VegDenText = "0.001";
    v.txtDataStep = "2", v.txtLength = "7";
    v.Nuclides = {
        nuclide("Cs-137", "F", "1", "0", "Particulate",
                {"1E-3", "2E-3", "3E-3", "4E-3", "5E-3", "6E-3"}),
        nuclide("U-234", "F", "1.0", "0", "UO3", {"1", "0", "0", "0", "0", "2.5"}),
    };
    return v;
}

// Individual run without distances, no plume rise, one stack, radon alone (in two spellings),
// empty weather fields, the chain length not limited.
DatasetValues radonZero() {
    DatasetValues v = editorDefaults();
    v.LastRunDate = "Dec 31, 2025  11:59 pm";
    v.FileCombo = "RURAL";
    v.FacilText = "Mine Vent", v.StateAbbrev = "NM";
    v.PlumeType = "Zero";
    v.OrganDoseYesBut = v.DRFYesRadBut = v.ConcYesRadBut = v.ChiYesRadBut = true;
    v.AnnTempText = "-40";
    v.SrcCntCombo = "1";
    v.ExitGridH[0] = "5", v.ExitGridD[0] = "0.3";
    v.PlumeGrid.fill("0.00");
    v.chkLimitNuclides = false;
    v.Nuclides = {
        nuclide("Rn-222", "G", "", "0", "Gas", {"5", "0", "0", "0", "0", "0"}),
        nuclide("RN-222", "G", "", "0", "Gas", {"1.5E+01", "0", "0", "0", "0", "0"}),
    };
    return v;
}

// Population run from a population file of 3 distances at a custom path, buoyant plume rise (the
// type of every new dataset), two stacks, two of the output choices, never executed.
DatasetValues populationBuoyantCustom() {
    DatasetValues v = editorDefaults();
    v.FileCombo = "RURALWND";
    v.PopRadBut = true, v.PopDirRadBut = false, v.File2Label = ProgDir + "Custom/RIVER.POP";
    v.FacilText = "Bend Power Station", v.Add1Text = "River Road", v.CityText = "Alton";
    v.StateAbbrev = "IL", v.ZipText = "62002", v.SrcCatText = "Steam boiler";
    v.YearCombo = "2024", v.Comm1Text = "Buoyant plume run";
    v.PlumeType = "Bouyant";
    v.OrganDoseYesBut = true, v.ConcYesRadBut = true;
    v.HgtLidText = "1200", v.AnnTempText = "12.5", v.AnnPrecText = "91.4", v.HumidityText = "7.25";
    v.SrcCntCombo = "2";
    v.ExitGridH = {"45", "30.5"}, v.ExitGridD = {"2.5", "1.75"};
    v.PlumeGrid = {"125000", "8.5E4", "0", "0", "0", "0", "0.00"};
    v.BeefDenText = "3.2", v.MilkDenText = "0.15", v.VegDenText = "0.004";
    v.Nuclides = {
        nuclide("Cs-137", "F", "1", "0", "Particulate", {"2.5E-02", "1E-03", "9", "9", "9", "9"})};
    return v;
}

} // namespace

const GoldenCase goldenCases[4] = {
    {"individual_momentum.dat", "Site 1", "SITE1", individualMomentum},
    {"population_fixed.dat", "Population Check", "POPRUN1", populationFixed},
    {"radon_zero.dat", "Radon Only", "RADON", radonZero},
    {"population_buoyant_custom.dat", "Buoyant Stack", "BUOY2", populationBuoyantCustom},
};

DatasetValues editorDefaults() {
    DatasetValues v;
    setUrbanFractions(v);
    return v;
}

void prepareDatasetFolder() {
    replaceLibrary(DataDir + QStringLiteral("Data.db"));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TORIX_FIXTURES_DIR "/TESTPOP.POP"),
                            PopFilesDir + QStringLiteral("testpop.pop")));
    ASSERT_TRUE(QDir().mkpath(ProgDir + QStringLiteral("Custom")));
    ASSERT_TRUE(QFile::copy(QStringLiteral(TORIX_FIXTURES_DIR "/RIVER.POP"),
                            ProgDir + QStringLiteral("Custom/RIVER.POP")));
}

QByteArray goldenBytes(const char* name) {
    QFile file(QStringLiteral(TORIX_GOLDEN_DIR "/") + QString::fromLatin1(name));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name;
    return file.readAll().replace("<ProgDir>", ProgDir.toLatin1());
}

void DatasetTest::SetUp() {
    ProgramFolderTest::SetUp();
    prepareDatasetFolder();
    de = std::make_unique<DE>(DataDir);
}

void DatasetTest::TearDown() {
    de.reset();
    ProgramFolderTest::TearDown();
}

QByteArray DatasetTest::written(DatasetValues& values) {
    const QString path = ProgDir + QStringLiteral("written.dat");
    rt::LineWriter out(path, rt::LineWriter::Output);
    writeDataset(out, values, *de);
    out.commit();
    QFile file(path);
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return file.readAll();
}

bool DatasetTest::readBack(const QByteArray& bytes, DatasetValues& values) {
    if (DatasetPrefix.isEmpty()) DatasetPrefix = QStringLiteral("READ");
    DatasetDir = DatasetsDir;
    QFile file(DatasetDir + DatasetPrefix + QStringLiteral(".dat"));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(bytes);
    file.close();
    return LoadDataInfo(values, *de);
}
