#include "frame/MarkRefusal.h"

#include "runtime/WritePermission.h"

QString askToLiftTheMark() {
    return QStringLiteral("Ask the system's administrator to lift the mark");
}

QString markedFileRefusal(const QString& what, const QString& path) {
    const QString why = rt::markRefusal(path);
    if (why.isEmpty()) return {};
    return QStringLiteral("The ") + what + QLatin1Char(' ') + path +
           QStringLiteral(" cannot be written: ") + why + QLatin1Char('.');
}

QString liftTheMarkOr(const QString& other) {
    return askToLiftTheMark() + QStringLiteral(", or ") + other + QLatin1Char('.');
}

QString liftTheMarkOr(const QString& path, const QString& otherName, const QString& otherFolder) {
    return liftTheMarkOr(rt::markOf(path).isEmpty() ? otherFolder : otherName);
}

QString liftTheMarkThen(const QString& then) {
    return askToLiftTheMark() + QStringLiteral(", then ") + then + QLatin1Char('.');
}
