#include "support/DatabaseFixture.h"

#include "DecayChainFinder.h"
#include "runtime/Csv.h"

#include <QHash>
#include <QSet>
#include <cmath>

namespace {

class ShippedDataTest : public DatabaseFixture {
protected:
    // Every nuclide that a chain lookup of a decay-data parent can return; "sf" (spontaneous
    // fission) ends a chain and names no nuclide.
    QStringList chainMembers() {
        QSet<QString> seen;
        QStringList members;
        const QList<QStringList> records = readCsvFile(ProgDir + "DecayData.csv");
        for (qsizetype r = 1; r < records.size(); ++r) {
            BranchingMatrix matrix{};
            const QString chain =
                createDecayChainFinder()->findChain(records[r][0], ProgDir, 25, matrix);
            for (const QString& member : chain.split(',')) {
                if (member.compare("sf", Qt::CaseInsensitive) == 0) continue;
                if (!seen.contains(member.toLower())) members << member;
                seen << member.toLower();
            }
        }
        return members;
    }
};

// The half-life a source text states ("ICRP 107: 5.70E+3 y") in days; 0 when it states none.
double statedHalfLifeDays(const QString& source) {
    static const QHash<QString, double> days = {
        {"y", 365.2422}, {"d", 1.0}, {"h", 1.0 / 24}, {"m", 1.0 / 1440}, {"s", 1.0 / 86400}};
    const QStringList words = source.section(':', 1).split(' ', Qt::SkipEmptyParts);
    if (words.size() != 2 || !days.contains(words[1])) return 0;
    return words[0].toDouble() * days[words[1]];
}

TEST_F(ShippedDataTest, EveryLibraryDecayConstantMatchesTheHalfLifeItsSourceStates) {
    QHash<QString, QString> sources;
    const QList<QStringList> halfLives = readCsvFile(":/seed/half_lives.csv");
    for (qsizetype r = 1; r < halfLives.size(); ++r)
        sources.insert(halfLives[r][0].toLower(), halfLives[r][2]);

    de->POINTER();
    ASSERT_EQ(de->rsPOINTER.recordCount(), halfLives.size() - 1);
    for (; !de->rsPOINTER.eof(); de->rsPOINTER.moveNext()) {
        const QString nuclide = de->rsPOINTER.value("NUCLIDE").toString();
        SCOPED_TRACE(nuclide.toStdString());
        const double halfLife = statedHalfLifeDays(sources.value(nuclide.toLower()));
        ASSERT_GT(halfLife, 0) << sources.value(nuclide.toLower()).toStdString();
        EXPECT_NEAR(de->rsPOINTER.value("lamda").toDouble() * halfLife, std::log(2.0),
                    std::log(2.0) * 1e-6);
    }
}

TEST_F(ShippedDataTest, EveryChainMemberIsInTheLibraryWithConsistentDefaults) {
    const QStringList members = chainMembers();
    ASSERT_GT(members.size(), 20);
    de->NUC_SIZE();
    de->NUC_CLAS();
    for (const QString& member : members) {
        SCOPED_TRACE(member.toStdString());
        de->GetNuclideDefaults(member);
        ASSERT_EQ(de->rsGetNuclideDefaults.recordCount(), 1);
        const QString size = de->rsGetNuclideDefaults.value("DEF_SIZE").toString();
        const QString form = de->rsGetNuclideDefaults.value("def_cform").toString();
        const QString type = de->rsGetNuclideDefaults.value("def_fms").toString();
        EXPECT_FALSE(size.isEmpty() || form.isEmpty() || type.isEmpty());

        bool sizeRow = false;
        de->rsNUC_SIZE.filter("NUCLIDE", member);
        for (; !de->rsNUC_SIZE.eof(); de->rsNUC_SIZE.moveNext())
            sizeRow = sizeRow || (de->rsNUC_SIZE.value("CFORM").toString() == form &&
                                  de->rsNUC_SIZE.value("SIZE").toString() == size &&
                                  de->rsNUC_SIZE.value("FMS").toString().split(',').contains(type));
        EXPECT_TRUE(sizeRow) << "no NUC_SIZE row " << form.toStdString() << " "
                             << size.toStdString() << " " << type.toStdString();

        de->rsNUC_CLAS.filter("NUCLIDE", member);
        EXPECT_TRUE(de->rsNUC_CLAS.find("FMS", type))
            << "no NUC_CLAS row for " << type.toStdString();
    }
}

TEST_F(ShippedDataTest, FoodSourceFractionsAddUpToOne) {
    de->AGRISRC();
    ASSERT_GT(de->rsAGRISRC.recordCount(), 0);
    for (; !de->rsAGRISRC.eof(); de->rsAGRISRC.moveNext()) {
        for (const char* food : {"V", "M", "B"}) {
            double sum = 0;
            for (const char* part : {"_HOME", "_AREA", "_IMPORT"})
                sum += de->rsAGRISRC.value(QString(food) + part).toDouble();
            EXPECT_NEAR(sum, 1.0, 1e-9)
                << de->rsAGRISRC.value("Source").toString().toStdString() << " " << food;
        }
    }
}

TEST_F(ShippedDataTest, GridTablesHoldTheirFixedRows) {
    const QStringList directions = {"N", "NNW", "NW", "WNW", "W", "WSW", "SW", "SSW",
                                    "S", "SSE", "SE", "ESE", "E", "ENE", "NE", "NNE"};
    de->popDirs();
    QStringList shown;
    for (; !de->rspopDirs.eof(); de->rspopDirs.moveNext())
        shown << de->rspopDirs.value("Dir").toString().trimmed();
    EXPECT_EQ(shown, directions);

    de->Pop();
    EXPECT_EQ(de->rsPop.recordCount(), 16);
    for (int i = 0; i < 20; ++i)
        EXPECT_EQ(de->rsPop.fieldNames()[i], QString("d%1").arg(i + 1));

    de->StabilityArray();
    EXPECT_EQ(de->rsStabilityArray.recordCount(), 119);
    for (const char* stabClass : {"A", "B", "C", "D", "E", "F", "ALL"}) {
        de->rsStabilityArray.filter("StabClass", stabClass);
        QStringList labels;
        for (; !de->rsStabilityArray.eof(); de->rsStabilityArray.moveNext())
            labels << de->rsStabilityArray.value("Dir").toString();
        labels.sort();
        QStringList expected = directions + QStringList{"Totals"};
        expected.sort();
        EXPECT_EQ(labels, expected) << stabClass;
    }
}

} // namespace
