#include "support/DatabaseFixture.h"

#include "DecayChainFinder.h"
#include "decay/BuildUpGrid.h"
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

    // A field of the nuclide's library row.
    QVariant library(const QString& nuclide, const char* field) {
        de->POINTER();
        de->rsPOINTER.filter("NUCLIDE", nuclide);
        return de->rsPOINTER.eof() ? QVariant(QStringLiteral("<no row>"))
                                   : de->rsPOINTER.value(field);
    }

    // VD + VG of the nuclide's class row for `type`, m/s.
    double dryDeposition(const QString& nuclide, const QString& type) {
        de->NUC_CLAS();
        de->rsNUC_CLAS.filter("NUCLIDE", nuclide);
        if (!de->rsNUC_CLAS.find("FMS", type)) return -1;
        return de->rsNUC_CLAS.value("VD").toDouble() + de->rsNUC_CLAS.value("VG").toDouble();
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

// Values as the sources print them: ICRP Publication 72, adult member of the public, for the
// library's default form and type; Safety Reports Series No. 19, Table XI (crop factor per kg
// fresh weight, pasture factor per kg dry weight, milk d/L, beef d/kg) and its dry deposition
// coefficient of 500 m/d.
TEST_F(ShippedDataTest, LibraryFactorsAreThoseTheirSourcesPrint) {
    const struct {
        const char* nuclide;
        const char* field;
        double value;
    } published[] = {
        {"Co-60", "DEF_INH", 1.0e-8},  {"Cs-137", "DEF_INH", 4.6e-9}, {"Sr-90", "DEF_INH", 2.4e-8},
        {"Pu-239", "DEF_INH", 5.0e-5}, {"I-131", "DEF_INH", 2.0e-8},  {"H-3", "DEF_INH", 1.8e-11},
        {"Co-60", "GI_ING", 3.4e-9},   {"Cs-137", "GI_ING", 1.3e-8},  {"Sr-90", "GI_ING", 2.8e-8},
        {"I-131", "GI_ING", 2.2e-8},   {"Pu-239", "GI_ING", 2.5e-7},  {"Sr-90", "B_vs", 10},
        {"Cs-137", "B_vs", 1},         {"U-238", "B_vs", 0.2},        {"Sr-90", "B_vas", 0.3},
        {"Cs-137", "B_vas", 0.04},     {"U-238", "B_vas", 0.01},      {"Sr-90", "F_m", 3e-3},
        {"Cs-137", "F_m", 1e-2},       {"I-131", "F_m", 1e-2},        {"Sr-90", "F_f", 1e-2},
        {"Cs-137", "F_f", 5e-2},       {"Pu-239", "F_f", 2e-4},
    };
    for (const auto& p : published) {
        const QVariant value = library(p.nuclide, p.field);
        EXPECT_NEAR(value.toDouble(), p.value, p.value * 1e-9)
            << p.nuclide << " " << p.field << " " << value.toString().toStdString();
    }

    const double perDay = 500.0 / 86400; // m/s
    for (const auto& [nuclide, type] : {std::pair{"Cs-137", "F"}, {"U-238", "M"}, {"I-131", "V"}})
        EXPECT_NEAR(dryDeposition(nuclide, type), perDay, perDay * 0.01) << nuclide;
}

// A factor that no source gives is empty (the dataset shows a blank field); a noble gas has
// factors of zero.
TEST_F(ShippedDataTest, FactorsWithoutASourceAreEmptyNotZero) {
    for (const auto& [nuclide, field] : {std::pair{"La-140", "B_vs"},
                                         {"Pr-144", "F_m"},
                                         {"Fr-223", "F_f"},
                                         {"H-3", "B_vas"},
                                         {"C-14", "F_m"},
                                         {"Po-214", "DEF_INH"},
                                         {"Rh-106", "GI_ING"},
                                         {"U-235m", "GI_ING"}})
        EXPECT_TRUE(library(nuclide, field).isNull())
            << nuclide << " " << field << " " << library(nuclide, field).toString().toStdString();
    for (const auto& [nuclide, field] : {std::pair{"Kr-85", "DEF_INH"}, {"Rn-222", "F_m"}}) {
        const QVariant value = library(nuclide, field);
        EXPECT_TRUE(!value.isNull() && value.toDouble() == 0) << nuclide << " " << field;
    }
}

// The library's inhalation coefficient is the row of its default type in the program folder's
// table by absorption type, which the computation uses for every other type.
TEST_F(ShippedDataTest, InhalationCoefficientIsTheProgramFolderRowOfTheDefaultType) {
    QHash<QString, QString> byType;
    const QList<QStringList> rows = readCsvFile(ProgDir + "InhalationCoefficients.csv");
    for (qsizetype r = 1; r < rows.size(); ++r)
        byType.insert(rows[r][0].toLower() + ' ' + rows[r][1], rows[r][2]);

    de->POINTER();
    for (; !de->rsPOINTER.eof(); de->rsPOINTER.moveNext()) {
        const QString nuclide = de->rsPOINTER.value("NUCLIDE").toString();
        const QString type = de->rsPOINTER.value("def_fms").toString();
        const QVariant value = de->rsPOINTER.value("DEF_INH");
        SCOPED_TRACE((nuclide + ' ' + type).toStdString());
        const QString key = nuclide.toLower() + ' ' + type;
        if (type == "G")
            EXPECT_EQ(value.toDouble(), 0);
        else if (!byType.contains(key))
            EXPECT_TRUE(value.isNull());
        else
            EXPECT_DOUBLE_EQ(value.toDouble(), byType[key].toDouble());
    }
}

// A form that deposits loses 2 % a year from the ground, the removal the save applies to the
// build-up; a form that does not deposit carries no deposition, scavenging or removal.
TEST_F(ShippedDataTest, DepositingFormsCarryTheSavesGroundRemoval) {
    de->NUC_CLAS();
    ASSERT_GT(de->rsNUC_CLAS.recordCount(), 0);
    for (; !de->rsNUC_CLAS.eof(); de->rsNUC_CLAS.moveNext()) {
        const Recordset& rs = de->rsNUC_CLAS;
        SCOPED_TRACE(
            (rs.value("NUCLIDE").toString() + ' ' + rs.value("FMS").toString()).toStdString());
        const double removal = rs.value("LAMSUR").toDouble();
        if (removal == 0) {
            for (const char* field : {"SC", "VD", "VG"})
                EXPECT_EQ(rs.value(field).toDouble(), 0) << field;
        } else {
            // to the three figures the library keeps
            EXPECT_NEAR(removal, 1 - BuildUpGrid::RemovalPerDay, 1e-3 * removal);
            EXPECT_GT(rs.value("VD").toDouble(), 0);
        }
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
