#pragma once

#include <QFile>
#include <QString>

#include <fcntl.h>
#include <linux/fs.h>
#include <sys/ioctl.h>
#include <unistd.h>

// While it lives, a file or folder is marked immutable or append-only (chattr), where the file
// system and the user (root) allow it; isActive() tells whether it is.
class FileMark {
public:
    enum Kind { Immutable = FS_IMMUTABLE_FL, AppendOnly = FS_APPEND_FL };

    FileMark(const QString& path, Kind kind) : path_(path), kind_(kind) { active_ = set(true); }
    ~FileMark() {
        if (active_) set(false);
    }
    FileMark(const FileMark&) = delete;
    FileMark& operator=(const FileMark&) = delete;

    bool isActive() const { return active_; }

private:
    bool set(bool on) const {
        const int fd = ::open(QFile::encodeName(path_).constData(), O_RDONLY | O_NONBLOCK);
        if (fd < 0) return false;
        int flags = 0;
        bool done = ::ioctl(fd, FS_IOC_GETFLAGS, &flags) == 0;
        if (done) {
            flags = on ? flags | kind_ : flags & ~kind_;
            done = ::ioctl(fd, FS_IOC_SETFLAGS, &flags) == 0;
        }
        ::close(fd);
        return done;
    }

    QString path_;
    Kind kind_;
    bool active_ = false;
};
