#include "RunSetup.h"

#include "ObservationCard.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"

using rt::Mid;
using rt::Trim;

namespace {

const char* const MonthNames[] = {"Jan", "Feb", "Mar", "Apr", "May", "Jun",
                                  "Jul", "Aug", "Sep", "Oct", "Nov", "Dec"};

QString labelled(const char* label, const QString& value) {
    return rt::padRight(QLatin1String(label), 22) + value;
}

// A degree field: a number within `limit` of zero.
bool degrees(const QString& field, double limit, double& value) {
    if (!rt::IsNumeric(field)) return false;
    value = rt::Val(field);
    return value >= -limit && value <= limit;
}

} // namespace

QString modelName(int model) {
    static const char* const names[] = {"PRVAL", "OBRAN", "TERNQ", "GORVEN", "TORIX-PC"};
    return model >= 1 && model <= 5 ? QLatin1String(names[model - 1]) : QString();
}

std::variant<RunSetup, QString> readRunSetup(const QString& line) {
    if (line.size() < 61)
        return QStringLiteral("The control line has %1 characters; 61 are needed.")
            .arg(line.size());
    RunSetup setup;
    setup.stationYear = rt::Left(line, 7).toUpper();
    setup.title = Trim(Mid(line, 9, 20));
    if (Mid(line, 8, 1) != QStringLiteral("1"))
        return QStringLiteral("Output option \"%1\" in column 8: only STAR output (1) is produced.")
            .arg(Mid(line, 8, 1));
    if (!degrees(Mid(line, 29, 8), 90, setup.latitude))
        return QStringLiteral("The latitude in columns 29-36 is not a number of degrees.");
    if (!degrees(Mid(line, 37, 8), 180, setup.longitude))
        return QStringLiteral("The longitude in columns 37-44 is not a number of degrees.");
    const std::optional<int> meridian = cardField(line, 45, 3);
    if (!meridian || *meridian % 15 != 0 || *meridian > 345)
        return QStringLiteral("The time zone meridian in columns 45-47 is not one of 000 to 345 "
                              "in steps of 15.");
    setup.meridian = *meridian;
    const std::optional<int> model = cardField(line, 48, 1);
    if (!model || modelName(*model).isEmpty())
        return QStringLiteral("Model \"%1\" in column 48 is not one of 1 to 5.")
            .arg(Mid(line, 48, 1));
    setup.model = *model;
    const QString monthly = Mid(line, 49, 1);
    if (monthly != QStringLiteral("0") && monthly != QStringLiteral("1"))
        return QStringLiteral("The monthly flag in column 49 is neither 0 nor 1.");
    setup.monthly = monthly == QStringLiteral("1");
    for (int i = 0; i < 12; ++i)
        setup.months[size_t(i)] = !setup.monthly || Mid(line, 50 + i, 1) == QStringLiteral("1");
    return setup;
}

QStringList setupLines(const RunSetup& setup) {
    QStringList chosen;
    for (int i = 0; i < 12; ++i)
        if (setup.months[size_t(i)]) chosen << QLatin1String(MonthNames[i]);
    return {
        labelled("Station and year:", setup.stationYear),
        labelled("Run title:", setup.title),
        labelled("Latitude:", rt::CStr(setup.latitude) + QStringLiteral(" degrees north")),
        labelled("Longitude:", rt::CStr(setup.longitude) + QStringLiteral(" degrees west")),
        labelled("Time zone meridian:",
                 rt::padLeft(QString::number(setup.meridian), 3).replace(u' ', u'0') +
                     QStringLiteral(" degrees west (%1 hours behind Greenwich)")
                         .arg(setup.meridian / 15)),
        labelled("Model:", QString::number(setup.model) + u' ' + modelName(setup.model) +
                               QStringLiteral(" (STAR file arrangement of the STAR tool)")),
        labelled("Months:", setup.monthly ? chosen.join(u' ') : QStringLiteral("all")),
    };
}
