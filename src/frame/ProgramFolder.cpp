#include "frame/ProgramFolder.h"

#include "database/ProgramDatabase.h"
#include "runtime/InPlaceFile.h"
#include "runtime/RuntimeError.h"

#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>

namespace ProgramFolder {

namespace {

const QString Shipped = QStringLiteral(":/progdir/");

void fail(const QString& what) {
    throw RuntimeError(ErrNo::PathFileAccess, what);
}

void ensureFolder(const QString& path) {
    if (!QDir().mkpath(path)) fail(QStringLiteral("Cannot create folder ") + path);
}

void copyShipped(const QString& resource, const QString& target) {
    QFile::remove(target);
    if (!QFile::copy(resource, target)) fail(QStringLiteral("Cannot write ") + target);
    // Resources are read-only; the copy must be the user's to change.
    QFile::setPermissions(target, QFile::ReadOwner | QFile::WriteOwner | QFile::ReadGroup |
                                      QFile::ReadOther);
}

} // namespace

const QStringList& folders() {
    static const QStringList names = {QStringLiteral("Data"),     QStringLiteral("Datasets"),
                                      QStringLiteral("WndFiles"), QStringLiteral("WindLib"),
                                      QStringLiteral("PopFiles"), QStringLiteral("PopLib"),
                                      QStringLiteral("Output"),   QStringLiteral("Star")};
    return names;
}

void assemble(const QString& folder) {
    const QString root = QDir::cleanPath(folder) + QLatin1Char('/');
    const bool firstAssembly = !QFileInfo::exists(root + QStringLiteral("Data"));
    ensureFolder(root);
    for (const QString& name : folders())
        ensureFolder(root + name);

    QDirIterator shipped(Shipped, QDir::Files, QDirIterator::Subdirectories);
    while (shipped.hasNext()) {
        const QString resource = shipped.next();
        const QString relative = resource.mid(Shipped.size());
        const QString target = root + relative;
        const bool programOwned = !relative.contains(QLatin1Char('/'));
        if (!programOwned && QFileInfo::exists(target)) continue;
        ensureFolder(QFileInfo(target).path());
        copyShipped(resource, target);
    }

    const QString database = root + QStringLiteral("Data/Data.db");
    if (QFileInfo::exists(database))
        upgradeProgramDatabase(database);
    else
        createProgramDatabase(database);

    if (firstAssembly) {
        rt::InPlaceFile marker(root + QStringLiteral("Config.Me"));
        if (!marker.open(QIODevice::WriteOnly))
            fail(QStringLiteral("Cannot write Config.Me: ") + marker.errorString());
    }
}

} // namespace ProgramFolder
