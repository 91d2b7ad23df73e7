// What the result files write of a hand-made case (HandCase): places named by sector and metres,
// the warnings, radon-222's working level, tables that keep their column heads on every page
// they run onto and headings that never end a page.
#include "models/Reports.h"
#include "models/HandCase.h"
#include "models/ReportedDoses.h"
#include "models/ResultPages.h"

#include <QRegularExpression>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>

using namespace models;

namespace {

// The lines of the file's pages under their headings.
QStringList bodyOf(const ResultFile& file) {
    QStringList lines;
    for (const QStringList& page : pagesOf(file))
        lines << page.mid(PageHeadingLines);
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
// dataset's F_m of tritium is not used; the general data file marks the four transfer factors of
// tritium as replaced by the specific activity, gives the method of tritium's and carbon-14's
// milk and meat with its values and source, that a litre of milk counts as a kilogram, and says
// in its scope what each pathway of tritium and carbon-14 takes.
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
          "The foods of tritium and carbon-14 follow the specific activity of tritiated water and "
          "carbon dioxide in the air whatever the form (HT and particulates as well), which errs "
          "high; their inhalation takes the coefficient of the form and type (HT's, not "
          "tritiated water's), their external doses the external table's.",
          "sp. act.: the vegetables, milk and meat of H-3 and C-14 follow the specific activity "
          "of tritiated water and carbon dioxide in the air (see the defaults), whatever the "
          "node's form, in place of B_vs, B_vas, F_m and F_f;",
          "milk 250 L/y (a litre taken as a kilogram)"})
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected;
    // The table of the dataset's values marks the transfer factors the specific activity replaces.
    const QStringList body = bodyOf(general);
    const auto table = std::find_if(body.begin(), body.end(), [](const QString& line) {
        return line.startsWith("INGESTION AND FOOD-CHAIN VALUES");
    });
    const auto row = std::find_if(table, body.end(),
                                  [](const QString& line) { return line.startsWith("  H-3 "); });
    ASSERT_NE(row, body.end());
    EXPECT_TRUE(row->simplified().endsWith("1.300E-08 sp. act. sp. act. sp. act. sp. act."))
        << row->toStdString();

    const auto warnings = [](const ResultFile& file) {
        const QStringList lines = bodyOf(file);
        return lines.mid(lines.lastIndexOf("WARNINGS"));
    };
    const QStringList fromGeneral = warnings(general);
    ASSERT_GE(fromGeneral.size(), 2);
    EXPECT_TRUE(fromGeneral[1].startsWith("  - The dataset's milk and meat transfer factors"));
    EXPECT_EQ(warnings(synopsisReport(hand.p, hand.run())), fromGeneral);
}

// Two nuclide blocks of one nuclide are two nodes of one name: the factors file's rows of each
// say, on a line under them, what tells them apart; a node whose name is its own has none.
TEST(ReportsTest, TheFactorsFileTellsTwoBlocksOfOneNuclideApart) {
    Node particulate = HandCase::caesium();
    particulate.name = "I-131";
    particulate.type = "F";
    particulate.size = "1.0";
    particulate.chemicalForm = "Particulate";
    Node elemental = particulate;
    elemental.type = "V";
    elemental.size = "0.0";
    elemental.chemicalForm = "Elemental";
    const HandCase hand({particulate, HandCase::caesium(), elemental});
    const QStringList body = bodyOf(factorsReport(hand.p, hand.run()));
    // Each row of the two tables, with the line under it where that tells the node apart.
    QStringList rows;
    for (qsizetype k = 0; k + 1 < body.size(); ++k)
        if (body[k].startsWith("  I-131 ") || body[k].startsWith("  Cs-137 "))
            rows << body[k].left(10).trimmed() +
                        (body[k + 1].startsWith("    (") ? body[k + 1] : QString());
    const QStringList table{"I-131    (type F, size 1, Particulate)", "Cs-137",
                            "I-131    (type V, size 0, Elemental)"};
    EXPECT_EQ(rows, table + table);
}

