#include "datasets/DatasetNames.h"

bool isPrefixCharacter(QChar c) {
    const char16_t u = c.unicode();
    return (u >= u'A' && u <= u'Z') || (u >= u'a' && u <= u'z') || (u >= u'0' && u <= u'9') ||
           u == u'_';
}

bool isDatasetPrefix(const QString& text) {
    if (text.isEmpty() || text.size() > MaxPrefixLength) return false;
    for (const QChar c : text)
        if (!isPrefixCharacter(c)) return false;
    return true;
}

QString prefixOfDatasetFile(const QString& fileName) {
    const QString extension = QStringLiteral(".dat");
    if (!fileName.endsWith(extension, Qt::CaseInsensitive)) return {};
    const QString prefix = fileName.chopped(extension.size());
    return isDatasetPrefix(prefix) ? prefix : QString();
}
