// The station catalogue reader on arbitrary catalogues, with the lists of the set-up window's
// three orders and the position each line shows. Oracles: every order lists each line of the
// file once, ordered by its key, or the number order fails as the window logs it (a number field
// beyond any number); a shown position fits its boxes.

#include "FuzzCheck.h"
#include "FuzzProgramFolder.h"
#include "ncdc/StationCatalogue.h"
#include "runtime/Numbers.h"
#include "runtime/RuntimeError.h"
#include "runtime/Text.h"
#include "runtime/TextFile.h"
#include "star/core/NewStarGlobal.h"

#include <algorithm>
#include <cstdint>
#include <utility>

namespace {

// Whether the keys of the list's lines ascend; each line's key is taken once.
template <typename KeyOf> bool ascending(const QStringList& list, KeyOf keyOf) {
    if (list.isEmpty()) return true;
    auto previous = keyOf(list[0]);
    for (qsizetype i = 1; i < list.size(); ++i) {
        auto key = keyOf(list[i]);
        if (key < previous) return false;
        previous = std::move(key);
    }
    return true;
}

// Whether the list is in the order's sequence: by name or state text, or the number's value.
bool ordered(const QStringList& list, StationOrder order) {
    switch (order) {
    case StationOrder::Number:
        return ascending(list, [](const QString& line) { return rt::Val(numberField(line)); });
    case StationOrder::Name:
        return ascending(list, [](const QString& line) { return rt::Mid(line, 6, 23); });
    case StationOrder::State:
        break;
    }
    return ascending(list, [](const QString& line) { return rt::Mid(line, 29, 15); });
}

QStringList sorted(QStringList lines) {
    std::sort(lines.begin(), lines.end());
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    fuzz::startInput();
    fuzz::put(catalogueFile(), fuzz::bytesOf(data, size));
    const QStringList lines = sorted(rt::readLines(catalogueFile()));

    NewStarGlobal state;
    loadStations(state);
    FUZZ_CHECK(state.StationCount == lines.size());
    for (StationOrder order : {StationOrder::Number, StationOrder::Name, StationOrder::State}) {
        const QStringList& listed = stationsIn(state, order);
        try {
            FUZZ_CHECK(stationEntries(state, order).size() == listed.size());
            FUZZ_CHECK(ordered(listed, order));
        } catch (const RuntimeError& e) {
            // A number too large for a number, as the window logs it; the list is not lost.
            FUZZ_CHECK(e.number() == ErrNo::Overflow && order == StationOrder::Number);
        }
        FUZZ_CHECK(sorted(listed) == lines);
    }
    for (const QString& line : lines)
        if (const std::optional<StationPosition> position = positionOf(line)) {
            FUZZ_CHECK(position->latitude.size() <= 10 && position->longitude.size() <= 10);
        }
    return 0;
}
