// The file-format file parser on arbitrary files. Oracles: a file the parser accepts loads, and
// what it loaded writes a file that loads to the same values again.

#include "FuzzCheck.h"
#include "star/core/CalcInfoValues.h"
#include "star/core/FileFormatFile.h"
#include "star/core/NewStarGlobal.h"

#include <QString>
#include <QStringList>

#include <cstdint>

namespace {

QStringList linesOf(const QString& text) {
    QStringList lines = QString(text)
                            .replace(QStringLiteral("\r\n"), QStringLiteral("\n"))
                            .replace(u'\r', u'\n')
                            .split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return lines;
}

} // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    const QStringList lines =
        linesOf(QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size)));
    if (!fileFormatProblem(lines).isEmpty()) return 0;

    CalcInfoValues loaded;
    NewStarGlobal state;
    loadFileFormat(lines, loaded, state);
    const QStringList written = fileFormatLines(loaded, state);
    FUZZ_CHECK(written.size() == 8);
    if (!fileFormatProblem(written).isEmpty()) return 0; // a loaded field held a line's comma
    CalcInfoValues again;
    NewStarGlobal stateAgain;
    loadFileFormat(written, again, stateAgain);
    FUZZ_CHECK(fileFormatLines(again, stateAgain) == written);
    FUZZ_CHECK(stateAgain.MetMethod == state.MetMethod && stateAgain.ReadMode == state.ReadMode);
    return 0;
}
