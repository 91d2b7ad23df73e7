#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

#include <fcntl.h>
#include <sched.h>
#include <sys/mount.h>
#include <unistd.h>

// While it lives, the folder is a read-only mount of itself (a bind mount remounted read-only),
// made in a mount namespace of this thread's own, which no other process sees, where the system
// lets it be made (root); isActive() tells whether it is. The thread then goes back to the
// namespace it had, in which the folder was never mounted.
class ReadOnlyMount {
public:
    explicit ReadOnlyMount(const QString& folder) : folder_(QFile::encodeName(folder)) {
        original_ = ::open("/proc/self/ns/mnt", O_RDONLY | O_CLOEXEC);
        if (original_ < 0 || ::unshare(CLONE_NEWNS) != 0) return;
        ownNamespace_ = true;
        // Private first, so that the mount is not passed on to the namespace left.
        active_ =
            ::mount(nullptr, "/", nullptr, MS_REC | MS_PRIVATE, nullptr) == 0 &&
            ::mount(folder_.constData(), folder_.constData(), nullptr, MS_BIND, nullptr) == 0 &&
            ::mount(nullptr, folder_.constData(), nullptr, MS_REMOUNT | MS_BIND | MS_RDONLY,
                    nullptr) == 0;
    }
    ~ReadOnlyMount() {
        if (ownNamespace_) {
            ::umount2(folder_.constData(), MNT_DETACH);
            ::setns(original_, CLONE_NEWNS);
        }
        if (original_ >= 0) ::close(original_);
    }
    ReadOnlyMount(const ReadOnlyMount&) = delete;
    ReadOnlyMount& operator=(const ReadOnlyMount&) = delete;

    bool isActive() const { return active_; }

private:
    QByteArray folder_;
    int original_ = -1;
    bool ownNamespace_ = false;
    bool active_ = false;
};
