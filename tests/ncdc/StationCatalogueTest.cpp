#include "frame/ErrorLog.h"
#include "ncdc/NcdcFixture.h"
#include "support/ErrorNumber.h"
#include "support/ProgramFolderFixture.h"
#include "support/ReadOnlyFolder.h"

#include <QDir>

using namespace ncdctest;

namespace {

class StationCatalogueTest : public ProgramFolderTest {
protected:
    NewStarGlobal state;

    // Loads the catalogue of `lines` into `state`.
    void load(const QStringList& lines) {
        writeCatalogue(lines);
        loadStations(state);
    }
    QStringList numbersIn(StationOrder order) {
        QStringList numbers;
        for (const QString& line : stationsIn(state, order))
            numbers << rt::Trim(numberField(line));
        return numbers;
    }
};

TEST(CheckLatLongTest, TakesFourBeforeAndThreeAfterTheFirstPoint) {
    const struct {
        const char* text;
        qint16 result;
    } cases[] = {
        {"", 1},        {"   ", 1},      {"1234", 0},      {"1234.567", 0}, {"12345", 1},
        {"12345.6", 1}, {"123.4567", 1}, {".", 0},         {"1.2.3", 0},    {"40.5", 0},
        {"105.25", 0},  {"1234.", 0},    {"1234.5678", 1},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(Check_Lat_Long(c.text, 1), c.result) << c.text;
        EXPECT_EQ(Check_Lat_Long(c.text, 0), c.result) << c.text;
    }
}

TEST_F(StationCatalogueTest, SortsByValueByWholeFieldAndPinsTheOrderOfEqualKeys) {
    load({station("100", "B", "S"), station("99", "A", "S"), station("00123", "FIRST", "S"),
          station("123", "SECOND", "S")});
    EXPECT_EQ(joined(stationEntries(state, StationOrder::Number)),
              joined({"99    - A,S", "100   - B,S", "123   - SECOND,S", "00123 - FIRST,S"}));
    EXPECT_TRUE(state.SortedByNumber);
    EXPECT_FALSE(state.SortedByName);

    load({station("1", "ABCD", "S"), station("2", "ABC", "S"), station("3", "abc", "S")});
    EXPECT_EQ(joined(stationEntries(state, StationOrder::Name)),
              joined({"ABC - 2     - S", "ABCD - 1     - S", "abc - 3     - S"}));

    // Many stations share a state: their order is what the partition leaves.
    load({station("10", "N0", "OHIO"), station("11", "N1", "IOWA"), station("12", "N2", "OHIO"),
          station("13", "N3", "IOWA"), station("14", "N4", "OHIO")});
    EXPECT_EQ(joined(stationEntries(state, StationOrder::State)),
              joined({"IOWA - 11    - N1", "IOWA - 13    - N3", "OHIO - 10    - N0",
                      "OHIO - 14    - N4", "OHIO - 12    - N2"}));

    load({station("7", "ONLY", "S")});
    EXPECT_EQ(joined(stationEntries(state, StationOrder::Name)), "ONLY - 7     - S");
    load({});
    EXPECT_TRUE(stationEntries(state, StationOrder::Number).isEmpty());
}

TEST_F(StationCatalogueTest, DeletingRemovesTheSelectedLinesStationWhateverItsName) {
    load({station("1234", "KEEP ONE", "S"), station("123", "ALPHA-BETA", "S"),
          station("555", "NAME 123", "S", "12.3"), station("123", "TWIN", "S"),
          station("777", "ZULU", "S-1")});
    stationEntries(state, StationOrder::Name);
    // In the order by name ALPHA-BETA is first; the text between its hyphens is "BETA".
    ASSERT_EQ(nameOf(stationsIn(state, StationOrder::Name).at(0)), "ALPHA-BETA");
    deleteStation(state, StationOrder::Name, 0);

    EXPECT_EQ(rt::readLines(catalogueFile()), QStringList({station("1234", "KEEP ONE", "S"),
                                                           station("555", "NAME 123", "S", "12.3"),
                                                           station("777", "ZULU", "S-1")}));
    EXPECT_EQ(state.StationCount, 3);
    for (StationOrder order : {StationOrder::Number, StationOrder::Name, StationOrder::State})
        EXPECT_EQ(numbersIn(order), QStringList({"1234", "555", "777"}));
    EXPECT_FALSE(state.SortedByName || state.SortedByNumber || state.SortedByState);
    EXPECT_FALSE(QFile::exists(StarDir + "/s2.dat"));
}

TEST_F(StationCatalogueTest, AFolderThatRefusesFilesLeavesCatalogueAndListsAsTheyWere) {
    const QStringList lines{station("1", "A", "S"), station("2", "B", "S")};
    load(lines);
    const QByteArray before = bytesOf(catalogueFile());
    const QStringList files = QDir(StarDir).entryList(QDir::Files | QDir::Hidden);
    ReadOnlyFolder locked(StarDir);
    if (!locked.isActive()) GTEST_SKIP() << "the folder cannot be made read-only here";

    EXPECT_NE(errorNumberOf([&] { deleteStation(state, StationOrder::Number, 0); }), 0);
    EXPECT_NE(errorNumberOf([&] { addStation(state, station("3", "C", "S")); }), 0);
    EXPECT_EQ(bytesOf(catalogueFile()), before);
    EXPECT_EQ(QDir(StarDir).entryList(QDir::Files | QDir::Hidden), files);
    EXPECT_EQ(state.StationsByNumber, lines);
    EXPECT_EQ(state.StationCount, 2);
    EXPECT_EQ(state.StationsAdded, 0);
}

TEST_F(StationCatalogueTest, AddingEndsAnUnterminatedLastLineAndKeepsCommasInTheirColumns) {
    QFile file(catalogueFile());
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(station("1", "A", "S").toLatin1()); // no line end
    file.close();
    loadStations(state);
    stationEntries(state, StationOrder::Name);

    const NewStation comma{"2", "smith, jr", "n. dakota", "46.9", "96.8", "090  Central"};
    EXPECT_TRUE(newStationProblems(comma).isEmpty());
    addStation(state, stationLine(comma));

    EXPECT_EQ(bytesOf(catalogueFile()),
              (station("1", "A", "S") + "\r\n" +
               station("2", "SMITH, JR", "N. DAKOTA", "46.9", "96.8", "6") + "\r\n")
                  .toLatin1());
    EXPECT_EQ(state.StationCount, 2);
    EXPECT_EQ(state.StationsAdded, 1);
    EXPECT_FALSE(state.SortedByName);
    NewStarGlobal reloaded;
    loadStations(reloaded);
    EXPECT_EQ(stationEntries(reloaded, StationOrder::Number).last(), "2     - SMITH, JR,N. DAKOTA");
    EXPECT_EQ(positionOf(reloaded.StationsByNumber.last())->zoneIndex, 6);
}

TEST_F(StationCatalogueTest, AMissingCatalogueIsAnEmptyOne) {
    QFile::remove(catalogueFile());
    state.StationsByName = {"stale"};
    loadStations(state);
    EXPECT_EQ(state.StationCount, 0);
    EXPECT_TRUE(state.StationsByName.isEmpty());
}

TEST_F(StationCatalogueTest, TheAddDialogsLineAndProblems) {
    const NewStation sample{"123", "AB", "C", "40.5", "105.25", "105  Mountain"};
    EXPECT_EQ(stationLine(sample).toLatin1() + "\r\n", bytesOf(golden("station_add.dat")));
    for (const auto& [zone, hours] :
         {std::pair{"000", "0"}, {"075  Eastern", "5"}, {"345", "23"}}) {
        NewStation s = sample;
        s.timeZone = zone;
        EXPECT_EQ(rt::Trim(rt::Mid(stationLine(s), 68)), hours) << zone;
    }
    const NewStation empty{"", "", " ", "", "", "000"};
    EXPECT_EQ(joined(newStationProblems(empty)),
              joined({"Latitude Not in Proper Format", "Longitude Not in Proper Format",
                      "No Station Number Entered", "No Station Name Entered", "No State Entered"}));
    NewStation noZone = sample;
    noZone.latitude = "12345";
    noZone.longitude = "123.4567";
    noZone.timeZone = " ";
    EXPECT_EQ(joined(newStationProblems(noZone)),
              joined({"Latitude Not in Proper Format", "Longitude Not in Proper Format",
                      "No Time Zone Entered"}));
}

TEST(StationPositionTest, ComesFromTheColumnsTheWindowReads) {
    const auto pos = positionOf(station("1", "A", "S", "39.99", "104.8712", "7"));
    ASSERT_TRUE(pos);
    EXPECT_EQ(pos->latitude, "39.99");
    EXPECT_EQ(pos->longitude, "104.8712");
    EXPECT_EQ(pos->zoneIndex, 7);
    // The latitude shows the first eight characters of its field.
    EXPECT_EQ(positionOf(station("1", "A", "S", "12345.6789"))->latitude, "12345.67");
    EXPECT_FALSE(positionOf(station("1", "A", "S", "", "", "")));
    EXPECT_FALSE(positionOf("1    SHORT LINE"));
    // A zone too large for a whole number is one outside the list.
    const QString farZone = station("1", "A", "S", "39.99", "104.8712").replace(66, 3, "9e9");
    EXPECT_EQ(positionOf(farZone)->zoneIndex, 1000);
}

} // namespace
