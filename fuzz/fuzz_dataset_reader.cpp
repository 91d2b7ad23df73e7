// The dataset reader on arbitrary files, each read as the open dataset of a program folder.
// Oracles: a read that succeeds shows no message and leaves the working nuclide table holding
// the rows it gives the editor, field for field, at most 120; one that fails says why in one
// message.

#include "FuzzCheck.h"
#include "FuzzProgramFolder.h"
#include "database/DE.h"
#include "datasets/DatasetReader.h"
#include "datasets/DatasetValues.h"
#include "datasets/DatasetWriter.h"
#include "frame/Global.h"

#include <cstdint>

namespace {

// The data-access object of the program folder; its connection is opened once and relaxed.
DE& programDatabase() {
    static DE de(DataDir);
    [[maybe_unused]] static const bool relaxed = [] {
        readNuclideTable(de); // opens the connection
        fuzz::relaxOpenDatabases();
        return true;
    }();
    return de;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    ScriptedPrompter& prompter = fuzz::startInput();
    DE& de = programDatabase();
    DatasetDir = DatasetsDir;
    DatasetPrefix = QStringLiteral("FUZZ");
    fuzz::put(DatasetDir + QStringLiteral("FUZZ.dat"), fuzz::bytesOf(data, size));

    DatasetValues values;
    const bool read = LoadDataInfo(values, de);
    const std::vector<QString> shown = prompter.messages();
    if (read) {
        FUZZ_CHECK(shown.empty());
        FUZZ_CHECK(values.Nuclides.size() <= MaxNuclides);
        FUZZ_CHECK(readNuclideTable(de) == values.Nuclides);
    } else {
        FUZZ_CHECK(shown.size() == 1);
        FUZZ_CHECK(shown[0].startsWith(QStringLiteral("An error occurred with Number ")));
    }
    return 0;
}
