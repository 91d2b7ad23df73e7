#pragma once

#include <QString>
#include <QStringList>

#include <initializer_list>

// The checks the STAR tool's windows make on a name chosen in a file dialog, each window in its
// own order, and the refusals they show.

enum class NameCheck {
    TooManyAfterPeriod,  // more than four characters after the file name's first period
    NothingBeforePeriod, // the file name begins with its period
    Illegal,             // the file name begins with "*"
    Exists,              // no file of that name exists
};

// The problem text of the first check in `checks` that the trimmed name fails; empty when it
// passes them all.
QString nameProblem(const QString& name, std::initializer_list<NameCheck> checks);

// A beep, then the message of `lines` joined by carriage returns, with the exclamation icon.
void refuse(const QStringList& lines, const QString& title = QStringLiteral("Error"));

// True when no file of the name exists, or when the user answers Yes to a beep and the question
// name + " Exists OverWrite?".
bool overwriteAllowed(const QString& path);

// Whether a save may write `path`: not when it names one of the program folder's own files
// (isProgramFile), which is refused under `operation` (title "Reserved Name"); given `what` the
// file is ("spreadsheet file"), not when a mark (chattr) keeps it from being written
// (refusedAsMarked), found before anything is asked; then overwriteAllowed, and on No the refusal
// `operation` (title "Information").
bool mayOverwrite(const QString& path, const QString& operation, const QString& what = {});

// True when `path` names one of the program folder's own files, after saying so under
// `operation` (title "Reserved Name", the path in full).
bool refusedAsProgramFile(const QString& path, const QString& operation);

// The lines that name a mark (chattr) that keeps the file the user named at `path`, a `what`
// ("wind file"), from being written there, with what to do: "The wind file <path> cannot be
// written: it is marked immutable.", "Ask the system's administrator to lift the mark, or choose
// another file name." (another folder for its folder's mark); none when no mark does.
QStringList markedFileLines(const QString& path, const QString& what);

// True when a mark keeps the file at `path` from being written (markedFileLines), after saying so
// under `operation`.
bool refusedAsMarked(const QString& path, const QString& what, const QString& operation);
