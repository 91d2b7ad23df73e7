#pragma once

#include <QString>

#include <initializer_list>

// The checks the STAR tool's windows make on a name chosen in a file dialog, and the refusal
// they show, each window in its own order.

enum class NameCheck {
    TooManyAfterPeriod,  // more than four characters after the file name's first period
    NothingBeforePeriod, // the file name begins with its period
    Illegal,             // the file name begins with "*"
    Exists,              // no file of that name exists
};

// The problem text of the first check in `checks` that the trimmed name fails; empty when it
// passes them all.
QString nameProblem(const QString& name, std::initializer_list<NameCheck> checks);

// A beep, then the message with the exclamation icon.
void warn(const QString& text, const QString& title = QStringLiteral("Error"));

// A warning of two lines: `operation` + CR + `problem`.
void refuse(const QString& operation, const QString& problem,
            const QString& title = QStringLiteral("Error"));

// When a file of the name exists: a beep and the question name + " Exists OverWrite?"; on No a
// beep and `operation` (title "Information"). True when the file may be written.
bool mayOverwrite(const QString& path, const QString& operation);
