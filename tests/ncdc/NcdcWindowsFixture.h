#pragma once

#include "ncdc/NcdcFixture.h"
#include "ncdc/NewStarAddForm.h"
#include "ncdc/NewStarRunForm.h"
#include "ncdc/NewStarStarform.h"
#include "ncdc/StarViews.h"
#include "support/MainFormFixture.h"

#include <QCoreApplication>
#include <QPixmap>

namespace ncdctest {

// Records what the NCDC windows ask of the STAR tool's windows; installed while it lives.
class RecordingStarViews : public StarViews {
public:
    RecordingStarViews() : previous_(installStarViews(this)) {}
    ~RecordingStarViews() override { installStarViews(previous_); }
    RecordingStarViews(const RecordingStarViews&) = delete;
    RecordingStarViews& operator=(const RecordingStarViews&) = delete;

    // One entry a request: "main", "hideHourly", "frequencies StarForm" (with the SpreadCaller
    // in force), "help NCDC".
    QStringList requests;

    void showStarMain(MainForm&) override { requests << QStringLiteral("main"); }
    void hideHourlyWindow(MainForm&) override { requests << QStringLiteral("hideHourly"); }
    void showFrequencies(MainForm&) override {
        requests << QStringLiteral("frequencies ") + NewStar.SpreadCaller;
    }
    void printHelp(MainForm&, const QString& topic) override {
        requests << QStringLiteral("help ") + topic;
    }

private:
    StarViews* previous_;
};

} // namespace ncdctest

// A main window with the NCDC windows at hand, the STAR tool's own windows recorded, and the
// STAR state fresh before and after every test.
class NcdcWindowsTest : public MainFormTest {
protected:
    void SetUp() override {
        MainFormTest::SetUp();
        NewStar = NewStarGlobal{};
    }
    void TearDown() override {
        NewStar = NewStarGlobal{};
        MainFormTest::TearDown();
    }

    NewStarStarform& setUpWindow() { return *form().LoadNewStarStarform(); }
    NewStarAddForm& addDialog() {
        form().LoadNewStarAddForm();
        return *form().registry().find<NewStarAddForm>();
    }
    NewStarRunForm& runWindow() {
        form().LoadNewStarRunForm();
        return *form().registry().find<NewStarRunForm>();
    }

    // The messages shown, as "title: text".
    QStringList shown() const {
        QStringList texts;
        for (const auto& r : prompter.of(ScriptedPrompter::Kind::Message))
            texts << r.title + QStringLiteral(": ") + r.text;
        return texts;
    }

    // Saves a window as `name`.png beside the test program.
    static bool screenshot(QWidget& window, const QString& name) {
        return window.grab().save(QCoreApplication::applicationDirPath() + u'/' + name +
                                  QStringLiteral(".png"));
    }

    ncdctest::RecordingStarViews views;
};
