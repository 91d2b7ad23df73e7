#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <variant>

// The generator's reading of the NCDC control line (61 columns: station 1-5, year 6-7, output
// option 8, title 9-28, latitude 29-36, longitude 37-44, time zone meridian in degrees 45-47,
// model 48, monthly flag 49, month flags 50-61).
struct RunSetup {
    QString stationYear; // columns 1-7 in upper case, as the cards must begin
    QString title;
    double latitude = 0;  // degrees north
    double longitude = 0; // degrees, positive west
    int meridian = 0;     // degrees west of Greenwich of the time zone's meridian
    int model = 0;        // 1 to 5
    bool monthly = false;
    std::array<bool, 12> months{}; // January to December; all true without a monthly selection
};

// The model names by number 1 to 5.
QString modelName(int model);

// The setup of a control line, or why it cannot be run.
std::variant<RunSetup, QString> readRunSetup(const QString& line);

// The lines of the output file that describe the setup.
QStringList setupLines(const RunSetup& setup);
