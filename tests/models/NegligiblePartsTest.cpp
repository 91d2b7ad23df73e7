// A part of a node's release that moves no printed number is left out of the members' solution
// in flight; one that moves any, however small beside its node's other parts, is solved. Each
// dataset is saved by the editor with the shipped library and decay data and run through the
// programs; the run is then held to the tables with every part solved.
#include "frame/Global.h"
#include "models/DispersionComputation.h"
#include "models/ModelFolder.h"
#include "models/Programs.h"
#include "models/ReleaseOrigins.h"
#include "models/Reports.h"
#include "models/RunValues.h"
#include "models/SavedRuns.h"
#include "runtime/TextFile.h"
#include "support/SavedDataset.h"

#include <QDir>
#include <QMap>

#include <algorithm>
#include <cmath>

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

    // `rows` with their whole chains, the dose and risk factors and the chi/Q file asked for,
    // through Prestep and Plumex: what Summex reads.
    std::optional<HandedOn> handedOn(const QList<NuclideRow>& rows) const {
        DatasetValues v = individualRun(rows);
        v.DRFYesRadBut = v.ChiYesRadBut = true;
        QDir(OutputDir).removeRecursively();
        QDir().mkpath(OutputDir);
        putInput(savedDataset(v, ProgDir + "parts.dat"));
        return runToSummex();
    }

    // The result files in the Output folder by name: Summex's run on the hand-on tables there.
    QMap<QString, QStringList> summexFiles() const {
        EXPECT_EQ(runSummex(ProgDir), 0)
            << rt::readLines(ProgDir + "Error.Fil").join('\n').toStdString();
        QMap<QString, QStringList> files;
        for (const QString& name : outputs())
            files[name] = rt::readLines(OutputDir + name);
        return files;
    }

    // The chi/Q file of the tables `t`.
    static QStringList chiFile(const HandedOn& run, const DispersionTables& t) {
        chiReport(run.prepared, releaseOriginsOf(run.prepared), t).write(ProgDir + "chi.txt");
        return rt::readLines(ProgDir + "chi.txt");
    }

    // The lines of `a` that differ from `b` beyond what the solver's accuracy (1E-04 of each
    // value) and the printing of both allow, word by word: a number as a number, a word exactly.
    static QStringList apart(const QStringList& a, const QStringList& b) {
        QStringList wrong;
        for (qsizetype l = 0; l < std::max(a.size(), b.size()); ++l) {
            const QStringList x = a.value(l).split(' ', Qt::SkipEmptyParts);
            const QStringList y = b.value(l).split(' ', Qt::SkipEmptyParts);
            bool alike = x.size() == y.size();
            for (qsizetype w = 0; alike && w < x.size(); ++w) {
                bool numbers = false;
                const double u = x[w].toDouble(&numbers), v = y[w].toDouble();
                alike = numbers
                            ? std::abs(u - v) <= RunValues::halfUnit(x[w]) +
                                                     RunValues::halfUnit(y[w]) + 1e-4 * std::abs(v)
                            : x[w] == y[w];
            }
            if (!alike) wrong << a.value(l) + " | " + b.value(l);
        }
        return wrong;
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

// Radon-222 at 10 Ci/y beside uranium-238 at 1E-03: what uranium forms of radon and its
// progeny, 1E-30 and less of radon's own, is left out, and every result file prints what it
// prints with every part solved, within the solver's accuracy (the parts solved together share
// their steps, so the others' last digits may part at a rounding boundary).
TEST_F(NegligiblePartsTest, PartsThatMoveNoPrintedNumberAreLeftOut) {
    const auto run = handedOn({released("Rn-222", "0", "G", "Gas", "10"),
                               released("U-238", "1", "M", "Particulate", "0.001")});
    ASSERT_TRUE(run);
    const ReleaseOrigins origins = releaseOriginsOf(run->prepared);
    const DispersionTables every = computeDispersion(run->prepared, origins, PartsSolved::Every);
    EXPECT_GE(differing(run->tables, every), 10);

    QMap<QString, QStringList> leftOut = summexFiles();
    leftOut[DatasetPrefix + ".CHI"] = chiFile(*run, run->tables);
    writeDispersionTables(ProgDir + DispersionTablesFile, run->prepared.stamp, every);
    QMap<QString, QStringList> solved = summexFiles();
    solved[DatasetPrefix + ".CHI"] = chiFile(*run, every);
    ASSERT_EQ(leftOut.keys(), solved.keys());
    for (const QString& name : solved.keys())
        EXPECT_EQ(apart(leftOut[name], solved[name]).join('\n').toStdString(), "")
            << name.toStdString();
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
