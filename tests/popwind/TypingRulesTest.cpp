#include "popwind/TypingRules.h"

#include <gtest/gtest.h>

namespace {

using Keys = TypingRule::Keys;

TEST(TypingRulesTest, KeysAreJudgedAsTheyAreTyped) {
    const TypingRule name{8, 0, Keys::Any, true, " \"'"};
    const TypingRule temperature{8, 7, Keys::Decimal, false, "'"};
    const TypingRule zone{2, 2, Keys::Digits, false, "'"};
    const TypingRule discard{0, 0, Keys::None, false, {}};
    const struct {
        const TypingRule& rule;
        const char* text;
        int selected;
        char16_t key;
        char16_t typed;
    } cases[] = {
        {name, "", 0, u'a', u'A'},
        {name, "", 0, u'\'', 0},
        {name, "", 0, u' ', 0},
        {name, "", 0, u'"', 0},
        {name, "ABCDEFGH", 0, u'X', 0},
        {name, "ABCDEFGH", 1, u'x', u'X'}, // typed over a selection
        {name, "ABCDEFGHIJ", 0, 8, 8},     // a longer name set by the program can be shortened
        {temperature, "12", 0, u'.', u'.'},
        {temperature, "12", 0, u'a', 0},
        {temperature, "123.456", 0, u'7', 0},
        {temperature, "123.456", 3, u'7', 0}, // at 7 only Backspace, selection or not
        {temperature, "123.456", 0, 8, 8},
        {zone, "", 0, u'1', u'1'},
        {zone, "", 0, u'.', 0},
        {zone, "12", 0, u'3', 0},
        {discard, "", 0, u'a', 0},
        {discard, "a", 0, 8, 0},
    };
    for (const auto& c : cases)
        EXPECT_EQ(typedKey(c.rule, c.text, c.selected, c.key), c.typed)
            << c.text << " + " << int(c.key);
}

} // namespace
