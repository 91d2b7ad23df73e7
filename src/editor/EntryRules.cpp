#include "editor/EntryRules.h"

#include "datasets/DatasetNames.h"

bool isPrintableLatin1(QChar c) {
    const char16_t u = c.unicode();
    return (u >= 0x20 && u < 0x7f) || (u >= 0xa0 && u <= 0xff);
}

namespace {

bool titleCharacter(QChar c) {
    return isPrintableLatin1(c) && c != QLatin1Char('\'');
}

bool commentCharacter(QChar c) {
    return isPrintableLatin1(c) && c != QLatin1Char('\'') && c != QLatin1Char('"');
}

} // namespace

const EntryRule DatasetTitleRule{16, titleCharacter};
const EntryRule DatasetPrefixRule{MaxPrefixLength, isPrefixCharacter};
const EntryRule DatasetCommentRule{50, commentCharacter};

std::optional<QString> applyRule(const EntryRule& rule, const QString& edited, int& cursor) {
    QString accepted;
    int cursorAfter = cursor;
    for (int i = 0; i < edited.size(); ++i) {
        if (rule.accepts(edited[i]))
            accepted += edited[i];
        else if (i < cursor)
            --cursorAfter;
    }
    if (accepted.size() > rule.maxLength) return std::nullopt;
    cursor = cursorAfter;
    return accepted;
}
