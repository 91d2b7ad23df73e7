// Every origin keeps its part of a node's line, however small: each part is its origin's own
// release carried to the short decay time, and the parts of each node's line from each source
// add up to the line. The save's floor of 1E-09 Ci/y is the printed line's alone: a line it
// prints as 0 keeps its parts, so that the model stays linear in the releases. Scaling the parts
// to the printed line dropped Bi-210 beside radon-222 to 0.937 of its line, and below 0.64 Ci/y
// of radon everything formed in flight from Pb-210 on.
#include "decay/DecayData.h"
#include "frame/Global.h"
#include "models/Exposure.h"
#include "models/ModelFolder.h"
#include "models/NuclideLibrary.h"
#include "models/PartsAddUp.h"
#include "models/SavedRuns.h"
#include "runtime/Numbers.h"
#include "support/SavedDataset.h"

#include <random>

using namespace models;

namespace {

class ReleasePartsTest : public ModelFolderTest {
protected:
    void SetUp() override {
        ModelFolderTest::SetUp();
        DatasetName = "Parts";
        DatasetPrefix = "PARTS";
        QStringList problems;
        library_ = NuclideLibrary::read(ProgDir, problems);
        ASSERT_TRUE(problems.isEmpty());
    }

    // A row of the list at the library's size, type and chemical form.
    NuclideRow row(const QString& name, const char* rate) const {
        const LibraryNuclide& n = *library_.nuclide(name);
        return released(name, QString::number(n.defaultSize, 'f', 1), n.defaultType, n.defaultForm,
                        rate);
    }

    // The node table of the list as the editor's save writes it, whole chains.
    QList<Node> nodesOf(const QList<NuclideRow>& rows) {
        putInput(savedDataset(individualRun(rows), ProgDir + "parts.dat"));
        QStringList problems;
        const InputDat input = readInputDat(ProgDir + "Input.Dat", problems);
        const NodeTable table = nodeTableOf(input, problems);
        EXPECT_TRUE(problems.isEmpty()) << problems.join('\n').toStdString();
        return table.nodes;
    }

    NuclideLibrary library_;
};

TEST_F(ReleasePartsTest, ThePartsOfEveryLineAddUpToIt) {
    QList<QList<NuclideRow>> lists{
        {row("Rn-222", "10"), row("Pb-210", "0.001")},
        {row("Ra-226", "1"), row("Rn-222", "5"), row("Pb-210", "0.01")},
        {row("U-238", "0.01"), row("Rn-222", "10")},
        {row("I-135", "2"), row("Xe-135", "0.0001")},
    };
    // Seeded random lists of a library nuclide and some of its descendants.
    const DecayData decay = DecayData::read(ProgDir + "DecayData.csv");
    const QStringList parents = {"Ra-226", "Th-228", "U-238",  "Te-132", "Kr-88",
                                 "I-131",  "Sr-90",  "Ce-144", "Ru-106", "Ba-140"};
    std::mt19937 random(46);
    const char* rates[] = {"1e-6", "0.001", "0.3", "10"};
    for (const QString& parent : parents) {
        QList<NuclideRow> list{row(parent, rates[random() % 4])};
        const QStringList below = decay.chainOf(parent).members.mid(1);
        for (int k = 0; k < 2 && !below.isEmpty(); ++k)
            if (const QString member = below[qsizetype(random() % below.size())];
                library_.nuclide(member) &&
                std::none_of(list.begin(), list.end(),
                             [&](const NuclideRow& r) { return r.NUCLIDE == member; }))
                list << row(member, rates[random() % 4]);
        lists << list;
    }
    for (const QList<NuclideRow>& list : lists) {
        QStringList names;
        for (const NuclideRow& r : list)
            names << r.NUCLIDE + " " + r.REL[0];
        SCOPED_TRACE(names.join(", ").toStdString());
        const QList<Node> nodes = nodesOf(list);
        ASSERT_FALSE(nodes.isEmpty());
        EXPECT_EQ(linesNotAddedUp(nodes, 500).join('\n').toStdString(), "");
    }
}

// Radon-222 at 0.60 and at 0.70 Ci/y: the same dose and air per Ci/y in every cell. Pb-210's line
// prints as 0 below 0.64 Ci/y, and what radon forms of it and below it in flight must not go
// with the printed figure.
TEST_F(ReleasePartsTest, RadonOnEitherSideOfTheFloorGivesTheSameDosePerCurie) {
    putWind();
    struct PerCurie {
        std::vector<double> total;
        QList<std::vector<double>> air;
    };
    const auto run = [&](const char* rate) {
        putInput(savedDataset(individualRun({row("Rn-222", rate)}), ProgDir + "parts.dat"));
        const auto handedOn = runToSummex();
        EXPECT_TRUE(handedOn);
        if (!handedOn) return PerCurie{};
        const Exposure e = computeExposure(handedOn->prepared, handedOn->tables);
        PerCurie perCurie{e.total.values, {}};
        for (const NodeExposure& n : e.nodes)
            perCurie.air << n.air.values;
        for (double& v : perCurie.total)
            v /= rt::Val(rate);
        for (std::vector<double>& air : perCurie.air)
            for (double& v : air)
                v /= rt::Val(rate);
        return perCurie;
    };
    const PerCurie low = run("0.6"), high = run("0.7");
    ASSERT_EQ(low.air.size(), high.air.size());
    const auto same = [](const std::vector<double>& a, const std::vector<double>& b) {
        if (a.size() != b.size()) return false;
        for (size_t c = 0; c < a.size(); ++c)
            if (!(std::abs(a[c] - b[c]) <= 1e-9 * std::abs(b[c]))) return false;
        return true;
    };
    EXPECT_TRUE(same(low.total, high.total));
    for (qsizetype j = 0; j < low.air.size(); ++j)
        EXPECT_TRUE(same(low.air[j], high.air[j])) << "node " << j + 1;
}

} // namespace
