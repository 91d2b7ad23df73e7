#include "editor/DriveList.h"

#include "datasets/DatasetCatalogue.h"

#include <QDir>
#include <QStorageInfo>

QStringList driveEntries(const QString& home, const QStringList& mountPoints) {
    QStringList others;
    for (const QString& point : mountPoints)
        others << folderWithSlash(point);
    others.sort();
    QStringList drives = {folderWithSlash(home), QStringLiteral("/")};
    for (const QString& point : std::as_const(others))
        if (!drives.contains(point)) drives << point;
    drives.removeDuplicates();
    return drives;
}

QStringList mountedDrives() {
    QStringList mountPoints;
    for (const QStorageInfo& volume : QStorageInfo::mountedVolumes())
        if (volume.isValid() && volume.isReady()) mountPoints << volume.rootPath();
    return driveEntries(QDir::homePath(), mountPoints);
}

QString driveHolding(const QStringList& drives, const QString& path) {
    const QString folder = folderWithSlash(path);
    QString holding;
    for (const QString& drive : drives)
        if (folder.startsWith(drive) && drive.size() > holding.size()) holding = drive;
    return holding;
}
