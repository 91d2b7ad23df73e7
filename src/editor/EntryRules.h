#pragma once

#include <QChar>
#include <QString>

#include <optional>

// What a text box accepts, whether the text is typed, pasted or dropped: at most `maxLength`
// characters, each of them one that `accepts` allows.
struct EntryRule {
    int maxLength;
    bool (*accepts)(QChar);
};

// A character a one-byte file line can hold and show: no control character.
bool isPrintableLatin1(QChar c);

// The text a box holds after an edit that left it as `edited` with the cursor at `cursor`:
// refused characters are left out (the cursor moves back over those before it). Nothing when the
// result is longer than the rule allows: the edit is refused whole and the box keeps its text.
std::optional<QString> applyRule(const EntryRule& rule, const QString& edited, int& cursor);

// The boxes of the dataset naming dialog. Titles and comments are written into the dataset
// file, one byte a character, so they take printable characters up to U+00FF only.
extern const EntryRule DatasetTitleRule;   // 16 characters, no apostrophe
extern const EntryRule DatasetPrefixRule;  // a dataset prefix: letters, digits, underscore
extern const EntryRule DatasetCommentRule; // 50 characters on one line, no apostrophe or quote
