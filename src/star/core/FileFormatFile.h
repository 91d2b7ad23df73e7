#pragma once

#include <QString>
#include <QStringList>

struct CalcInfoValues;
struct NewStarGlobal;

// The file-format file: everything the hourly data window knows about one kind of hourly file
// apart from its name, in eight lines: the method word; site, latitude, longitude, time zone and
// (sigma methods) roughness; the layout word; the delimiter or "NONE"; the number of fields or
// "NONE"; start and end of year, month, day, wind direction, wind speed, the method value, hour
// and (solar radiation) Delta T; calm value and missing-value codes; the wind speed unit.

// The extension of a method's file-format files (".lwo", ".vwo", ".swo"); empty for another word.
QString fileFormatExtension(const QString& metMethod);

// The eight lines for the window's values, the state's method and layout word.
QStringList fileFormatLines(const CalcInfoValues& values, const NewStarGlobal& state);

// Writes the eight lines (CR LF), replacing the file only when written whole; throws RuntimeError.
void writeFileFormat(const QString& path, const CalcInfoValues& values, const NewStarGlobal& state);

// The reason a file-format file cannot be loaded ("Line 6 Has 12 Fields, 14 Expected"), empty when
// it can: fewer than eight lines, a first line that is not a method word, or line 2, 6 or 7 with
// another number of fields than the method writes.
QString fileFormatProblem(const QStringList& lines);

// The four line readers; `lines` is a file that fileFormatProblem accepts.
void Load_Gen_Info(const QStringList& lines, CalcInfoValues& values, NewStarGlobal& state);
void Load_Format_Info(const QStringList& lines, CalcInfoValues& values, NewStarGlobal& state);
void Load_Calm_Info(const QStringList& lines, CalcInfoValues& values, const NewStarGlobal& state);
void Load_WindSp_Info(const QStringList& lines, CalcInfoValues& values);

// All four in order.
void loadFileFormat(const QStringList& lines, CalcInfoValues& values, NewStarGlobal& state);
