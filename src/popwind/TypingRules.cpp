#include "popwind/TypingRules.h"

#include "runtime/Text.h"

#include <QChar>

namespace {

constexpr char16_t Backspace = 8;

bool isDigit(char16_t key) {
    return key >= u'0' && key <= u'9';
}

} // namespace

char16_t typedKey(const TypingRule& rule, const QString& text, qsizetype selected, char16_t key) {
    using Keys = TypingRule::Keys;
    if (rule.keys == Keys::None) return 0;
    if (key == Backspace) return key;
    if (key < 32) return key;
    if (rule.refused.contains(QChar(key))) return 0;
    if (rule.backspaceOnlyAt > 0 && rt::Trim(text).size() >= rule.backspaceOnlyAt) return 0;
    if (rule.maxLength > 0 && text.size() - selected >= rule.maxLength) return 0;
    if (rule.keys == Keys::Digits && !isDigit(key)) return 0;
    if (rule.keys == Keys::Decimal && !isDigit(key) && key != u'.') return 0;
    if (!rule.upperCase) return key;
    const char16_t upper = QChar(key).toUpper().unicode();
    return upper > 0xff ? key : upper;
}