// Where nodes share a name (two blocks of one nuclide, a nuclide listed beside a member of its
// name), every place that names one of them says what tells them apart, its type, size and
// chemical form: beside the name, or on a line under a table's row; a name of its own stays bare.
TEST(ReportsTest, NodesOfOneNameAreToldApartWhereverTheyAreNamed) {
    const auto node = [](const char* name, const char* type, const char* size, const char* form,
                         double halfLifeDays) {
        Node n = HandCase::caesium();
        n.name = name, n.type = type, n.size = size, n.chemicalForm = form;
        n.decayConstant = std::log(2) / (halfLifeDays * SecondsPerDay);
        return n;
    };
    Node iodineF = node("I-131", "F", "1.0", "Particulate", 8.02);
    Node iodineV = node("I-131", "V", "0.0", "Elemental", 8.02);
    iodineF.coefficients.inhalation = iodineV.coefficients.inhalation = 1e-3; // 90 % of the dose
    const Node strontium = node("Sr-90", "F", "1.0", "Particulate", 28.79 * DaysPerYear);
    Node yttriumM = node("Y-90", "M", "1.0", "Particulate", 2.67); // Sr-90's member
    yttriumM.parents << NodeParent{2, 1};
    yttriumM.listedRelease[0] = 0, yttriumM.release[0] = 1e-7;
    yttriumM.milkFactor.reset();
    Node yttriumS = node("Y-90", "S", "1.0", "Particulate", 2.67); // listed
    yttriumM.cropFactor.reset(), yttriumS.cropFactor.reset();
    Node xenon = node("Xe-131m", "G", "0.0", "Gas", 11.84); // both iodines' member
    xenon.depositionVelocity = 0;
    xenon.parents << NodeParent{0, 0.0118} << NodeParent{1, 0.0118};
    xenon.listedRelease[0] = 0, xenon.release[0] = 1e-5;
    const HandCase hand({iodineF, iodineV, strontium, yttriumM, yttriumS, xenon});
    const Exposure e = hand.run();
    const ResultFile general = generalReport(hand.p), synopsis = synopsisReport(hand.p, e),
                     summary = summaryReport(hand.p, e), factors = factorsReport(hand.p, e),
                     concentrations = concentrationReport(hand.p, e);
    const QString f = "I-131 (type F, size 1, Particulate)",
                  v = "I-131 (type V, size 0, Elemental)", m = "Y-90 (type M, size 1, Particulate)",
                  s = "Y-90 (type S, size 1, Particulate)";

    const QRegularExpression ninety(
        QStringLiteral("OF THE DOSE %1 [0-9.]+ %, %2 [0-9.]+ % RISK")
            .arg(QRegularExpression::escape(f), QRegularExpression::escape(v)));
    EXPECT_TRUE(textOf(synopsis).contains(ninety)) << textOf(synopsis).toStdString();
    const struct {
        const char* file;
        const ResultFile& result;
        QString text;
    } named[] = {
        {".GEN", general, "parents: " + f + " (1.180E-02), " + v + " (1.180E-02)"},
        {".GEN", general,
         "their deposition on the plants is computed: " + m + " (crops); " + s + " (crops)."},
        {".SYN", synopsis, m + " (crops); " + s + " (crops)."},
        {".GEN", general, "/s: " + f + ", " + v + ", Sr-90, " + m + ", " + s},
        {".SUM", summary, "not in the totals: " + m + ": milk."},
        {".FAC", factors, "no release of its own; in the factors of " + f + ", " + v},
        {".CON", concentrations, "NODE 4 OF 6: " + m + " Y-90 (node 4): air (Bq/m3)"},
        {".CON", concentrations, "Y-90 (node 5): ground (Bq/m2)"},
        {".CON", concentrations, "NODE 3 OF 6: Sr-90 (type F, size 1, Particulate) Sr-90: air"},
    };
    for (const auto& n : named)
        EXPECT_TRUE(textOf(n.result).contains(n.text)) << n.file << ": " << n.text.toStdString();

    // The rows of each table by node, with the line under a row where that tells it apart, up to
    // the blank line that ends the table.
    const auto rowsOf = [](const ResultFile& file, const char* title) {
        const QStringList body = bodyOf(file);
        QStringList rows;
        auto k = std::find_if(body.begin(), body.end(),
                              [&](const QString& line) { return line.startsWith(title); });
        for (++k; k < body.end() && !(k->isEmpty() && !rows.isEmpty()); ++k) {
            const QString name = k->mid(2).section(' ', 0, 0);
            if (!QStringList{"I-131", "Sr-90", "Y-90", "Xe-131m"}.contains(name)) continue;
            const bool apart = k + 1 < body.end() && (k + 1)->startsWith("    (");
            rows << (apart ? name + ' ' + (k + 1)->trimmed() : name);
        }
        return rows;
    };
    const QStringList rows{f, v, "Sr-90", m, s, "Xe-131m"};
    const struct {
        const ResultFile& file;
        const char* title;
    } tables[] = {
        {general, "RELEASES (Ci/y) AFTER THE SHORT DECAY TIME"},
        {general, "THE CHAIN SECTION'S BUILD-UP ACTIVITY (Ci)"},
        {general, "DOSE COEFFICIENTS (adult; program folder tables, else the dataset)"},
        {general, "INGESTION AND FOOD-CHAIN VALUES (the dataset's)"},
        {summary, "DOSE BY NUCLIDE AND PATHWAY AT THE PLACE (Sv/y)"},
        {concentrations, "FOOD CONCENTRATIONS"},
    };
    for (const auto& t : tables)
        EXPECT_EQ(rowsOf(t.file, t.title).join('|').toStdString(), rows.join('|').toStdString())
            << t.title;
}

