#pragma once

#include <QString>

// What typing may put into a text box of the population and wind windows. Each typed key is
// judged as it comes; text that the program puts into a box is never cut, so a longer text
// stays whole until the user shortens it.
struct TypingRule {
    enum class Keys {
        Any,
        Digits,  // digits and Backspace
        Decimal, // digits, "." and Backspace
        None,    // no key at all
    };
    // Typing stops at this many characters; typing over a selection makes room. 0: no limit.
    int maxLength = 0;
    // Once the text without blanks at either end is this long, Backspace alone is taken, with
    // or without a selection. 0: never.
    int backspaceOnlyAt = 0;
    Keys keys = Keys::Any;
    bool upperCase = false;
    QString refused; // characters never taken
};

// The key that reaches a box holding `text`, `selected` characters of it selected, when `key`
// is typed: the key, its capital, or 0 for none. Backspace is 8; keys below 32 other than
// Backspace (Enter, Tab, control keys) are commands and always pass.
char16_t typedKey(const TypingRule& rule, const QString& text, qsizetype selected, char16_t key);
