#pragma once

#include <QString>

#include <cstring>
#include <stdexcept>

// A run-time failure with the error number and description that the error log records.
// Numbers follow the classic run-time error numbering, so a log entry reads the same for the
// same kind of failure wherever it happened.
class RuntimeError : public std::runtime_error {
public:
    RuntimeError(int number, const QString& description)
        : std::runtime_error(description.toStdString()), number_(number),
          description_(description) {}

    int number() const { return number_; }
    const QString& description() const { return description_; }

private:
    int number_;
    QString description_;
};

// The error numbers the program raises itself.
namespace ErrNo {
constexpr int InvalidCall = 5;
constexpr int Overflow = 6;
constexpr int SubscriptOutOfRange = 9;
constexpr int TypeMismatch = 13;
constexpr int InvalidUseOfNull = 94;
constexpr int BadFileName = 52;
constexpr int FileNotFound = 53;
constexpr int InputPastEnd = 62;
constexpr int PermissionDenied = 70;
constexpr int PathFileAccess = 75;
constexpr int PathNotFound = 76;
// Failures of list and check box controls, numbered as the controls number them.
constexpr int InvalidPropertyValue = 380;
constexpr int TextReadOnly = 383;
constexpr int ObjectRequired = 424;
constexpr int PrinterError = 482;
// Failures of data access.
constexpr int NoCurrentRow = 3021;
constexpr int ReadOnly = 3251;
constexpr int FieldNotFound = 3265;
constexpr int Closed = 3704;
constexpr int AlreadyOpen = 3705;
constexpr int Engine = -2147467259; // the database refused a statement
} // namespace ErrNo

// The failure to write a file, named with why: "<path> cannot be written: <why>".
inline RuntimeError writeFailure(const QString& path, const QString& why,
                                 int number = ErrNo::PathFileAccess) {
    return RuntimeError(number, path + QStringLiteral(" cannot be written: ") + why);
}

// The failure to read a file, named with why: "<path> cannot be read: <why>".
inline RuntimeError readFailure(const QString& path, const QString& why,
                                int number = ErrNo::PathFileAccess) {
    return RuntimeError(number, path + QStringLiteral(" cannot be read: ") + why);
}

// The system's reason for a failed call, for the errno value `error` ("Permission denied").
inline QString systemReason(int error) {
    return QString::fromLocal8Bit(std::strerror(error));
}
