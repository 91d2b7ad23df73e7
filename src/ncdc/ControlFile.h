#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>
#include <variant>

// The NCDC control file (".NWO"): one line of 61 characters and CR LF, every field right-aligned
// and blank-filled: station number 1-5, year of record 6-7, STAR output option 8 (always "1"),
// run title 9-28, latitude 29-36, longitude 37-44, time zone as the longitude of its meridian in
// degrees 45-47, model number 48 (1-5), monthly flag 49 and the twelve month flags 50-61.

// What the set-up window holds for a run.
struct ControlSettings {
    std::optional<QString> station; // the number of the selected station; none when none is
    QString year;
    QString title;
    QString latitude;
    QString longitude;
    QString zone;  // the time-zone entry's text; its first three characters are written
    int model = 0; // 1-5; 0 when no model option is on
    bool monthly = false;
    std::array<bool, 12> months{}; // January to December
};

// What keeps the settings from being written, in the order they are reported.
QStringList controlProblems(const ControlSettings& settings);

// The control line of the settings (61 characters when the boxes are within their limits).
QString controlLine(const ControlSettings& settings);

// Writes the control line to `path`, replacing the file only once it is written whole; a
// failure throws RuntimeError.
void writeControlFile(const QString& path, const ControlSettings& settings);

// A control line read back: the station's position in the station list and the values for the
// window.
struct LoadedControl {
    int position = 0;
    QString year; // columns 6-7 as they stand
    int outputOption = 0;
    QString title;
    QString latitude;
    QString longitude;
    int zoneIndex = 0;
    int model = 0; // 0 leaves the model options as they are
    bool monthly = false;
    std::array<bool, 12> months{};
};

// Why a control line was refused: the message with its title, and whether it beeps.
struct LoadRefusal {
    QString text;
    QString title;
    bool beep = true;
};

// Reads a control line, finding its station among the lines of the station list in its present
// order (the first whose trimmed number field equals the line's number with its blanks
// removed), and checks its fields in order; the first failure refuses it.
std::variant<LoadedControl, LoadRefusal> readControlLine(const QString& line,
                                                         const QStringList& listedStations);
