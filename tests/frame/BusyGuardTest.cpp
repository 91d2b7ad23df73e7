#include "frame/BusyGuard.h"
#include "support/MainFormFixture.h"

#include <QApplication>
#include <QDialog>
#include <QPushButton>
#include <QSignalSpy>
#include <QTest>
#include <QTimer>

namespace {

class BusyGuardTest : public MainFormTest {};

TEST_F(BusyGuardTest, InputDuringTheWorkIsDiscardedNotReplayedAndCloseIsRefused) {
    form().show();
    QPushButton button("Go", &form());
    button.show();
    QSignalSpy clicks(&button, &QPushButton::clicked);
    int timerRuns = 0;
    {
        BusyGuard busy;
        EXPECT_TRUE(BusyGuard::active());
        EXPECT_EQ(QApplication::overrideCursor()->shape(), Qt::WaitCursor);
        QTimer::singleShot(0, [&] { ++timerRuns; });
        QTest::mouseClick(&button, Qt::LeftButton);
        BusyGuard::keepPainting();
        EXPECT_FALSE(form().close());
        EXPECT_TRUE(form().isVisible());
    }
    QCoreApplication::processEvents();
    EXPECT_FALSE(BusyGuard::active());
    EXPECT_EQ(QApplication::overrideCursor(), nullptr);
    EXPECT_EQ(timerRuns, 1); // windows and timers go on while busy
    EXPECT_EQ(clicks.count(), 0);
    QTest::mouseClick(&button, Qt::LeftButton);
    EXPECT_EQ(clicks.count(), 1);
}

TEST_F(BusyGuardTest, AModalDialogStillTakesInput) {
    BusyGuard busy;
    QDialog dialog(&form());
    QPushButton* ok = new QPushButton("OK", &dialog);
    QObject::connect(ok, &QPushButton::clicked, &dialog, &QDialog::accept);
    QTimer::singleShot(0, [&] { QTest::mouseClick(ok, Qt::LeftButton); });
    EXPECT_EQ(dialog.exec(), QDialog::Accepted);
}

} // namespace
