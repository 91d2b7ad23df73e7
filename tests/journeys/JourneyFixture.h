#pragma once

#include "frame/MainForm.h"
#include "support/ProgramFolderFixture.h"

#include <QString>
#include <QWidget>

#include <functional>
#include <memory>
#include <string>
#include <vector>

// A journey through the real windows: the program started on a fresh program folder with the
// computation programs, driven by clicks and keys on controls found by their object names,
// the scripted prompter answering every dialog.
class JourneyTest : public ProgramFolderTest {
protected:
    void SetUp() override;
    void TearDown() override;

    // Starts the program: the main window and its start-up sequence.
    void start();
    MainForm& main() const { return *main_; }

    // Runs a menu command by its item's name, as a click on it does.
    void command(const char* menuItem);
    // Runs a dataset command and picks the dataset of that title in the chooser with OK.
    void onDataset(const char* menuItem, const QString& title);
    // The one shown window of that object name: a child of the main window or a top-level one.
    QWidget& window(const QString& name) const;
    // A control of `window` by its object name; the test fails when it is not there.
    template <class Control> Control& control(QWidget& window, const QString& name) const {
        auto* found = window.findChild<Control*>(name);
        if (!found) failMissing(window, name);
        return *found;
    }

    // Chooses a menu item of a window by its name.
    void trigger(QWidget& window, const QString& item);
    // Clicks a button, option or check box, which must be shown and enabled.
    void click(QWidget& window, const QString& name);
    // Puts the focus in a text box, selects its text and types `text` over it, then leaves it
    // for the next control (Tab), so the checks on leaving run.
    void type(QWidget& window, const QString& name, const QString& text);
    // Picks the entry of a list that begins with `entry`, as a click on it does.
    void choose(QWidget& window, const QString& name, const QString& entry);
    // Brings a tab of a tab widget or tab bar to the front with a click on the tab whose
    // caption holds `caption`.
    void showTab(QWidget& window, const QString& tabs, const QString& caption);
    // Clicks the first cell of the first row of a grid or list that begins with `text`.
    void clickRow(QWidget& window, const QString& grid, const QString& text);

    // Runs `steps` on the modal dialog of that object name once it is up; steps that leave it
    // up fail the test, and the dialog is hidden so the display returns.
    void whenModal(const QString& name, std::function<void(QWidget&)> steps);

    // The file's bytes (its name found without regard to case) against
    // tests/golden/journeys/`golden`, "<ProgDir>" standing for the program folder. A differing file
    // is saved beside the test program as journeys-actual/`golden`, ready to be looked at.
    void expectGolden(const QString& path, const QString& golden) const;

    // The file's bytes, its name found without regard to case; empty when it is missing.
    static QByteArray bytesOf(const QString& path);
    // The texts of the message boxes shown so far.
    std::vector<std::string> messages() const;

private:
    [[noreturn]] static void failMissing(QWidget& window, const QString& name);

    std::unique_ptr<MainForm> main_;
};
