#pragma once

// Long work in the window thread (saving with decay chains, model runs, STAR processing,
// generator runs). While a guard lives: the busy cursor shows, the windows keep painting
// whenever the work calls keepPainting(), user input to the windows is discarded (never
// replayed afterwards) while the prompter's modal dialogs still take input, and the main
// window refuses to close. Guards nest.
class BusyGuard {
public:
    BusyGuard();
    ~BusyGuard();
    BusyGuard(const BusyGuard&) = delete;
    BusyGuard& operator=(const BusyGuard&) = delete;

    // True while any guard lives.
    static bool active();

    // Lets the windows repaint and timers run; input that arrived meanwhile is discarded.
    static void keepPainting();
};
