#pragma once

#include "frame/ErrorLog.h"

#include <QList>

// Collects, while it lives, the failures that passOverFailure drops, so that a procedure that
// goes on past its failing steps can still tell afterwards that it did. Recorders nest; the
// innermost one collects.
class PassedOverFailures {
public:
    PassedOverFailures();
    ~PassedOverFailures();
    PassedOverFailures(const PassedOverFailures&) = delete;
    PassedOverFailures& operator=(const PassedOverFailures&) = delete;

    // Every failure passed over, in the order they happened.
    const QList<ErrObject>& failures() const { return failures_; }

    // Adds the exception in flight to the innermost recorder; nothing when none lives.
    static void recordFailureInFlight();

private:
    QList<ErrObject> failures_;
    PassedOverFailures* outer_;
};

// Runs one step of a procedure that goes on past its failing steps: a failure of the step is
// dropped without a message (a living PassedOverFailures notes it) and the caller continues with
// its next step.
template <class Step> void passOverFailure(Step&& step) {
    try {
        step();
    } catch (...) {
        PassedOverFailures::recordFailureInFlight();
    }
}
