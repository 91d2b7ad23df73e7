#pragma once

#include <QString>
#include <QStringList>

class PrintSink;

// The information sheet that a library browser prints on its current entry: a title and one
// line per value, each value trimmed; an empty value prints as "... is not available".
namespace InfoSheet {

// The lines of a comment: "Comments  " + its first piece, each later piece after 12 blanks, a
// piece being at most 41 characters; a longer rest is cut after its last blank among the next
// 40 characters, or after 40 characters when they hold none. "Comments - None" alone for an
// empty comment.
QStringList commentLines(const QString& comment);

// The sheet of a population library entry from the browser's details: file name, location,
// city, state, census date and comment (columns 0 to 5); the title first.
QStringList populationSheet(const QStringList& details);

// The sheet of a wind library entry from the details of columns 0 to 8: station id, station
// name, state, latitude, longitude, time zone, temperature, period of record and comment.
QStringList windSheet(const QStringList& details);

// Prints the sheet as one page in "Courier": the title in 14 point bold at 2880, 1440 twips,
// every further line in 10 point 440 twips below where the line before it ended, at x 2880; a
// line ends its printed line height below its top (336 twips for the title, 240 for the rest).
// False when the printer failed; the job is then dropped.
bool printSheet(PrintSink& job, const QStringList& sheet);

} // namespace InfoSheet
