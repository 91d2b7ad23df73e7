#include "star/TypedKeys.h"

namespace TypedKeys {

namespace {

bool isDigit(char16_t key) {
    return key >= u'0' && key <= u'9';
}

bool isAsciiLetter(char16_t key) {
    return (key >= u'A' && key <= u'Z') || (key >= u'a' && key <= u'z');
}

char16_t keptIf(bool kept, char16_t key) {
    return kept ? key : Dropped;
}

} // namespace

bool isJudged(char16_t key) {
    return key == Backspace || QChar(key).isPrint();
}

char16_t digitsOnly(char16_t key) {
    return keptIf(isDigit(key) || key == Backspace, key);
}

char16_t decimalDigits(char16_t key) {
    return keptIf(isDigit(key) || key == u'.' || key == Backspace, key);
}

char16_t signedDecimalDigits(char16_t key) {
    return key == u'-' ? key : decimalDigits(key);
}

char16_t noKey(char16_t) {
    return Dropped;
}

char16_t upperCase(char16_t key) {
    const char16_t upper = QChar(key).toUpper().unicode();
    return key <= 0xff && upper <= 0xff ? upper : key;
}

char16_t runFileName(char16_t key) {
    static const QString others = QStringLiteral(".:\\/_");
    return keptIf(
        isDigit(key) || isAsciiLetter(key) || others.contains(QChar(key)) || key == Backspace, key);
}

} // namespace TypedKeys

QString latin1Upper(const QString& text) {
    QString upper = text;
    for (QChar& c : upper)
        c = QChar(TypedKeys::upperCase(c.unicode()));
    return upper;
}
