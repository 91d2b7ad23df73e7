#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>
#include <QStringList>

#include <map>
#include <sys/inotify.h>
#include <unistd.h>

// The entries made, removed or renamed in folders while it watches (inotify), hidden ones
// included: what a step that must change nothing there did, however briefly.
class EntryChanges {
public:
    explicit EntryChanges(const QStringList& folders)
        : fd_(::inotify_init1(IN_NONBLOCK | IN_CLOEXEC)) {
        for (const QString& folder : folders)
            folders_[::inotify_add_watch(fd_, QFile::encodeName(folder).constData(),
                                         IN_CREATE | IN_DELETE | IN_MOVED_FROM | IN_MOVED_TO)] =
                folder;
    }
    ~EntryChanges() { ::close(fd_); }
    EntryChanges(const EntryChanges&) = delete;
    EntryChanges& operator=(const EntryChanges&) = delete;

    // The paths of the entries changed since it began to watch, in the order of the changes.
    QStringList seen() {
        alignas(inotify_event) char buffer[1 << 16];
        for (ssize_t got; (got = ::read(fd_, buffer, sizeof buffer)) > 0;)
            for (ssize_t at = 0; at < got;) {
                const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
                if (event->len > 0)
                    seen_ << folders_[event->wd] + QLatin1Char('/') +
                                 QFile::decodeName(QByteArray(event->name));
                at += ssize_t(sizeof(inotify_event) + event->len);
            }
        return seen_;
    }

private:
    int fd_;
    std::map<int, QString> folders_;
    QStringList seen_;
};
