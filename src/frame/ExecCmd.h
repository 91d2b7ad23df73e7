#pragma once

#include <QString>
#include <QStringList>

// How a program run through ExecCmd ended.
struct ExecResult {
    enum class Ending { NotStarted, Crashed, Exited };
    Ending ending = Ending::NotStarted;
    int exitCode = 0;      // when it exited
    QString notStartedWhy; // when it did not start
};

// Runs `program` (an absolute path, found without regard to case) with `arguments`, no shell
// between, in the folder `workingDir`, with this program's environment, and waits for it to
// end: no time limit, no cancel. While it waits the busy guard holds (hourglass, windows keep
// painting, input discarded, no closing). The program's standard output and error go where
// ours go; it reads no input. It is killed when this program ends, however that happens. Only a
// failure of the procedure itself is logged ("ExecCmd", "WinAPI"); it then returns a result of
// NotStarted.
ExecResult ExecCmd(const QString& program, const QStringList& arguments, const QString& workingDir);
