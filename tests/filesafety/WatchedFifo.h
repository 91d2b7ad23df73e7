#pragma once

#include <QFile>
#include <QString>

#include <gtest/gtest.h>

#include <atomic>
#include <chrono>
#include <condition_variable>
#include <fcntl.h>
#include <mutex>
#include <sys/stat.h>
#include <thread>
#include <unistd.h>

// A fifo at `path` while the object lives, with a watchdog, so that a reader that would wait on
// it forever fails the test instead: once `patience` has passed, any reader still waiting is let
// go (the fifo is opened for writing and closed again, and the reader finds it empty) and
// counted. The patience is no measure of speed, only of a hang.
class WatchedFifo {
public:
    explicit WatchedFifo(const QString& path,
                         std::chrono::seconds patience = std::chrono::seconds(60))
        : path_(QFile::encodeName(path)) {
        EXPECT_EQ(::mkfifo(path_.constData(), 0666), 0) << path.toStdString();
        watchdog_ = std::thread([this, patience] {
            std::unique_lock lock(mutex_);
            if (stop_.wait_for(lock, patience, [this] { return stopped_; })) return;
            while (
                !stop_.wait_for(lock, std::chrono::milliseconds(50), [this] { return stopped_; })) {
                // Succeeds only while a reader has the fifo open.
                const int writer = ::open(path_.constData(), O_WRONLY | O_NONBLOCK | O_CLOEXEC);
                if (writer < 0) continue;
                ::close(writer);
                ++readersLetGo_;
            }
        });
    }
    ~WatchedFifo() {
        {
            std::lock_guard lock(mutex_);
            stopped_ = true;
        }
        stop_.notify_all();
        watchdog_.join();
    }
    WatchedFifo(const WatchedFifo&) = delete;
    WatchedFifo& operator=(const WatchedFifo&) = delete;

    // How many times a reader that waited on the fifo past the patience was let go.
    int readersLetGo() const { return readersLetGo_; }

private:
    QByteArray path_;
    std::mutex mutex_;
    std::condition_variable stop_;
    bool stopped_ = false;
    std::atomic<int> readersLetGo_ = 0;
    std::thread watchdog_;
};
