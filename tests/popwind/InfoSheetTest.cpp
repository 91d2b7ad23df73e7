#include "popwind/InfoSheet.h"

#include <gtest/gtest.h>

namespace {

using namespace InfoSheet;

const QString Indent(12, ' ');

TEST(InfoSheetTest, CommentsArePrintedInPiecesOfAtMost41Characters) {
    const QString words41 = "Coastal site beside a small fishing bays.";
    const QString words42 = "Coastal site beside a small fishing harbor";
    const QString words85 =
        "Population counted by sector and ring around the old stack, corrected for new houses.";
    const QString unbroken45(45, 'x');
    const struct {
        QString comment;
        QStringList lines;
    } cases[] = {
        {"", {"Comments - None"}},
        {"   ", {"Comments - None"}},
        {"x", {"Comments  x"}},
        {words41, {"Comments  " + words41}},
        {words42, {"Comments  Coastal site beside a small fishing ", Indent + "harbor"}},
        {words85,
         {"Comments  Population counted by sector and ring ",
          Indent + "around the old stack, corrected for new ", Indent + "houses."}},
        {unbroken45, {"Comments  " + QString(40, 'x'), Indent + "xxxxx"}},
    };
    ASSERT_EQ(words41.size(), 41);
    ASSERT_EQ(words42.size(), 42);
    ASSERT_EQ(words85.size(), 85);
    for (const auto& c : cases)
        EXPECT_EQ(commentLines(c.comment), c.lines) << c.comment.toStdString();
}

TEST(InfoSheetTest, EmptyValuesAreSaidToBeNotAvailable) {
    EXPECT_EQ(
        populationSheet({" SITE1 ", "Hill Top", "Hilltown", "", "", ""}),
        QStringList({"Population File Library Information", "Location Hill Top", "City  Hilltown",
                     "State is not available", "Census Date is not available",
                     "Filename  SITE1.POP", "Comments - None"}));
    EXPECT_EQ(windSheet({"KXYZ", "Xyz Field", "", "", "", "", "", "", "One"}),
              QStringList({"Wind File Library Station Information", "Station Name Xyz Field",
                           "Station ID  KXYZ", "State is not available",
                           "Longitude is not available", "Latitude is not available",
                           "Time Zone is not available", "Period of Record is not available",
                           "Average Temperature for Period is not available", "File Name  KXYZ.WND",
                           "Comments  One"}));
}

} // namespace
