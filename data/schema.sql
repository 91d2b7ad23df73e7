-- The program database Data/Data.db. Built from this file and the seed rows in seed/ when the
-- program folder has no database yet. A database of an older schema version is upgraded: what
-- is missing is created, the views are made anew, the shipped library tables are reloaded from
-- their seed rows and every row the user made is kept. Raise the version whenever a table or a
-- field changes. The shipped library tables are also reloaded whenever their seed rows differ
-- from those the database was loaded with (table ShippedLibrary), so that a changed shipped row
-- needs no new version.
PRAGMA user_version = 3;
--
-- Text keys compare without regard to letter case (COLLATE NOCASE), as names typed by the user
-- and names read from files were always matched that way. Tables without a natural key are
-- written through their SQLite rowid. Views that can be written through carry the base table's
-- rowid as their first column "__key"; recordsets hide it and use it to store rows.

-- The open dataset's nuclides while it is edited (at most 120 rows). Release rates, size, type
-- and chemical form are kept as the text that was entered or read from the dataset file.
CREATE TABLE NUCLIDE (
    NUCLIDE TEXT COLLATE NOCASE,
    REL1 TEXT,
    REL2 TEXT,
    REL3 TEXT,
    REL4 TEXT,
    REL5 TEXT,
    REL6 TEXT,
    SIZE TEXT,
    CHAIN INTEGER,
    RecID INTEGER PRIMARY KEY,
    FMS TEXT COLLATE NOCASE,
    CFORM TEXT COLLATE NOCASE
);

-- The dataset catalogue; a dataset's file is Directory + Prefix + ".dat".
CREATE TABLE DATASET (
    Dataset TEXT COLLATE NOCASE,
    Directory TEXT COLLATE NOCASE,
    Prefix TEXT COLLATE NOCASE,
    COMMENT1 TEXT,
    COMMENT2 TEXT,
    RecID INTEGER PRIMARY KEY
);

-- The nuclide library: defaults offered for a nuclide, the factors the dataset writer copies
-- into its block and its decay constant lamda in 1/day.
CREATE TABLE POINTER (
    NUCLIDE TEXT PRIMARY KEY COLLATE NOCASE,
    SOLUBILITY TEXT,
    DEF_SIZE TEXT,
    def_cform TEXT COLLATE NOCASE,
    def_fms TEXT COLLATE NOCASE,
    DEF_INH REAL,
    GI_ING REAL,
    B_vs REAL,
    B_vas REAL,
    F_m REAL,
    F_f REAL,
    ELEMENT TEXT,
    NUC_REC INTEGER,
    lamda REAL
);

-- Factors of a nuclide for one clearance type.
CREATE TABLE NUC_CLAS (
    NUCLIDE TEXT COLLATE NOCASE,
    FMS TEXT COLLATE NOCASE,
    CLASS TEXT,
    LAMSUR REAL,
    SC REAL,
    VD REAL,
    VG REAL
);

-- The chemical forms allowed for a nuclide, each with its size and its types (a comma-separated
-- list).
CREATE TABLE NUC_SIZE (
    NUCLIDE TEXT COLLATE NOCASE,
    CFORM TEXT COLLATE NOCASE,
    SIZE TEXT,
    FMS TEXT
);

CREATE TABLE AGRIDATA (
    STATE TEXT COLLATE NOCASE,
    STATE_AB TEXT COLLATE NOCASE,
    BEEF_DEN REAL,
    MILK_DEN REAL,
    VEG_DEN REAL
);

-- Food-source scenarios: for vegetables, milk and beef the fractions produced at home, in the
-- area and imported.
CREATE TABLE AGRISRC (
    Source TEXT COLLATE NOCASE,
    V_HOME REAL,
    V_AREA REAL,
    V_IMPORT REAL,
    M_HOME REAL,
    M_AREA REAL,
    M_IMPORT REAL,
    B_HOME REAL,
    B_AREA REAL,
    B_IMPORT REAL
);

CREATE TABLE SRCCOUNT (
    SRCCOUNT NUMERIC
);

CREATE TABLE YEAR (
    YEAR NUMERIC
);

-- Working catalogues of the population and wind files offered to datasets.
CREATE TABLE POPs (
    FILENAME TEXT COLLATE NOCASE,
    DESCRIPTIO TEXT,
    CENSUS TEXT
);

CREATE TABLE WND (
    FILENAME TEXT COLLATE NOCASE,
    DESCRIPTIO TEXT,
    CENSUS TEXT
);

-- The population library catalogue. FILENAME is the entry's key but may repeat in another
-- letter case, so rows are told apart by their rowid.
CREATE TABLE PLIST (
    FILENAME TEXT COLLATE NOCASE,
    LOCATION TEXT COLLATE NOCASE,
    CITY TEXT,
    STATE TEXT COLLATE NOCASE,
    CENSUS TEXT,
    COMMENT TEXT
);

-- The wind library catalogue.
CREATE TABLE SLIST (
    STATION TEXT COLLATE NOCASE,
    STATION_NA TEXT COLLATE NOCASE,
    STATE TEXT COLLATE NOCASE,
    LAT REAL,
    LONG REAL,
    ZONE NUMERIC,
    TEMP REAL,
    PERIOD TEXT,
    COMMENT TEXT,
    ID INTEGER PRIMARY KEY
);

