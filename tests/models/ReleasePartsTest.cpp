// Every origin keeps its part of a node's line, however small: the parts of each node's line
// from each source add up to the line. The save's floor of 1E-09 Ci/y is the line's: the part of
// an origin that gives a node less than the floor stays where another origin lifts the line
// above it (radon-222 beside the long-lived members of its chain, which form a little of the
// same progeny), and a line below the floor has no part. Dropping such parts left Bi-210 0.937
// of its line beside radon-222.
#include "decay/DecayData.h"
#include "frame/Global.h"
#include "models/ModelFolder.h"
#include "models/NuclideLibrary.h"
#include "models/PartsAddUp.h"
#include "models/SavedRuns.h"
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

} // namespace
