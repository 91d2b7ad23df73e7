#pragma once

#include <QString>

// The tests that every file dialog of the STAR tool makes on a chosen name. They look at the file
// name after the last "/" only: periods in folder names play no part. Names are trimmed of blanks
// before they are tested.
namespace starnames {

inline const QString TooManyAfterPeriod =
    QStringLiteral("File Name Has Too Many Characters After the Period");
inline const QString NothingBeforePeriod =
    QStringLiteral("File Name Has no Characters Before Period");
inline const QString IllegalName = QStringLiteral("Illegal File Name.");
inline const QString DoesNotExist = QStringLiteral("File Selected Does not Exist.");

// The file name of a path: the text after its last "/".
QString fileNamePart(const QString& path);

// More than four characters follow the first period of the file name.
bool tooManyAfterPeriod(const QString& path);
// The file name begins with its period.
bool nothingBeforePeriod(const QString& path);
// The file name begins with "*".
bool illegal(const QString& path);
// The file name holds a period.
bool hasPeriod(const QString& path);

// The trimmed path, with `extension` (".str") appended when its file name has no period.
QString completed(const QString& path, const QString& extension);

} // namespace starnames
