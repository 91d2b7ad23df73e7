#pragma once

#include "frame/Global.h"
#include "ncdc/ControlFile.h"
#include "ncdc/StationCatalogue.h"
#include "runtime/Text.h"
#include "runtime/TextFile.h"
#include "star/core/NewStarGlobal.h"

#include <QFile>
#include <QStringList>

#include <string>
#include <vector>

// Helpers of the NCDC tests: catalogue lines, control set-ups and files.
namespace ncdctest {

inline QString golden(const QString& name) {
    return QStringLiteral(TORIX_GOLDEN_DIR "/ncdc/") + name;
}
inline QString fixture(const QString& name) {
    return QStringLiteral(TORIX_FIXTURES_DIR "/ncdc/") + name;
}

inline QByteArray bytesOf(const QString& path) {
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
}

inline void writeLines(const QString& path, const QStringList& lines) {
    rt::LineWriter out(path, rt::LineWriter::Output);
    for (const QString& line : lines)
        out.writeLine(line);
    out.commit();
}

// A catalogue line as the add dialog writes it.
inline QString station(const QString& number, const QString& name, const QString& state,
                       const QString& latitude = QStringLiteral("40.5"),
                       const QString& longitude = QStringLiteral("80.25"),
                       const QString& hours = QStringLiteral("5")) {
    return rt::padRight(number, 5) + rt::padRight(name, 23) + rt::padRight(state, 17) +
           rt::padRight(latitude, 11) + rt::padRight(longitude, 11) + rt::padRight(hours, 5);
}

// Replaces the catalogue of the test's program folder.
inline void writeCatalogue(const QStringList& lines) {
    writeLines(catalogueFile(), lines);
}

// A set-up of year 90 in the Eastern zone for model 5, without a monthly selection.
inline ControlSettings easternRun(const QString& station, const QString& title,
                                  const QString& latitude, const QString& longitude) {
    ControlSettings s;
    s.station = station;
    s.year = QStringLiteral("90");
    s.title = title;
    s.latitude = latitude;
    s.longitude = longitude;
    s.zone = QStringLiteral("075  Eastern");
    s.model = 5;
    return s;
}

inline std::string joined(const QStringList& texts) {
    return texts.join(u'\n').toStdString();
}

} // namespace ncdctest
