#pragma once

#include "support/FileMark.h"

#include <QFile>
#include <QString>

#include <optional>

// While it lives, no file can be created in the folder: its permissions say so, and for a user
// whom permissions do not stop (root) it is also made immutable where the file system allows.
// isActive() tells whether the folder really refuses new files.
class ReadOnlyFolder {
public:
    explicit ReadOnlyFolder(const QString& path)
        : path_(path), permissions_(QFile::permissions(path)) {
        QFile::setPermissions(path, QFile::ReadOwner | QFile::ExeOwner | QFile::ReadGroup |
                                        QFile::ExeGroup | QFile::ReadOther | QFile::ExeOther);
        if (!refusesFiles()) immutable_.emplace(path, FileMark::Immutable);
    }
    ~ReadOnlyFolder() {
        immutable_.reset();
        QFile::setPermissions(path_, permissions_);
    }
    ReadOnlyFolder(const ReadOnlyFolder&) = delete;
    ReadOnlyFolder& operator=(const ReadOnlyFolder&) = delete;

    bool isActive() const { return refusesFiles(); }

private:
    bool refusesFiles() const {
        QFile probe(path_ + QStringLiteral("/.probe"));
        if (!probe.open(QIODevice::WriteOnly)) return true;
        probe.remove();
        return false;
    }

    QString path_;
    QFile::Permissions permissions_;
    std::optional<FileMark> immutable_;
};
