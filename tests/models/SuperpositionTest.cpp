// The model is linear in the releases: the run of two nuclide lists A and B together equals,
// value by value and cell by cell, the sum of the runs of A alone and of B alone. Each dataset is
// written by the editor's save with the shipped library and decay data, run through Prestep,
// Plumex and Summex as an individual run at a fixed place (so that the person does not move),
// and read back from `.CON`, the tables of `.SUM` and the totals of `.SYN` (RunValues.h).
#include "decay/DecayData.h"
#include "frame/Global.h"
#include "models/ModelFolder.h"
#include "models/RunValues.h"
#include "models/SavedRuns.h"
#include "runtime/Csv.h"
#include "runtime/TextFile.h"
#include "support/SavedDataset.h"

#include <QFile>
#include <QSet>

#include <algorithm>
#include <random>

using namespace models;

namespace {

class SuperpositionTest : public ModelFolderTest {
protected:
    void SetUp() override {
        ModelFolderTest::SetUp();
        DatasetName = "Pair";
        DatasetPrefix = "PAIR";
        putWind();
    }

    // The values of the run of `rows`, saved and run through the three programs in process; a
    // list run before is not run again.
    RunValues run(const QList<NuclideRow>& rows) {
        QString key;
        for (const NuclideRow& r : rows)
            key += QStringList{r.NUCLIDE, r.FMS, r.SIZE, r.CFORM, r.REL[0]}.join(' ') + ';';
        if (const auto done = runs_.constFind(key); done != runs_.constEnd()) return *done;
        return runs_[key] = runSaved(individualRun(rows));
    }

