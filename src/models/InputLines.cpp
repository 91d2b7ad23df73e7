/*
 * Reads an input file's lines, turning a failed read into one problem sentence, and parses
 * whole-number counts in a range.
 */
#include "models/InputLines.h"

#include "runtime/Numbers.h"
#include "runtime/RuntimeError.h"
#include "runtime/Text.h"
#include "runtime/TextFile.h"

#include <cmath>

namespace models {

std::optional<QStringList> readInputLines(const QString& path, const QString& file,
                                          QStringList& problems) {
    try {
        return rt::readLines(path);
    } catch (const RuntimeError& e) {
        problems << file + QStringLiteral(" cannot be read: ") + e.description() + QLatin1Char('.');
        return std::nullopt;
    }
}

std::optional<int> wholeNumberOf(const QString& text, int low, int high) {
    const std::optional<double> value = rt::ToNumber(text);
    // Negating the range test rejects NaN too; with 1 to 6, "7" fails it and "2.5" fails the floor
    // test.
    if (!value || !(*value >= low && *value <= high) || *value != std::floor(*value))
        return std::nullopt;
    return int(*value);
}

} // namespace models
