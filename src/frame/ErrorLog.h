#pragma once

#include "runtime/RuntimeError.h"

#include <QString>
#include <type_traits>

// The failure being handled: what the handler that caught it recorded, until LogError clears it.
struct ErrObject {
    int Number = 0;
    QString Description;
    void Clear() {
        Number = 0;
        Description.clear();
    }
};
inline ErrObject Err;

// The current day's log: ProgDir + yyyymmdd + "ErrorLog.txt".
QString ErrorLogPath();

// Appends the failure in Err to the day's log under the procedure and module names, clears it
// and tells the user where it was logged. Never throws. When the log cannot take the entry, the
// entry goes to standard error and the message says so, with the failure and why the log failed,
// rather than that it was logged. Data files the failed operation had open were already closed
// by their owners as the failure unwound, while files of callers further up stay open.
void LogError(const QString& procedure, const QString& module);

// Appends the failure in Err to the day's log as LogError does, without a message: for a caller
// that tells the user of the failure itself. Returns why the log did not take the entry (which
// then went to standard error); empty when it did. Never throws.
QString appendErrorEntry(const QString& procedure, const QString& module);

// The number and description of the exception in flight (call from inside a catch block).
ErrObject failureInFlight();

// Records the exception in flight in Err (call from inside a catch block).
void captureFailure();

// The handler convention: runs a handler body; on a failure logs it under the procedure's and
// module's names and returns the body's empty result (false, 0, the empty text, no object).
template <class Body>
auto handled(const char* procedure, const char* module, Body&& body)
    -> std::invoke_result_t<Body&> {
    using Result = std::invoke_result_t<Body&>;
    try {
        return body();
    } catch (...) {
        captureFailure();
        LogError(QString::fromLatin1(procedure), QString::fromLatin1(module));
        if constexpr (!std::is_void_v<Result>) return Result{};
    }
}