    // Holds the run of a and b together to the sum of their runs alone.
    //
    // The allowance comes from the printed digits alone. The three programs compute each value
    // from the chain section's release lines as printed, to four digits, and each value is
    // printed to four digits: a value may lie half a unit of its last digit from what was
    // computed, in each of the three runs (RunValues::halfUnit). A node that A and B both reach
    // has a release line of its own in each run, which the save rounds for A + B apart from A and
    // from B: what the programs compute from it may differ by what the printed lines differ by,
    // each within half its last digit in A + B and in the run of A or B, and, where the parts of
    // the line that A and B give it go different ways (decay in transit, radon), by the split of
    // the line between them, which is worked out anew from the four-digit decay constants and
    // may move by twice their half unit, 1E-03. A value of a node takes the allowance of its own
    // line and of its ancestors', a total the largest of any node's. A pair whose nodes are each
    // reached by one of A and B alone prints the same release lines in the three runs, and
    // only the results' own digits remain: a fault of 0.1 % shows.
    void expectSuperposed(const QList<NuclideRow>& a, const QList<NuclideRow>& b) {
        const RunValues ab = run(a + b), x = run(a), y = run(b);
        if (HasFailure()) return;
        // The nodes of A + B are those of A and of B.
        QStringList alone = x.nodes + y.nodes, together = ab.nodes;
        alone.removeDuplicates();
        std::sort(alone.begin(), alone.end());
        std::sort(together.begin(), together.end());
        ASSERT_EQ(together.join(", ").toStdString(), alone.join(", ").toStdString());

        QMap<QString, double> lineAllowance;
        for (const QString& node : ab.nodes) {
            const QString &rab = ab.releases[node], rx = x.releases.value(node),
                          ry = y.releases.value(node);
            const double together = RunValues::number(rab),
                         apart = RunValues::number(rx) + RunValues::number(ry);
            double allowed =
                together > 0 ? std::abs(together - apart) / together : double(apart > 0);
            if (x.nodes.contains(node) && y.nodes.contains(node) && together > 0) {
                const auto relative = [](const QString& r) {
                    const double v = RunValues::number(r);
                    return v > 0 ? RunValues::halfUnit(r) / v : 0.0;
                };
                allowed += relative(rab) + std::max(relative(rx), relative(ry)) + 1e-3;
            }
            lineAllowance[node] = allowed;
        }
        // A node's allowance with its ancestors', by their names as .GEN gives the parents.
        QMap<QString, double> nodeAllowance;
        double largest = 0;
        for (const QString& node : ab.nodes) {
            QStringList ancestry{node};
            for (qsizetype k = 0; k < ancestry.size(); ++k)
                for (const QString& parent : ab.parents[ancestry[k]])
                    for (const QString& n : ab.nodes)
                        if (n.startsWith(parent + " (") && !ancestry.contains(n)) ancestry << n;
            double allowed = 0;
            for (const QString& n : ancestry)
                allowed = std::max(allowed, lineAllowance[n]);
            nodeAllowance[node] = allowed;
            largest = std::max(largest, allowed);
        }

        QStringList keys = ab.values.keys() + x.values.keys() + y.values.keys();
        keys.removeDuplicates();
        int reported = 0;
        for (const QString& key : keys) {
            const RunValues::Printed pab = ab.values.value(key), px = x.values.value(key),
                                     py = y.values.value(key);
            const double vab = RunValues::number(pab.text);
            const double sum = RunValues::number(px.text) + RunValues::number(py.text);
            const QString node = !pab.node.isEmpty() ? pab.node : px.node + py.node;
            const double allowed =
                RunValues::halfUnit(pab.text) + RunValues::halfUnit(px.text) +
                RunValues::halfUnit(py.text) +
                (node.isEmpty() ? largest : nodeAllowance.value(node)) * std::abs(vab) +
                1e-12 * std::abs(vab);
            if (std::abs(vab - sum) <= allowed) continue;
            if (++reported > 5) continue;
            ADD_FAILURE() << key.toStdString() << ": together " << pab.text.toStdString()
                          << ", alone " << px.text.toStdString() << " + " << py.text.toStdString()
                          << " (allowed " << allowed << ")";
        }
    }

private:
    QHash<QString, RunValues> runs_;
};

// Pairs that share a name: a descendant listed with another type, size or chemical form than
// its parent's member, a nuclide listed in two forms or types, and a descendant of the member's
// own identity, which the save merges into the member's node.
TEST_F(SuperpositionTest, PairsThatShareANameAddUp) {
    const QString P = "Particulate";
    const struct {
        const char* what;
        QList<NuclideRow> a, b;
    } pairs[] = {
        {"Sr-90 F, Y-90 S", {released("Sr-90", "1.0", "F", P)}, {released("Y-90", "1.0", "S", P)}},
        {"Cs-137, Ba-137m S",
         {released("Cs-137", "1.0", "F", P)},
         {released("Ba-137m", "1.0", "S", P)}},
        {"Te-132, I-132 organic vapour",
         {released("Te-132", "1.0", "M", P)},
         {released("I-132", "0.0", "V", "Organic")}},
        {"U-238, Th-234 S",
         {released("U-238", "1.0", "M", P)},
         {released("Th-234", "1.0", "S", P)}},
        {"Th-232, Ra-228 S",
         {released("Th-232", "1.0", "M", P)},
         {released("Ra-228", "1.0", "S", P)}},
        {"I-131 vapour and particulate",
         {released("I-131", "0.0", "V", "Elemental")},
         {released("I-131", "1.0", "F", P)}},
        {"Pu-239 M and S",
         {released("Pu-239", "1.0", "M", P)},
         {released("Pu-239", "1.0", "S", P)}},
        {"Cs-137 F and S",
         {released("Cs-137", "1.0", "F", P)},
         {released("Cs-137", "1.0", "S", P)}},
        {"Sr-90, Y-90 of the member's type",
         {released("Sr-90", "1.0", "F", P)},
         {released("Y-90", "1.0", "M", P)}},
        {"Rn-222, 1E-06 Ci/y of Co-60",
         {released("Rn-222", "0.0", "G", "Gas")},
         {released("Co-60", "1.0", "M", P, "1E-06")}},
    };
    for (const auto& pair : pairs) {
        SCOPED_TRACE(pair.what);
        expectSuperposed(pair.a, pair.b);
    }
}

// The library's nuclides with the forms, sizes and types it offers each (NUC_SIZE).
struct Offered {
    QString name, form, size;
    QStringList types;
};

QList<Offered> offeredForms() {
    QFile file(":/seed/NUC_SIZE.csv");
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    QList<Offered> offered;
    for (const CsvRecord& r : parseCsvRecords(QString::fromUtf8(file.readAll())).mid(1))
        if (r.fields.size() == 4)
            offered << Offered{r.fields[0], r.fields[1], r.fields[2], r.fields[3].split(',')};
    return offered;
}

// Rows of the library's nuclides, seeded: each of a form, size and type the library offers.
class RandomRows {
public:
    explicit RandomRows(unsigned seed) : offered_(offeredForms()), random_(seed) {
        EXPECT_GT(offered_.size(), 100);
    }

