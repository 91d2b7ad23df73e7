#include "frame/ErrorLog.h"

#include "frame/Clock.h"
#include "frame/Global.h"
#include "frame/Prompter.h"
#include "runtime/Dates.h"
#include "runtime/InPlaceFile.h"

#include <cstdio>
#include <new>

QString ErrorLogPath() {
    return ProgDir + Clock::today().toString(QStringLiteral("yyyyMMdd")) +
           QStringLiteral("ErrorLog.txt");
}

ErrObject failureInFlight() {
    try {
        throw;
    } catch (const RuntimeError& e) {
        return {e.number(), e.description()};
    } catch (const std::bad_alloc&) {
        return {7, QStringLiteral("Out of memory")};
    } catch (const std::exception& e) {
        return {ErrNo::InvalidCall, QString::fromLocal8Bit(e.what())};
    } catch (...) {
        return {51, QStringLiteral("Internal error")};
    }
}

void captureFailure() {
    Err = failureInFlight();
}

QString appendErrorEntry(const QString& procedure, const QString& module) {
    QString why;
    try {
        const QString entry = rt::GeneralDate(Clock::now()) + QStringLiteral("\r\n") +
                              QStringLiteral("Number: ") + QString::number(Err.Number) +
                              QStringLiteral("\r\nDescription:  ") + Err.Description +
                              QStringLiteral("\r\nFunction:  ") + procedure +
                              QStringLiteral("\r\nModule:  ") + module + QStringLiteral("\r\n\r\n");
        // Appended at its own name: a link planted there is replaced, never written through.
        rt::InPlaceFile log(ErrorLogPath());
        const QByteArray bytes = entry.toUtf8();
        const bool opened =
            log.open(QIODevice::WriteOnly | QIODevice::Append | QIODevice::Unbuffered);
        const qint64 earlier = log.size();
        const bool logged = opened && log.write(bytes) == bytes.size() && log.flush();
        // An entry the log could not take is not lost: it goes to standard error, and the part
        // of it that did reach the log (a full disk) is cut off again, so the earlier entries end
        // the log as they did.
        if (!logged) {
            why = log.errorString();
            if (opened) log.resize(earlier);
            std::fputs(bytes.constData(), stderr);
        }
    } catch (...) {
        // The error routine is the last resort: nothing may escape it.
        why = QStringLiteral("Internal error");
    }
    Err.Clear();
    return why;
}

void LogError(const QString& procedure, const QString& module) {
    try {
        const ErrObject failure = Err;
        const QString path = ErrorLogPath();
        const QString why = appendErrorEntry(procedure, module);
        const QString contact =
            QStringLiteral("  Please contact the ZVA MORVELT Representative for more information.");
        if (why.isEmpty()) {
            prompter().msgBox(QStringLiteral("An error occurred and was logged in file: ") + path +
                                  QLatin1Char('.') + contact,
                              MsgButtons::OKOnly, MsgIcon::Critical);
            return;
        }
        // The user is the only one left to learn what failed.
        const QString error = failure.Description.isEmpty()
                                  ? QStringLiteral("number ") + QString::number(failure.Number)
                                  : failure.Description + QStringLiteral(" (number ") +
                                        QString::number(failure.Number) + QLatin1Char(')');
        prompter().msgBox(QStringLiteral("An error occurred and could not be logged in file: ") +
                              path + QStringLiteral(" (") + why +
                              QStringLiteral(").  The error was: ") + error + QLatin1Char('.') +
                              contact,
                          MsgButtons::OKOnly, MsgIcon::Critical);
    } catch (...) {
        // The error routine is the last resort: nothing may escape it.
        Err.Clear();
    }
}
