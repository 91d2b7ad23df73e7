#include "ncdc/ControlFile.h"

#include "ncdc/StationCatalogue.h"
#include "runtime/Numbers.h"
#include "runtime/Text.h"
#include "runtime/TextFile.h"

using rt::Mid;
using rt::Trim;

namespace {

const QChar CR(13);
const QString Aborted = QStringLiteral("File Load Aborted");
const QString NotANumber = QStringLiteral("Can Not Convert to a Number");
const QString ErrorTitle = QStringLiteral("Error");

LoadRefusal refusal(const QStringList& lines) {
    return {lines.join(CR), ErrorTitle, true};
}

// A numeric field that must not exceed `highest`: the refusal for a text that is no number or
// a value above it, under `name` ("Model Selection Value Invalid ").
std::optional<LoadRefusal> boundedField(const QString& field, const QString& name, double highest) {
    if (!rt::IsNumeric(field)) return refusal({name, NotANumber, Aborted});
    if (rt::Val(field) > highest) return refusal({name, Aborted});
    return std::nullopt;
}

// A latitude or longitude field: a number in the form Check_Lat_Long accepts.
std::optional<LoadRefusal> positionField(const QString& field, const QString& name, int kind) {
    if (!rt::IsNumeric(field)) return refusal({name, NotANumber, Aborted});
    if (Check_Lat_Long(field, kind) == 1)
        return LoadRefusal{Aborted, QStringLiteral("Information"), false};
    return std::nullopt;
}

std::optional<int> stationPosition(const QString& line, const QStringList& listedStations) {
    const QString number = rt::Left(line, 5).remove(u' ');
    if (number.isEmpty()) return std::nullopt;
    for (int i = 0; i < listedStations.size(); ++i)
        if (Trim(numberField(listedStations[i])) == number) return i;
    return std::nullopt;
}

} // namespace

QStringList controlProblems(const ControlSettings& settings) {
    QStringList problems = positionProblems(settings.latitude, settings.longitude);
    if (Trim(settings.title).isEmpty()) problems << QStringLiteral("No Run Description Entered");
    if (Trim(settings.year).isEmpty()) problems << QStringLiteral("No Year Entered");
    if (settings.model == 0) problems << QStringLiteral("No Model Selected");
    if (!settings.station) problems << QStringLiteral("No Station Selected");
    // A station without a position leaves the zone empty; three blanks would not load again.
    if (Trim(rt::Left(settings.zone, 3)).isEmpty())
        problems << QStringLiteral("No Time Zone Selected");
    return problems;
}

QString controlLine(const ControlSettings& settings) {
    const auto field = [](const QString& text, int width) {
        return rt::padLeft(Trim(text), width);
    };
    QString line = field(settings.station.value_or(QString()), 5) + field(settings.year, 2) + u'1' +
                   field(settings.title, 20) + field(settings.latitude, 8) +
                   field(settings.longitude, 8) + field(rt::Left(settings.zone, 3), 3) +
                   QString::number(settings.model) + (settings.monthly ? u'1' : u'0');
    for (bool month : settings.months)
        line += settings.monthly && month ? u'1' : u'0';
    return line;
}

void writeControlFile(const QString& path, const ControlSettings& settings) {
    rt::LineWriter out(path, rt::LineWriter::Output, rt::ReplacingFile::Link::Followed);
    out.writeLine(controlLine(settings));
    out.commit();
}

std::variant<LoadedControl, LoadRefusal> readControlLine(const QString& line,
                                                         const QStringList& listedStations) {
    const std::optional<int> position = stationPosition(line, listedStations);
    if (!position) return refusal({QStringLiteral("Staion Number Unknown"), Aborted});

    const QString year = Mid(line, 6, 2);
    if (!rt::IsNumeric(year))
        return refusal({QStringLiteral("Year of Record not an Integer"), Aborted});
    const QString output = Mid(line, 8, 1);
    if (!rt::IsNumeric(output) || rt::Val(output) > 2)
        return refusal({QStringLiteral("Star Output file Option is An Invalid Number"), Aborted});
    const QString latitude = Trim(Mid(line, 29, 8));
    if (auto refused = positionField(latitude, QStringLiteral("Latitude Value Invalid "), 1))
        return *refused;
    const QString longitude = Trim(Mid(line, 37, 8));
    if (auto refused = positionField(longitude, QStringLiteral("Longitude Value Invalid "), 0))
        return *refused;

    const QString zone = Mid(line, 45, 3);
    const QString zoneName = QStringLiteral("Time Zone Value Invalid ");
    if (!rt::IsNumeric(zone)) return refusal({zoneName, NotANumber, Aborted});
    // Only the meridians of the 24 list entries, 000 to 345, name an entry. A value far outside
    // them ("9e9") is refused before it is made a whole number, which it would overflow.
    const double meridian = rt::Val(zone);
    if (meridian < -360 || meridian > 360) return refusal({zoneName, Aborted});
    const int degrees = rt::CInt(meridian);
    if (degrees % 15 != 0 || degrees < 0 || degrees > 345) return refusal({zoneName, Aborted});

    const QString model = Mid(line, 48, 1);
    if (auto refused = boundedField(model, QStringLiteral("Model Selection Value Invalid "), 5))
        return *refused;
    const QString monthly = Mid(line, 49, 1);
    if (auto refused = boundedField(monthly, QStringLiteral("Monthy Selection Value Invalid "), 1))
        return *refused;

    LoadedControl loaded;
    loaded.position = *position;
    loaded.year = year;
    loaded.outputOption = int(rt::Val(output));
    loaded.title = Trim(Mid(line, 9, 20));
    loaded.latitude = latitude;
    loaded.longitude = longitude;
    loaded.zoneIndex = degrees / 15;
    loaded.model = int(rt::Val(model));
    loaded.monthly = rt::Val(monthly) == 1;
    if (loaded.monthly)
        for (int i = 0; i < 12; ++i)
            loaded.months[size_t(i)] = Mid(line, 50 + i, 1) == QStringLiteral("1");
    return loaded;
}
