#include "frame/ExecCmd.h"

#include "frame/BusyGuard.h"
#include "frame/ErrorLog.h"
#include "runtime/PathCase.h"

#include <QProcess>

#include <csignal>
#include <sys/prctl.h>
#include <unistd.h>

namespace {
// How often the wait lets the windows repaint.
constexpr int PaintIntervalMs = 50;
} // namespace

ExecResult ExecCmd(const QString& program, const QStringList& arguments,
                   const QString& workingDir) {
    return handled("ExecCmd", "WinAPI", [&] {
        BusyGuard busy;
        QProcess process;
        process.setProgram(rt::resolveCase(program));
        process.setArguments(arguments);
        process.setWorkingDirectory(rt::resolveCase(workingDir));
        process.setProcessChannelMode(QProcess::ForwardedChannels);
        process.setStandardInputFile(QProcess::nullDevice());
        // The program dies with this one: nobody would wait for it, and a computation program
        // would write into the results the next start puts back. A parent that died before the
        // request took hold is seen as a new parent.
        const pid_t parent = ::getpid();
        process.setChildProcessModifier([parent] {
            ::prctl(PR_SET_PDEATHSIG, SIGKILL);
            if (::getppid() != parent) ::_exit(127);
        });
        process.start();
        ExecResult result;
        if (!process.waitForStarted(-1)) {
            result.notStartedWhy = process.errorString();
            return result;
        }
        while (!process.waitForFinished(PaintIntervalMs) && process.state() != QProcess::NotRunning)
            BusyGuard::keepPainting();
        if (process.exitStatus() == QProcess::CrashExit) {
            result.ending = ExecResult::Ending::Crashed;
        } else {
            result.ending = ExecResult::Ending::Exited;
            result.exitCode = process.exitCode();
        }
        return result;
    });
}
