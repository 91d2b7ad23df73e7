#pragma once

#include <QString>

// Text helpers with the classic semantics that QString does not have: positions count from 1,
// a position or length beyond the text is not an error, and only spaces count as blanks (tabs
// and form feeds are kept). A negative length or a position below 1 throws InvalidCall.
namespace rt {

QString Trim(const QString& text);
QString LTrim(const QString& text);
QString RTrim(const QString& text);

// The characters from position `start` to the end, or at most `length` of them.
QString Mid(const QString& text, qsizetype start);
QString Mid(const QString& text, qsizetype start, qsizetype length);

QString Left(const QString& text, qsizetype length);
QString Right(const QString& text, qsizetype length);
QString Space(qsizetype count);

// The position of the first `find` in `text` at or after `start`, 0 when there is none. An empty
// `find` is found at `start` unless `start` lies beyond the text; nothing is found in an empty
// text. Letter case counts.
qsizetype InStr(const QString& text, const QString& find);
qsizetype InStr(qsizetype start, const QString& text, const QString& find);

// The text right-aligned (padLeft) or left-aligned (padRight) in a field of `width` columns; a
// text longer than the field is kept whole.
QString padLeft(const QString& text, qsizetype width);
QString padRight(const QString& text, qsizetype width);

} // namespace rt
