#include "star/NewStarSpreadForm.h"
#include "star/StarWindowFixture.h"

#include <QApplication>
#include <QFontDatabase>
#include <QFrame>
#include <QLabel>
#include <QLayout>
#include <QMdiSubWindow>

namespace {

// The STAR windows under the system's sans font and under its fixed-width one, which is wider.
class StarLayoutTest : public StarWindowTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        StarWindowTest::SetUp();
        font_ = QApplication::font();
        if (GetParam()) QApplication::setFont(QFontDatabase::systemFont(QFontDatabase::FixedFont));
    }
    void TearDown() override {
        QApplication::setFont(font_);
        StarWindowTest::TearDown();
    }

    // Within every plain container of `window` (a widget or a frame that holds controls, not a
    // control's own parts), each control shown lies inside its container beside the others
    // without covering any, no narrower or lower than its text needs; a wrapped label is tall
    // enough for its lines.
    static void expectLaidOut(QMdiSubWindow* window) {
        QCoreApplication::processEvents();
        QList<QWidget*> containers{window->widget()};
        containers << window->widget()->findChildren<QWidget*>();
        for (const QWidget* container : containers) {
            const QMetaObject* kind = container->metaObject();
            if (!container->isVisible() ||
                (kind != &QWidget::staticMetaObject && kind != &QFrame::staticMetaObject))
                continue;
            QList<const QWidget*> controls;
            for (const QWidget* control :
                 container->findChildren<QWidget*>(Qt::FindDirectChildrenOnly))
                if (control->isVisible()) controls << control;
            for (qsizetype i = 0; i < controls.size(); ++i) {
                const QWidget* control = controls[i];
                const std::string name = describe(control);
                EXPECT_TRUE(container->rect().contains(control->geometry())) << name;
                const QSize needed = control->minimumSizeHint();
                EXPECT_GE(control->width(), needed.width()) << name;
                EXPECT_GE(control->height(), needed.height()) << name;
                if (auto* label = qobject_cast<const QLabel*>(control);
                    label && label->wordWrap()) {
                    EXPECT_GE(label->height(), label->heightForWidth(label->width())) << name;
                }
                for (qsizetype j = i + 1; j < controls.size(); ++j) {
                    EXPECT_FALSE(control->geometry().intersects(controls[j]->geometry()))
                        << name << " covers " << describe(controls[j]);
                }
            }
        }
    }

private:
    static std::string describe(const QWidget* control) {
        const auto* label = qobject_cast<const QLabel*>(control);
        return (control->objectName() + ' ' + control->metaObject()->className() +
                (label ? " \"" + label->text() + '"' : QString()))
            .toStdString();
    }

    QFont font_;
};

// The counts view's observation labels stand below the grid, which they covered the last rows
// of, under either selection.
TEST_P(StarLayoutTest, TheCountsViewShowsItsLabelsBelowTheGrid) {
    processSite(inTemp("site"));
    NewStarSpreadForm* counts = window<NewStarSpreadForm>();
    ASSERT_NE(counts, nullptr);
    for (const char* option : {"StAopt", "StAllOpt"}) {
        SCOPED_TRACE(option);
        click(counts, option);
        expectLaidOut(counts);
    }
}

// The hourly data window shows the delimiter prompt whole, which ran past the panel's right
// edge, and every field in both layouts for a sigma method and for solar radiation.
TEST_P(StarLayoutTest, TheHourlyWindowShowsThePromptAndEveryFieldWhole) {
    for (const char* method : {"SigmaAbutt", "SrdtButt"}) {
        NewStarCalcInfoForm* hourly = openHourly(method, startest::fixture("site.y"));
        ASSERT_NE(hourly, nullptr);
        for (const char* option : {"CommaOpt", "ColOPt"}) {
            SCOPED_TRACE(std::string(method) + " " + option);
            click(hourly, option);
            expectLaidOut(hourly);
        }
    }
}

INSTANTIATE_TEST_SUITE_P(Fonts, StarLayoutTest, testing::Bool(),
                         [](const testing::TestParamInfo<bool>& info) {
                             return info.param ? "FixedWidth" : "Sans";
                         });

} // namespace
