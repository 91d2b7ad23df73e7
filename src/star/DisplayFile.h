#pragma once

#include <QString>
#include <QStringList>

#include <optional>

struct CalcInfoValues;
struct NewStarGlobal;

// "Display File" of the hourly data window up to the opening of a picker: checks what the layout
// needs and the first lines of MetFileName.

// Why Display File stops, and whether the message comes with a beep.
struct DisplayFileRefusal {
    QString message;
    bool beep = false;
};

// Every read mode but "Col" needs a delimiter and a number of fields (stored into Delimiter and
// NumFields); then every parameter whose start box holds text gets its FieldColumns pair from
// the boxes; then a delimited file's first line must hold one delimiter less than the number of
// fields, and the file at least four lines. No value when a picker may open. Throws RuntimeError
// when the file cannot be read or a box holds a number beyond 16 bits.
std::optional<DisplayFileRefusal> prepareDisplayFile(const CalcInfoValues& values,
                                                     NewStarGlobal& state);

// The first `count` lines of a file, fewer when it has fewer (RuntimeError when unreadable).
QStringList firstLines(const QString& path, int count);
