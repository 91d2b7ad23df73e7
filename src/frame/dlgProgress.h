#pragma once

#include "frame/ChildForm.h"

#include <QDateTime>

class QLabel;

// Shows which nuclide the decay-chain computation at save is working on and how many seconds it
// has taken. Its user starts the clock, shows the window, writes the labels and calls DoUpdate
// at every step, and hides the window at the end. The close box only hides it.
class dlgProgress : public ChildForm {
    Q_OBJECT

public:
    explicit dlgProgress(QWidget* parent = nullptr);

    // Notes the start time.
    void StartTimer();
    // Shows the whole seconds (a half to the even neighbour) since StartTimer in lblTimeElapsed.
    void DoUpdate();

    QLabel* const lblNuclide;
    QLabel* const lblTimeElapsed;
    QLabel* const lblCount;
    QLabel* const lblMaximum;
    QLabel* const lblStackCount;

private:
    // Full date and time rather than the time of day, so a computation that runs past midnight
    // still counts on.
    QDateTime startTime_;
};
