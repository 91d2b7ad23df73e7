// The population editor's file reader on arbitrary files. Oracles: a file it takes gives 1 to 20
// distances and 16 direction rows of 200 characters; written again as the editor saves it, the
// file reads back to the same rows, location, latitude, longitude and distance count.

#include "FuzzCheck.h"
#include "FuzzProgramFolder.h"
#include "frame/Global.h"
#include "popwind/EditPopFunctions.h"
#include "popwind/PopFile.h"
#include "runtime/Text.h"

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    fuzz::startInput();
    const QString path = PopFilesDir + QStringLiteral("FUZZ.POP");
    fuzz::put(path, fuzz::bytesOf(data, size));

    const std::optional<PopFileRead> read = readPopFile(path);
    if (!read) return 0;
    FUZZ_CHECK(read->distCount >= 1 && read->distCount <= MaxDistances);
    FUZZ_CHECK(read->fields.distances.size() == read->distCount);
    for (const QString& row : read->rows)
        FUZZ_CHECK(row.size() == PopRowWidth);

    EditPop = EditPopState{};
    takePopFile(*read);
    const QString savedPath = PopFilesDir + QStringLiteral("SAVED.POP");
    FUZZ_CHECK(WritePopFile(savedPath, read->fields));
    const std::optional<PopFileRead> again = readPopFile(savedPath);
    FUZZ_CHECK(again.has_value());
    FUZZ_CHECK(again->rows == read->rows);
    FUZZ_CHECK(again->distCount == read->distCount);
    FUZZ_CHECK(again->fields.location == read->fields.location);
    FUZZ_CHECK(again->fields.latitude == read->fields.latitude);
    FUZZ_CHECK(again->fields.longitude == read->fields.longitude);
    FUZZ_CHECK(rt::Trim(again->fields.countLabel) == rt::Trim(read->fields.countLabel));
    return 0;
}
