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
    return QLocale::c().toString(when, QStringLiteral("MMM dd, yyyy    h:mm ap"));
}

QString RunDateText(const QDateTime& when) {
    return QLocale::c().toString(when, QStringLiteral("MMM  d, yyyy  hh:mm ap"));
}

QString RunTimeText(const QDateTime& when) {
    return QLocale::c().toString(when, QStringLiteral("MMM  d, yyyy  hh:mm:ss ap"));
}

QDateTime RunDateFromText(const QString& text) {
    return QLocale::c().toDateTime(text.simplified(), QStringLiteral("MMM d, yyyy hh:mm ap"));
}

} // namespace rt
