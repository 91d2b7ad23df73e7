#include "EditorFixture.h"

#include "editor/RunOptionsTab.h"

#include <QCoreApplication>
#include <QLineEdit>
#include <QStyle>
#include <QTabWidget>

namespace {

using WidestValuesTest = EditorTest;

// The room a text box gives its text: its contents less the style's frame and the two pixels Qt
// keeps free on either side.
int textRoom(const QLineEdit* box) {
    const int frame =
        box->hasFrame() ? box->style()->pixelMetric(QStyle::PM_DefaultFrameWidth, nullptr, box) : 0;
    const QMargins margins = box->textMargins();
    return box->contentsRect().width() - 2 * frame - 2 * 2 - margins.left() - margins.right();
}

// Every box of the run options with a widest value shows it whole at the editor's first size
// (10000 m was shown as "L0000"), and no control of the page lies over another.
TEST_F(WidestValuesTest, TheRunOptionsShowTheirWidestValuesWhole) {
    DataInfoForm* editor = openIndividual();
    ASSERT_NE(editor, nullptr);
    editor->DatasetTab->setCurrentIndex(1);
    QCoreApplication::processEvents();
    const RunOptionsTab& tab = *editor->runOptions;

    QList<std::pair<QLineEdit*, QString>> boxes{{tab.txtDecayTime, "9999.0000"}};
    for (QLineEdit* box : tab.distText)
        boxes.append({box, "80000"});
    for (const auto& [box, widest] : boxes) {
        SCOPED_TRACE(box->objectName().toStdString());
        EXPECT_TRUE(box->isVisible());
        EXPECT_LE(box->fontMetrics().horizontalAdvance(widest), textRoom(box));
    }

    // No control is made narrower than it needs, none lies over another.
    QList<QWidget*> controls;
    for (QWidget* control : tab.findChildren<QWidget*>())
        if (control->isVisible() && !control->objectName().startsWith("qt_") &&
            control->findChildren<QWidget*>().isEmpty())
            controls << control;
    for (qsizetype i = 0; i < controls.size(); ++i) {
        EXPECT_GE(controls[i]->width(), controls[i]->minimumSizeHint().width())
            << controls[i]->objectName().toStdString() << " "
            << controls[i]->metaObject()->className();
        for (qsizetype j = i + 1; j < controls.size(); ++j) {
            const QRect a(controls[i]->mapTo(&tab, QPoint()), controls[i]->size());
            const QRect b(controls[j]->mapTo(&tab, QPoint()), controls[j]->size());
            EXPECT_FALSE(a.intersects(b)) << controls[i]->objectName().toStdString() << " and "
                                          << controls[j]->objectName().toStdString();
        }
    }
}

} // namespace
