#include "popwind/Catalogues.h"
#include "datasets/DatasetNames.h"
#include "support/DatabaseFixture.h"
#include "support/ErrorNumber.h"

#include "frame/Global.h"

#include <algorithm>

using namespace Catalogues;

namespace {

class CataloguesTest : public DatabaseFixture {};

TEST_F(CataloguesTest, NamesAreFoundWithoutCaseAndTakenOnlyExactly) {
    Recordset& rs = de->rsPOPs;
    reopenFresh(rs); // not open yet: the close is passed over
    ASSERT_TRUE(rs.isOpen());
    addRow(rs, {{"FILENAME", "SITE1"}, {"DESCRIPTIO", "First site"}});
    addRow(rs, {{"FILENAME", "O'Brien"}});

    rs.moveLast();
    EXPECT_TRUE(findName(rs, "FILENAME", "site1"));
    EXPECT_EQ(rs.value("DESCRIPTIO"), "First site");
    EXPECT_FALSE(isExactName(rs, "FILENAME", "site1"));
    EXPECT_TRUE(isExactName(rs, "FILENAME", "SITE1"));
    EXPECT_TRUE(findName(rs, "FILENAME", "o'brien")); // an apostrophe is data
    EXPECT_FALSE(findName(rs, "FILENAME", "SITE2"));
    EXPECT_TRUE(rs.eof());

    // What another recordset stored is seen after a fresh reopen.
    DE other(DataDir);
    other.POPs();
    addRow(other.rsPOPs, {{"FILENAME", "SITE2"}});
    EXPECT_FALSE(findName(rs, "FILENAME", "SITE2"));
    reopenFresh(rs);
    EXPECT_TRUE(findName(rs, "FILENAME", "site2"));

    // An empty catalogue finds nothing.
    Recordset& wind = de->rsWND;
    reopenFresh(wind);
    while (wind.recordCount() > 0) {
        wind.moveFirst();
        wind.deleteCurrent();
    }
    EXPECT_FALSE(findName(wind, "FILENAME", "RURALWND"));
}

TEST(CatalogueNameTest, NamesThatMayBecomeFileNames) {
    const struct {
        const char* name;
        bool popWind;
        bool prefix;
    } cases[] = {{"SITE1", true, true},      {"a_b-c", true, false},      {"ABCDEFGH", true, true},
                 {"ABCDEFGHI", true, false}, {"", false, false},          {"a b", false, false},
                 {"a.b", false, false},      {"../x", false, false},      {"a/b", false, false},
                 {"x*", false, false},       {"O'Brien", false, false},   {"SITE1\n", false, false},
                 {"Zürich", false, false},   {"under_score", true, false}};
    for (const auto& c : cases) {
        EXPECT_EQ(isPopWindName(QString::fromUtf8(c.name)), c.popWind) << c.name;
        EXPECT_EQ(isDatasetPrefix(QString::fromUtf8(c.name)), c.prefix) << c.name;
    }
}

TEST_F(CataloguesTest, RefusedNamesAreSaidAndNeverMadeIntoPaths) {
    EXPECT_TRUE(acceptPopWindName("SITE1"));
    EXPECT_TRUE(acceptDatasetPrefix("SAMPLE"));
    EXPECT_TRUE(prompter.messages().empty());
    EXPECT_FALSE(acceptPopWindName("../SITE1"));
    EXPECT_FALSE(acceptDatasetPrefix("TOO_LONG_1"));
    const auto shown = prompter.of(ScriptedPrompter::Kind::Message);
    ASSERT_EQ(shown.size(), 2u);
    EXPECT_EQ(shown[0].text, "Illegal File Name.");
    EXPECT_EQ(shown[0].title, "Error");
    EXPECT_EQ(shown[0].icon, MsgIcon::Exclamation);

    EXPECT_EQ(workingFilePath(FileKind::Population, "SITE1"), PopFilesDir + "SITE1.POP");
    EXPECT_EQ(workingFilePath(FileKind::Wind, "w-1"), WndFilesDir + "w-1.WND");
    EXPECT_EQ(libraryFilePath(FileKind::Population, "SITE1"), PopLibDir + "SITE1.POP");
    EXPECT_EQ(libraryFilePath(FileKind::Wind, "KABC"), WindLibDir + "KABC.WND");
    EXPECT_EQ(errorNumberOf([] { workingFilePath(FileKind::Wind, "../../Data/Data"); }),
              ErrNo::BadFileName);

    EXPECT_TRUE(liesInFolder(PopFilesDir + "SITE1.POP", PopFilesDir));
    EXPECT_TRUE(liesInFolder(PopLibDir + "../PopFiles/X.POP", PopFilesDir));
    EXPECT_FALSE(liesInFolder(PopFilesDir + "../Data/Data.db", PopFilesDir));
    EXPECT_FALSE(liesInFolder(PopFilesDir + "sub/X.POP", PopFilesDir));
    EXPECT_FALSE(liesInFolder(PopFilesDir, PopFilesDir));
}

// Each ordered view holds every row and field of its table in the order of its key, and rows
// are added and deleted through it.
TEST_F(CataloguesTest, LibraryViewsHoldTheirWholeTableInOrder) {
    const struct {
        const char* view;
        const char* table;
        const char* key;
    } views[] = {
        {"PLIST_ByFilename", "PLIST", "FILENAME"}, {"PLIST_ByLocation", "PLIST", "LOCATION"},
        {"PLIST_ByState", "PLIST", "STATE"},       {"SLIST_byStation", "SLIST", "STATION"},
        {"SLIST_ByName", "SLIST", "STATION_NA"},   {"SLIST_byState", "SLIST", "STATE"}};
    for (const auto& v : views) {
        SCOPED_TRACE(v.view);
        Recordset& view = de->recordset(v.view);
        reopenFresh(view);
        for (const char* value : {"mm", "ZZ", "aa"})
            addRow(view, {{v.key, value}});
        Recordset& table = de->recordset(v.table);
        reopenFresh(table);
        reopenFresh(view);
        EXPECT_EQ(view.fieldNames(), table.fieldNames());
        EXPECT_EQ(view.recordCount(), table.recordCount());
        QStringList keys;
        for (view.moveFirst(); !view.eof(); view.moveNext())
            keys << view.value(v.key).toString();
        EXPECT_TRUE(std::is_sorted(keys.begin(), keys.end(),
                                   [](const QString& a, const QString& b) {
                                       return a.compare(b, Qt::CaseInsensitive) < 0;
                                   }))
            << keys.join(",").toStdString();

        ASSERT_TRUE(findName(view, v.key, "zz"));
        view.deleteCurrent();
        reopenFresh(table);
        EXPECT_FALSE(findName(table, v.key, "ZZ"));
    }
}

} // namespace
