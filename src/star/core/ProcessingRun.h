#pragma once

#include <QByteArray>
#include <QString>

#include <string_view>

struct CalcInfoValues;
struct NewStarGlobal;

// The processing run of an hourly meteorological file, after the file has been chosen: the
// examination of everything the window holds, then the reading of every non-empty line
// (record, sun times, class, count) and the frequencies at the end. The window shows the
// outcome's text and, after a completed run, hides itself, saves the STAR file and opens the
// counts view.

struct ProcessingOutcome {
    enum class Kind {
        Completed, // StarCounts and StarFreq hold the run's array; `message` may hold a warning
        Refused,   // the examination found problems; nothing was read
        Stopped,   // a record stopped the run, or no hour without a missing value was found
        Failed,    // an unexpected failure ended the run; it is to be logged
    };
    Kind kind = Kind::Completed;
    // The text to show (with carriage returns between lines): the problems, the stop, or after a
    // completed run the calm hours left out of the frequencies (empty when none).
    QString message;
    // Failed: what the error log records.
    QString procedure;
    QString module;
    int errorNumber = 0;
    QString errorDescription;
};

// Examines the window's values against the file's content and stores each examined value into
// the state as it goes; returns the list of problems (each ending in a carriage return, except
// the column-order items and the field-count item), empty when there is none.
QString examineCalcInfo(const CalcInfoValues& values, NewStarGlobal& state,
                        std::string_view content);

// The three lines that report a first line of a delimited file whose delimiters do not match the
// number of fields ("Found  3 Fields", "Does Not Match Number of Fields Specified", "File Read
// Aborted"); empty when the line holds one delimiter less than `numFields`.
QString fieldCountProblem(std::string_view firstLine, const QString& delimiter, qint16 numFields);

// Set-up, reading and end of a run over the content of the state's MetFileName.
ProcessingOutcome runProcessing(NewStarGlobal& state, std::string_view content);

// The whole run on MetFileName: examination, then set-up, reading and end.
ProcessingOutcome processHourlyFile(const CalcInfoValues& values, NewStarGlobal& state);

// The file's bytes with lines cut at CR LF, CR or LF; a last line without an end is a line too.
// The next CR and the next LF are each searched for once and kept until the cursor passes them,
// so the whole file is searched once for each, whichever line end it uses.
class LineCursor {
public:
    explicit LineCursor(std::string_view content);
    bool next(std::string_view& line);

private:
    // The first c from at_, or end_.
    const char* search(char c) const;

    const char* at_;
    const char* end_;
    const char* nextCr_;
    const char* nextLf_;
};
