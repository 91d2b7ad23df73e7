#include "DecayChainFinder.h"

#include "frame/Global.h"
#include "runtime/RuntimeError.h"
#include "support/ErrorNumber.h"
#include "support/ProgramFolderFixture.h"

#include <QDateTime>
#include <QFile>
#include <QFileInfo>
#include <QScopeGuard>
#include <QTemporaryDir>

namespace {

class DecayChainFinderTest : public ProgramFolderTest {
protected:
    QString find(const QString& nuclide, const QString& progDir, int size = 25) {
        matrix = {};
        return createDecayChainFinder()->findChain(nuclide, progDir, size, matrix);
    }

    // A program folder whose decay data is the given text.
    QString folderWithDecayData(const QByteArray& csv) {
        QFile file(ownData.path() + QStringLiteral("/DecayData.csv"));
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(csv);
        return ownData.path() + QLatin1Char('/');
    }

    BranchingMatrix matrix{};
    QTemporaryDir ownData;
};

TEST_F(DecayChainFinderTest, ShippedDataGivesChainsInTheLibrarysSpelling) {
    const struct {
        const char* asked;
        const char* chain;
    } cases[] = {{"Cs-137", "Cs-137,Ba-137m"},
                 {"cs-137", "Cs-137,Ba-137m"},
                 {"H-3", "H-3"},
                 {"Xx-999", "Xx-999"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.asked);
        EXPECT_EQ(find(c.asked, ProgDir), c.chain);
    }
    find("Cs-137", ProgDir);
    EXPECT_NEAR(matrix[0][1], 0.944, 1e-4);
}

TEST_F(DecayChainFinderTest, UraniumSeriesListsEveryParentBeforeItsProgeny) {
    const QStringList members = find("U-238", ProgDir).split(',');
    ASSERT_GT(members.size(), 10);
    EXPECT_EQ(members.first(), "U-238");
    for (const char* member : {"U-234", "Th-230", "Ra-226", "Rn-222", "Pb-210", "Po-210"})
        EXPECT_TRUE(members.contains(member)) << member;
    for (int j = 1; j < members.size(); ++j) {
        bool hasParent = false;
        for (int i = 0; i < 25; ++i) {
            if (matrix[i][j] == 0) continue;
            EXPECT_LT(i, j) << members[i].toStdString() << " -> " << members[j].toStdString();
            hasParent = true;
        }
        EXPECT_TRUE(hasParent) << members[j].toStdString();
    }
}

TEST_F(DecayChainFinderTest, AMemberFollowsAllOfItsParentsAndTheSizeCutsTheList) {
    // B is reached first from A, but C decays into it too.
    const QString dir = folderWithDecayData("Parent,Daughter,Branching\r\n"
                                            "A-1,B-1,0.3\r\nA-1,C-1,0.7\r\nC-1,B-1,1\r\n");
    EXPECT_EQ(find("a-1", dir), "A-1,C-1,B-1");
    EXPECT_DOUBLE_EQ(matrix[0][1], 0.7);
    EXPECT_DOUBLE_EQ(matrix[0][2], 0.3);
    EXPECT_DOUBLE_EQ(matrix[1][2], 1.0);

    EXPECT_EQ(find("A-1", dir, 2), "A-1,C-1");
    EXPECT_DOUBLE_EQ(matrix[0][1], 0.7);
    EXPECT_EQ(matrix[0][2], 0.0);
}

TEST_F(DecayChainFinderTest, ADecayBackIntoTheChainListsEachMemberOnce) {
    const struct {
        const char* data;
        const char* chain;
    } cases[] = {{"A-1,B-1,1\r\nB-1,A-1,0.5\r\n", "A-1,B-1"}, {"A-1,A-1,1\r\n", "A-1"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.data);
        const QString dir =
            folderWithDecayData(QByteArray("Parent,Daughter,Branching\r\n") + c.data);
        EXPECT_EQ(find("A-1", dir), c.chain);
    }
}

// The save logs the failure and the nuclide stands alone.
TEST_F(DecayChainFinderTest, MissingOrDamagedDecayDataIsAFailure) {
    EXPECT_EQ(errorNumberOf([&] { find("Cs-137", ownData.path() + QLatin1Char('/')); }),
              ErrNo::FileNotFound);
    const QString dir = folderWithDecayData("Parent,Daughter,Branching\r\nU-238,1\r\n");
    EXPECT_EQ(errorNumberOf([&] { find("U-238", dir); }), ErrNo::TypeMismatch);
    // Cut to its header, it would give every nuclide a chain of itself alone.
    folderWithDecayData("Parent,Daughter,Branching\r\n");
    EXPECT_EQ(errorNumberOf([&] { find("Cs-137", dir); }), ErrNo::TypeMismatch);
}

// What the finder keeps of a file it read is known by the file's bytes, not its size and time.
TEST_F(DecayChainFinderTest, AFileRewrittenWithTheSameSizeAndTimeIsReadAnew) {
    const QString dir = folderWithDecayData("Parent,Daughter,Branching\r\nA-1,B-1,1\r\n");
    EXPECT_EQ(find("A-1", dir), "A-1,B-1");
    QFile file(dir + QStringLiteral("DecayData.csv"));
    const QDateTime modified = QFileInfo(file).lastModified();
    folderWithDecayData("Parent,Daughter,Branching\r\nA-1,C-1,1\r\n");
    ASSERT_TRUE(file.open(QIODevice::ReadWrite));
    ASSERT_TRUE(file.setFileTime(modified, QFileDevice::FileModificationTime));
    file.close();
    ASSERT_EQ(QFileInfo(file).lastModified(), modified);

    EXPECT_EQ(find("A-1", dir), "A-1,C-1");
}

TEST_F(DecayChainFinderTest, TestsCanHandInAFinderOfTheirOwn) {
    struct Scripted : DecayChainFinder {
        QString findChain(const QString&, const QString&, int, BranchingMatrix& m) override {
            m[0][1] = 0.5;
            return QStringLiteral("X-1,Y-1");
        }
    };
    {
        setDecayChainFinderFactory([] { return std::make_unique<Scripted>(); });
        const auto restore = qScopeGuard([] { setDecayChainFinderFactory({}); });
        EXPECT_EQ(find("Cs-137", ProgDir), "X-1,Y-1");
    }
    EXPECT_EQ(find("Cs-137", ProgDir), "Cs-137,Ba-137m");
}

} // namespace