// Radon-222's dose by its working level holds the inhalation of At-218, the short-lived progeny
// of Po-218's small branch, where radon forms it: no inhalation coefficient is wanted for it.
TEST(ReportsTest, RadonsWorkingLevelHoldsAstatine218sInhalation) {
    const auto member = [](const char* name, double perSecond, int parent, double fraction) {
        Node n = HandCase::caesium();
        n.name = name;
        n.decayConstant = perSecond;
        n.parents << NodeParent{parent, fraction};
        n.listedRelease[0] = 0, n.release[0] = 1e-3;
        n.coefficients.inhalation.reset();
        return n;
    };
    Node radon = HandCase::caesium();
    radon.name = "Rn-222";
    radon.depositionVelocity = 0;
    radon.decayConstant = 2.098e-6;
    const HandCase hand(
        {radon, member("Po-218", 3.727e-3, 0, 1), member("At-218", 4.622e-1, 1, 2e-4)});
    const Exposure e = hand.run();
    EXPECT_TRUE(e.nodes[2].inhalationInRadon);
    const QString summary = textOf(summaryReport(hand.p, e));
    EXPECT_TRUE(summary.contains("At-218 in Rn-222")) << summary.toStdString();
    EXPECT_TRUE(summary.contains("Every pathway of every node was computed."));
}

// Radon-220 has no working-level rule: Po-216, which lives below a second, has no inhalation
// coefficient and needs none, its inhalation dose a computed 0 that the general data file and
// the summary explain, not a pathway not computed.
TEST(ReportsTest, ThoronsProgenyBelowASecondTakeNoInhalationDose) {
    Node radium = HandCase::caesium(), thoron = HandCase::caesium(), polonium = HandCase::caesium();
    radium.name = "Ra-224";
    radium.decayConstant = 2.192e-6;
    thoron.name = "Rn-220";
    thoron.decayConstant = 1.247e-2;
    thoron.depositionVelocity = 0;
    polonium.name = "Po-216";
    polonium.decayConstant = 4.78;
    polonium.coefficients.inhalation.reset();
    for (Node* member : {&thoron, &polonium}) {
        member->listedRelease[0] = 0, member->release[0] = 1e-3;
        member->parents << NodeParent{member == &thoron ? 0 : 1, 1};
    }
    const HandCase hand({radium, thoron, polonium});
    const Exposure e = hand.run();
    ASSERT_TRUE(e.nodes[2].dose[size_t(Pathway::Inhalation)]);
    EXPECT_EQ(e.nodes[2].dose[size_t(Pathway::Inhalation)]->at(3, 1), 0);
    const QString summary = textOf(summaryReport(hand.p, e));
    EXPECT_TRUE(summary.contains("Inhaled Po-216: 0, as it lives below a second (see the general "
                                 "data)."))
        << summary.toStdString();
    EXPECT_TRUE(summary.contains("Every pathway of every node was computed."));
    const QString general = textOf(generalReport(hand.p));
    EXPECT_TRUE(general.contains("Radon-220 (thoron) has no equilibrium-equivalent rule here"))
        << general.toStdString();
}

