#include "datasets/PassOver.h"

namespace {

PassedOverFailures* innermost = nullptr;

} // namespace

PassedOverFailures::PassedOverFailures() : outer_(innermost) {
    innermost = this;
}

PassedOverFailures::~PassedOverFailures() {
    innermost = outer_;
}

void PassedOverFailures::recordFailureInFlight() {
    if (innermost) innermost->failures_ << failureInFlight();
}
