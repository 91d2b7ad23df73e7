#include "EditorFixture.h"

#include "editor/MetDataTab.h"
#include "editor/RunOptionsTab.h"
#include "frame/ErrorLog.h"

#include <QApplication>
#include <QFile>
#include <QFocusEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>

namespace {

using LeavingChecksTest = EditorTest;

TEST_F(LeavingChecksTest, AMidpointDistanceIsCheckedWhenItsBoxIsLeft) {
    DataInfoForm* editor = openIndividual();
    ASSERT_NE(editor, nullptr);
    RunOptionsTab& run = *editor->runOptions;
    const QString range = "Value must be between 1 and 80000";
    const QString order = "Values must be entered in increasing order";
    const struct {
        const char* typed;
        QString message; // empty: accepted
    } cases[] = {{"0", range}, {"80001", range},       {"80000", ""},  {"500", order},
                 {"", ""},     {"99999999999", range}, {"400", order}, {"2000", ""}};
    QLineEdit* box = run.distText[1]; // after 500
    for (const auto& c : cases) {
        SCOPED_TRACE(c.typed);
        prompter.requests.clear();
        box->setFocus();
        box->setText(c.typed);
        leaveFor(editor->metData->AnnPrecText);
        if (c.message.isEmpty()) {
            EXPECT_TRUE(prompter.requests.empty());
            EXPECT_EQ(box->text(), c.typed);
            EXPECT_EQ(QApplication::focusWidget(), editor->metData->AnnPrecText);
            continue;
        }
        ASSERT_EQ(prompter.requests.size(), 2u);
        EXPECT_EQ(prompter.requests[0].kind, ScriptedPrompter::Kind::Beep);
        EXPECT_EQ(prompter.requests[1].text, c.message);
        EXPECT_EQ(prompter.requests[1].title,
                  c.message == range ? "Out of Range" : "Values not in Order");
        EXPECT_EQ(prompter.requests[1].icon, MsgIcon::Exclamation);
        EXPECT_EQ(box->text(), "");
        EXPECT_EQ(editor->DatasetTab->currentIndex(), 1);
        EXPECT_EQ(QApplication::focusWidget(), box);
    }
    EXPECT_FALSE(QFile::exists(ErrorLogPath()));
}

TEST_F(LeavingChecksTest, AHumidityOutOfRangeBecomesTheDefaultAfterAMessage) {
    DataInfoForm* editor = openIndividual();
    ASSERT_NE(editor, nullptr);
    MetDataTab& met = *editor->metData;
    for (const char* typed : {"99.99", "100", "0", "-3", ""}) {
        SCOPED_TRACE(typed);
        prompter.requests.clear();
        met.HumidityText->setFocus();
        met.HumidityText->setText(typed);
        leaveFor(met.AnnPrecText);
        EXPECT_EQ(QApplication::focusWidget(), met.AnnPrecText);
        if (QString(typed) == "99.99") {
            EXPECT_TRUE(prompter.requests.empty());
            EXPECT_EQ(met.HumidityText->text(), typed);
            continue;
        }
        ASSERT_EQ(prompter.requests.size(), 1u); // no beep
        EXPECT_EQ(prompter.requests[0].text,
                  QString("Humidity must be greater than 0 and less than 100 grams per cubic "
                          "meter.  You enetered: ") +
                      typed);
        EXPECT_EQ(prompter.requests[0].title, "Invalid Value");
        EXPECT_EQ(met.HumidityText->text(), "8.0");
    }
}

TEST_F(LeavingChecksTest, TheTemperatureUnitFollowsTheValue) {
    EXPECT_EQ(DataInfoForm().metData->TempLAbel->text(), "(Celcius)");
    DataInfoForm* editor = openIndividual();
    ASSERT_NE(editor, nullptr);
    MetDataTab& met = *editor->metData;
    for (auto [typed, unit] : {std::pair{"200", "(Celsius)"},
                               {"200.1", "(Kelvin)"},
                               {"-5", "(Celsius)"},
                               {"", "(Celsius)"}}) {
        met.AnnTempText->setText("300");
        met.AnnTempText->setText(typed);
        EXPECT_EQ(met.TempLAbel->text(), unit) << typed;
    }
}

// A check runs on leaving for another control, not for the check's own message box or a
// popup, and not once the editor is gone.
TEST_F(LeavingChecksTest, ChecksWaitForAFocusChangeWithinTheProgram) {
    DataInfoForm* editor = openIndividual();
    ASSERT_NE(editor, nullptr);
    QLineEdit* humidity = editor->metData->HumidityText;
    humidity->setFocus();
    humidity->setText("0");
    QFocusEvent toMessage(QEvent::FocusOut, Qt::ActiveWindowFocusReason);
    QApplication::sendEvent(humidity, &toMessage);
    QCoreApplication::processEvents();
    EXPECT_TRUE(prompter.requests.empty());

    editor->metData->AnnPrecText->setFocus();
    form().AbortLoad();
    QCoreApplication::processEvents();
    EXPECT_TRUE(prompter.requests.empty());
}

} // namespace
