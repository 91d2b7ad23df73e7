#include "models/InputLines.h"

#include "runtime/RuntimeError.h"
#include "runtime/TextFile.h"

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

} // namespace models
