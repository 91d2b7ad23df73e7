#pragma once

// Long work in the window thread (saving with decay chains, model runs, STAR processing,
// generator runs). While a guard lives: the busy cursor shows, the windows keep painting
// whenever the work calls keepPainting(), user input to the windows is discarded (never
// replayed afterwards) while the prompter's modal dialogs still take input, and the main
// window refuses to close unless every living guard allows it. Guards nest.
class BusyGuard {
public:
    // Allow: the work may be cut short by closing the program (a run of an external program
    // that waits without a time limit, which its owner ends when it is destroyed).
    enum class OnClose { Refuse, Allow };

    explicit BusyGuard(OnClose onClose = OnClose::Refuse);
    ~BusyGuard();
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;

    // True while any guard lives.
    static bool active();
    // True while a guard lives that refuses the closing of the main window.
    static bool refusesClose();

    // Lets the windows repaint and timers run; input that arrived meanwhile is discarded.
    static void keepPainting();

private:
    OnClose onClose_;
};
