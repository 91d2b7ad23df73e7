#pragma once

#include "runtime/RuntimeError.h"

// The error number of the RuntimeError a call throws; 0 when it throws none.
template <typename F> int errorNumberOf(F&& call) {
    try {
        call();
    } catch (const RuntimeError& e) {
        return e.number();
    }
    return 0;
}
