#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <array>

// The STAR tool's shared state: the windows of the tool hand their data to one another through
// it, and the computation reads and writes it. One instance lives for the whole program run
// (NewStar); nothing of it is saved to disk. Tests and tools make instances of their own.

// Index order of a STAR array: speed class 1-6, direction sector 1-16, stability class 1-6 (A to
// F); index 0 of each dimension is never used.
using StarCountArray = std::array<std::array<std::array<qint64, 7>, 17>, 7>;
using StarFreqArray = std::array<std::array<std::array<double, 7>, 17>, 7>;

// Degrees per radian as the sun computation has always used it (not 180/pi).
inline constexpr double DegPerRad = 57.29578;

// Days of the year before the first day of each month: column 1 for normal years, column 2 for
// leap years; month 0 and column 0 are never used.
inline constexpr std::array<std::array<qint16, 3>, 13> MonthStartDay{{
    {0, 0, 0},
    {0, 0, 0},
    {0, 31, 31},
    {0, 59, 60},
    {0, 90, 91},
    {0, 120, 121},
    {0, 151, 152},
    {0, 181, 182},
    {0, 212, 213},
    {0, 243, 244},
    {0, 273, 274},
    {0, 304, 305},
    {0, 334, 335},
}};

// The method words; each is also a help topic and line 1 of a file-format file.
inline const QString SigmaA = QStringLiteral("Sigma - A");
inline const QString SigmaE = QStringLiteral("Sigma - E");
inline const QString SolarRadiation = QStringLiteral("Solar Radiation");

// Stability class of an hour with a missing value, and the mark of "no previous hour".
inline constexpr int MissingClass = -99;
inline constexpr int NoPreviousClass = -1;

// The indices of MissingCodes.
enum MissingCode { WindDirCode = 0, WindSpeedCode = 1, MethodCode = 2, DeltaTCode = 3 };

struct NewStarGlobal {
    // Choice made in the tool's main window.
    QString MetMethod;   // SigmaA, SigmaE or SolarRadiation
    QString MetFileName; // full path of the hourly meteorological file

    // Layout of the hourly file.
    QString ReadMode;  // "Col" (fixed columns) or "Comma" (delimited)
    QString Delimiter; // field delimiter of a delimited file
    qint16 NumFields = 0;
    // Start and end of Year, Month, Day, Hour, Wind Direction, Wind Speed, the method value and
    // Delta T, in that order: 1-based columns, or in a delimited file the field number in the
    // start entry. -1 means "not set".
    std::array<qint16, 16> FieldColumns{};

    // Codes, units and site of a processing run.
    QString CalmValue;                   // calm threshold in knots, as typed
    std::array<QString, 4> MissingCodes; // wind direction, wind speed, method value, Delta T
    QString WindUnits;                   // "Mph", "MSec" or "Knots"
    QString SiteName;
    double Latitude = 0;  // degrees north
    double Longitude = 0; // degrees, positive west
    qint16 TimeZone = 0;  // hours behind Greenwich
    qint16 RoughnessCm = 0;
    qint16 WindHeight = 0; // m

    // The hourly record in work. The method value is kept as the number its text reads as,
    // and the two class marks as numbers (1-6, MissingClass, NoPreviousClass), so that the
    // run never builds a text per record; stabClassText gives their texts.
    qint16 RecYear = 0;
    qint16 RecMonth = 0;
    qint16 RecDay = 0;
    qint16 RecHour = 0;
    double RecWindSpeed = 0; // in the file's units
    double RecWindDir = 0;   // degrees
    double RecMethValue = 0;
    qint16 RecDeltaT = 0;
    bool RecBlankValue = false; // a blank wind, method or Delta T field made the hour missing
    qint16 RangeError = 0;      // -1 when a field of the record was out of its range
    QString RangeErrorField;
    std::array<double, 2> SunTimes{}; // sunset, sunrise in hours of the local standard day
    int HourStabClass = 0;
    int MissingMark = 0;
    QString MetLine; // the line last read

    // STAR arrays and counters of the last processing run.
    StarCountArray StarCounts{};
    StarFreqArray StarFreq{};
    std::array<qint64, 7> CalmsByStab{};
    std::array<qint64, 7> StabCounts{};
    qint64 LinesRead = 0;
    qint64 MissingCount = 0;
    qint64 CalmCount = 0;
    qint64 ValidCount = 0;

    // Frequency view.
    QString SpreadCaller; // "CalcInfo" or "StarForm"
    QString StarFileName; // the STAR file last read for the view

    // Station lists of the NCDC side: the catalogue's lines (without their ends) in three
    // orders; position i of a list is the station shown at position i of the station list while
    // that order is chosen. A flag is true while its list is sorted and matches the catalogue.
    qint16 StationCount = 0;
    QStringList StationsByName;
    QStringList StationsByNumber;
    QStringList StationsByState;
    qint16 StationsAdded = 0; // stations added since the program started (at most 25)
    bool SortedByNumber = false;
    bool SortedByName = false;
    bool SortedByState = false;
    QString NwoFileName; // the last NCDC control file
};

// The program-wide instance.
inline NewStarGlobal NewStar;

// The label of direction sector 1 to 16 (N, NNE, ... NNW); the empty text for any other number.
QString Compass(int sector);

// The text of a class mark: "1" to "6", "-99", "-1"; the empty text for 0.
QString stabClassText(int mark);

// The stability letter "A" to "F" of class 1 to 6.
QChar stabLetter(int stabClass);
