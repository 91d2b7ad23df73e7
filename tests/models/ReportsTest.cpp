// What the result files write of a hand-made case (HandCase): places named by sector and metres,
// the warnings, radon-222's working level, and tables that keep their column heads on every page
// they run onto.
#include "models/Reports.h"
#include "models/HandCase.h"
#include "models/ReportedDoses.h"
#include "runtime/TextFile.h"

#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <algorithm>

using namespace models;

namespace {

// The file's pages, each a list of its lines without the form feed that begins it.
QList<QStringList> pagesOf(const ResultFile& file) {
    QTemporaryDir dir;
    const QString path = dir.filePath("RESULT.TXT");
    file.write(path);
    QList<QStringList> pages{{}};
    for (QString line : rt::readLines(path)) {
        if (line.startsWith(QChar(12))) {
            pages.append(QStringList());
            line.remove(0, 1);
        }
        pages.last() << line;
    }
    return pages;
}

constexpr int Heading = 6; // a page's three heading lines, a blank, the file's title, a blank

// The lines of the file's pages under their headings.
QStringList bodyOf(const ResultFile& file) {
    QStringList lines;
    for (const QStringList& page : pagesOf(file))
        lines << page.mid(Heading);
    return lines;
}

// The whole file as one text, its lines joined by blanks, so that a wrapped sentence reads whole.
QString textOf(const ResultFile& file) {
    return bodyOf(file).join(QLatin1Char(' ')).simplified();
}

// Nodes enough for a table of one row each to run onto more than one page.
QList<Node> manyNodes() {
    QList<Node> nodes;
    for (int j = 1; j <= 60; ++j) {
        Node n = HandCase::caesium();
        n.name = QStringLiteral("Xx-%1").arg(j);
        nodes << n;
    }
    return nodes;
}

TEST(ReportsTest, TheGeneralFileNamesTheIndividualsPlaceBySectorAndMetres) {
    HandCase hand({HandCase::caesium()});
    const struct {
        int sector, distance;
        const char* text;
    } cases[] = {
        {3, 2, "The individual: sector NW, 1500 m (distance 2) "},
        {16, 1, "The individual: sector NNE, 500 m (distance 1) "},
        {0, 0, "The individual: at the place of highest dose, which the run finds "},
        {17, 1,
         "The individual: sector 17, distance 1, outside the grid: the run takes the cell "
         "of highest dose "},
        {3, 3,
         "The individual: sector 3, distance 3, outside the grid: the run takes the cell of "
         "highest dose "},
    };
    for (const auto& c : cases) {
        hand.p.input.locationSector = c.sector;
        hand.p.input.locationDistance = c.distance;
        EXPECT_TRUE(textOf(generalReport(hand.p)).contains(QLatin1String(c.text))) << c.text;
    }
    hand.p.input.locationSector = 3;
    hand.p.input.locationDistance = 2;
    const Exposure e = hand.run();
    EXPECT_EQ(ReportedDoses(hand.p, e).placeText(), "sector NW, 1500 m (distance 2)");
}

// The general data file and the synopsis end with the same warnings, among them that the
// dataset's F_m of tritium is not used; the general data file marks tritium's F_m and F_f as not
// used, gives the method of tritium's and carbon-14's milk and meat with its values and source,
// that a litre of milk counts as a kilogram, and says in its scope how tritium and carbon-14 in
// any form are taken.
TEST(ReportsTest, TritiumsTransferFactorIsWarnedOfAndItsMethodPrinted) {
    Node tritium = HandCase::caesium();
    tritium.name = "H-3";
    tritium.depositionVelocity = 0;
    tritium.milkFactor = 0.01;
    tritium.meatFactor = 0;
    HandCase hand({tritium});
    const ResultFile general = generalReport(hand.p);
    const QString text = textOf(general);
    for (const char* expected :
         {"The dataset's milk and meat transfer factors of these nuclides are not used: their milk "
          "and meat follow the specific activity of the animals' feed: H-3 (F_m 0.01 d/L).",
          "Tritium in milk and meat: HTO concentration ratio 0.87 (cow's milk), 0.66 (beef), "
          "Bq/kg fresh per Bq/L of the pasture's water, which holds 1000 x 0.5 x chi / H Bq/L "
          "(IAEA TECDOC-1616 (2009))",
          "Carbon-14 in milk and meat: carbon 65 g/kg fresh (cow's milk), 200 g/kg fresh (beef), "
          "at the specific activity of the air's carbon, chi / 0.16 Bq/g (IAEA TECDOC-1616 "
          "(2009))",
          "Tritium in any form (HT as well) is taken as tritiated water and carbon-14 in any form "
          "as carbon dioxide, which errs high; organically bound tritium is not followed "
          "separately.",
          "milk 250 L/y (a litre taken as a kilogram)"})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected;
    // The table of the dataset's values marks the F_m and F_f it does not use.
    const QStringList body = bodyOf(general);
    const auto table = std::find_if(body.begin(), body.end(), [](const QString& line) {
        return line.startsWith("INGESTION AND FOOD-CHAIN VALUES");
    });
    const auto row = std::find_if(table, body.end(),
                                  [](const QString& line) { return line.startsWith("  H-3 "); });
    ASSERT_NE(row, body.end());
    EXPECT_TRUE(row->endsWith("  not used    not used")) << row->toStdString();

    const auto warnings = [](const ResultFile& file) {
        const QStringList lines = bodyOf(file);
        return lines.mid(lines.lastIndexOf("WARNINGS"));
    };
    const QStringList fromGeneral = warnings(general);
    ASSERT_GE(fromGeneral.size(), 2);
    EXPECT_TRUE(fromGeneral[1].startsWith("  - The dataset's milk and meat transfer factors"));
    EXPECT_EQ(warnings(synopsisReport(hand.p, hand.run())), fromGeneral);
}

// Radon-222 with nothing in the air has no working-level table, one line instead.
TEST(ReportsTest, RadonWithoutAirGetsALineNotATable) {
    Node radon = HandCase::caesium();
    radon.name = "Rn-222";
    radon.depositionVelocity = 0;
    for (double release : {0.0, 1.0}) {
        radon.release[0] = radon.listedRelease[0] = release;
        const HandCase hand({radon});
        const QString text = textOf(summaryReport(hand.p, hand.run()));
        const bool none = text.contains(
            "RADON-222 (Rn-222): none is released or formed in the air in this run, so it has no "
            "working level and no dose.");
        EXPECT_EQ(none, release == 0) << release;
        EXPECT_EQ(text.contains("Working level of Rn-222 (WL)"), release > 0) << release;
    }
}

// The .FAC per-curie table and the .CON food table: every page they run onto begins, under the
// page's heading, with the table's title and column heads.
TEST(ReportsTest, TablesRunningOntoANewPageRepeatTheirHeads) {
    const HandCase hand(manyNodes());
    const Exposure e = hand.run();
    const QString perCurie = "DOSE AND RISK PER CURIE RELEASED, AT THE PLACE (Sv/y per Ci/y)";
    const QString foods = "FOOD CONCENTRATIONS";
    const struct {
        const char* file;
        QList<QStringList> pages;
        QString title;
        QStringList heads;
    } cases[] = {
        {".FAC",
         pagesOf(factorsReport(hand.p, e)),
         perCurie,
         {perCurie + " (continued)", pathwayHeads("Nuclide")}},
        {".CON",
         pagesOf(concentrationReport(hand.p, e)),
         foods,
         {foods + " (continued)",
          "           ----------- at the place ------------ ------------ area mean -------------",
          columnHeads("Node",
                      {"Crops", "Pasture", "Milk", "Meat", "Crops", "Pasture", "Milk", "Meat"})}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.file);
        // From the page after the table's title to the page of its last row, Xx-60's last.
        qsizetype first = -1, last = -1;
        for (qsizetype page = 0; page < c.pages.size(); ++page) {
            if (first < 0 && c.pages[page].contains(c.title)) first = page;
            for (const QString& line : c.pages[page])
                if (line.startsWith("  Xx-60 ")) last = page;
        }
        ASSERT_GE(first, 0);
        ASSERT_GT(last, first); // it runs onto a new page
        for (qsizetype page = first + 1; page <= last; ++page)
            EXPECT_EQ(c.pages[page].mid(Heading, c.heads.size()), c.heads) << page;
    }
}

} // namespace
