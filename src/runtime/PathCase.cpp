#include "runtime/PathCase.h"

#include <QDir>
#include <QFileInfo>
#include <QRegularExpression>

namespace rt {

namespace {

// The entry of `folder` named `name` without regard to case, or the empty text.
QString findEntry(const QString& folder, const QString& name) {
    const QStringList entries = QDir(folder).entryList(QDir::AllEntries | QDir::Hidden |
                                                       QDir::System | QDir::NoDotAndDotDot);
    for (const QString& entry : entries)
        if (entry.compare(name, Qt::CaseInsensitive) == 0) return entry;
    return {};
}

} // namespace

QString resolveCase(const QString& path) {
    if (path.isEmpty() || QFileInfo::exists(path)) return path;
    const QStringList parts = path.split(QLatin1Char('/'));
    QString resolved = parts.first(); // "" for an absolute path
    for (int i = 1; i < parts.size(); ++i) {
        const QString& part = parts[i];
        const QString folder = resolved.isEmpty() ? QStringLiteral("/") : resolved;
        QString next = resolved + QLatin1Char('/') + part;
        if (!part.isEmpty() && !QFileInfo::exists(next)) {
            const QString entry = findEntry(folder, part);
            if (entry.isEmpty()) return path;
            next = resolved + QLatin1Char('/') + entry;
        }
        resolved = next;
    }
    return resolved;
}

bool sameExistingFile(const QString& a, const QString& b) {
    const QString file = QFileInfo(a).canonicalFilePath();
    return !file.isEmpty() && file == QFileInfo(b).canonicalFilePath();
}

bool sameFile(const QString& a, const QString& b) {
    const auto resolved = [](const QString& path) {
        return QFileInfo(resolveCase(QDir::cleanPath(QFileInfo(path).absoluteFilePath())));
    };
    const QFileInfo x = resolved(a);
    const QFileInfo y = resolved(b);
    if (x.absoluteFilePath() == y.absoluteFilePath()) return true;
    return !x.exists() && !y.exists() &&
           x.absoluteFilePath().compare(y.absoluteFilePath(), Qt::CaseInsensitive) == 0;
}

bool wildcardMatch(const QString& pattern, const QString& name) {
    QString expression;
    for (const QChar c : pattern) {
        if (c == QLatin1Char('*'))
            expression += QStringLiteral(".*");
        else if (c == QLatin1Char('?'))
            expression += QLatin1Char('.');
        else
            expression += QRegularExpression::escape(QString(c));
    }
    const QRegularExpression re(QRegularExpression::anchoredPattern(expression),
                                QRegularExpression::CaseInsensitiveOption |
                                    QRegularExpression::DotMatchesEverythingOption);
    return re.match(name).hasMatch();
}

} // namespace rt
