#pragma once

#include <QFile>
#include <QString>

#include <algorithm>
#include <grp.h>
#include <sys/prctl.h>
#include <sys/stat.h>
#include <unistd.h>
#include <vector>

// Another user of a folder that two users share, for tests that must mean the same whoever runs
// them. Root, whom permissions do not stop, acts as the unprivileged user nobody while an
// AnotherUser lives, so that the files root made before are another user's to it. Any other
// user stays itself, and a file of its own whose mode gives its owner's class what the others'
// class of the mode asked for, and the group's class what the owner's was to have, stands for
// another user's file to it (othersMode): the rules of write permission go by the user's class.
class AnotherUser {
public:
    static constexpr uid_t Nobody = 65534;

    // The real user changes with the effective one, the saved one staying root to come back:
    // a program started meanwhile runs as nobody alone, not as a set-user-ID program, which the
    // system makes unreadable to itself and LeakSanitizer cannot watch.
    AnotherUser() {
        if (!root_) return;
        groups_.resize(size_t(std::max(::getgroups(0, nullptr), 0)));
        ::getgroups(int(groups_.size()), groups_.data());
        switched_ = ::setgroups(0, nullptr) == 0 && ::setresgid(Nobody, Nobody, 0) == 0 &&
                    ::setresuid(Nobody, Nobody, 0) == 0;
    }
    ~AnotherUser() {
        if (!root_) return;
        [[maybe_unused]] const bool back = ::setresuid(0, 0, 0) == 0 && ::setresgid(0, 0, 0) == 0 &&
                                           ::setgroups(groups_.size(), groups_.data()) == 0 &&
                                           ::prctl(PR_SET_DUMPABLE, 1) == 0;
    }
    AnotherUser(const AnotherUser&) = delete;
    AnotherUser& operator=(const AnotherUser&) = delete;

    // False when root could not act as another user, and the test would mean nothing.
    bool isActive() const { return !root_ || switched_; }

    // Gives the file made by the test's user the mode that makes it another user's file of the
    // permissions `mode` (0644, 0600) while an AnotherUser lives.
    static void makeOthers(const QString& file, mode_t mode) {
        const mode_t owner = (mode >> 6) & 7, others = mode & 7;
        const mode_t shown = ::getuid() == 0 ? mode : others << 6 | owner << 3 | others;
        ::chmod(QFile::encodeName(file).constData(), shown);
    }

    // Lets the other user make and remove files in the folder, as both users may.
    static void share(const QString& folder) {
        ::chmod(QFile::encodeName(folder).constData(), 0777);
    }

private:
    const bool root_ = ::getuid() == 0;
    std::vector<gid_t> groups_;
    bool switched_ = false;
};