    int pick(int count) { return int(std::uniform_int_distribution<int>(0, count - 1)(random_)); }
    QString anyName() { return offered_[pick(int(offered_.size()))].name; }
    // A row of `name` releasing one of `rates` (Ci/y).
    NuclideRow rowOf(const QString& name, const QStringList& rates) {
        QList<Offered> forms;
        for (const Offered& o : offered_)
            if (o.name == name) forms << o;
        const Offered& o = forms[pick(int(forms.size()))];
        return released(o.name, o.size, o.types[pick(int(o.types.size()))], o.form,
                        rates[pick(int(rates.size()))]);
    }

private:
    QList<Offered> offered_;
    std::mt19937 random_;
};

QString described(const NuclideRow& a, const NuclideRow& b) {
    return QStringLiteral("%1 %2 %3 (%4 Ci/y) and %5 %6 %7 (%8 Ci/y)")
        .arg(a.NUCLIDE, a.FMS, a.CFORM, a.REL[0], b.NUCLIDE, b.FMS, b.CFORM, b.REL[0]);
}

// Random pairs of the library's nuclides, seeded: most a nuclide and one of its descendants by
// the decay data, each of a form, size and type the library offers, at a rate of 0.01 to 10
// Ci/y; radon-222 beside another nuclide and beside one of its short-lived progeny among them.
TEST_F(SuperpositionTest, RandomPairsOfLibraryNuclidesAddUp) {
    RandomRows rows(20260305);
    const DecayData decay = DecayData::read(ProgDir + "DecayData.csv");
    const QStringList rates = {"0.01", "0.3", "1", "2.5", "10"};
    const QStringList progeny = {"Po-218", "Pb-214", "Bi-214", "Po-214"};
    for (int k = 0; k < 20; ++k) {
        QString first = rows.anyName(), second;
        if (k == 0) {
            first = "Rn-222", second = rows.anyName();
        } else if (k == 1) {
            first = "Rn-222", second = progeny[rows.pick(4)];
        } else {
            const QStringList below = decay.chainOf(first).members.mid(1);
            second = below.isEmpty() || rows.pick(5) == 0 ? rows.anyName()
                                                          : below[rows.pick(int(below.size()))];
        }
        const NuclideRow a = rows.rowOf(first, rates), b = rows.rowOf(second, rates);
        SCOPED_TRACE(described(a, b).toStdString());
        expectSuperposed({a}, {b});
    }
}

// Pairs of a nuclide with long-lived members and a little of one of them, so that a member's
// line prints as 0 (below the save's floor of 1E-09 Ci/y) in one run and not in another: what the
// nuclide forms of it, in the stack and in flight, goes on in every run. Radon-222 at 0.6 Ci/y
// beside a little Pb-210 or Bi-210 shows the fault of scaling the parts to the printed line:
// radon's Bi-210 was there beside them and gone alone. Then seeded random pairs of the kind.
TEST_F(SuperpositionTest, PairsWhoseLinesStraddleTheFloorAddUp) {
    const QString P = "Particulate";
    struct Pair {
        NuclideRow a, b;
    };
    QList<Pair> pairs{
        {released("Rn-222", "0.0", "G", "Gas", "0.6"), released("Pb-210", "1.0", "M", P, "1E-05")},
        {released("Rn-222", "0.0", "G", "Gas", "0.6"), released("Bi-210", "1.0", "M", P, "1E-06")},
        {released("I-135", "0.0", "V", "Elemental", "0.3"),
         released("Cs-135", "1.0", "F", P, "1E-08")},
    };
    RandomRows rows(20261216);
    const DecayData decay = DecayData::read(ProgDir + "DecayData.csv");
    for (const char* first : {"Ra-226", "Ce-144", "Th-230", "Ru-106"}) {
        const QStringList below = decay.chainOf(first).members.mid(1);
        pairs << Pair{rows.rowOf(first, {"0.05", "0.3", "0.6"}),
                      rows.rowOf(below[rows.pick(int(below.size()))], {"1E-05", "1E-04"})};
    }
    int straddling = 0;
    for (const Pair& pair : pairs) {
        SCOPED_TRACE(described(pair.a, pair.b).toStdString());
        expectSuperposed({pair.a}, {pair.b});
        const RunValues together = run({pair.a, pair.b}), alone = run({pair.a});
        for (const QString& node : alone.nodes)
            straddling += RunValues::number(alone.releases[node]) == 0 &&
                          RunValues::number(together.releases[node]) > 0;
    }
    EXPECT_GE(straddling, int(pairs.size()));
}

// Radon-222 alone runs with the members the save would give it beside another nuclide, which
// its general data file shows with where they come from.
TEST_F(SuperpositionTest, RadonAloneShowsTheMembersOfItsChain) {
    const RunValues radon = run({released("Rn-222", "0.0", "G", "Gas")});
    EXPECT_EQ(radon.nodes.mid(0, 5).join(", ").toStdString(),
              "Rn-222 (type G, size 0, Gas), Po-218 (type M, size 1, Particulate), Pb-214 (type "
              "M, size 1, Particulate), Bi-214 (type M, size 1, Particulate), Po-214 (type M, "
              "size 1, Particulate)");
    const QString general = rt::readLines(OutputDir + "PAIR.GEN").join(' ').simplified();
    EXPECT_TRUE(general.contains("the members with the values of the program folder's nuclide "
                                 "library (NuclideLibrary.csv, NuclideClasses.csv)"));
}

} // namespace
