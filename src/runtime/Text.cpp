#include "runtime/Text.h"

#include "runtime/RuntimeError.h"

namespace rt {

namespace {

void requireArgument(bool valid) {
    if (!valid)
        throw RuntimeError(ErrNo::InvalidCall,
                           QStringLiteral("Invalid procedure call or argument"));
}

qsizetype leadingSpaces(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text[i] == u' ')
        ++i;
    return i;
}

qsizetype trailingSpaces(const QString& text) {
    qsizetype i = 0;
    while (i < text.size() && text[text.size() - 1 - i] == u' ')
        ++i;
    return i;
}

} // namespace

QString LTrim(const QString& text) {
    return text.sliced(leadingSpaces(text));
}
QString RTrim(const QString& text) {
    return text.chopped(trailingSpaces(text));
}
QString Trim(const QString& text) {
    return LTrim(RTrim(text));
}

QString Mid(const QString& text, qsizetype start) {
    requireArgument(start >= 1);
    return text.mid(start - 1);
}

QString Mid(const QString& text, qsizetype start, qsizetype length) {
    requireArgument(start >= 1 && length >= 0);
    return text.mid(start - 1, length);
}

QString Left(const QString& text, qsizetype length) {
    requireArgument(length >= 0);
    return text.left(length);
}

QString Right(const QString& text, qsizetype length) {
    requireArgument(length >= 0);
    return text.right(length);
}

QString Space(qsizetype count) {
    requireArgument(count >= 0);
    return QString(count, u' ');
}

qsizetype InStr(const QString& text, const QString& find) {
    return InStr(1, text, find);
}

qsizetype InStr(qsizetype start, const QString& text, const QString& find) {
    requireArgument(start >= 1);
    if (text.isEmpty() || start > text.size()) return 0;
    if (find.isEmpty()) return start;
    return text.indexOf(find, start - 1, Qt::CaseSensitive) + 1;
}

QString padLeft(const QString& text, qsizetype width) {
    return text.rightJustified(width, u' ');
}
QString padRight(const QString& text, qsizetype width) {
    return text.leftJustified(width, u' ');
}

} // namespace rt
