#include "editor/EntryRules.h"
#include "editor/DriveList.h"

#include <gtest/gtest.h>

#include <optional>

namespace {

TEST(EntryRulesTest, LeavesOutRefusedCharactersAndRefusesEditsThatAreTooLong) {
    const struct {
        const char* name;
        const EntryRule& rule;
        QString edited;
        int cursor;
        std::optional<QString> expected;
        int expectedCursor;
    } cases[] = {
        {"prefix keeps letters, digits, underscore", DatasetPrefixRule, "ab c.d-e_f", 10, "abcde_f",
         7},
        {"prefix keeps the case typed", DatasetPrefixRule, "Site_9", 6, "Site_9", 6},
        {"prefix of 8", DatasetPrefixRule, "abcdefgh", 8, "abcdefgh", 8},
        {"prefix of 9", DatasetPrefixRule, "abcdefghi", 9, std::nullopt, 9},
        {"prefix without other letters", DatasetPrefixRule, QString::fromUtf8("Zürich"), 6, "Zrich",
         5},
        {"title of 16", DatasetTitleRule, "Sixteen letters!", 16, "Sixteen letters!", 16},
        {"title of 17", DatasetTitleRule, "Seventeen letters", 17, std::nullopt, 17},
        {"title without apostrophe", DatasetTitleRule, "O'Hare", 2, "OHare", 1},
        {"title with Latin-1 letters", DatasetTitleRule, QString::fromUtf8("Köln"), 4,
         QString::fromUtf8("Köln"), 4},
        {"title without what one byte cannot hold", DatasetTitleRule, QString::fromUtf8("Plant €"),
         7, "Plant ", 6},
        {"comment on one line", DatasetCommentRule, "line one\nline two", 17, "line oneline two",
         16},
        {"comment without quotes", DatasetCommentRule, "a \"b\" 'c'", 9, "a b c", 5},
        {"comment of 50", DatasetCommentRule, QString(50, 'x'), 50, QString(50, 'x'), 50},
        {"comment of 51", DatasetCommentRule, QString(51, 'x'), 0, std::nullopt, 0},
        {"a refused character after the cursor", DatasetCommentRule, "ab'c", 1, "abc", 1},
    };
    for (const auto& c : cases) {
        int cursor = c.cursor;
        EXPECT_EQ(applyRule(c.rule, c.edited, cursor), c.expected) << c.name;
        EXPECT_EQ(cursor, c.expectedCursor) << c.name;
    }
}

TEST(DriveListTest, HomeAndRootFirstThenMountPointsEachOnce) {
    EXPECT_EQ(driveEntries("/home/ann", {"/", "/mnt/usb", "/home", "/boot/efi", "/mnt/usb/"}),
              QStringList({"/home/ann/", "/", "/boot/efi/", "/home/", "/mnt/usb/"}));
    const QStringList drives = {"/home/ann/", "/", "/home/", "/mnt/usb/"};
    EXPECT_EQ(driveHolding(drives, "/home/ann/TORIX/"), "/home/ann/");
    EXPECT_EQ(driveHolding(drives, "/home/bob/TORIX/"), "/home/");
    EXPECT_EQ(driveHolding(drives, "/mnt/usb"), "/mnt/usb/");
    EXPECT_EQ(driveHolding(drives, "/mnt/usbstick/TORIX/"), "/");
    EXPECT_EQ(driveHolding({"/home/ann/"}, "/opt/"), "");
}

} // namespace
