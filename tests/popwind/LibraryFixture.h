#pragma once

#include "database/DE.h"
#include "popwind/LibraryGlobals.h"
#include "popwind/PopWindFixture.h"
#include "support/DatabaseFixture.h"
#include "support/MainFormFixture.h"

// A main window whose libraries hold three entries each (the shipped one and two more, so that
// each order has another second entry), with the library globals emptied around each test.
class LibraryTest : public MainFormTest {
public:
    void SetUp() override {
        MainFormTest::SetUp();
        clearGlobals();
        Recordset& plist = catalogue("PLIST");
        DatabaseFixture::addRow(plist, {{"FILENAME", "ALPHA"},
                                        {"LOCATION", "Zenith Valley"},
                                        {"CITY", "Alpha"},
                                        {"STATE", "NM"},
                                        {"CENSUS", "1990"},
                                        {"COMMENT", ""}});
        DatabaseFixture::addRow(plist,
                                {{"FILENAME", "BRAVO"},
                                 {"LOCATION", "Harbor Point"},
                                 {"CITY", "Bravo City"},
                                 {"STATE", ""},
                                 {"CENSUS", "2000"},
                                 {"COMMENT", "Coastal site beside a small fishing harbour"}});
        Recordset& slist = catalogue("SLIST");
        DatabaseFixture::addRow(slist, {{"STATION", "KABQ"},
                                        {"STATION_NA", "Albuquerque Intl"},
                                        {"STATE", "NM"},
                                        {"LAT", 35.042},
                                        {"LONG", 106.609},
                                        {"ZONE", 7},
                                        {"TEMP", 14.2},
                                        {"PERIOD", "1991-1995"},
                                        {"COMMENT", "Airport station"}});
        DatabaseFixture::addRow(slist, {{"STATION", "KBOS"},
                                        {"STATION_NA", "Boston Logan"},
                                        {"STATE", "MA"},
                                        {"LAT", 42.36},
                                        {"LONG", 71.01},
                                        {"ZONE", 5},
                                        {"TEMP", 10.8},
                                        {"PERIOD", "1986-1990"},
                                        {"COMMENT", ""}});
    }
    void TearDown() override {
        clearGlobals();
        MainFormTest::TearDown();
    }

    // A catalogue table, read afresh.
    Recordset& catalogue(const QString& table) {
        Recordset& rs = form().dataAccess().recordset(table);
        if (rs.isOpen()) rs.close();
        rs.open();
        return rs;
    }

    // One field of every row of a table, in table order.
    QStringList column(const QString& table, const QString& field) {
        Recordset& rs = catalogue(table);
        QStringList values;
        for (int r = 0; r < rs.recordCount(); ++r)
            values << rs.valueAt(r, rs.fieldIndex(field)).toString();
        return values;
    }

private:
    static void clearGlobals() {
        LibFileName.clear();
        LibExtractName.clear();
        LibExtractDesc.clear();
    }
};
