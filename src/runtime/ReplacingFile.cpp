#include "runtime/ReplacingFile.h"

#include <QDir>
#include <QFileInfo>

#include <cstdio>
#include <unistd.h>

namespace rt {

namespace {

QString hiddenBeside(const QString& target) {
    const QFileInfo info(target);
    return info.dir().filePath(QLatin1Char('.') + info.fileName() + QStringLiteral(".saving"));
}

} // namespace

ReplacingFile::ReplacingFile(const QString& target)
    : QFile(hiddenBeside(target)), target_(target) {}

ReplacingFile::~ReplacingFile() {
    if (committed_) return;
    close();
    remove();
}

bool ReplacingFile::open() {
    // Only a file is replaced, never a folder or device of the name.
    const QFileInfo target(target_);
    if (target.exists() && !target.isFile()) return false;
    return QFile::open(QIODevice::WriteOnly | QIODevice::Truncate);
}

bool ReplacingFile::commit() {
    if (!isOpen()) return false;
    // A failed flush (a full disk) is checked here: close() would only note it.
    bool written = flush() && error() == NoError && ::fsync(handle()) == 0;
    close();
    written = written && error() == NoError;
    if (written && QFileInfo::exists(target_)) setPermissions(QFile::permissions(target_));
    committed_ = written && std::rename(QFile::encodeName(fileName()).constData(),
                                        QFile::encodeName(target_).constData()) == 0;
    if (!committed_) remove();
    return committed_;
}

} // namespace rt
