// The NCDC control file reader on arbitrary files, against the shipped station catalogue in
// number order, as Load File Format reads them. Oracles: what it takes fits the set-up window's
// lists and options, and the control line written from it reads back to the same values.

#include "FuzzCheck.h"
#include "FuzzProgramFolder.h"
#include "frame/Global.h"
#include "ncdc/ControlFile.h"
#include "ncdc/StationCatalogue.h"
#include "runtime/Text.h"
#include "runtime/TextFile.h"
#include "star/core/NewStarGlobal.h"

#include <cstdint>
#include <variant>

namespace {

const QStringList& shippedStations() {
    static NewStarGlobal state = [] {
        NewStarGlobal loaded;
        loadStations(loaded);
        stationEntries(loaded, StationOrder::Number);
        return loaded;
    }();
    return stationsIn(state, StationOrder::Number);
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    fuzz::startInput();
    const QStringList& stations = shippedStations();
    const QString path = StarDir + QStringLiteral("/FUZZ.NWO");
    fuzz::put(path, fuzz::bytesOf(data, size));

    const QString line = rt::readLines(path).value(0);
    const auto read = readControlLine(line, stations);
    const auto* loaded = std::get_if<LoadedControl>(&read);
    if (!loaded) {
        FUZZ_CHECK(!std::get<LoadRefusal>(read).text.isEmpty());
        return 0;
    }
    const QStringList zones = timeZoneEntries();
    FUZZ_CHECK(loaded->position >= 0 && loaded->position < stations.size());
    FUZZ_CHECK(loaded->outputOption >= 0 && loaded->outputOption <= 2);
    FUZZ_CHECK(loaded->zoneIndex >= 0 && loaded->zoneIndex < zones.size());
    FUZZ_CHECK(loaded->model >= 0 && loaded->model <= 5);

    ControlSettings settings;
    settings.station = rt::Trim(numberField(stations[loaded->position]));
    settings.year = loaded->year;
    settings.title = loaded->title;
    settings.latitude = loaded->latitude;
    settings.longitude = loaded->longitude;
    settings.zone = zones[loaded->zoneIndex];
    settings.model = loaded->model;
    settings.monthly = loaded->monthly;
    settings.months = loaded->months;
    const auto again = readControlLine(controlLine(settings), stations);
    const auto* reloaded = std::get_if<LoadedControl>(&again);
    FUZZ_CHECK(reloaded);
    FUZZ_CHECK(reloaded->position == loaded->position);
    FUZZ_CHECK(rt::Trim(reloaded->year) == rt::Trim(loaded->year));
    FUZZ_CHECK(reloaded->title == loaded->title);
    FUZZ_CHECK(reloaded->latitude == loaded->latitude);
    FUZZ_CHECK(reloaded->longitude == loaded->longitude);
    FUZZ_CHECK(reloaded->zoneIndex == loaded->zoneIndex);
    FUZZ_CHECK(reloaded->model == loaded->model);
    FUZZ_CHECK(reloaded->monthly == loaded->monthly);
    FUZZ_CHECK(reloaded->months == loaded->months);
    return 0;
}
