#pragma once

#include <QDate>
#include <QDateTime>
#include <QString>

// Dates as the files and messages show them: one fixed English form whatever the locale.
namespace rt {

// The general date form: "3/5/2026 7:04:09 PM"; a time of midnight shows the date alone.
QString GeneralDate(const QDateTime& when);

// The short date form: "3/5/2026".
QString ShortDate(const QDate& day);

// The population report's date form "mmm dd, yyyy    h:nn am/pm": "Mar 05, 2026    2:07 pm".
QString ReportDateTime(const QDateTime& when);
// The run-date form that a dataset's last-run field holds: "Nov  6, 1995  03:38 pm" (English
// month, two blanks, day without a leading zero, 12-hour time); 22 or 23 characters.
QString RunDateText(const QDateTime& when);
// The same with the seconds ("Nov  6, 1995  03:38:12 pm"), which tell apart runs of one minute.
QString RunTimeText(const QDateTime& when);
// A run date of that form read back (blanks aside); an invalid date for any other text.
QDateTime RunDateFromText(const QString& text);

} // namespace rt
