#pragma once

#include "datasets/ChainProgress.h"
#include "frame/BusyGuard.h"

#include <QPointer>

#include <optional>

class dlgProgress;

// Shows the ingrowth computation in the progress window: started() starts its clock, fills
// lblMaximum, shows it and makes the program busy (wait cursor, input discarded, no second
// save); every node visit shows the nuclide and the elapsed seconds and lets the windows
// repaint; source() and stepTotal() fill lblStackCount and lblCount; finished() hides the
// window and ends the busy state, as does the destructor if finished() was never reached.
// Without a window (its creation failed) only the busy state is kept.
class ChainProgressWindow : public ChainProgress {
public:
    explicit ChainProgressWindow(dlgProgress* window);
    ~ChainProgressWindow() override;
    ChainProgressWindow(const ChainProgressWindow&) = delete;
    ChainProgressWindow& operator=(const ChainProgressWindow&) = delete;

    void started(qint64 maximum) override;
    void source(int number) override;
    void nuclide(const QString& name) override;
    void stepTotal(qint64 total) override;
    void finished() override;

private:
    QPointer<dlgProgress> window_;
    std::optional<BusyGuard> busy_;
};
