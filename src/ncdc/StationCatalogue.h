#pragma once

#include <QString>
#include <QStringList>
#include <QtGlobal>

#include <optional>

struct NewStarGlobal;

// The station catalogue of the NCDC runs: StarDir + "/statnam2.dat", one line per station, every
// field left-aligned and blank-filled: number 1-5, name 6-28, state 29-45, latitude 46-56,
// longitude 57-67 (degrees, positive west) and the time zone in whole hours 68-72. The station
// lists of NewStarGlobal hold its lines in three orders; a change goes to the file first, and the
// lists change only once the file has been replaced whole.

enum class StationOrder { Number, Name, State };

// At most this many stations may be added in one program run.
inline constexpr int MaxStationsAdded = 25;

QString catalogueFile();

// The number field as stored (the first five characters, blanks kept), and the trimmed name
// (columns 6-28) and state (columns 29-43).
QString numberField(const QString& line);
QString nameOf(const QString& line);
QString stateOf(const QString& line);

// 1 when a latitude or longitude text is unacceptable, else 0: it must not be blank and has at
// most four characters before its first point and three after it, or at most four without one.
// `kind` (1 latitude, 0 longitude) does not change the rule.
qint16 Check_Lat_Long(const QString& text, int kind);

// "Latitude Not in Proper Format" and "Longitude Not in Proper Format" as Check_Lat_Long finds.
QStringList positionProblems(const QString& latitude, const QString& longitude);

// The quicksorts of the three lists over positions lo..hi: by name (columns 6-28 as stored,
// by character code), by state (columns 29-43) and by the numeric value of the number field.
// Equal keys end in the order this exact partition leaves them.
void Qsort(NewStarGlobal& state, qint16 lo, qint16 hi);
void Qsort2(NewStarGlobal& state, qint16 lo, qint16 hi);
void Qsort3(NewStarGlobal& state, qint16 lo, qint16 hi);

// The list of an order.
const QStringList& stationsIn(const NewStarGlobal& state, StationOrder order);

// The entry texts of the station list in an order, its list sorted first unless its flag says
// it is sorted already.
QStringList stationEntries(NewStarGlobal& state, StationOrder order);

// The entry text of a catalogue line in an order ("123   - NAME,STATE", "NAME - 123   - STATE",
// "STATE - 123   - NAME").
QString entryText(const QString& line, StationOrder order);

// Reads the catalogue into the three lists, unsorted. A missing catalogue is an empty one; one
// that cannot be read leaves the lists empty and throws RuntimeError.
void loadStations(NewStarGlobal& state);

// The 24 entries of the time-zone lists: the meridian in degrees, "000" to "345" in steps of 15,
// the four zones of the contiguous states followed by their names ("075  Eastern"). The index of
// an entry is the zone in hours.
QStringList timeZoneEntries();

// The boxes of the add dialog.
struct NewStation {
    QString number;
    QString name;
    QString state;
    QString latitude;
    QString longitude;
    QString timeZone; // an entry of the time-zone list: degrees first ("075  Eastern")
};

// What keeps a new station from being added, in the order the dialog reports it.
QStringList newStationProblems(const NewStation& station);

// The catalogue line of a new station (72 characters for boxes within their limits): the
// trimmed fields, name and state in upper case, and the time zone in hours (degrees / 15).
QString stationLine(const NewStation& station);

// Appends the line to the catalogue, replacing the file whole (a last line without its end is
// ended first), then to the three lists; counts the addition and clears the sort flags. A
// failure (RuntimeError) leaves file and lists as they were.
void addStation(NewStarGlobal& state, const QString& line);

// Deletes the station at `position` of the list in `order`: every catalogue line whose trimmed
// number field equals that line's goes. The catalogue is replaced whole, then the three lists
// hold the remaining lines in file order, unsorted. A failure (RuntimeError) leaves file and
// lists as they were.
void deleteStation(NewStarGlobal& state, StationOrder order, int position);

// The position a station line shows in the set-up window: latitude (columns 44-53), longitude
// (55-64) and the index of its time-zone entry (the number in columns 67-69); nothing when
// columns 44-69 are blank.
struct StationPosition {
    QString latitude;
    QString longitude;
    int zoneIndex = 0;
};
std::optional<StationPosition> positionOf(const QString& line);
