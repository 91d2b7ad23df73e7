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

namespace {

// Whether the list is in the order's sequence: by name or state text, or the number's value.
bool ordered(const QStringList& list, StationOrder order) {
    for (qsizetype i = 1; i < list.size(); ++i) {
        const QString& a = list[i - 1];
        const QString& b = list[i];
        const bool inOrder =
            order == StationOrder::Number ? rt::Val(numberField(a)) <= rt::Val(numberField(b))
            : order == StationOrder::Name ? rt::Mid(a, 6, 23) <= rt::Mid(b, 6, 23)
                                          : rt::Mid(a, 29, 15) <= rt::Mid(b, 29, 15);
        if (!inOrder) return false;
    }
    return true;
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
