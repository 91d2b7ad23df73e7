#pragma once

#include <QString>
#include <QStringList>

#include <array>
#include <optional>

// The population file (".POP"): a header with location, latitude, longitude and the number of
// distances; 1 to 3 distance lines in kilometres; 40 population lines holding the 16 direction
// rows two at a time; 10 lines of zeros. Every line ends in CR LF.

// What the editor shows of a population file besides its direction rows: the texts of its
// boxes, its count label and its distance list entries (metres, each after one blank).
struct PopFileFields {
    QString location;
    QString latitude;
    QString longitude;
    QString countLabel;
    QStringList distances;
};

// A population file as the editor reads it.
struct PopFileRead {
    PopFileFields fields;
    std::array<QString, 55> lines; // the first 55 lines
    int lineCount = 0;             // every line read, those past the 55 included
    int distCount = 0;
    int firstPopLine = 0; // the index of the first population line in `lines`
    std::array<QString, 16> rows;
};

// Reads a population file by the editor's reading rules. Nothing when the file cannot be read,
// when its columns 68-69 are not a whole number 1 to 20 or when it ends before its last
// population line. Each direction row is held at 200 characters: a short one is filled with
// blanks, characters past the 200th are dropped as the writer would drop them.
std::optional<PopFileRead> readPopFile(const QString& path);

// Takes what was read into the editor state: PopLines, PopLineCount, DistCount, FirstPopLine
// and PopRows.
void takePopFile(const PopFileRead& read);

// Writes the editor state with these fields as a complete population file over `path`,
// replacing the file only once it is wholly written. A failure is logged ("WritePopFile") and
// leaves the old file; false then.
bool WritePopFile(const QString& path, const PopFileFields& fields);
