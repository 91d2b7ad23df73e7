// A part of a node's release that moves no printed number is left out of the members' solution
// in flight; one that moves any, however small beside its node's other parts, is solved. Each
// dataset is run through the programs; the run is then held to the tables with every part
// solved, which give the same result files byte for byte.
#include "../bench/ChainHeavyDataset.h"
#include "frame/Global.h"
#include "models/DispersionComputation.h"
#include "models/ModelFolder.h"
#include "models/Programs.h"
#include "models/ReleaseOrigins.h"
#include "models/Reports.h"
#include "models/SavedRuns.h"
#include "runtime/TextFile.h"
#include "support/GoldenDatasets.h"
#include "support/SavedDataset.h"

#include <QDir>
#include <QFile>
#include <QMap>

using namespace models;

namespace {

class NegligiblePartsTest : public ModelFolderTest {
protected:
    void SetUp() override {
        ModelFolderTest::SetUp();
        DatasetName = "Parts";
        DatasetPrefix = "PARTS";
        putWind();
    }

    // `values` as the editor saves them, through Prestep and Plumex: what Summex reads.
    std::optional<HandedOn> handedOn(const DatasetValues& values) const {
        clearOutput();
        putInput(savedDataset(values, ProgDir + "parts.dat"));
        return runToSummex();
    }

    // `rows` with their whole chains, the dose and risk factors and the chi/Q file asked for.
    std::optional<HandedOn> handedOn(const QList<NuclideRow>& rows) const {
        DatasetValues v = individualRun(rows);
        v.DRFYesRadBut = v.ChiYesRadBut = true;
        return handedOn(v);
    }

    void clearOutput() const {
        QDir(OutputDir).removeRecursively();
        QDir().mkpath(OutputDir);
    }

    // The result files Summex writes from `t` handed on in place of Plumex's tables, and the
    // chi/Q file of `t`: by name, byte for byte.
    QMap<QString, QByteArray> filesOf(const HandedOn& run, const DispersionTables& t) const {
        writeDispersionTables(ProgDir + DispersionTablesFile, run.prepared.stamp, t);
        EXPECT_EQ(runSummex(ProgDir), 0)
            << rt::readLines(ProgDir + "Error.Fil").join('\n').toStdString();
        chiReport(run.prepared, releaseOriginsOf(run.prepared), t).write(OutputDir + "chi.txt");
        QMap<QString, QByteArray> files;
        for (const QString& name : outputs()) {
            QFile file(OutputDir + name);
            EXPECT_TRUE(file.open(QIODevice::ReadOnly)) << name.toStdString();
            files[name] = file.readAll();
        }
        return files;
    }

    // The run against the tables with every part solved: the same result files. How many
    // depletions it left out.
    int expectEveryFileAsWithEveryPartSolved(const HandedOn& run) const {
        const DispersionTables every =
            computeDispersion(run.prepared, releaseOriginsOf(run.prepared), PartsSolved::Every);
        const QMap<QString, QByteArray> left = filesOf(run, run.tables),
                                        solved = filesOf(run, every);
        EXPECT_EQ(left.keys(), solved.keys());
        for (const QString& name : left.keys())
            EXPECT_TRUE(left[name] == solved.value(name)) << name.toStdString();
        return differing(run.tables, every);
    }

