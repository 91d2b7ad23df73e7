#include "models/NodeTable.h"
#include "decay/DecayData.h"
#include "frame/Global.h"
#include "models/Annuli.h"
#include "models/CoefficientTables.h"
#include "models/ModelFolder.h"
#include "models/SavedRuns.h"
#include "models/Units.h"
#include "support/SavedDataset.h"

using namespace models;

namespace {

using NodeTableTest = ModelFolderTest;

// The sample's chain section: parents from the decay data; coefficients from the program
// folder's tables by absorption type, else the dataset's; a blank library value stays absent.
TEST_F(NodeTableTest, ParentsAndCoefficientsOfTheChainSection) {
    putInput(sampleLines());
    QStringList problems;
    const InputDat input = readInputDat(ProgDir + "Input.Dat", problems);
    const NodeTable t = nodeTableOf(input, problems);
    ASSERT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();

    ASSERT_TRUE(t.fromChainSection);
    QHash<QString, const Node*> byName;
    for (const Node& n : t.nodes)
        byName.insert(n.name, &n);
    const auto name = [&](const NodeParent& p) { return t.nodes[p.node].name; };

    const Node& thorium = *byName["Th-231"];
    EXPECT_DOUBLE_EQ(thorium.decayConstant, 6.519e-1 / SecondsPerDay);
    ASSERT_EQ(thorium.parents.size(), 1);
    EXPECT_EQ(name(thorium.parents[0]), "U-235");

    const Node& uranium = *byName["U-234"];
    ASSERT_EQ(uranium.parents.size(), 2);
    EXPECT_EQ(name(uranium.parents[0]) + " " + name(uranium.parents[1]), "Pa-234m Pa-234");
    EXPECT_DOUBLE_EQ(uranium.depositionVelocity, 0.0058);
    EXPECT_DOUBLE_EQ(uranium.release[1], 3.21e-4);
    EXPECT_DOUBLE_EQ(uranium.buildUp[5], 1.6e-5);
    EXPECT_DOUBLE_EQ(*uranium.coefficients.inhalation, 3.5e-6); // type M of the table
    EXPECT_TRUE(uranium.coefficients.inhalationFromTable);
    EXPECT_DOUBLE_EQ(*uranium.coefficients.airSubmersion, 5.15e-18);

    const Node& radon = *byName["Rn-222"];
    EXPECT_FALSE(radon.coefficients.inhalationFromTable); // the table has no type G row
    EXPECT_EQ(radon.coefficients.inhalation, radon.inhalationFactor);

    // A blank library field is no value, not 0.
    const Node& francium = *byName["Fr-223"];
    EXPECT_DOUBLE_EQ(*francium.ingestionFactor, 2.4e-9);
    for (const auto& factor :
         {francium.pastureFactor, francium.cropFactor, francium.milkFactor, francium.meatFactor})
        EXPECT_FALSE(factor);
}

// Parents as the save's expansion links them, not by name: Y-90 listed as type S beside Sr-90
// is a node of its own without parents, while the member Y-90 (type M) follows Sr-90; Y-90
// listed of the member's type is merged into the member's node, which then carries its listed
// release.
TEST_F(NodeTableTest, ParentsFollowTheSavesExpansion) {
    DatasetPrefix = "YTTRIUM";
    const QString P = "Particulate";
    for (const char* type : {"S", "M"}) {
        SCOPED_TRACE(type);
        putInput(savedDataset(individualRun({released("Sr-90", "1.0", "F", P),
                                             released("Y-90", "1.0", type, P, "0.5")}),
                              ProgDir + "yttrium.dat"));
        QStringList problems;
        const NodeTable t = nodeTableOf(readInputDat(ProgDir + "Input.Dat", problems), problems);
        ASSERT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
        QStringList shown;
        for (const Node& n : t.nodes) {
            QString parents;
            for (const NodeParent& p : n.parents)
                parents += " < " + t.nodes[p.node].name;
            shown << n.name + " " + n.type + parents + " " + QString::number(n.listedRelease[0]);
        }
        EXPECT_EQ(shown.join(", ").toStdString(), type == QString("S")
                                                      ? "Sr-90 F 1, Y-90 M < Sr-90 0, Y-90 S 0.5"
                                                      : "Sr-90 F 1, Y-90 M < Sr-90 0.5");
    }
}

TEST_F(NodeTableTest, CoefficientTablesThatAreMissingOrDamagedAreProblems) {
    QFile::remove(ProgDir + "ExternalDoseCoefficients.csv");
    QFile inhalation(ProgDir + "InhalationCoefficients.csv");
    ASSERT_TRUE(inhalation.open(QIODevice::Append));
    inhalation.write("Zz-1,M,not a number,1,particulate,none\n");
    inhalation.close();
    QStringList problems;
    const CoefficientTables tables = CoefficientTables::read(ProgDir, problems);
    const auto restore = [](const QString& table) {
        return " Restore it: copy " + table +
               " from the TORIX-PC distribution of this version (a program folder as it was "
               "installed) into the program folder, replacing the copy there.";
    };
    EXPECT_EQ(problems,
              QStringList({"The dose coefficient table ExternalDoseCoefficients.csv is missing "
                           "from the program folder." +
                               restore("ExternalDoseCoefficients.csv"),
                           "The dose coefficient table InhalationCoefficients.csv line 275: "
                           "E_INH_Sv_per_Bq is \"not a number\", not a number." +
                               restore("InhalationCoefficients.csv")}));
    EXPECT_DOUBLE_EQ(tables.inhalation("cs-137", "m")->dosePerIntake, 9.7e-9);
    EXPECT_EQ(tables.inhalation("Cs-137", "G"), nullptr);
}

TEST(AnnuliTest, BoundsAroundTheDistances) {
    EXPECT_EQ(midpointBounds({500, 1000, 2000}), QList<double>({0, 750, 1500, 2500}));
    EXPECT_EQ(midpointBounds({100}), QList<double>({0, 200}));
    EXPECT_EQ(ringBounds({500, 1000}), QList<double>({0, 500, 1000}));
}

} // namespace
