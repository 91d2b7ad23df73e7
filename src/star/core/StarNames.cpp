#include "star/core/StarNames.h"

#include "runtime/Text.h"

namespace starnames {

namespace {

// The 1-based position of the first period of the trimmed path's file name, 0 when none.
qsizetype firstPeriod(const QString& path) {
    return fileNamePart(rt::Trim(path)).indexOf(QLatin1Char('.')) + 1;
}

} // namespace

QString fileNamePart(const QString& path) {
    return path.mid(path.lastIndexOf(QLatin1Char('/')) + 1);
}

bool tooManyAfterPeriod(const QString& path) {
    const qsizetype p = firstPeriod(path);
    return p > 0 && p < fileNamePart(rt::Trim(path)).size() - 4;
}

bool nothingBeforePeriod(const QString& path) {
    return firstPeriod(path) == 1;
}

bool illegal(const QString& path) {
    return fileNamePart(rt::Trim(path)).startsWith(QLatin1Char('*'));
}

bool hasPeriod(const QString& path) {
    return firstPeriod(path) > 0;
}

QString completed(const QString& path, const QString& extension) {
    const QString trimmed = rt::Trim(path);
    return hasPeriod(trimmed) ? trimmed : trimmed + extension;
}

} // namespace starnames
