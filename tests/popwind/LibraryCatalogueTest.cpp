#include "popwind/LibraryCatalogue.h"

#include "frame/Global.h"
#include "popwind/MaintenanceFixture.h"
#include "support/DatabaseFixture.h"
#include "support/ErrorNumber.h"

namespace {

using namespace LibraryCatalogue;
using namespace popwind_test;

const QString CR = "\r";

class LibraryCatalogueTest : public DatabaseFixture {
public:
    Recordset& view(const QString& name) {
        Recordset& rs = de->recordset(name);
        Catalogues::reopenFresh(rs);
        return rs;
    }
    QStringList keys(const QString& table, const QString& field) {
        Recordset& rs = view(table);
        QStringList values;
        for (int r = 0; r < rs.recordCount(); ++r)
            values << rs.valueAt(r, rs.fieldIndex(field)).toString();
        return values;
    }
};

// A name must be given, be a file name and be new in every letter case: two entries differing
// in case alone would share one library file.
TEST_F(LibraryCatalogueTest, NamesMustBeGivenLegalAndNew) {
    const struct {
        const LibraryKind& kind;
        const char* name;
        const char* problem;
    } cases[] = {
        {populationLibrary(), "", "A Filename Must Be Entered"},
        {populationLibrary(), "   ", "A Filename Must Be Entered"},
        {windLibrary(), "", "A Station ID Must Be Entered"},
        {populationLibrary(), "../X", "Illegal File Name."},
        {populationLibrary(), "A B", "Illegal File Name."},
        {windLibrary(), "*", "Illegal File Name."},
        {populationLibrary(), "RURALPOP", "File Already Exists"},
        {populationLibrary(), "ruralpop", "File Already Exists"},
        {windLibrary(), "ruralwnd", "Station Already Exists"},
        {populationLibrary(), " SITE9 ", ""},
        {windLibrary(), "KABQ", ""},
    };
    for (const auto& c : cases)
        EXPECT_EQ(nameProblem(c.kind, c.name, view(c.kind.views[2])), c.problem) << c.name;
}

TEST(LibraryValueTest, WindValuesKeepToTheirDigits) {
    const struct {
        const char* zone;
        const char* lat;
        const char* lon;
        const char* temp;
        QString problem;
    } cases[] = {
        {"0", "123.456", "1234.567", "1234.567", ""},
        {"24", "", "", "", ""},
        {"", "1", "1", "1", ""},
        {"25", "1234.5", "", "", "Time Zone Value Invalid" + CR + "Not valid Time Zone. "},
        {"", "1234.5", "", "",
         "Latitude Value Invalid " + CR + "Too Many Digits Before Decimal Place."},
        {"", "12.3456", "", "", "Latitude Value Invalid " + CR + "Too Many Decimal Places."},
        {"", "1234", "", "",
         "Latitude Value Invalid" + CR + "Too Many Digits(>3 with no Decimal Places) "},
        {"", "", "12345.6", "",
         "Longitude Value Invalid " + CR + "Too Many Digits Before Decimal Place."},
        {"", "", "12345", "",
         "Longitude Value Invalid" + CR + "Too Many Digits(>4 with no Decimal Places) "},
        {"", "", "1.2345", "", "Longitude Value Invalid " + CR + "Too Many Decimal Places."},
        {"", "", "", "12345",
         "Temperature Value Invalid" + CR + "Too Many Digits(>4 with no Decimal Places) "},
        {"", "", "", "12345.1",
         "Temperature Value Invalid " + CR + "Too Many Digits Before Decimal Place."},
    };
    for (const auto& c : cases)
        EXPECT_EQ(windValueProblem(c.zone, c.lat, c.lon, c.temp), c.problem)
            << c.zone << ' ' << c.lat << ' ' << c.lon << ' ' << c.temp;
}

TEST_F(LibraryCatalogueTest, TheChosenFileMustExistAndCarryTheName) {
    put(ProgDir + "abc.pop", "x");
    put(ProgDir + "ABD.POP", "x");
    const QString aborted = "Add Population File Procedure Aborted." + CR;
    EXPECT_EQ(chosenFileProblem(populationLibrary(), "ABC", ProgDir + "abc.pop"), "");
    EXPECT_EQ(chosenFileProblem(populationLibrary(), "ABC", ProgDir + "ABD.POP"),
              aborted + "File Selected Does not Match Filename.");
    EXPECT_EQ(chosenFileProblem(populationLibrary(), "XYZ", ProgDir + "XYZ.POP"),
              aborted + "File Selected Does not Exist.");
    EXPECT_EQ(chosenFileProblem(windLibrary(), "ABC", ProgDir + "*.POP"),
              "Add Station Procedure Aborted." + CR + "File Selected Does not Exist.");
}

// The row is stored only after the copy, and a refused store takes the copy back, putting back
// the file that stood there without an entry.
TEST_F(LibraryCatalogueTest, AddStoresTheRowAfterTheCopyOrNeither) {
    put(ProgDir + "site9.pop", "new population");
    put(PopLibDir + "site9.pop", "left without an entry");
    Recordset& rs = view("PLIST_ByFilename");
    const NewEntry entry{" SITE9", {{"LOCATION", "Hill Top"}, {"COMMENT", "First"}}};
    {
        const AbortingCatalogue aborting;
        EXPECT_NE(
            errorNumberOf([&] { addEntry(populationLibrary(), rs, entry, ProgDir + "site9.pop"); }),
            0);
    }
    EXPECT_EQ(folderListing({"PopLib"}).size(), 2);
    EXPECT_EQ(bytesOf(PopLibDir + "site9.pop"), "left without an entry");
    EXPECT_EQ(keys("PLIST", "FILENAME"), QStringList({"RURALPOP"}));

    FailingSteps failing(2); // the copy, after the old file was set aside
    EXPECT_EQ(errorNumberOf([&] {
                  addEntry(populationLibrary(), rs, entry, ProgDir + "site9.pop", failing);
              }),
              ErrNo::PathFileAccess);
    EXPECT_EQ(bytesOf(PopLibDir + "site9.pop"), "left without an entry");

    addEntry(populationLibrary(), rs, entry, ProgDir + "site9.pop");
    EXPECT_EQ(QDir(PopLibDir).entryList(QDir::Files | QDir::Hidden),
              QStringList({"RURALPOP.POP", "SITE9.POP"}));
    EXPECT_EQ(bytesOf(PopLibDir + "SITE9.POP"), "new population");
    EXPECT_EQ(keys("PLIST", "FILENAME"), QStringList({"RURALPOP", "SITE9"}));
    EXPECT_EQ(keys("PLIST", "LOCATION").value(1), "Hill Top");
}

// A file left in the library without an entry may itself be the file chosen to add, in any
// spelling that names it: it stays as it is and only the row is stored.
TEST_F(LibraryCatalogueTest, AddingTheFileThatLiesInTheLibraryStoresTheRowAlone) {
    for (const QString& chosen : {PopLibDir + "site9.pop", PopLibDir + "SITE9.POP",
                                  ProgDir + "PopLib/../PopLib/Site9.Pop"}) {
        SCOPED_TRACE(chosen.toStdString());
        put(PopLibDir + "site9.pop", "left without an entry");
        Recordset& rs = view("PLIST_ByFilename");
        addEntry(populationLibrary(), rs, {"SITE9", {{"LOCATION", "Hill Top"}}}, chosen);
        EXPECT_EQ(QDir(PopLibDir).entryList(QDir::Files | QDir::Hidden),
                  QStringList({"RURALPOP.POP", "site9.pop"}));
        EXPECT_EQ(bytesOf(PopLibDir + "site9.pop"), "left without an entry");
        EXPECT_EQ(keys("PLIST", "FILENAME"), QStringList({"RURALPOP", "SITE9"}));
        deleteEntry(populationLibrary(), view("PLIST_ByFilename"), "SITE9");
    }
}

// A library file that cannot be deleted puts its row back.
TEST_F(LibraryCatalogueTest, DeleteKeepsTheRowWhenTheFileStays) {
    Recordset& rs = view("SLIST_byStation");
    FailingSteps failing(1);
    EXPECT_EQ(errorNumberOf([&] { deleteEntry(windLibrary(), rs, "RURALWND", failing); }),
              ErrNo::PathFileAccess);
    EXPECT_TRUE(QFile::exists(WindLibDir + "RURALWND.WND"));
    EXPECT_EQ(keys("SLIST", "STATION"), QStringList({"RURALWND"}));
    EXPECT_EQ(keys("SLIST", "PERIOD"), QStringList({"1991-1995"}));
    EXPECT_EQ(keys("SLIST", "ID"), QStringList({"1"}));

    EXPECT_EQ(errorNumberOf([&] { deleteEntry(windLibrary(), rs, "KXYZ"); }), ErrNo::NoCurrentRow);
    rs.moveFirst();
    deleteEntry(windLibrary(), rs, "ruralwnd");
    EXPECT_FALSE(QFile::exists(WindLibDir + "RURALWND.WND"));
    EXPECT_TRUE(keys("SLIST", "STATION").isEmpty());
}

} // namespace
