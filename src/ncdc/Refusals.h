#pragma once

#include <QString>
#include <QStringList>

// The refusal messages of the NCDC windows: a beep and an exclamation box whose lines are joined
// by carriage returns.

// The heading of the problems that the add dialog and the control file writers collect.
inline const QString FillOutOrSelectHeading =
    QStringLiteral("The Following Items Need to be Filled out or selected:");

// The message of `lines` under `title`.
void refuse(const QStringList& lines, const QString& title = QStringLiteral("Error"));

// A collected list: the heading, one problem a line, an empty line and the closing line.
void refuseCollected(const QString& heading, const QStringList& problems, const QString& closing);
