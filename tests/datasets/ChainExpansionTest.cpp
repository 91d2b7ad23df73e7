#include "datasets/ChainFixture.h"
#include "datasets/ChainMembers.h"
#include "frame/ErrorLog.h"
#include "frame/Global.h"
#include "runtime/Numbers.h"
#include "support/ErrorNumber.h"

#include <QFile>

namespace {

// Every visit of a depth-first walk from the roots: depth, name, release rate and the fraction
// from the node it was reached from.
QStringList shape(const colNuclideChains& chains) {
    QStringList lines;
    const std::function<void(const clsNuclide&, const clsNuclide*, int)> walk =
        [&](const clsNuclide& node, const clsNuclide* parent, int depth) {
            lines << QStringLiteral("%1 %2 %3 %4")
                         .arg(depth)
                         .arg(node.sNuclideName(), rt::CStr(node.nInitalActivity()),
                              rt::CStr(node.GetParentActivity(parent)));
            for (const clsNuclide* child : node.collChildren())
                walk(*child, &node, depth + 1);
        };
    for (const clsNuclide* root : chains)
        walk(*root, nullptr, 1);
    return lines;
}

QStringList names(const char* prefix, int count) {
    QStringList list;
    for (int i = 1; i <= count; ++i)
        list << QStringLiteral("%1-%2").arg(prefix).arg(i);
    return list;
}

class ChainExpansionTest : public ChainTest {
protected:
    void SetUp() override {
        ChainTest::SetUp();
        for (const QString& name : names("Ch", 12) + QStringList{"Pa-1", "Da-1", "Ea-1", "Lo-1"})
            addNuclide(name, 0.01);
    }

    QStringList built(const DatasetValues& values, int source = 1) {
        ChainCollections chains;
        buildChains(chains, values, lookup, *de);
        return shape(chains[source - 1]);
    }
};

TEST(ChainMembers, EndAtTheFirstEmptyEntryOrFissionAndHoldAtMost25) {
    QStringList many;
    for (int i = 0; i < 30; ++i)
        many << QStringLiteral("N-%1").arg(i);
    const struct {
        QString list;
        QStringList members;
    } cases[] = {
        {"A, B, , Sf, C", {"A", "B"}},
        {"U-238,Th-234,SF,Pa-234m", {"U-238", "Th-234"}},
        {"Cf-252,sF", {"Cf-252"}},
        {"Cs-137,", {"Cs-137"}},
        {",Cs-137,", {}},
        {"", {}},
        {"Sfx,B", {"Sfx", "B"}},
        {many.join(","), many.mid(0, 25)},
    };
    for (const auto& c : cases)
        EXPECT_EQ(chainMembers(c.list), c.members) << c.list.toStdString();
}

TEST_F(ChainExpansionTest, RowsMergeIntoEqualNodesOrBecomeRootsWithTheirChains) {
    finder.script("Pa-1", "Pa-1,Da-1,Ea-1", {{0, 1, 0.4}, {0, 2, 0}, {1, 2, 1}});
    finder.script("Lo-1", "Lo-1,", {});
    NuclideRow otherSize = row("Da-1", {5});
    otherSize.SIZE = "0.5";
    const struct {
        const char* what;
        QList<NuclideRow> rows;
        QStringList shape;
    } cases[] = {
        {"a lone nuclide", {row("Lo-1", {1})}, {"1 Lo-1 1 1"}},
        {"equal rows add their rates", {row("Lo-1", {1}), row("Lo-1", {2})}, {"1 Lo-1 3 1"}},
        {"a row equal to a progeny adds its rate; a fraction of 0 links nothing",
         {row("Pa-1", {1}), row("Da-1", {2})},
         {"1 Pa-1 1 1", "2 Da-1 2 0.4", "3 Ea-1 0 1"}},
        {"a row of another size is a root of its own",
         {row("Pa-1", {1}), otherSize},
         {"1 Pa-1 1 1", "2 Da-1 0 0.4", "3 Ea-1 0 1", "1 Da-1 5 1"}},
        {"a later chain takes an earlier root below it, and its graph as it stands",
         {row("Da-1", {2}), row("Pa-1", {1})},
         {"1 Pa-1 1 1", "2 Da-1 2 0.4"}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(built(dataset(c.rows)), c.shape) << c.what;
}

TEST_F(ChainExpansionTest, TheLengthLimitAndItsExtensionForListedNuclides) {
    finder.scriptLinear(names("Ch", 12) + QStringList{"SF", "Lo-1"});
    const QStringList chain = names("Ch", 12);
    const auto depths = [](const QStringList& shape) {
        QStringList nodes;
        for (const QString& line : shape)
            nodes << line.section(' ', 0, 1);
        return nodes;
    };
    const auto expected = [&](int count) {
        QStringList nodes;
        for (int i = 0; i < count; ++i)
            nodes << QStringLiteral("%1 %2").arg(i + 1).arg(chain[i]);
        return nodes;
    };

    DatasetValues limited = dataset({row("Ch-1", {1})});
    EXPECT_EQ(depths(built(limited)), expected(5));

    DatasetValues unlimited = limited;
    unlimited.chkLimitNuclides = false;
    EXPECT_EQ(depths(built(unlimited)), expected(12));

    // Ch-3, listed, stands at depth 3: its own subgraph reaches depth 5 + 5.
    DatasetValues extended = dataset({row("Ch-1", {1}), row("Ch-3", {1})});
    EXPECT_EQ(depths(built(extended)), expected(10));
    for (int source : {2, 6})
        EXPECT_EQ(depths(built(extended, source)), expected(10)) << source;
}

TEST_F(ChainExpansionTest, AFailedRowBuildKeepsWhatWasLinked) {
    finder.scriptLinear({"Pa-1", "Da-1", "Zz-9", "Ea-1"}); // Zz-9 is not in the library
    NuclideRow noRate = row("Lo-1", {1});
    noRate.REL[0] = "";
    EXPECT_EQ(built(dataset({row("Pa-1", {1}), noRate})),
              (QStringList{"1 Pa-1 1 1", "2 Da-1 0 1"}));
}

TEST_F(ChainExpansionTest, LookupFailuresAreLoggedAndLeaveNoFractions) {
    finder.script("Pa-1", "Pa-1,Da-1", {{0, 1, 0.4}});
    EXPECT_EQ(lookup.CheckNuclideChain("Pa-1"), "Pa-1,Da-1");
    EXPECT_EQ(lookup.GetBranchingCoeff(0, 1), 0.4);
    finder.failing = true;
    EXPECT_EQ(lookup.CheckNuclideChain("Pa-1"), "");
    EXPECT_EQ(lookup.GetBranchingCoeff(0, 1), 0);
    QFile log(ErrorLogPath());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QByteArray entry = log.readAll();
    EXPECT_TRUE(entry.contains("Function:  CheckNuclideChain\r\nModule:  DataInfoForm"))
        << entry.data();
    EXPECT_EQ(prompter.messages().size(), 1u);

    for (auto [i, j] : {std::pair{25, 0}, {0, 25}, {-1, 3}})
        EXPECT_EQ(errorNumberOf([&] { lookup.GetBranchingCoeff(i, j); }),
                  ErrNo::SubscriptOutOfRange);

    // The save goes on with the row alone.
    EXPECT_EQ(built(dataset({row("Pa-1", {1})})), QStringList{"1 Pa-1 1 1"});
}

} // namespace
