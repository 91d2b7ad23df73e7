#include "popwind/LibraryCatalogue.h"

#include "frame/Global.h"
#include "popwind/MaintenanceFixture.h"
#include "support/DatabaseFixture.h"
#include "support/ErrorNumber.h"
#include "support/FileMark.h"

#include <functional>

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

// A mark on the library file or working file an add or extract would write, or on its folder, is
// named with what to do before anything is asked or copied: a library file keeps its name, an
// extract may go to another folder. A file already in its place is no copy to refuse.
TEST_F(LibraryCatalogueTest, AMarkIsNamedBeforeAddOrExtractCopiesAnything) {
    put(ProgDir + "SITE9.POP", "new population");
    put(PopLibDir + "SITE9.POP", "left without an entry");
    put(PopFilesDir + "RURALPOP.POP", "the user's edits");
    const QString popLib = PopLibDir.chopped(1), popFiles = PopFilesDir.chopped(1);
    const auto add = [&](const QString& chosen) {
        return [&, chosen] { return chosenFileProblem(populationLibrary(), "SITE9", chosen); };
    };
    // The one message shown, no question before it.
    const auto extract = [&] {
        bool copied = true;
        EXPECT_EQ(
            errorNumberOf([&] {
                copied = copyExtracted(populationLibrary(), {"RURALPOP", "", ""}, PopFilesDir);
            }),
            0);
        EXPECT_FALSE(copied);
        const auto said = prompter.of(ScriptedPrompter::Kind::Message);
        EXPECT_EQ(said.size(), 1u);
        return said.empty() ? QString() : said.back().title + ": " + said.back().text;
    };
    const QString addAgain =
        CR + "Ask the system's administrator to lift the mark, then add it again.";
    const QString otherDirectory =
        CR + "Ask the system's administrator to lift the mark, or select another directory.";
    const struct {
        const char* what;
        QString marked;
        FileMark::Kind kind;
        std::function<QString()> said;
        QString expected;
    } cases[] = {
        {"add into an append-only library", popLib, FileMark::AppendOnly,
         add(ProgDir + "SITE9.POP"),
         "Add Population File Procedure Aborted." + CR + "The library file " + PopLibDir +
             "SITE9.POP cannot be written: its folder " + popLib + " is marked append-only." +
             addAgain},
        {"add over a file marked immutable", PopLibDir + "SITE9.POP", FileMark::Immutable,
         add(ProgDir + "SITE9.POP"),
         "Add Population File Procedure Aborted." + CR + "The library file " + PopLibDir +
             "SITE9.POP cannot be written: it is marked immutable." + addAgain},
        {"add the file already in an append-only library", popLib, FileMark::AppendOnly,
         add(PopLibDir + "SITE9.POP"), ""},
        {"extract into an append-only folder", popFiles, FileMark::AppendOnly, extract,
         "File Not Writable: The extracted file " + PopFilesDir +
             "RURALPOP.POP cannot be written: its folder " + popFiles + " is marked append-only." +
             otherDirectory},
        {"extract over a file marked immutable", PopFilesDir + "RURALPOP.POP", FileMark::Immutable,
         extract,
         "File Not Writable: The extracted file " + PopFilesDir +
             "RURALPOP.POP cannot be written: it is marked immutable." + otherDirectory},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        prompter.requests.clear();
        const FileMark mark(c.marked, c.kind);
        if (!mark.isActive()) GTEST_SKIP() << "marks are refused here";
        EXPECT_EQ(c.said(), c.expected);
    }
    EXPECT_EQ(QDir(PopLibDir).entryList(QDir::Files | QDir::Hidden),
              QStringList({"RURALPOP.POP", "SITE9.POP"}));
    EXPECT_EQ(bytesOf(PopLibDir + "SITE9.POP"), "left without an entry");
    EXPECT_EQ(bytesOf(PopFilesDir + "RURALPOP.POP"), "the user's edits");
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
