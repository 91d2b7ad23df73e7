#pragma once

#include "star/StarRefusals.h"

#include <QString>
#include <QStringList>

// The collected refusals of the NCDC windows; single ones are the STAR tool's refuse().

// The heading of the problems that the add dialog and the control file writers collect.
inline const QString FillOutOrSelectHeading =
    QStringLiteral("The Following Items Need to be Filled out or selected:");

// A collected list: the heading, one problem a line, an empty line and the closing line.
void refuseCollected(const QString& heading, const QStringList& problems, const QString& closing);
