#include "frame/Clock.h"
#include "frame/dlgProgress.h"
#include "support/MainFormFixture.h"

#include <QLabel>

namespace {

class ProgressTest : public MainFormTest {};

TEST_F(ProgressTest, ShowsWholeSecondsSinceTheStartRoundedHalfToEven) {
    dlgProgress* progress = form().LoadDlgProgress();
    QDateTime now = fixedNow;
    Clock::set([&] { return now; });
    progress->StartTimer();

    const struct {
        int elapsedMs;
        const char* shown;
    } cases[] = {{2400, "2"}, {2500, "2"}, {2600, "3"}, {3500, "4"}, {0, "0"}};
    for (const auto& c : cases) {
        now = fixedNow.addMSecs(c.elapsedMs);
        progress->DoUpdate();
        EXPECT_EQ(progress->lblTimeElapsed->text(), c.shown) << c.elapsedMs << " ms";
    }
}

TEST_F(ProgressTest, CountsOnPastMidnight) {
    dlgProgress* progress = form().LoadDlgProgress();
    QDateTime now(QDate(2026, 3, 5), QTime(23, 59, 58));
    Clock::set([&] { return now; });
    progress->StartTimer();
    now = now.addSecs(5);
    progress->DoUpdate();
    EXPECT_EQ(progress->lblTimeElapsed->text(), "5");
}

TEST_F(ProgressTest, CloseBoxOnlyHidesTheWindowSoItsUserCanGoOn) {
    dlgProgress* progress = form().LoadDlgProgress();
    progress->show();
    progress->close();
    EXPECT_FALSE(progress->isVisible());
    EXPECT_EQ(form().LoadDlgProgress(), progress);
    EXPECT_EQ(progress->windowTitle(), "Generating and Saving the Chains");
}

} // namespace
