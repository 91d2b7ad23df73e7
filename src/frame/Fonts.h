#pragma once

#include <QFont>
#include <QString>

// The fonts the windows and printouts name, mapped onto what the system has: "Courier" and
// "Courier New" become the system's fixed-width font, "MS Sans Serif" (and any other name the
// system lacks) its default sans font.
QFont classicFont(const QString& name, double points, bool bold = false);
