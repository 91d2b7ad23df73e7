#include "models/ResultFile.h"
#include "models/ResultPages.h"

#include "runtime/Numbers.h"
#include "runtime/RuntimeError.h"
#include "runtime/Text.h"

#include <QFile>
#include <QTemporaryDir>
#include <gtest/gtest.h>

#include <cmath>
#include <functional>
#include <random>

using namespace models;

namespace {

const ReportHeading Heading{"Site 1", "SITE1", "Works", "Mar  5, 2026  02:07 pm",
                            "Individual run, 2 sources, stacks, momentum plume rise"};

TEST(ResultFileTest, PagesBeginWithAFormFeedAndTheHeadingAndKeepTheirBlocksWhole) {
    ResultFile f(Heading, QStringLiteral("CHI/Q TABLES"));
    SectorDistanceValues table{QStringLiteral("chi/Q (s/m3)"), {}, {}};
    for (int d = 1; d <= 20; ++d)
        table.distances << 100.0 * d;
    for (int s = 0; s < 16; ++s)
        table.values.emplace_back(20, 1.2345e-7 * (s + 1));
    f.sectorDistanceTable(table);
    f.line(QString::fromLatin1("\xb5g/m3")); // a Latin-1 character

    QTemporaryDir dir;
    const QString path = dir.path() + "/SITE1.CHI";
    f.write(path);
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    const QByteArray bytes = file.readAll();
    EXPECT_TRUE(bytes.endsWith("\xb5g/m3\r\n"));
    QList<QByteArray> lines = bytes.split('\n');
    lines.removeLast();
    QList<QList<QByteArray>> pages{{}};
    for (QByteArray& line : lines) {
        ASSERT_TRUE(line.endsWith('\r'));
        line.chop(1);
        EXPECT_LE(line.size() - (line.startsWith('\f') ? 1 : 0), ResultFile::Width);
        if (line.startsWith('\f')) pages.append(QList<QByteArray>());
        pages.last() << line;
    }
    // Blocks of 8, 8 and 4 distances, each whole on a page: two on the first, one on the next.
    ASSERT_EQ(pages.size(), 2);
    for (int p = 0; p < 2; ++p) {
        SCOPED_TRACE(p);
        EXPECT_LE(pages[p].size(), ResultFile::PageLines);
        EXPECT_EQ(pages[p][0], QByteArray(p ? "\f" : "") +
                                   "TORIX-PC Version 3.0                                  Run "
                                   "Mar  5, 2026  02:07 pm");
        EXPECT_EQ(pages[p][1], "Dataset Site 1 (SITE1)   Facility Works");
        EXPECT_EQ(pages[p][4], "CHI/Q TABLES");
    }
    const QByteArray north = "N      1.235E-07 1.235E-07 1.235E-07 1.235E-07";
    const QByteArray eight = north + " 1.235E-07 1.235E-07 1.235E-07 1.235E-07";
    EXPECT_EQ(pages[0].mid(6, 4),
              QList<QByteArray>({"chi/Q (s/m3), distances 1 to 8", "Sector  Distance (m)",
                                 "             100       200       300       "
                                 "400       500       600       700       800",
                                 eight}));
    EXPECT_EQ(pages[0][26], "chi/Q (s/m3), distances 9 to 16");
    EXPECT_EQ(pages[0][29], eight);
    EXPECT_EQ(pages[0][44], "NNE    1.975E-06 1.975E-06 1.975E-06 1.975E-06 1.975E-06 1.975E-06 "
                            "1.975E-06 1.975E-06");
    EXPECT_EQ(pages[1].mid(6, 4),
              QList<QByteArray>({"chi/Q (s/m3), distances 17 to 20", "Sector  Distance (m)",
                                 "            1700      1800      1900      2000", north}));
}

// The lines under each page's heading.
QList<QStringList> bodiesOf(const ResultFile& f) {
    QList<QStringList> bodies;
    for (const QStringList& page : pagesOf(f))
        bodies << page.mid(PageHeadingLines);
    return bodies;
}

constexpr int BodyLines = ResultFile::PageLines - PageHeadingLines;

// The pages' lines as one text that reads in a failure, the pages parted by a rule.
std::string textOf(const QList<QStringList>& pages) {
    QStringList texts;
    for (const QStringList& page : pages)
        texts << page.join(QLatin1Char('\n'));
    return texts.join(QStringLiteral("\n----\n")).toStdString();
}

// A heading goes with the first line written under it, blanks apart, onto the next page when that
// line begins it, and a heading right above it goes along; where both fit, nothing moves.
TEST(ResultFileTest, AHeadingNeverEndsAPage) {
    using Write = std::function<void(ResultFile&)>;
    const ResultFile::TableHead head{"TABLE", {}, {"  Node   Value"}};
    const struct {
        const char* what;
        int free; // lines left on the first page
        Write write;
        QList<QStringList> after; // the pages from the first's free lines on
    } cases[] = {
        {"the line under it fits",
         2,
         [](ResultFile& f) {
             f.heading({"NOT COMPUTED"});
             f.line("  Every pathway");
         },
         {{"NOT COMPUTED", "  Every pathway"}}},
        {"no room for a line under it",
         1,
         [](ResultFile& f) {
             f.heading({"NOT COMPUTED"});
             f.line("  Every pathway");
         },
         {{}, {"NOT COMPUTED", "  Every pathway"}}},
        {"the block under it does not fit",
         3,
         [](ResultFile& f) {
             f.heading({"DEFAULTS"});
             f.keepTogether({"  one", "  two", "  three"});
         },
         {{}, {"DEFAULTS", "  one", "  two", "  three"}}},
        {"a blank and the line under it fill the page",
         2,
         [](ResultFile& f) {
             f.heading({"GROUND"});
             f.line();
             f.line("  Build-up time");
         },
         {{}, {"GROUND", "", "  Build-up time"}}},
        {"a heading above a table whose first row does not fit",
         4,
         [&](ResultFile& f) {
             f.heading({"SECTION"});
             f.table(head, {{"  Xx-1   first", "         more"}});
         },
         {{}, {"SECTION", "TABLE", "  Node   Value", "  Xx-1   first", "         more"}}},
        {"a table that fits",
         4,
         [&](ResultFile& f) {
             f.table(head, {{"  Xx-1   1"}, {"  Xx-2   2"}});
         },
         {{"TABLE", "  Node   Value", "  Xx-1   1", "  Xx-2   2"}}},
        {"a block longer than a page stays under its heading",
         BodyLines,
         [](ResultFile& f) {
             f.heading({"LONG"});
             f.keepTogether(QStringList(BodyLines, "  row"));
         },
         {QStringList{"LONG"} + QStringList(BodyLines - 1, "  row"), {"  row"}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        ResultFile f(Heading, QStringLiteral("SUMMARY"));
        for (int k = 0; k < BodyLines - c.free; ++k)
            f.line(QStringLiteral("filler %1").arg(k + 1));
        c.write(f);
        QList<QStringList> after = bodiesOf(f);
        after[0] = after[0].mid(BodyLines - c.free);
        EXPECT_EQ(textOf(after), textOf(c.after));
    }
}

// A table's rows run on from page to page, each page beginning with the title marked
// "(continued)" and the column heads; the notes under the title stay on its first page, and
// what follows the table runs on without them.
TEST(ResultFileTest, ALongTableRepeatsItsTitleAndHeadsOnEachPage) {
    ResultFile f(Heading, QStringLiteral("TABLES"));
    QList<QStringList> rows;
    for (int r = 1; r <= 100; ++r)
        rows << QStringList{QStringLiteral("  row %1").arg(r)};
    f.table({"DOSE BY NUCLIDE", {"  in Sv/y"}, {"  Node  Inhaled", "        (Sv/y)"}}, rows);
    for (int k = 1; k <= BodyLines; ++k)
        f.line(QStringLiteral("after %1").arg(k));

    const auto numbered = [](const char* text, int from, int to) {
        QStringList lines;
        for (int k = from; k <= to; ++k)
            lines << QStringLiteral("%1 %2").arg(QLatin1String(text)).arg(k);
        return lines;
    };
    const QStringList heads{"  Node  Inhaled", "        (Sv/y)"};
    const QStringList continued = QStringList{"DOSE BY NUCLIDE (continued)"} + heads;
    static_assert(BodyLines == 48);
    EXPECT_EQ(
        textOf(bodiesOf(f)),
        textOf({QStringList{"DOSE BY NUCLIDE", "  in Sv/y"} + heads + numbered("  row", 1, 44),
                continued + numbered("  row", 45, 89),
                continued + numbered("  row", 90, 100) + numbered("after", 1, 34),
                numbered("after", 35, 48)}));
}

TEST(ResultFileTest, LinesLongerThanTheWidthAreRefused) {
    ResultFile f(Heading, QStringLiteral("GENERAL DATA"));
    EXPECT_THROW(f.line(QString(91, QLatin1Char('x'))), std::exception);
    EXPECT_NO_THROW(f.line(QString(90, QLatin1Char('x'))));
}

TEST(ResultFileTest, TextIsWrappedAtBlanks) {
    const struct {
        QString text;
        int width, indent;
        QStringList expected;
    } cases[] = {
        {"one two three four", 9, 2, {"one two", "  three", "  four"}},
        {"  - indented item wraps", 12, 4, {"  - indented", "    item", "    wraps"}},
        {"abcdefghij", 4, 0, {"abcd", "efgh", "ij"}},
        {"", 10, 0, {""}},
    };
    for (const auto& c : cases)
        EXPECT_EQ(wrapped(c.text, c.width, c.indent), c.expected) << c.text.toStdString();
}

// The result files' numbers are formatted without the runtime's pattern parser; they must read
// as Format(value, "0.000E+00") does, rounding half up on 15 significant digits, over values of
// every size, the halves and the carries (9.9995E-03) included.
TEST(ResultFileTest, NumbersReadAsTheRuntimeFormatsThem) {
    std::mt19937_64 random(20260305);
    std::uniform_real_distribution<double> mantissa(1, 10);
    std::uniform_int_distribution<int> power(-99, 99);
    QList<double> values{0,      1,         -1,      9.9995e-3,   9.99949999e-3,
                         1.2345, 1.0005e10, 2.5e-99, -7.7765e-12, 9.9999999999e99};
    for (int i = 0; i < 200000; ++i) {
        // Four and five digits hit the halves, the rest any double.
        const double m = mantissa(random);
        const double rounded = i % 3 == 0 ? std::round(m * 1e4) / 1e4 : m;
        values << (i % 7 == 0 ? -1 : 1) * rounded * std::pow(10.0, power(random));
    }
    for (double v : values) {
        // A number that would fill its 10 columns (a minus sign, a three-digit exponent) keeps a
        // blank before it with one decimal fewer.
        QString expected = rt::Format(v, "0.000E+00");
        if (expected.size() >= 10) expected = rt::Format(v, "0.00E+00");
        ASSERT_EQ(sci(v), rt::padLeft(expected, 10)) << v;
    }
    EXPECT_EQ(sci(9.9996e99), " 1.00E+100"); // rounded it carries into three digits
}

// Powers of ten and halves take the exact decimal expansion, whose exponent must be read from its
// own digits alone: the stack below is first filled with digits, as a caller's text may leave it.
[[gnu::noinline]] static void leaveDigitsOnTheStack() {
    volatile char digits[4096];
    for (volatile char& c : digits)
        c = '7';
}

TEST(ResultFileTest, AnExponentIsReadFromItsOwnDigitsAlone) {
    const struct {
        double value;
        const char* shown;
    } cases[] = {{1e-5, " 1.000E-05"}, {1e5, " 1.000E+05"},    {1e-99, " 1.000E-99"},
                 {1e99, " 1.000E+99"}, {2.0005, " 2.001E+00"}, {-1e-12, " -1.00E-12"}};
    for (const auto& c : cases) {
        leaveDigitsOnTheStack();
        EXPECT_EQ(sci(c.value).toStdString(), c.shown) << c.value;
    }
}

// Below 1E-99 a number is printed as 0: its three-digit exponent would break the column.
TEST(ResultFileTest, NumbersBelowTheColumnsReachPrintAsZero) {
    const struct {
        double value;
        const char* shown;
    } cases[] = {{6.25e-182, " 0.000E+00"},
                 {-6.25e-182, " 0.000E+00"},
                 {9.996e-100, " 0.000E+00"},
                 {1e-99, " 1.000E-99"},
                 {-1e-99, " -1.00E-99"}};
    for (const auto& c : cases)
        EXPECT_EQ(sci(c.value), c.shown) << c.value;

    ResultFile f(Heading, QStringLiteral("TABLES"));
    f.sectorDistanceTable({QStringLiteral("ground (Bq/m2)"),
                           {500, 1000},
                           std::vector<std::vector<double>>(16, {6.25e-182, 2.5e-3})});
    QTemporaryDir dir;
    f.write(dir.path() + "/T.CON");
    QFile file(dir.path() + "/T.CON");
    ASSERT_TRUE(file.open(QIODevice::ReadOnly));
    EXPECT_TRUE(file.readAll().contains("\r\nN      0.000E+00 2.500E-03\r\n"));
}

// A value that is not finite is not printed: the failure names the table and the cell.
TEST(ResultFileTest, ATableValueTooLargeToPrintNamesItsCell) {
    ResultFile f(Heading, QStringLiteral("TABLES"));
    std::vector<std::vector<double>> values(16, {1.0, 2.0});
    values[2][1] = HUGE_VAL;
    try {
        f.sectorDistanceTable({QStringLiteral("dose (Sv/y)"), {500, 1000}, values});
        ADD_FAILURE() << "printed";
    } catch (const RuntimeError& e) {
        EXPECT_EQ(e.description(), "dose (Sv/y) at sector NW, distance 1000 m is too large to "
                                   "print (not a finite number)");
    }
}

} // namespace