-- Scratch copy of the population grid: 16 direction rows in table order. The grid writes
-- d1 .. d20 by position, so they must stay the first twenty columns.
CREATE TABLE pop (
    d1 NUMERIC, d2 NUMERIC, d3 NUMERIC, d4 NUMERIC, d5 NUMERIC,
    d6 NUMERIC, d7 NUMERIC, d8 NUMERIC, d9 NUMERIC, d10 NUMERIC,
    d11 NUMERIC, d12 NUMERIC, d13 NUMERIC, d14 NUMERIC, d15 NUMERIC,
    d16 NUMERIC, d17 NUMERIC, d18 NUMERIC, d19 NUMERIC, d20 NUMERIC,
    Dir TEXT
);

-- The direction labels beside the population grid, in the order of Sort.
CREATE TABLE popDirs (
    Dir TEXT COLLATE NOCASE,
    Sort INTEGER
);

-- One STAR frequency view row per stability class ("A" .. "F", "ALL") and direction label or
-- "Totals": 119 rows. The values are stored as the text the views format.
CREATE TABLE StabilityArray (
    StabClass TEXT COLLATE NOCASE,
    Dir TEXT COLLATE NOCASE,
    WS1 TEXT,
    WS2 TEXT,
    WS3 TEXT,
    WS4 TEXT,
    WS5 TEXT,
    WS6 TEXT,
    DirTotal TEXT,
    RowID INTEGER PRIMARY KEY
);

-- Scratch store of the first lines of a delimited meteorological file, one field per column.
CREATE TABLE DataGrid (
    f1 TEXT, f2 TEXT, f3 TEXT, f4 TEXT, f5 TEXT, f6 TEXT, f7 TEXT, f8 TEXT, f9 TEXT, f10 TEXT,
    f11 TEXT, f12 TEXT, f13 TEXT, f14 TEXT, f15 TEXT, f16 TEXT, f17 TEXT, f18 TEXT, f19 TEXT,
    f20 TEXT, f21 TEXT, f22 TEXT, f23 TEXT, f24 TEXT, f25 TEXT, f26 TEXT, f27 TEXT, f28 TEXT,
    f29 TEXT, f30 TEXT, f31 TEXT, f32 TEXT, f33 TEXT, f34 TEXT, f35 TEXT, f36 TEXT, f37 TEXT,
    f38 TEXT, f39 TEXT, f40 TEXT, f41 TEXT, f42 TEXT, f43 TEXT, f44 TEXT, f45 TEXT, f46 TEXT,
    f47 TEXT, f48 TEXT, f49 TEXT, f50 TEXT, f51 TEXT, f52 TEXT, f53 TEXT, f54 TEXT, f55 TEXT,
    f56 TEXT, f57 TEXT, f58 TEXT, f59 TEXT, f60 TEXT, f61 TEXT, f62 TEXT, f63 TEXT, f64 TEXT,
    f65 TEXT, f66 TEXT, f67 TEXT, f68 TEXT, f69 TEXT, f70 TEXT, f71 TEXT, f72 TEXT, f73 TEXT,
    f74 TEXT, f75 TEXT, f76 TEXT, f77 TEXT, f78 TEXT, f79 TEXT, f80 TEXT, f81 TEXT, f82 TEXT,
    f83 TEXT, f84 TEXT, f85 TEXT, f86 TEXT, f87 TEXT, f88 TEXT, f89 TEXT, f90 TEXT, f91 TEXT,
    f92 TEXT, f93 TEXT, f94 TEXT, f95 TEXT, f96 TEXT, f97 TEXT, f98 TEXT, f99 TEXT
);

-- The SHA-256 of the seed rows of the shipped library tables the database holds (one row): the
-- saves write the database's library, which Prestep holds to the program folder's copy of the
-- shipped one, so a program whose shipped rows differ reloads them.
CREATE TABLE ShippedLibrary (
    Digest TEXT
);

-- Ordered views of the library catalogues; the library browsers add and delete rows through
-- them (recordsets write to the base table by __key). Equal keys keep the order of entry.
CREATE VIEW PLIST_ByFilename AS SELECT rowid AS __key, * FROM PLIST ORDER BY FILENAME, rowid;
CREATE VIEW PLIST_ByLocation AS SELECT rowid AS __key, * FROM PLIST ORDER BY LOCATION, rowid;
CREATE VIEW PLIST_ByState AS SELECT rowid AS __key, * FROM PLIST ORDER BY STATE, rowid;
CREATE VIEW SLIST_byStation AS SELECT rowid AS __key, * FROM SLIST ORDER BY STATION, ID;
CREATE VIEW SLIST_ByName AS SELECT rowid AS __key, * FROM SLIST ORDER BY STATION_NA, ID;
CREATE VIEW SLIST_byState AS SELECT rowid AS __key, * FROM SLIST ORDER BY STATE, ID;

-- Read-only views: the nuclide library by name and the direction labels in display order.
CREATE VIEW POINTER_ByNuclide AS SELECT * FROM POINTER ORDER BY NUCLIDE;
CREATE VIEW popDirs_BySort AS SELECT Dir FROM popDirs ORDER BY Sort;