    // How many depletions differ between the two sets of tables.
    static int differing(const DispersionTables& a, const DispersionTables& b) {
        int count = 0;
        for (qsizetype e = 0; e < a.depleted.size(); ++e) {
            bool same = true;
            for (int i = 0; i < a.sourceCount(); ++i)
                same = same && a.depleted[e].chi[i].values == b.depleted[e].chi[i].values &&
                       a.depleted[e].deposition[i].values == b.depleted[e].deposition[i].values;
            count += !same;
        }
        return count;
    }
};

// Radon-222 at 10 Ci/y beside uranium-238 at 1E-03, and the golden chains_uranium at several
// distances: what uranium forms of radon's progeny, 1E-30 and less of radon's own, is left out
// where that moves no printed number, and every result file is what it is with every part
// solved, byte for byte. The parts left out are solved apart, so that no other part's steps
// depend on them; at the golden's own distances a last digit of At-218 lies at a rounding tie,
// and every part is solved.
TEST_F(NegligiblePartsTest, LeavingOutPartsThatMoveNoPrintedNumberMovesNoByte) {
    const auto radonBesideUranium = handedOn({released("Rn-222", "0", "G", "Gas", "10"),
                                              released("U-238", "1", "M", "Particulate", "0.001")});
    ASSERT_TRUE(radonBesideUranium);
    EXPECT_GT(expectEveryFileAsWithEveryPartSolved(*radonBesideUranium), 0);
    const QStringList golden = datasetLines(QStringLiteral(TORIX_GOLDEN_DIR "/chains_uranium.dat"));
    const QList<double> distanceSets[] = {
        {100, 150, 10000}, {500, 1000, 2000, 5000, 10000}, {300, 700, 3000, 20000, 60000}};
    int leftOut = 0;
    for (const QList<double>& distances : distanceSets) {
        SCOPED_TRACE(distances.size());
        clearOutput();
        putInput(golden, [&](QStringList& l) { setDistancesAndLid(l, distances, 1000); });
        putPopulation();
        const auto run = runToSummex();
        ASSERT_TRUE(run);
        leftOut += expectEveryFileAsWithEveryPartSolved(*run);
    }
    EXPECT_GT(leftOut, 0);
}

// The sample: six stacks release uranium-238, all but the fifth uranium-234 too. What uranium-238
// forms of radon-222 and polonium-218 in flight is 1E-09 and less of what uranium-234 forms from
// every stack together, though all the fifth stack's radon: it is left out, and every result
// file is what it is with every part solved.
TEST_F(NegligiblePartsTest, APartOneStackAloneReleasesIsWeighedAgainstTheOtherStacks) {
    putSample(askForEveryFile);
    const auto run = runToSummex();
    ASSERT_TRUE(run);
    EXPECT_EQ(expectEveryFileAsWithEveryPartSolved(*run), 2);
}

// The benchmark's chain-heavy case with whole chains: radon-222, Kr-88, Xe-138, I-135, Te-132
// and uranium-238 from six stacks, a population run: uranium's parts of radon and its progeny
// are left out, and every result file is what it is with every part solved.
TEST_F(NegligiblePartsTest, TheWholeChainBenchmarkPrintsAsWithEveryPartSolved) {
    QFile::remove(PopFilesDir + "BENCH.POP");
    writeLines(PopFilesDir + "BENCH.POP", models_bench::population());
    QFile::remove(ProgDir + "INPUT.POP");
    ASSERT_TRUE(QFile::copy(PopFilesDir + "BENCH.POP", ProgDir + "INPUT.POP"));
    const auto run =
        handedOn(models_bench::chainHeavyValues(models_bench::ChainHeavyNuclides, true));
    ASSERT_TRUE(run);
    EXPECT_GT(expectEveryFileAsWithEveryPartSolved(*run), 0);
}

// Radium-226 at 1E-11 Ci/y beside radon-222 at 10: radium's radon and its progeny are nothing to
// the radon node, yet they move radium's own dose and risk conversion factors (their gammas its
// air submersion most), so they are solved: the tables are those with every part solved.
TEST_F(NegligiblePartsTest, APartThatMovesItsOriginsFactorIsSolvedHoweverSmall) {
    const auto run = handedOn({released("Rn-222", "0", "G", "Gas", "10"),
                               released("Ra-226", "1", "M", "Particulate", "1E-11")});
    ASSERT_TRUE(run);
    const DispersionTables every =
        computeDispersion(run->prepared, releaseOriginsOf(run->prepared), PartsSolved::Every);
    EXPECT_EQ(differing(run->tables, every), 0);
}

} // namespace
