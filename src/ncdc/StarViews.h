#pragma once

#include <QString>

class MainForm;

// What the NCDC windows ask of the STAR tool's own windows: its main window, its hourly data
// window, the frequency view and the help texts. One object answers, so tests can record the
// requests; the program's answers until the STAR tool's windows are connected are in
// StarViews.cpp.
class StarViews {
public:
    virtual ~StarViews() = default;

    // The STAR tool's main window (LoadNewStarMAINForm).
    virtual void showStarMain(MainForm& controller) = 0;
    // Hides the hourly data window (LoadNewStarCalcInfoForm, then hidden).
    virtual void hideHourlyWindow(MainForm& controller) = 0;
    // The frequency view of StarFreq; SpreadCaller is set (LoadNewStarSpreadNCDCForm).
    virtual void showFrequencies(MainForm& controller) = 0;
    // The help text of a topic key ("NCDC", "AddForm", "NewStarRunForm") (Print_Help).
    virtual void printHelp(MainForm& controller, const QString& topic) = 0;
};

// The views in force: the one installed last, else the program's own.
StarViews& starViews();

// Installs views (not owned) and returns the ones they replace; nullptr restores the program's.
StarViews* installStarViews(StarViews* replacement);
