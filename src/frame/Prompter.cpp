#include "frame/Prompter.h"

#include "frame/QtPrompter.h"

namespace {
Prompter*& installed() {
    static Prompter* current = nullptr;
    return current;
}
} // namespace

Prompter& prompter() {
    static QtPrompter qtPrompter;
    return installed() ? *installed() : qtPrompter;
}

Prompter* installPrompter(Prompter* replacement) {
    Prompter* previous = installed();
    installed() = replacement;
    return previous;
}
