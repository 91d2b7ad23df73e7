#include "frame/ErrorLog.h"

#include "frame/Clock.h"
#include "frame/Global.h"
#include "frame/Prompter.h"
#include "runtime/Dates.h"

#include <QFile>
#include <cstdio>
#include <new>

QString ErrorLogPath() {
    return ProgDir + Clock::today().toString(QStringLiteral("yyyyMMdd")) +
           QStringLiteral("ErrorLog.txt");
}

void captureFailure() {
    try {
        throw;
    } catch (const RuntimeError& e) {
        Err.Number = e.number();
        Err.Description = e.description();
    } catch (const std::bad_alloc&) {
        Err.Number = 7;
        Err.Description = QStringLiteral("Out of memory");
    } catch (const std::exception& e) {
        Err.Number = ErrNo::InvalidCall;
        Err.Description = QString::fromLocal8Bit(e.what());
    } catch (...) {
        Err.Number = 51;
        Err.Description = QStringLiteral("Internal error");
    }
}

void LogError(const QString& procedure, const QString& module) {
    try {
        const QString path = ErrorLogPath();
        const QString entry = rt::GeneralDate(Clock::now()) + QStringLiteral("\r\n") +
                              QStringLiteral("Number: ") + QString::number(Err.Number) +
                              QStringLiteral("\r\nDescription:  ") + Err.Description +
                              QStringLiteral("\r\nFunction:  ") + procedure +
                              QStringLiteral("\r\nModule:  ") + module + QStringLiteral("\r\n\r\n");
        QFile log(path);
        const QByteArray bytes = entry.toUtf8();
        const bool logged = log.open(QIODevice::WriteOnly | QIODevice::Append) &&
                            log.write(bytes) == bytes.size() && log.flush();
        // An entry the log could not take is not lost: it goes to standard error.
        if (!logged) std::fputs(bytes.constData(), stderr);
        Err.Clear();
        prompter().msgBox(QStringLiteral("An error occurred and was logged in file: ") + path +
                              QStringLiteral(".  Please contact the ZVA MORVELT Representative "
                                             "for more information."),
                          MsgButtons::OKOnly, MsgIcon::Critical);
    } catch (...) {
        // The error routine is the last resort: nothing may escape it.
        Err.Clear();
    }
}
