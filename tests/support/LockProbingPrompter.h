#pragma once

#include "frame/RunLock.h"
#include "support/ScriptedPrompter.h"

#include <vector>

// A scripted prompter that tries the program folder's run lock at every message box: none may be
// up while a run holds the lock, as another instance would then be told that a dataset is running
// while nothing runs. Installed for its lifetime in place of the fixture's prompter.
class LockProbingPrompter : public ScriptedPrompter {
public:
    // Whether the lock could be taken, message by message.
    std::vector<bool> lockFree;

    MsgResult msgBox(const QString& text, MsgButtons buttons, MsgIcon icon,
                     const QString& title) override {
        lockFree.push_back(RunLock("Probe", "PROBE").held());
        return ScriptedPrompter::msgBox(text, buttons, icon, title);
    }
};
