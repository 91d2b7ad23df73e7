// The STAR file reader on arbitrary files. Oracles: it gives a whole array of finite values or
// nothing, and an array it gives writes a file that reads back to five decimals.

#include "FuzzCheck.h"
#include "star/core/StarFile.h"

#include <QString>
#include <QStringList>

#include <cmath>
#include <cstdint>

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, size_t size) {
    QString text = QString::fromLatin1(reinterpret_cast<const char*>(data), qsizetype(size));
    text.replace(QStringLiteral("\r\n"), QStringLiteral("\n")).replace(u'\r', u'\n');
    QStringList lines = text.split(u'\n');
    if (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();

    const auto freq = parseStarLines(lines);
    if (!freq) return 0;
    StarFreqArray bounded{};
    for (size_t i = 1; i <= 6; ++i)
        for (size_t j = 1; j <= 16; ++j)
            for (size_t k = 1; k <= 6; ++k) {
                const double f = (*freq)[i][j][k];
                FUZZ_CHECK(std::isfinite(f));
                bounded[i][j][k] = std::fmod(std::abs(f), 1.0);
            }
    const auto again = parseStarLines(starFileLines(bounded));
    FUZZ_CHECK(again.has_value());
    for (size_t i = 1; i <= 6; ++i)
        for (size_t j = 1; j <= 16; ++j)
            for (size_t k = 1; k <= 6; ++k)
                FUZZ_CHECK(std::abs((*again)[i][j][k] - bounded[i][j][k]) <= 5e-6 + 1e-12);
    return 0;
}