// The synopsis, where the total is read, says that the ingestion dose errs high for tritium not
// in the form of tritiated water and carbon-14 not as carbon dioxide, whose foods the specific
// activity models take as tritiated water's and carbon dioxide's; of the forms the models fit
// it says nothing.
TEST(ReportsTest, TheSynopsisSaysWhereTheFoodsOfTritiumAndCarbon14ErrHigh) {
    const auto node = [](const char* name, const char* type, const char* form) {
        Node n = HandCase::caesium();
        n.name = name, n.type = type, n.chemicalForm = form;
        return n;
    };
    const struct {
        QList<Node> nodes;
        QString note;
    } cases[] = {
        {{node("H-3", "G", "HT")},
         "The ingestion dose errs high for H-3 (HT): its foods are taken as those of tritiated "
         "water in the air."},
        {{node("H-3", "G", "HT"), node("C-14", "F", "Particulate")},
         "The ingestion dose errs high for H-3 (HT), C-14 (Particulate): their foods are taken as "
         "those of tritiated water and carbon dioxide in the air."},
        {{node("H-3", "V", "HTO"), node("C-14", "V", "CO2")}, {}},
    };
    for (const auto& c : cases) {
        const HandCase hand(c.nodes);
        const QString text = textOf(synopsisReport(hand.p, hand.run()));
        if (c.note.isEmpty())
            EXPECT_FALSE(text.contains("errs high")) << text.toStdString();
        else
            EXPECT_TRUE(text.contains(c.note)) << text.toStdString();
    }
}

// Radon-222 with nothing in the air has no working-level table, one line instead; with some,
// the synopsis says, under the dose by pathway, that its dose holds its progeny's inhalation.
TEST(ReportsTest, RadonWithoutAirGetsALineNotATable) {
    Node radon = HandCase::caesium();
    radon.name = "Rn-222";
    radon.depositionVelocity = 0;
    for (double release : {0.0, 1.0}) {
        radon.release[0] = radon.listedRelease[0] = release;
        const HandCase hand({radon});
        const Exposure e = hand.run();
        EXPECT_EQ(bodyOf(synopsisReport(hand.p, e))
                      .contains("  Radon-222's dose by its working level holds its short-lived "
                                "progeny's inhalation."),
                  release > 0)
            << release;
        const QString text = textOf(summaryReport(hand.p, e));
        const bool none = text.contains(
            "RADON-222 (Rn-222): none is released or formed in the air in this run, so it has no "
            "working level and no dose.");
        EXPECT_EQ(none, release == 0) << release;
        EXPECT_EQ(text.contains("Working level of Rn-222 (WL)"), release > 0) << release;
    }
}

