#include "app/IntroForm.h"
#include "support/MainFormFixture.h"

#include <QLabel>
#include <QMetaObject>
#include <QPushButton>
#include <QTest>
#include <QTimer>

namespace {

class IntroFormTest : public MainFormTest {
public:
    IntroForm& intro() { return *form().registry().find<IntroForm>(); }
    void click(const char* name) {
        QTest::mouseClick(intro().findChild<QWidget*>(name), Qt::LeftButton);
    }
    static void fire(QTimer* timer) { QMetaObject::invokeMethod(timer, "timeout"); }
};

TEST_F(IntroFormTest, SplashHasNoCaptionOrOKAndHidesWhenItsThreeSecondsAreUp) {
    ASSERT_TRUE(intro().isVisible());
    EXPECT_EQ(intro().windowTitle(), "");
    EXPECT_FALSE(intro().OKButt->isVisible());
    EXPECT_TRUE(intro().Timer1->isActive());
    EXPECT_EQ(intro().Timer1->interval(), 3000);

    fire(intro().Timer1);
    EXPECT_FALSE(intro().isVisible());
    EXPECT_FALSE(intro().Timer1->isActive());
}

TEST_F(IntroFormTest, ClickOnThePictureOrALabelHidesIt) {
    for (const char* target : {"Picture1", "Label11", "Label12", "Label3"}) {
        SCOPED_TRACE(target);
        form().LoadIntroForm(true);
        click(target);
        EXPECT_FALSE(intro().isVisible());
    }
}

TEST_F(IntroFormTest, ClickOnTheEmailLineDoesNotHideIt) {
    click("Label8");
    EXPECT_TRUE(intro().isVisible());
}

TEST_F(IntroFormTest, AboutShowsOKAndStaysUntilOK) {
    form().AboutOpt_Click();
    EXPECT_EQ(intro().windowTitle(), "About");
    EXPECT_TRUE(intro().OKButt->isVisible());
    EXPECT_FALSE(intro().Timer1->isActive());

    QTest::mouseClick(intro().OKButt, Qt::LeftButton);
    EXPECT_FALSE(intro().isVisible());
}

TEST_F(IntroFormTest, AboutWhileTheSplashIsUpStopsItsTimer) {
    ASSERT_TRUE(intro().Timer1->isActive());
    form().AboutOpt_Click();
    EXPECT_FALSE(intro().Timer1->isActive());
    EXPECT_TRUE(intro().OKButt->isVisible());
    EXPECT_TRUE(intro().isVisible());
}

TEST_F(IntroFormTest, OnceUnloadedOnlyOKClosesIt) {
    intro().close(); // the unload sets IntroUnloaded
    ASSERT_TRUE(IntroUnloaded);
    form().AboutOpt_Click();
    click("Picture1");
    EXPECT_TRUE(intro().isVisible());
    QTest::mouseClick(intro().OKButt, Qt::LeftButton);
    EXPECT_FALSE(intro().isVisible());
}

} // namespace
