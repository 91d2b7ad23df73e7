#pragma once

// Runs one step of a procedure that goes on past its failing steps: a failure of the step is
// dropped without a message and the caller continues with its next step.
template <class Step> void passOverFailure(Step&& step) {
    try {
        step();
    } catch (...) {
    }
}
