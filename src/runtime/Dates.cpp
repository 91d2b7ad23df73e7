#include "runtime/Dates.h"

#include <QLocale>

namespace rt {

QString ShortDate(const QDate& day) {
    return QLocale::c().toString(day, QStringLiteral("M/d/yyyy"));
}

QString GeneralDate(const QDateTime& when) {
    const QTime time = when.time();
    if (time == QTime(0, 0)) return ShortDate(when.date());
    return ShortDate(when.date()) + QLatin1Char(' ') +
           QLocale::c().toString(time, QStringLiteral("h:mm:ss AP"));
}

QString ReportDateTime(const QDateTime& when) {
    const QTime time = when.time();
    const int hour = time.hour() % 12 == 0 ? 12 : time.hour() % 12;
    return QLocale::c().toString(when.date(), QStringLiteral("MMM dd, yyyy")) +
           QStringLiteral("    %1:%2 ").arg(hour).arg(time.minute(), 2, 10, QLatin1Char('0')) +
           (time.hour() < 12 ? QStringLiteral("am") : QStringLiteral("pm"));
}

} // namespace rt
