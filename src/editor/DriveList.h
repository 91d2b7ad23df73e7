#pragma once

#include <QString>
#include <QStringList>

// The "drives" a dataset folder is chosen from: the home folder, "/" and the mount points of the
// mounted file systems that are ready, in that order, each once, every entry ending in "/".
QStringList driveEntries(const QString& home, const QStringList& mountPoints);

// The drive entries of this system.
QStringList mountedDrives();

// The entry that holds `path`: the longest entry it lies in; the empty text when none does.
QString driveHolding(const QStringList& drives, const QString& path);