// Every table of rows that runs onto a new page begins each page it runs onto, under the page's
// heading, with its title marked "(continued)" and the column heads of its first page.
TEST(ReportsTest, TablesRunningOntoANewPageRepeatTheirHeads) {
    const HandCase hand(manyNodes());
    const Exposure e = hand.run();
    const QList<QStringList> general = pagesOf(generalReport(hand.p)),
                             summary = pagesOf(summaryReport(hand.p, e)),
                             factors = pagesOf(factorsReport(hand.p, e)),
                             concentrations = pagesOf(concentrationReport(hand.p, e));
    const struct {
        const QList<QStringList>& pages;
        QString title;
        int heads; // the lines of column heads above the first row
    } cases[] = {
        {general, "NODES (60, from the chain section)", 1},
        {general, "RELEASES (Ci/y) AFTER THE SHORT DECAY TIME", 1},
        {general, "DOSE COEFFICIENTS (adult; program folder tables, else the dataset)", 2},
        {general, "INGESTION AND FOOD-CHAIN VALUES (the dataset's)", 1},
        {summary, "DOSE BY NUCLIDE AND PATHWAY AT THE PLACE (Sv/y)", 1},
        {factors, "COEFFICIENTS AND TRANSFER FACTORS USED", 1},
        {factors, "DOSE AND RISK PER CURIE RELEASED, AT THE PLACE (Sv/y per Ci/y)", 1},
        {concentrations, "FOOD CONCENTRATIONS", 2},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.title.toStdString());
        // The page of the title, the heads above Xx-1's row and the page of Xx-60's row.
        qsizetype first = -1, last = -1;
        QStringList heads;
        for (qsizetype page = 0; page < c.pages.size() && last < 0; ++page) {
            const QStringList& lines = c.pages[page];
            for (qsizetype k = 0; k < lines.size() && last < 0; ++k) {
                if (first < 0 && lines[k] == c.title) first = page;
                if (first < 0) continue;
                if (heads.isEmpty() && lines[k].startsWith("  Xx-1 "))
                    heads = lines.mid(k - c.heads, c.heads);
                if (lines[k].startsWith("  Xx-60 ")) last = page;
            }
        }
        ASSERT_GE(first, 0);
        ASSERT_GT(last, first); // it runs onto a new page
        for (qsizetype page = first + 1; page <= last; ++page)
            EXPECT_EQ(c.pages[page].mid(PageHeadingLines, 1 + c.heads),
                      QStringList{c.title + " (continued)"} + heads)
                << page;
    }
}

// The warnings, the last section of the general data file and of the synopsis, run onto a new
// page as a table's rows do: every page after their first begins with "WARNINGS (continued)".
TEST(ReportsTest, WarningsRunningOntoANewPageSayTheyContinue) {
    HandCase hand({HandCase::caesium()});
    for (int k = 1; k <= 60; ++k)
        hand.p.warnings << QStringLiteral("Warning %1.").arg(k);
    const Exposure e = hand.run();
    for (const QList<QStringList>& pages :
         {pagesOf(generalReport(hand.p)), pagesOf(synopsisReport(hand.p, e))}) {
        qsizetype first = -1;
        for (qsizetype page = 0; page < pages.size() && first < 0; ++page)
            if (pages[page].contains("WARNINGS")) first = page;
        ASSERT_GE(first, 0);
        ASSERT_GT(pages.size(), first + 1); // they run onto a new page
        for (qsizetype page = first + 1; page < pages.size(); ++page)
            EXPECT_EQ(pages[page].value(PageHeadingLines), "WARNINGS (continued)") << page;
        EXPECT_TRUE(pages.last().contains("  - Warning 60."));
    }
}

// A section heading never ends a page: it goes with the line under it onto the next. These node
// counts put one at a page foot: what was not computed (3), the defaults (6) and the ground's
// build-up (30).
TEST(ReportsTest, AHeadingNeverEndsAPage) {
    // A heading is a line of capitals from the first column; the sector rows hold numbers.
    const QRegularExpression lower("[a-z]"), number("\\dE[+-]");
    for (int count : {3, 6, 30}) {
        QList<Node> nodes = manyNodes().mid(0, count);
        nodes[0].coefficients.inhalation.reset(); // a dose not computed
        const HandCase hand(nodes);
        const Exposure e = hand.run();
        const struct {
            const char* file;
            QList<QStringList> pages;
        } cases[] = {
            {".GEN", pagesOf(generalReport(hand.p))},
            {".SUM", pagesOf(summaryReport(hand.p, e))},
            {".FAC", pagesOf(factorsReport(hand.p, e))},
            {".CON", pagesOf(concentrationReport(hand.p, e))},
        };
        for (const auto& c : cases)
            for (qsizetype page = 0; page + 1 < c.pages.size(); ++page) {
                QStringList lines = c.pages[page];
                while (lines.last().isEmpty())
                    lines.removeLast();
                const QString& foot = lines.last();
                EXPECT_TRUE(foot.startsWith(' ') || foot.contains(lower) || foot.contains(number))
                    << count << " nodes, " << c.file << " page " << page + 1 << " ends with "
                    << foot.toStdString();
            }
    }
}

} // namespace
