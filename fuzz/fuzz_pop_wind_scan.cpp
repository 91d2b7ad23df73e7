// The population and wind file checker on arbitrary files; the first byte chooses the kind (even:
// population, odd: wind), the rest is the file. Oracles: every scan ends in one message, the
// verdict or the error routine's; the scan log holds a line for each problem the verdict lists;
// a population file found sound opens in the population editor with its distances.

#include "FuzzCheck.h"
#include "FuzzProgramFolder.h"
#include "frame/Global.h"
#include "frame/Prompter.h"
#include "popwind/PopFile.h"
#include "popwind/ScanFile.h"

#include <QFile>

#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    if (size == 0) return 0;
    ScriptedPrompter& prompter = fuzz::startInput();
    const bool population = data[0] % 2 == 0;
    const QString path =
        PopFilesDir + (population ? QStringLiteral("FUZZ.POP") : QStringLiteral("FUZZ.WND"));
    fuzz::put(path, fuzz::bytesOf(data + 1, size - 1));

    ScanFile(path, population ? QStringLiteral("Population") : QStringLiteral("Wind"));
    const auto shown = prompter.of(ScriptedPrompter::Kind::Message);
    FUZZ_CHECK(shown.size() == 1);
    const QString& title = shown[0].title;
    if (title == AppTitle) return 0; // the error routine: the file ended early
    QFile log(ProgDir + QStringLiteral("Error.Log"));
    FUZZ_CHECK(log.open(QIODevice::ReadOnly));
    const qsizetype logged = log.readAll().count("\r\n");
    if (title == QStringLiteral("Errors Found")) {
        FUZZ_CHECK(logged >= 1 && shown[0].text.count(u'\r') == logged + 1);
        return 0;
    }
    FUZZ_CHECK(title == QStringLiteral("Scan Successful") && logged == 0);
    if (population) {
        const std::optional<PopFileRead> opened = readPopFile(path);
        FUZZ_CHECK(opened.has_value());
        FUZZ_CHECK(opened->distCount >= 2 && opened->fields.distances.size() == opened->distCount);
    }
    return 0;
}
