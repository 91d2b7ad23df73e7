#pragma once

#include <QString>

#include <optional>

// One hourly surface observation card, in the generator's own column layout (no
// published card layout could be sourced; data/README.md documents this one):
//   1-5 station number, 6-7 year (two digits), 8-9 month, 10-11 day, 12-13 hour (00-23, local
//   standard time), 14-16 ceiling in hundreds of feet (888 = no ceiling), 17-18 wind direction in
//   tens of degrees (00 = calm), 19-21 wind speed in knots, 22-23 total sky cover in tenths,
//   24-25 opaque sky cover in tenths.
// A field is missing when it is blank or holds anything but digits and leading blanks.

inline constexpr int UnlimitedCeiling = 888;

struct ObservationCard {
    QString stationYear; // columns 1-7
    int year = 0;
    int month = 0;
    int day = 0;
    int hour = 0;
    int ceiling = 0;   // hundreds of feet, or UnlimitedCeiling
    int direction = 0; // tens of degrees, 0 for calm
    int speed = 0;     // knots
    int totalCover = 0;
    int opaqueCover = 0;
    // Why the hour cannot be classified (the first missing field, a date that does not exist, a
    // value out of its range); empty for a usable hour. The fields that could be read hold their
    // values all the same; a missing one holds 0.
    QString missing;
};

ObservationCard readCard(const QString& line);

// The numeric value of a field, or nothing when it is missing.
std::optional<int> cardField(const QString& line, int start, int width);
