#pragma once

#include <QChar>
#include <QString>

// The characters the boxes of the STAR tool's windows take as they are typed. A filter returns the
// character to put into the box, changed or not, or Dropped. Only typed characters and Backspace
// are judged; Tab, Enter, Escape, Delete and control combinations such as Ctrl+V are commands.
namespace TypedKeys {

constexpr char16_t Backspace = 8;
constexpr char16_t Dropped = 0;

// True for the keys the filters judge: Backspace and the printable characters.
bool isJudged(char16_t key);

char16_t digitsOnly(char16_t key);          // digits and Backspace
char16_t decimalDigits(char16_t key);       // digits, "." and Backspace
char16_t signedDecimalDigits(char16_t key); // digits, ".", "-" and Backspace
char16_t noKey(char16_t key);               // nothing
char16_t upperCase(char16_t key);           // the key in upper case, where Latin-1 has one
// A file name typed in the generator run window: letters of either case, digits, ".", ":", "\",
// "/", "_" and Backspace; no blank and no "-".
char16_t runFileName(char16_t key);

} // namespace TypedKeys

// The text with every letter in upper case whose upper-case form is one Latin-1 character; the
// others (such as "ÿ" and "ß") unchanged, so that one character stays one column.
QString latin1Upper(const QString& text);
